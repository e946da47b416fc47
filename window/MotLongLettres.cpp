// Le tirage des lettres : début du tour, envol des lettres du tour précédent,
// tirage d'une consonne ou d'une voyelle, tirage automatique.
#include "MotLong.h"

#include "RechercheMots.h"

using namespace Constantes;

namespace {
constexpr int PasEnvol = 45;
constexpr int NbSecousses = 15;
constexpr int SortieEnvol = 10365;
} // namespace

void MotLong::TirageLettresCmd_Click()
{
    partie.commenceTour(Partie::Jeu::Lettres);
    LetTirLbl->setCaption(QStringLiteral("Tirage N° %1").arg(partie.NbTiragesLettres()));
    arreteChrono();
    chronoAZero();
    for (QWidget* element : std::initializer_list<QWidget*> {
             TirageLettresCmd, TirageChiffresCmd, LettresList, LettresRangLbl })
        element->hide();
    repaint();

    // Les lettres du tour précédent, encore visibles, s'envolent vers la droite.
    if (TiragePic[0]->Left() > 0 && LettresMurPic->Top() == MurLeve) {
        int premiere = 0;
        for (int i = 0; i < 9; ++i) {
            if (TiragePic[i]->Left() == PremiereCase)
                premiere = i;
            TiragePic[i]->setLeft(TiragePic[i]->Left() + PasEnvol);
        }
        LettresFondPic->Refresh();
        joue("Bonus");
        const int passes[4][2] = { { -1, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 } };
        for (int s = 0; s < NbSecousses; ++s) {
            for (const auto& passe : passes) {
                for (BoiteImage* tuile : TiragePic)
                    tuile->Move(
                        tuile->Left() + passe[0] * PasEnvol, tuile->Top() + passe[1] * PasEnvol);
                LettresFondPic->Refresh();
                attends(PasMinimalMs);
            }
        }
        int pas = 15;
        while (TiragePic[premiere]->Left() <= SortieEnvol) {
            ++pas;
            for (BoiteImage* tuile : TiragePic)
                tuile->setLeft(tuile->Left() + pas);
            LettresFondPic->Refresh();
            attends(PasMinimalMs);
        }
    }
    for (BoiteImage* tuile : TiragePic)
        tuile->Move(TuileEnAttente, LigneTirage);
    lettres = {};
    TirageEnCours = false;
    autoEnAttente = false;
    RetourEnCours = false;

    GèreMur();

    LettresAnnulerCmd->hide();
    LettresJouerCmd->hide();
    AutoCmd->show();
    TirageCmd[0]->show();
    TirageCmd[1]->show();

    demarreChrono();
    for (BoiteImage* tuile : TiragePic)
        tuile->setEnabled(true);
}

void MotLong::TirageCmd_Click(int Index)
{
    if (TirageEnCours || lettres.LettresPrêtes())
        return;
    TirageEnCours = true;
    // Une tuile déjà sortie se remet dans le sac : chaque tirage sème le hasard à nouveau.
    const std::optional<int> place = lettres.tire(Index, Sac, [this] {
        plateforme_.semeHasard();
        return plateforme_.hasard();
    });
    if (!place) {
        TirageEnCours = false;
        return;
    }
    const int k = *place;

    if (lettres.LettresPrêtes()) {
        AutoCmd->hide();
        TirageCmd[0]->hide();
        TirageCmd[1]->hide();
    }
    LettresLbl[k]->setCaption(QString(QLatin1Char(lettres.lettre(k))));

    BoiteImage* tuile = TiragePic[k];
    tuile->ZOrder();
    joue("Projector");
    while (tuile->Left() < caseTuile(k)) {
        tuile->setLeft(tuile->Left() + PasTuile);
        pasVisible();
    }

    if (lettres.LettresPrêtes()) {
        autoEnAttente = false;
        LettresCherche();
        RejouerCmd->show();
        // Une fois les neuf lettres tirées, le drapeau reste levé : tout nouveau tirage
        // est refusé.
        return;
    }
    TirageEnCours = false;

    // Un tirage automatique demandé pendant la glissade reprend maintenant.
    if (autoEnAttente) {
        autoEnAttente = false;
        AutoCmd_Click();
    }
}

void MotLong::AutoCmd_Click()
{
    for (Image* bouton : { AutoCmd, TirageCmd[0], TirageCmd[1] }) {
        bouton->hide();
        bouton->Refresh();
    }
    // Pendant la glissade d'une lettre, chaque tirage serait refusé et le tour
    // resterait incomplet : le tirage automatique attend la fin de la glissade.
    if (TirageEnCours && !lettres.LettresPrêtes()) {
        autoEnAttente = true;
        return;
    }
    while (!lettres.LettresPrêtes() && !TirageEnCours)
        TirageCmd_Click(lettres.indexAutomatique());
}

void MotLong::LettresCherche()
{
    lettres.cherche(Dico, BlocDébut, BlocFin);
}
