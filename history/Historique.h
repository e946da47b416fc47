// L'historique des tours : une base SQLite (pilote QSQLITE de Qt SQL) dans le dossier des
// données du joueur. Un tour s'écrit en une transaction : une fin brutale du programme ne
// perd au plus que le tour en cours. Une base abîmée est mise de côté, datée, et une
// nouvelle commence ; une base qui ne peut pas s'écrire laisse la partie continuer sans
// historique. Rien de ce qui vient de la base n'est pris pour du code : toutes les valeurs
// passent en paramètres liés.
#pragma once

#include "ResultatTour.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Historique {

// La version du schéma que ce jeu écrit ; une base plus ancienne est mise à jour à
// l'ouverture, une plus récente n'est jamais touchée.
inline constexpr int VersionSchema = 2;

// Un tour tel que la base le garde, colonne par colonne.
struct Enregistrement {
    qint64 id = 0;
    QString quand; // ISO 8601, avec le décalage horaire
    QString jeu; // « lettres » ou « chiffres »
    QString tirage; // lettres : les neuf lettres
    std::vector<int> plaques; // chiffres
    int cible = 0;
    QString motJoueur;
    double valeurJoueur = 0;
    QStringList lignesJoueur; // « 100 * 8 = 800 »
    int pointsJoueur = 0;
    QString motOrdinateur;
    qint64 valeurOrdinateur = 0;
    QStringList lignesOrdinateur;
    int pointsOrdinateur = 0;
    int ecartOrdinateur = 0;
    QString motLePlusLong;
    int secondes = 0;
    int duree = 0; // la durée d'un tour en vigueur ; 0 : sans limite
    QString niveau;
    QString defi; // vide hors du défi du jour
};

// Le tour fini, écrit comme la base le garde.
Enregistrement depuisResultat(const ResultatTour& résultat, const QDateTime& quand);

struct Ouverture {
    enum class Etat { Prete, Recreee, Indisponible };
    Etat etat = Etat::Indisponible;
    // Pour le joueur, en français, quand il y a quelque chose à dire.
    QString avis;
};

class Base {
public:
    // Chaque fil qui parle à la base a sa propre connexion : `nomConnexion` la nomme.
    Base(QString chemin, QString nomConnexion);
    ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // Pour écrire : crée la base, met à jour son schéma, ou met de côté une base abîmée.
    Ouverture ouvre();
    // Pour lire seulement (l'export) : ne crée rien, ne déplace rien, n'attend pas un
    // jeu qui écrit.
    bool ouvreEnLecture(QString& erreur);

    // Ajoute un tour en une transaction ; faux, avec la raison, si rien n'a été écrit.
    bool ajoute(const Enregistrement& tour, QString& erreur);
    // Les tours, du plus ancien au plus récent.
    bool parcours(const std::function<void(const Enregistrement&)>& chacun, QString& erreur) const;
    int version() const;
    // Les jours où un défi a été joué (« AAAA-MM-JJ »), et les points des tours du défi d'un
    // jour, dans leur ordre : des lectures courtes, par l'index des défis.
    std::vector<QString> joursDeDefi() const;
    std::vector<std::pair<int, int>> pointsDuDefi(const QString& jour) const;

    // Une faute injectée juste avant la validation d'une transaction, pour les essais :
    // rendre faux l'interrompt.
    std::function<bool()> avantValidation;

    const QString& chemin() const { return chemin_; }

private:
    bool ouvreConnexion(bool lectureSeule, QString& erreur);
    bool verifie(QString& erreur);
    // Des instructions en une transaction : toutes, ou aucune.
    bool executeEnUneFois(const std::vector<QString>& instructions, QString& erreur);
    bool cree(QString& erreur);
    bool migre(int depuis, QString& erreur);
    void ferme();
    QString metDeCote();

    QString chemin_;
    QString nom_;
    bool ouverte_ = false;
};

// Le chemin de la base dans un dossier de données.
QString cheminDans(const QString& dossier);

} // namespace Historique
