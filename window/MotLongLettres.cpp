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

    // Les lettres du tour précédent, encore visibles, s'envolent vers la droite ; rien
    // d'autre ne se prend pendant leur envol.
    Chorégraphie envol = choregraphie();
    if (TiragePic[0]->Left() > 0 && LettresMurPic->Top() == MurLeve) {
        int premiere = 0;
        for (int i = 0; i < 9; ++i) {
            if (TiragePic[i]->Left() == PremiereCase)
                premiere = i;
        }
        envol.fait([this] {
            for (BoiteImage* tuile : TiragePic)
                tuile->setLeft(tuile->Left() + PasEnvol);
            LettresFondPic->Refresh();
            joue("Bonus");
        });
        static constexpr int Passes[4][2] = { { -1, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 } };
        for (int s = 0; s < NbSecousses; ++s) {
            for (const auto& passe : Passes) {
                envol
                    .fait([this, &passe] {
                        for (BoiteImage* tuile : TiragePic)
                            tuile->Move(tuile->Left() + passe[0] * PasEnvol,
                                tuile->Top() + passe[1] * PasEnvol);
                        LettresFondPic->Refresh();
                    })
                    .attend(PasMinimalMs);
            }
        }
        auto pas = std::make_shared<int>(15);
        envol.tantQue([this, premiere] { return TiragePic[premiere]->Left() <= SortieEnvol; },
            [this, pas] {
                ++*pas;
                for (BoiteImage* tuile : TiragePic)
                    tuile->setLeft(tuile->Left() + *pas);
                LettresFondPic->Refresh();
            },
            PasMinimalMs);
    }

    choregraphie()
        .puis(retenu(std::move(envol)))
        .fait([this] {
            for (BoiteImage* tuile : TiragePic)
                tuile->Move(TuileEnAttente, LigneTirage);
            lettres = {};
        })
        .puis(GèreMur().etape())
        .lance([this] {
            LettresAnnulerCmd->hide();
            LettresJouerCmd->hide();
            AutoCmd->show();
            TirageCmd[0]->show();
            TirageCmd[1]->show();

            demarreChrono();
            for (BoiteImage* tuile : TiragePic)
                tuile->setEnabled(true);
        });
}

void MotLong::TirageCmd_Click(int Index)
{
    // Une lettre à la fois : pendant qu'une tuile glisse, les autres tirages sont refusés.
    if (glissade_.enCours() || lettres.LettresPrêtes())
        return;
    // Une tuile déjà sortie se remet dans le sac : chaque tirage sème le hasard à nouveau.
    const std::optional<int> place = lettres.tire(Index, Sac, [this] {
        plateforme_.semeHasard();
        return plateforme_.hasard();
    });
    if (!place)
        return;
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
    glissade_.lance(choregraphie().tantQue([tuile, k] { return tuile->Left() < caseTuile(k); },
                        [tuile] { tuile->setLeft(tuile->Left() + PasTuile); }, PasMinimalMs),
        [this] {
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
}
