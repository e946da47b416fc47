// Le chargeur des panneaux en ligne : il va chercher les pages du site et leurs images
// sur un fil à part, et les montre dans leurs panneaux quand elles arrivent. Le jeu ne
// l'attend jamais et n'apprend rien de ce qui arrive : une page en retard, refusée ou
// introuvable n'est l'affaire que de son panneau.
#pragma once

#include "ContenuEnLigne.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <utility>

class PanneauWeb;

namespace PanneauxEnLigne {

// Les mots que le joueur peut lire dans un panneau.
QString indisponible();
QString horsDuSite();
QString pasUnePage();
QString tropLourde();
QString coupeeTropLongue();
QString coupeeTropLente();

// Un court message, centré, aux couleurs du plateau.
void montreMessage(PanneauWeb* panneau, const QString& message);
// Une page livrée avec le jeu, examinée comme une page du site ; si le fichier manque ou
// que la page est refusée, le panneau le dit.
bool montrePageLocale(PanneauWeb* panneau, const QString& fichier);

} // namespace PanneauxEnLigne

class ChargeurEnLigne : public QObject {
public:
    // `base` vient d'AdressesEnLigne::baseDuSite : rien n'est demandé hors d'elle.
    explicit ChargeurEnLigne(
        const QUrl& base, const ContenuEnLigne::Limites& limites = {}, QObject* parent = nullptr);
    // Arrête le fil : les réponses en cours sont abandonnées.
    ~ChargeurEnLigne() override;

    // Demande une page du site, nommée depuis sa racine (« /pub0.htm »), pour ce panneau ;
    // rend la main sur-le-champ. Le panneau reste fermé jusqu'à ce que la page, ou un
    // message qui dit pourquoi elle manque, arrive.
    void charge(PanneauWeb* panneau, const QString& page);

private:
    class Travailleur;
    using Images = QList<std::pair<QUrl, QImage>>;

    PanneauWeb* panneau(int demande) const;
    void recoitMessage(int demande, const QString& message);
    void recoitPage(int demande, const QString& html, const QUrl& adresse);
    void recoitImages(int demande, const Images& images);

    QUrl base_;
    QThread fil_;
    Travailleur* travailleur_ = nullptr; // vit sur fil_, détruit à sa fin
    QHash<int, QPointer<PanneauWeb>> panneaux_;
    int derniereDemande_ = 0;
};
