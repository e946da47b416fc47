// Le tirage des lettres : début du tour, envol des lettres du tour précédent,
// tirage d'une consonne ou d'une voyelle, tirage automatique.
#include "MotLong.h"

#include "RechercheMots.h"

using namespace Constantes;

namespace {
// PasEnvol is both the first push to the right and the size of each shake step; the fly-away ends
// once the tile that stood in the first case has moved past SortieEnvol.
constexpr int PasEnvol = 45;
constexpr int NbSecousses = 15;
constexpr int SortieEnvol = 10365;
} // namespace

// Starts a letters round: counts it, resets the clock, hides the previous round's controls, sends
// off the old tiles when the wall is raised, parks every tile at its waiting spot and clears the
// round state, then shows the draw buttons and restarts the clock.
void MotLong::TirageLettresCmd_Click()
{
    ++NbTiragesLettres;
    LetTirLbl->setCaption(QStringLiteral("Tirage N° %1").arg(NbTiragesLettres));
    arreteChrono();
    chronoAZero();
    for (QWidget* element : std::initializer_list<QWidget*> {
             TirageLettresCmd, TirageChiffresCmd, LettresList, LettresRangLbl })
        element->hide();
    repaint();
    Jeu = JeuLettres;

    // Les lettres du tour précédent, encore visibles, s'envolent vers la droite.
    if (TiragePic[0]->Left() > 0 && LettresMurPic->Top() == MurLeve) {
        int premiere = 0;
        for (int i = 0; i < 9; ++i) {
            // The tile found in the first case is the leftmost one, so once it has left, all of
            // them have.
            if (TiragePic[i]->Left() == PremiereCase)
                premiere = i;
            TiragePic[i]->setLeft(TiragePic[i]->Left() + PasEnvol);
        }
        LettresFondPic->Refresh();
        joue("Bonus");
        // Each move shifts every tile one PasEnvol step diagonally, and the four moves cancel out,
        // so each shake ends where it began: 15 shakes make 60 moves.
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
        // The step grows by one each time (16, 17, 18, …), so the tiles speed up as they leave.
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
    NbLettres = 0;
    LettresPrêtes = Faux;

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

// Draws one tile with the given Index; while TirageEnCours is Vrai, a new click returns at once,
// which keeps a second draw from starting during a slide.
void MotLong::TirageCmd_Click(int Index)
{
    int r = 0;
    for (;;) {
        if (lettres.TirageEnCours == Vrai)
            return;
        lettres.TirageEnCours = Vrai;
        plateforme_.semeHasard();
        r = SacLettres::tuilePour(Index, plateforme_.hasard());
        // Une tuile déjà sortie se retire : chaque tuile ne sort qu'une fois par tirage.
        const auto debut = lettres.TuilesTirées.begin();
        // The search covers only the NbLettres tiles already drawn; after a duplicate, the flag is
        // cleared and the loop draws again.
        if (std::find(debut, debut + NbLettres, r) == debut + NbLettres)
            break;
        lettres.TirageEnCours = Faux;
    }

    if (NbLettres == 8) {
        AutoCmd->hide();
        TirageCmd[0]->hide();
        TirageCmd[1]->hide();
    }
    lettres.TuilesTirées[NbLettres] = static_cast<std::uint8_t>(r);
    // Sac[r] + 64 turns 1 into 'A' in ASCII.
    LettresLbl[NbLettres]->setCaption(QString(QLatin1Char(static_cast<char>(Sac[r] + 64))));

    BoiteImage* tuile = TiragePic[NbLettres];
    tuile->ZOrder();
    joue("Projector");
    while (tuile->Left() < caseTuile(NbLettres)) {
        tuile->setLeft(tuile->Left() + PasTuile);
        pasVisible();
    }

    // After the ninth tile, TirageEnCours stays Vrai, so any later draw click is ignored until the
    // next round resets the state.
    if (NbLettres == 8) {
        LettresPrêtes = Vrai;
        lettres.autoEnAttente = false;
        LettresCherche();
        RejouerCmd->show();
        return;
    }
    ++NbLettres;
    lettres.TirageEnCours = Faux;

    // Un tirage automatique demandé pendant la glissade reprend maintenant.
    if (lettres.autoEnAttente) {
        lettres.autoEnAttente = false;
        AutoCmd_Click();
    }
}

// Draws the remaining tiles by alternating Index with the parity of each position: from NbLettres
// = 3, the calls use 1, 0, 1, 0, 1, 0.
void MotLong::AutoCmd_Click()
{
    for (Image* bouton : { AutoCmd, TirageCmd[0], TirageCmd[1] }) {
        bouton->hide();
        bouton->Refresh();
    }
    // Pendant la glissade d'une lettre, chaque tirage serait refusé et le tour
    // resterait incomplet : le tirage automatique attend la fin de la glissade.
    if (lettres.TirageEnCours == Vrai && LettresPrêtes == Faux) {
        lettres.autoEnAttente = true;
        return;
    }
    for (int i = NbLettres; i <= 8 && LettresPrêtes == Faux; ++i)
        TirageCmd_Click(i % 2 == 0 ? 0 : 1);
}

// Rebuilds the nine drawn letters in lowercase from the labels, then moves the search results into
// the round state; NbMots is narrowed to 16 bits.
void MotLong::LettresCherche()
{
    lettres.LettresTirées.clear();
    for (const Etiquette* lettre : LettresLbl)
        lettres.LettresTirées += lettre->Caption().toLower().toStdString();
    RechercheMots::ResultatRecherche resultat;
    RechercheMots::LettresCherche(lettres.LettresTirées, Dico, BlocDébut, BlocFin, resultat);
    lettres.LettresTriées = std::move(resultat.LettresTriées);
    lettres.MotsTrouvés = std::move(resultat.MotsTrouvés);
    lettres.NbMots = static_cast<std::int16_t>(resultat.NbMots);
}
