// La plateforme réelle, sur Qt : minuteries précises, moteur de son, palette de l'application.
#pragma once

#include "Plateforme.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

namespace Son {
class MoteurSon;
}

class PlateformeQt : public Plateforme {
public:
    PlateformeQt();
    ~PlateformeQt() override;

    QString dossierApplication() const override;
    std::unique_ptr<HiResTimer> creeMinuterie() override;
    void apres(int ms, std::function<void()> suite) override;
    double maintenantMs() const override;
    void joueSon(const QString& fichier) override;
    void fixeVolume(int volume) override;

    // Les boutons standard des dialogues en français (« Annuler », « Fermer »…), avec les
    // traductions de Qt (paquet qt6-translations-l10n) ; sans elles, en anglais.
    static void installeTraductions();
    void fixeCouleurTexteGris(QColor couleur) override;
    int delaiDoubleClic() const override;
    void fixeDelaiDoubleClic(int ms) override;
    ReglesEcran::ModeAffichage modeAffichage() const override;
    bool appliqueMode(const ReglesEcran::ModeAffichage& mode) override;
    bool modePossible(const ReglesEcran::ModeAffichage& mode) const override;
    int hauteurDisponible() const override;
    bool placeDonneeParLeBureau() const override;
    std::optional<QString> reglage(const QString& clé) const override;
    bool ecritReglages(const std::vector<std::pair<QString, QString>>& valeurs) override;
    QDate aujourdhui() const override;
    void copie(const QString& texte) override;
    void avertit(const QString& ligne) override;
    bool connecte() const override;
    QString siteEnLigne() const override;
    void semeHasard() override;
    double hasard() override;
    void signaleErreur(const QString& titre, const QString& message) override;
    void termine(int statut) override;

    // Un réglage lu tel qu'écrit. Une virgule sans guillemets fait lire une liste au
    // fichier de réglages : ses morceaux sont remis bout à bout, pour qu'une adresse ainsi
    // coupée soit refusée avec son message au lieu de passer pour vide.
    static QString texteDuReglage(const QVariant& valeur);

    // Rend à l'écran le mode qu'il avait avant que le jeu le change, s'il l'a changé. Pour
    // une sortie forcée : sûr depuis un autre fil que celui de l'application.
    void rendLeModeDOrigine();

private:
    // La voix du moteur pour un fichier, chargé à sa première demande ; -1 s'il est illisible.
    int voix(const QString& fichier);
    void noteSon(const QString& fichier);

    std::unique_ptr<Son::MoteurSon> son_;
    QHash<QString, int> voix_;
    std::FILE* journalSons_ = nullptr;
    std::mutex modeARendreVerrou_;
    std::optional<ReglesEcran::ModeAffichage> modeARendre_;
    std::mt19937_64 hasard_;
    QElapsedTimer horloge_;
    // Les suites des animations vivent avec la plateforme : aucune ne part après elle.
    QObject contexte_;
};
