// Le lien du jeu avec le système : minuteries, pauses, sons, réglages, écran.
// Le jeu ne parle au système que par ici, pour que les tests remplacent le tout.
#pragma once

#include "ModeEcran.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Minuterie précise : une impulsion par intervalle, sur le fil de la fenêtre.
class HiResTimer {
public:
    virtual ~HiResTimer() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool actif) = 0;
    virtual int Interval() const = 0;
    virtual void setInterval(int ms) = 0;

    // Le traitement de chaque impulsion.
    void surImpulsion(std::function<void()> traitement) { impulsion_ = std::move(traitement); }

protected:
    void impulsion()
    {
        if (impulsion_)
            impulsion_();
    }

private:
    std::function<void()> impulsion_;
};

class Plateforme {
public:
    virtual ~Plateforme() = default;

    // Dossier de l'exécutable : Dico.txt et les bruitages y sont posés.
    virtual QString dossierApplication() const = 0;

    virtual std::unique_ptr<HiResTimer> creeMinuterie() = 0;
    // La suite d'une animation : `suite` sera appelée par la boucle d'événements dans `ms`
    // millisecondes, sans que rien n'attende d'ici là. Les suites de même échéance passent
    // dans l'ordre de leur demande.
    virtual void apres(int ms, std::function<void()> suite) = 0;
    // Horloge monotone, en millisecondes depuis une origine quelconque : pour les
    // animations qui doivent tenir un rythme réel quand les impulsions prennent du retard.
    virtual double maintenantMs() const = 0;

    // Joue un fichier son sans attendre ; il coupe le précédent. Un fichier
    // absent ou illisible est ignoré.
    virtual void joueSon(const QString& fichier) = 0;
    // Le volume de tous les bruitages, de 0 (muet) à 100 (tels qu'enregistrés).
    virtual void fixeVolume(int volume) = 0;

    // Réglages du système que le jeu change le temps d'une partie.
    virtual void fixeCouleurTexteGris(QColor couleur) = 0;
    virtual int delaiDoubleClic() const = 0;
    virtual void fixeDelaiDoubleClic(int ms) = 0;
    // Le mode de l'écran qui montre le jeu, et son changement : vrai si le nouveau
    // mode a pris.
    // Les tailles sont celles que voient les fenêtres (pixels logiques) : un écran mis à
    // l'échelle 2 de 1920 × 1080 en montre 960 × 540.
    virtual ReglesEcran::ModeAffichage modeAffichage() const = 0;
    virtual bool appliqueMode(const ReglesEcran::ModeAffichage& mode) = 0;
    // Vrai si l'écran peut prendre ce mode : seulement sous X11, sans mise à l'échelle, et
    // quand sa sortie l'offre. Sinon il est inutile de le demander au joueur.
    virtual bool modePossible(const ReglesEcran::ModeAffichage& mode) const = 0;
    // La hauteur qu'une fenêtre peut occuper sur l'écran, sans les panneaux du bureau ni sa
    // barre de titre, en pixels logiques.
    virtual int hauteurDisponible() const = 0;
    // Vrai quand le bureau seul connaît la place d'une fenêtre (Wayland ne dit aux
    // programmes ni ses panneaux ni où il les met) : une fenêtre réduite demande alors toute
    // la place qu'il lui donne, plutôt qu'une taille estimée.
    virtual bool placeDonneeParLeBureau() const = 0;

    // Un réglage du joueur tel qu'écrit dans son fichier de réglages, ou rien s'il n'y est pas.
    virtual std::optional<QString> reglage(const QString& clé) const = 0;
    // Enregistre des réglages choisis par le joueur, d'un coup ; faux si le fichier n'a pas
    // pu les garder (dossier en lecture seule, disque plein).
    virtual bool ecritReglages(const std::vector<std::pair<QString, QString>>& valeurs) = 0;
    // Une ligne pour le joueur sur la sortie d'erreur, sans arrêter le jeu.
    virtual void avertit(const QString& ligne) = 0;

    // La date du jour, à l'heure locale : celle du défi du jour.
    virtual QDate aujourdhui() const = 0;
    // Met le texte dans le presse-papiers du bureau.
    virtual void copie(const QString& texte) = 0;

    // Réseau : vrai quand une interface est en service vers l'extérieur.
    virtual bool connecte() const = 0;
    // L'adresse de base du site que montrent les panneaux en ligne ; vide, ce sont les
    // pages livrées à côté de l'exécutable.
    virtual QString siteEnLigne() const = 0;

    // Hasard des tirages : une nouvelle graine prise à l'heure du jour, puis une
    // valeur uniforme dans [0, 1).
    virtual void semeHasard() = 0;
    virtual double hasard() = 0;

    // Message en cas de faute qui empêche de jouer : sur la sortie d'erreur toujours, et
    // dans une boîte que le joueur ferme quand un écran la montre.
    virtual void signaleErreur(const QString& titre, const QString& message) = 0;
    // Fin du programme, sur-le-champ ; un statut non nul dit l'échec aux scripts.
    virtual void termine(int statut) = 0;
};
