// Le mode d'écran : lu au démarrage, changé avec l'accord du joueur quand l'écran a
// moins de 768 lignes et peut prendre le mode du jeu, et remis à la sortie. Sinon, tout le
// plateau se met à l'échelle de la place que l'écran lui laisse.
#include "MotLong.h"

#include "AfficheForm.h"
#include "VueEchelle.h"

using namespace Constantes;

namespace {
constexpr int PauseApresChangementMs = 2000;
} // namespace

void MotLong::PrépareEcran(const std::function<void()>& suite)
{
    const ReglesEcran::ModeAffichage lu = plateforme_.modeAffichage();
    modChangeRes.ModeEcran = lu;
    modChangeRes.ModeInitial = lu;
    if (!ReglesEcran::changementNecessaire(lu)) {
        suite();
        return;
    }
    // Demander un changement que l'écran ne peut pas faire (Wayland, écran mis à l'échelle,
    // mode absent) ferait finir le jeu sur un refus pour rien : le plateau se réduit d'office.
    const ReglesEcran::ModeAffichage voulu { static_cast<std::int16_t>(
                                                 ReglesEcran::ColonnesFenetre),
        static_cast<std::int16_t>(ReglesEcran::LignesFenetre), lu.profondeur, lu.frequence };
    if (!plateforme_.modePossible(voulu)) {
        reduitLePlateau(lu);
        suite();
        return;
    }
    demandeLeMode([this, lu, suite](AccordMode accord) {
        if (accord == AccordMode::Refusé)
            return;
        if (accord == AccordMode::Inchangé)
            reduitLePlateau(lu);
        suite();
    });
}

void MotLong::demandeLeMode(const std::function<void(AccordMode)>& reponse)
{
    accord_ = std::make_unique<AfficheForm>(plateforme_.dossierApplication());
    // Le dialogue ne se détruit pas dans le traitement de son propre clic ou de sa fermeture :
    // il se cache, et la suite part de la boucle d'événements, après `ms`.
    const auto repond = [this, reponse](AccordMode accord, int ms) {
        accord_->hide();
        plateforme_.apres(ms, [this, reponse, accord] {
            accord_.reset();
            reponse(accord);
        });
    };
    const auto refuse = [this, repond] {
        // Rien n'a encore changé : il n'y a rien à remettre avant de finir.
        enSortie_ = true;
        plateforme_.termine(0);
        repond(AccordMode::Refusé, 0);
    };
    accord_->OkOuiCmd->Click = [this, repond] {
        const std::optional<ReglesEcran::ModeAffichage> mode
            = modChangeRes.ChangeRes(ReglesEcran::ColonnesFenetre, ReglesEcran::LignesFenetre,
                modChangeRes.ModeInitial.profondeur, modChangeRes.ModeInitial.frequence);
        if (!mode || mode->hauteur < ReglesEcran::LignesFenetre
            || !plateforme_.appliqueMode(*mode)) {
            repond(AccordMode::Inchangé, 0);
            return;
        }
        modeChangé_ = true;
        // L'écran se pose avant que la fenêtre se place d'après lui : pendant ce temps, Qt
        // apprend sa nouvelle taille.
        repond(AccordMode::Changé, PauseApresChangementMs);
    };
    accord_->OkNonCmd->Click = refuse;
    accord_->Fermeture = refuse;
    accord_->show();
}

void MotLong::reduitLePlateau(const ReglesEcran::ModeAffichage& lu)
{
    // Tout le plateau se met à l'échelle de la place que l'écran laisse à une fenêtre (sans
    // les panneaux du bureau ni la barre de titre), avant que la fenêtre paraisse.
    const int disponible = plateforme_.hauteurDisponible();
    const int lignes = disponible > 0 ? std::min<int>(disponible, lu.hauteur) : lu.hauteur;
    vueEchelle_ = std::make_unique<VueEchelle>(this, ReglesEcran::echellePourLignes(lignes));
    vueEchelle_->Fermeture = [this] {
        if (!enSortie_)
            FinCmd_Click();
    };
}

double MotLong::echelle() const
{
    return vueEchelle_ ? vueEchelle_->transform().m11() : 1.0;
}

QWidget* MotLong::fenetreMontree()
{
    return vueEchelle_ ? static_cast<QWidget*>(vueEchelle_.get()) : this;
}

void MotLong::RestaureEcran()
{
    // Seul un mode que le jeu a changé se remet : refaire le mode en place obligerait le
    // serveur d'affichage à le reprogrammer pour rien.
    if (!modeChangé_)
        return;
    modeChangé_ = false;
    const ReglesEcran::ModeAffichage& initial = modChangeRes.ModeInitial;
    if (const auto mode = modChangeRes.ChangeRes(
            initial.largeur, initial.hauteur, initial.profondeur, initial.frequence))
        plateforme_.appliqueMode(*mode);
}
