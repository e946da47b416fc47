// Une plateforme de test : aucune vraie pause, et tout ce que le jeu demande au
// système est noté pour être vérifié.
#pragma once

#include "Plateforme.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

class MinuterieFactice final : public HiResTimer {
public:
    bool Enabled() const override { return actif_; }
    void setEnabled(bool actif) override { actif_ = actif; }
    int Interval() const override { return intervalle_; }
    void setInterval(int ms) override { intervalle_ = ms; }
    // Une impulsion, comme si l'intervalle venait de s'écouler.
    void declenche() { impulsion(); }

private:
    bool actif_ = false;
    int intervalle_ = 0;
};

class PlateformeFactice final : public Plateforme {
public:
    explicit PlateformeFactice(QString dossier)
        : dossier_(std::move(dossier))
    {
    }

    QString dossierApplication() const override { return dossier_; }
    std::unique_ptr<HiResTimer> creeMinuterie() override
    {
        return std::make_unique<MinuterieFactice>();
    }
    // Les suites passent tout de suite, dans l'ordre de leurs échéances sur un temps
    // virtuel, sans qu'aucun test attende : la première demande les fait toutes passer, celles
    // qu'elles demandent à leur tour compris. Un clic prévu par `aLaProchainePasse` arrive
    // avant la prochaine suite, comme un clic du joueur au milieu d'une animation.
    void apres(int ms, std::function<void()> suite) override
    {
        pauses.push_back(ms);
        echeancier_.push_back({ virtuel_ + ms, numero_++, std::move(suite) });
        if (enCours_)
            return;
        enCours_ = true;
        while (!echeancier_.empty()) {
            const auto prochaine = std::min_element(
                echeancier_.begin(), echeancier_.end(), [](const Echeance& a, const Echeance& b) {
                    return std::pair(a.quand, a.numero) < std::pair(b.quand, b.numero);
                });
            Echeance echeance = std::move(*prochaine);
            echeancier_.erase(prochaine);
            virtuel_ = echeance.quand;
            ++passages;
            if (auto action = std::exchange(aLaProchainePasse, nullptr))
                action();
            echeance.suite();
        }
        enCours_ = false;
    }
    double maintenantMs() const override { return instant; }
    void joueSon(const QString& fichier) override
    {
        fichiersSons << fichier;
        bruitages << QFileInfo(fichier).completeBaseName();
    }
    void fixeVolume(int v) override { volume = v; }
    void fixeCouleurTexteGris(QColor couleur) override { grisPoses.push_back(couleur); }
    int delaiDoubleClic() const override { return doubleClic; }
    void fixeDelaiDoubleClic(int ms) override
    {
        doubleClic = ms;
        doubleClicsPoses.push_back(ms);
    }
    ReglesEcran::ModeAffichage modeAffichage() const override { return mode; }
    bool modePossible(const ReglesEcran::ModeAffichage&) const override { return modeOffert; }
    int hauteurDisponible() const override { return disponible; }
    bool placeDonneeParLeBureau() const override { return false; }
    bool appliqueMode(const ReglesEcran::ModeAffichage& nouveau) override
    {
        modesAppliques.push_back(nouveau);
        if (!modeAccepte)
            return false;
        mode = nouveau;
        return true;
    }
    QDate aujourdhui() const override { return jour; }
    void copie(const QString& texte) override { copies << texte; }
    bool ecritReglages(const std::vector<std::pair<QString, QString>>& valeurs) override
    {
        if (!reglagesInscriptibles)
            return false;
        for (const auto& [clé, valeur] : valeurs)
            reglages[clé] = valeur;
        ++ecrituresReglages;
        return true;
    }
    std::optional<QString> reglage(const QString& clé) const override
    {
        if (!reglages.contains(clé))
            return std::nullopt;
        return reglages.value(clé);
    }
    void avertit(const QString& ligne) override { avertissements << ligne; }
    bool connecte() const override { return enLigne; }
    QString siteEnLigne() const override { return site; }
    void semeHasard() override { ++semis; }
    double hasard() override
    {
        if (tirages.empty())
            return std::uniform_real_distribution<double>(0.0, 1.0)(suite_);
        const double x = tirages.front();
        tirages.erase(tirages.begin());
        return x;
    }
    void signaleErreur(const QString& titre, const QString& message) override
    {
        erreurs << titre + QStringLiteral(" : ") + message;
    }
    void termine(int statut) override
    {
        ++fins;
        statutFin = statut;
    }

    std::vector<int> pauses;
    // L'horloge du système : elle ne bouge que quand un test l'avance.
    double instant = 0;
    int passages = 0;
    // Un clic du joueur qui arrive pendant la prochaine animation.
    std::function<void()> aLaProchainePasse;
    QStringList bruitages;
    QStringList fichiersSons;
    int volume = 100;
    std::vector<QColor> grisPoses;
    int doubleClic = 400;
    std::vector<int> doubleClicsPoses;
    ReglesEcran::ModeAffichage mode { 1280, 1024, 24, 60 };
    std::vector<ReglesEcran::ModeAffichage> modesAppliques;
    bool modeAccepte = true;
    bool modeOffert = true; // l'écran peut prendre le mode du jeu
    int disponible = 0; // la hauteur qu'une fenêtre peut prendre ; 0 : inconnue
    QMap<QString, QString> reglages; // le fichier de réglages du joueur
    bool reglagesInscriptibles = true;
    QDate jour { 2026, 12, 13 };
    QStringList copies; // le presse-papiers
    int ecrituresReglages = 0;
    QStringList avertissements;
    bool enLigne = true;
    QString site;
    QStringList erreurs;
    int fins = 0;
    int statutFin = -1;
    int semis = 0;
    std::vector<double> tirages; // les valeurs que rendra hasard(), dans l'ordre

private:
    struct Echeance {
        double quand;
        long numero;
        std::function<void()> suite;
    };
    std::vector<Echeance> echeancier_;
    double virtuel_ = 0;
    long numero_ = 0;
    bool enCours_ = false;
    QString dossier_;
    std::mt19937 suite_ { 20261212 }; // au-delà des valeurs prévues, une suite fixe
};
