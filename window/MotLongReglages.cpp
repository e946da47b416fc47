// Les réglages choisis en jeu : le dialogue « Réglages » (F10, ou son bouton entre deux
// tours), le tirage imposé (F4) et le plein écran (F11). La durée et le niveau valent au
// tour suivant, qui relit les réglages ; le son et l'affichage changent tout de suite.
#include "MotLong.h"

#include "DialogueReglages.h"
#include "DialogueTirage.h"
#include "VueEchelle.h"

#include <QMessageBox>

void MotLong::ReglagesCmd_Click()
{
    if (dialogueReglages_ && dialogueReglages_->isVisible()) {
        dialogueReglages_->raise();
        dialogueReglages_->activateWindow();
        return;
    }
    // Le dialogue part des réglages tels qu'ils sont maintenant, y compris ceux écrits à
    // la main depuis le dernier tour.
    dialogueReglages_ = std::make_unique<DialogueReglages>(fenetreMontree(), lisReglages());
    dialogueReglages_->Accepte = [this](const Reglages::Choix& choix) { retientReglages(choix); };
    dialogueReglages_->DemandeTirage = [this] { ouvreTirageImpose(dialogueReglages_.get()); };
    dialogueReglages_->open();
}

void MotLong::retientReglages(const Reglages::Choix& choix)
{
    std::vector<std::pair<QString, QString>> valeurs;
    for (const auto& [clé, valeur] : Reglages::ecrit(choix)) {
        valeurs.emplace_back(QString::fromUtf8(clé.data(), static_cast<qsizetype>(clé.size())),
            QString::fromStdString(valeur));
    }
    if (!plateforme_.ecritReglages(valeurs)) {
        // Le fichier ne les garde pas : ils valent tout de même pour cette partie.
        for (const auto& [clé, valeur] : valeurs)
            reglagesDeSession_[clé.toStdString()] = valeur.toStdString();
        avise(QStringLiteral("Les réglages n'ont pas pu être enregistrés (dossier en lecture seule "
                             "ou disque plein) : ils valent pour cette partie seulement."));
    }
    const int duree = reglages_.durée;
    const Niveaux::Niveau niveau = reglages_.niveau;
    reglages_ = choix;
    // Les règles du tour en cours ne changent pas en cours de route : elles attendent le
    // tour suivant, qui relit les réglages.
    reglages_.durée = duree;
    reglages_.niveau = niveau;
    plateforme_.fixeVolume(choix.volume);
    appliquePleinEcran(choix.pleinEcran);
}

void MotLong::ouvreTirageImpose(QWidget* parent)
{
    if (dialogueTirage_ && dialogueTirage_->isVisible()) {
        dialogueTirage_->raise();
        dialogueTirage_->activateWindow();
        return;
    }
    dialogueTirage_ = std::make_unique<DialogueTirage>(
        parent ? parent : fenetreMontree(), partie.lettresImposées(), partie.chiffresImposés());
    dialogueTirage_->Accepte = [this](const std::optional<TirageImpose::Lettres>& lettres,
                                   const std::optional<TirageImpose::Chiffres>& chiffres) {
        if (lettres)
            partie.imposeLettres(*lettres);
        if (chiffres)
            partie.imposeChiffres(*chiffres);
    };
    dialogueTirage_->open();
}

void MotLong::basculePleinEcran()
{
    const bool plein = !pleinEcran_;
    // Gardé comme les autres réglages : le jeu rouvre comme il a été laissé.
    if (!plateforme_.ecritReglages({ { QString::fromUtf8(Reglages::ClePleinEcran.data(),
                                           static_cast<qsizetype>(Reglages::ClePleinEcran.size())),
            plein ? QStringLiteral("true") : QStringLiteral("false") } }))
        reglagesDeSession_[std::string(Reglages::ClePleinEcran)] = plein ? "true" : "false";
    reglages_.pleinEcran = plein;
    appliquePleinEcran(plein);
}

void MotLong::appliquePleinEcran(bool plein)
{
    if (plein == pleinEcran_)
        return;
    pleinEcran_ = plein;
    if (plein) {
        // Sur un écran assez grand, la fenêtre n'avait pas de vue : elle en prend une le
        // temps du plein écran.
        if (!vueEchelle_) {
            // Une fenêtre montrée garde sa place à l'écran : elle s'efface avant d'être logée
            // dans la vue, qui la dessine désormais.
            placeAvantPleinEcran_ = pos();
            hide();
            vueEchelle_ = std::make_unique<VueEchelle>(this, 1.0);
            vueEchelle_->Fermeture = [this] {
                if (!enSortie_)
                    FinCmd_Click();
            };
            vuePourPleinEcran_ = true;
            show();
        }
        vueEchelle_->pleinEcran(true);
    } else if (vuePourPleinEcran_) {
        // Rendue par la vue, la fenêtre se croit encore montrée : elle se cache d'abord,
        // pour reparaître à l'écran, à sa place.
        vuePourPleinEcran_ = false;
        hide();
        vueEchelle_.reset();
        move(placeAvantPleinEcran_);
        show();
    } else if (vueEchelle_) {
        vueEchelle_->pleinEcran(false);
    }
    fenetreMontree()->activateWindow();
}

void MotLong::avise(const QString& message)
{
    auto* boite = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quarnel"), message,
        QMessageBox::Ok, fenetreMontree());
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->open();
}
