// Ce qu'un panneau en ligne accepte de ce qui lui arrive : tailles et durées permises,
// lecture du texte d'une page quel que soit son encodage, examen de la page avant de la
// donner à un QTextBrowser, images acceptables. Rien ici ne dépend d'un widget ni du
// réseau : ce sont les décisions, que le chargeur applique.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ContenuEnLigne {

// Les bornes de tout ce qui vient du réseau. Une page de panneau pèse quelques
// kilo-octets ; ce qui dépasse largement n'en est pas une.
struct Limites {
    int delaiMs = 10000; // silence permis au milieu d'une réponse
    int dureeMaxMs
        = 20000; // durée permise d'une réponse entière, même qui arrive au compte-gouttes
    int redirections = 3;
    qint64 octetsPage = 256 * 1024;
    qint64 octetsImage = 2 * 1024 * 1024;
    qint64 octetsImages = 8 * 1024 * 1024; // toutes les images d'une page ensemble
    int nbImages = 24;
    int coteImage = 4096; // largeur et hauteur annoncées, vérifiées avant de décoder
    qint64 pixelsImages = qint64(4096) * 4096; // toutes les images d'une page ensemble

    // La mise en page d'un QTextBrowser coûte le double à chaque table imbriquée, et
    // bien plus que linéaire sur un mot sans fin ou des éléments empilés : une page qui
    // passe ces bornes figerait le plateau des secondes durant.
    int profondeurTables = 4;
    int cellules = 500;
    int imbrication = 256;
    int longueurMot = 2000;
    int balisesImages = 200; // chaque image coûte plus que la précédente
    qint64 poids = 300000; // caractères et balises, chacun compté double par table qui l'entoure
};

// Une réponse lue morceau par morceau et coupée à sa limite : on garde ce qui tient.
class Reception {
public:
    explicit Reception(qint64 limite)
        : limite_(limite)
    {
    }
    // Faux quand la limite est atteinte : la suite ne doit plus être lue.
    bool ajoute(QByteArrayView morceau);
    // Ce qu'on peut encore lire avant de savoir que la réponse est trop longue.
    qint64 place() const { return limite_ - octets_.size() + 1; }
    const QByteArray& octets() const { return octets_; }
    bool coupee() const { return coupee_; }

private:
    qint64 limite_;
    QByteArray octets_;
    bool coupee_ = false;
};

// Le genre d'une réponse d'après son type annoncé : une page web, du texte brut à
// montrer tel quel, ou autre chose qui n'a rien à faire dans un panneau.
enum class GenrePage { Html, Texte, Refusee };
GenrePage genrePage(const QByteArray& typeContenu);

// Le texte d'une page. L'encodage vient de la marque d'ordre des octets, sinon de
// l'en-tête « Content-Type », sinon de la balise meta ; à défaut, ou s'il est inconnu,
// c'est de l'UTF-8, ou du Windows-1252 si les octets n'en sont pas. Les octets
// invalides et les caractères nuls deviennent des « � ».
QString texteDePage(const QByteArray& octets, const QByteArray& typeContenu);

enum class Verdict {
    Acceptee,
    TablesTropImbriquees,
    TropDeCellules,
    TropImbriquee,
    MotTropLong,
    TropDImages,
    TropLourde,
};

struct Examen {
    Verdict verdict = Verdict::Acceptee;
    // Les images que la page demande (attributs src et background, url() des styles),
    // telles qu'écrites, sans doublon, au plus `Limites::nbImages`.
    QStringList images;
};

// Examine une page avant sa mise en page, en une passe sur le texte.
Examen examinePage(const QString& html, const Limites& limites);

// Les formats d'image décodés (png, jpeg, gif, bmp) ; les autres ne sont pas lus.
bool formatImageAccepte(const QByteArray& format);
// Une taille annoncée par l'en-tête d'une image, avant tout décodage.
bool dimensionsAcceptees(QSize taille, const Limites& limites);

} // namespace ContenuEnLigne
