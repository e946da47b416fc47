// Le déroulement de la partie : une nouvelle partie remet totaux, compteurs,
// horloge et murs à zéro.
#include "MotLong.h"

using namespace Constantes;

void MotLong::RejouerCmd_Click()
{
    // Un tour de chiffres en cours est abandonné : plus de clignotement, plus de
    // nombre ni d'opérateur attendu.
    abandonneCalcul();
    abandonneDefi();
    ChiTirLbl->setCaption(QString());
    LetTirLbl->setCaption(QString());
    partie.nouvelle();

    montreLesTirages(false);
    arreteChrono();
    chronoAZero();

    // Les totaux montrent 0, le pourcentage 100.
    afficheNombre(0, 0, 4, ModeleTotal);
    afficheNombre(0, 4, 4, ModeleTotal);
    afficheNombre(100, 13, 3, ModelePourcentage);

    for (QWidget* element : std::initializer_list<QWidget*> { RejouerCmd, LettresRangLbl,
             LettresList, LettresJouerCmd, ChiffresAnnulerCmd, ChiffresJouerCmd, LettresAnnulerCmd,
             AutoCmd, TirageCmd[0], TirageCmd[1], SolutionsCmd[0], SolutionsCmd[1] })
        element->hide();

    repaint();
    GifTimer->setInterval(IntervalleAnimationMs);

    choregraphie()
        .si([this] { return Murs::levé(ChiffresMurPic); },
            [this] {
                return ChiffresMursDescend()
                    .puis(ChiffresFondPic->baisseMur().etape())
                    .fait([this] { joue("Chute"); });
            })
        .si([this] { return Murs::levé(LettresMurPic); },
            [this] { return LettresFondPic->baisseMur().fait([this] { joue("Chute"); }); })
        .puis(secoue(10, 60, [](int i) { return 20 - i; }).etape())
        .lance([this] {
            ChiffresFondPic->remetAZero();
            montreLesTirages(true);
        });
}

void MotLong::montreLesTirages(bool montrés)
{
    if (montrés && suiteDuDefi())
        return;
    for (Image* bouton : { TirageLettresCmd, TirageChiffresCmd, ReglagesCmd, DefiCmd })
        bouton->setVisible(montrés);
}
