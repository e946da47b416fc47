// Le tirage des lettres : début du tour, envol des lettres du tour précédent,
// tirage d'une consonne ou d'une voyelle, tirage automatique.
#include "MotLong.h"

#include "RechercheMots.h"

using namespace Constantes;

void MotLong::TirageLettresCmd_Click()
{
    appliqueReglages();
    partie.commenceTour(Partie::Jeu::Lettres);
    lettresImposées_ = defi_ ? lettresDuDefi() : partie.prendLettresImposées();
    LetTirLbl->setCaption(
        defi_ ? legendeDuDefi() : QStringLiteral("Tirage N° %1").arg(partie.NbTiragesLettres()));
    arreteChrono();
    chronoAZero();
    for (QWidget* element : std::initializer_list<QWidget*> { TirageLettresCmd, TirageChiffresCmd,
             ReglagesCmd, DefiCmd, LettresList, LettresRangLbl })
        element->hide();
    repaint();

    // Les lettres du tour précédent, encore visibles, s'envolent vers la droite ; rien
    // d'autre ne se prend pendant leur envol.
    Chorégraphie debut = choregraphie();
    if (LettresFondPic->tuilesEnVue() && Murs::levé(LettresMurPic))
        debut.puis(retenu(LettresFondPic->envol()));
    std::move(debut)
        .fait([this] {
            LettresFondPic->remetAZero();
            lettres = {};
        })
        .puis(GèreMur().etape())
        .lance([this] {
            LettresAnnulerCmd->hide();
            LettresJouerCmd->hide();
            demarreChrono();
            // Un tirage choisi sort tout seul, tuile après tuile, comme « Auto ».
            if (lettresImposées_) {
                AutoCmd_Click();
                return;
            }
            AutoCmd->show();
            TirageCmd[0]->show();
            TirageCmd[1]->show();
        });
}

void MotLong::TirageCmd_Click(int Index)
{
    // Une lettre à la fois : pendant qu'une tuile glisse, les autres tirages sont refusés.
    if (glissade_.enCours() || lettres.LettresPrêtes())
        return;
    // Un tirage choisi donne sa tuile, quel que soit le bouton : le hasard qui la désigne.
    if (lettresImposées_) {
        const int tuile
            = lettresImposées_->tuiles.at(static_cast<std::size_t>(lettres.NbLettres()));
        const double x = SacLettres::hasardPourTuile(tuile);
        Index = tuile <= SacLettres::DerniereVoyelle ? 1 : 0;
        const std::optional<int> place = lettres.tire(Index, Sac, [x] { return x; });
        if (place)
            glisseLaLettre(*place);
        return;
    }
    // Une tuile déjà sortie se remet dans le sac : chaque tirage sème le hasard à nouveau.
    const std::optional<int> place = lettres.tire(Index, Sac, [this] {
        plateforme_.semeHasard();
        return plateforme_.hasard();
    });
    if (place)
        glisseLaLettre(*place);
}

void MotLong::glisseLaLettre(int k)
{
    if (lettres.LettresPrêtes()) {
        AutoCmd->hide();
        TirageCmd[0]->hide();
        TirageCmd[1]->hide();
    }
    LettresFondPic->montreLettre(k, lettres.lettre(k));
    glissade_.lance(LettresFondPic->glisseAuTirage(k), [this] {
        if (lettres.LettresPrêtes()) {
            LettresCherche();
            RejouerCmd->show();
        }
    });
}

void MotLong::AutoCmd_Click()
{
    for (Image* bouton : { AutoCmd, TirageCmd[0], TirageCmd[1] }) {
        bouton->hide();
        bouton->Refresh();
    }
    // Pendant la glissade d'une lettre, chaque tirage serait refusé et le tour
    // resterait incomplet : le tirage automatique reprend à la fin de la glissade, et chaque
    // lettre attend que la précédente soit posée.
    if (glissade_.enCours()) {
        glissade_.ensuite([this] { AutoCmd_Click(); });
        return;
    }
    if (!lettres.LettresPrêtes())
        TirageCmd_Click(lettres.indexAutomatique());
    if (!lettres.LettresPrêtes())
        glissade_.ensuite([this] { AutoCmd_Click(); });
}

void MotLong::LettresCherche()
{
    lettres.cherche(Dico, BlocDébut, BlocFin);
    choisitMotOrdinateur();
}
