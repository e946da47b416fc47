// Les murs qui couvrent et découvrent les plateaux, et les secousses de la fenêtre.
#include "MotLong.h"

using namespace Constantes;

namespace {
constexpr int PauseAvantMurMs = 300;
} // namespace

Chorégraphie MotLong::secoue(int fois, int amplitude, const std::function<int(int)>& pause)
{
    const int decalage = enPixels(amplitude);
    Chorégraphie secousses = choregraphie();
    for (int i = 1; i <= fois; ++i) {
        for (const int sens : { 1, -1 }) {
            secousses
                .fait([this, sens, decalage] {
                    move(x(), y() + sens * decalage);
                    repaint();
                })
                .attend(pause(i));
        }
    }
    // La fenêtre tremble sans rien prendre : ce que le joueur fait pendant ce temps passe
    // après.
    return choregraphie().puis(retenu(std::move(secousses)));
}

Chorégraphie MotLong::pauseAvantMur()
{
    return choregraphie().puis(retenu(choregraphie().attend(PauseAvantMurMs)));
}

Chorégraphie MotLong::GèreMur()
{
    // Chaque mur se juge au moment où il doit bouger : ce qu'un clic a changé pendant les pas
    // d'avant compte.
    if (jeuChiffres()) {
        return choregraphie()
            .si([this] { return Murs::levé(LettresMurPic); },
                [this] {
                    return choregraphie()
                        .puis(LettresFondPic->baisseMur().etape())
                        .fait([this] { joue("Chute"); })
                        .puis(secoue(10, 60, [](int i) { return 20 - i; }).etape());
                })
            .si([this] { return Murs::baissé(ChiffresMurPic); },
                [this] { return pauseAvantMur().puis(ChiffresFondPic->monteMur().etape()); },
                [this] { return ChiffresMursDescend(); });
    }
    if (jeuLettres()) {
        return choregraphie()
            .si([this] { return Murs::levé(ChiffresMurPic); },
                [this] {
                    return choregraphie()
                        .puis(ChiffresMursDescend().etape())
                        .puis(ChiffresFondPic->baisseMur().etape())
                        .fait([this] { joue("Chute"); })
                        .puis(secoue(10, 60, [](int) { return 20; }).etape())
                        .fait([this] {
                            for (int k = 1; k <= 4; ++k)
                                OPgrand[k]->hide();
                            // Les boutons des solutions ne servent plus une fois le plateau
                            // couvert.
                            SolutionsCmd[0]->hide();
                            SolutionsCmd[1]->hide();
                        });
                })
            .si([this] { return Murs::baissé(LettresMurPic); },
                [this] { return pauseAvantMur().puis(LettresFondPic->monteMur().etape()); });
    }
    return choregraphie();
}

Chorégraphie MotLong::ChiffresMursDescend()
{
    return ChiffresFondPic->fermeMursIntérieurs()
        .fait([this] { joue("Chute"); })
        .puis(secoue(5, 30, [](int i) { return 10 - i; }).etape())
        .puis(pauseAvantMur().etape());
}

Chorégraphie MotLong::ChiffresMur2Ouvre()
{
    return ChiffresFondPic->ouvreMur2();
}

Chorégraphie MotLong::ChiffresMur3Ouvre()
{
    return ChiffresFondPic->ouvreMur3();
}
