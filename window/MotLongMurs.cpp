// Les murs qui couvrent et découvrent les plateaux, et les secousses de la fenêtre.
#include "MotLong.h"

using namespace Constantes;

namespace {
constexpr int PauseAvantMurMs = 300;
} // namespace

void MotLong::baisseMur(BoiteImage* mur, const bool* abrege)
{
    mur->ZOrder();
    joue("Descend");
    // L'arrivée se juge en twips, jamais sur la position arrondie à l'écran.
    while (mur->Top() < MurBaisse) {
        if (abrege && *abrege) {
            mur->setTop(MurBaisse);
            break;
        }
        laissePasser();
        mur->setTop(std::min(mur->Top() + PasMur, MurBaisse));
        attends(PauseMurMs);
    }
}

void MotLong::monteMur(BoiteImage* mur)
{
    mur->ZOrder();
    joue("Descend");
    while (mur->Top() > MurLeve) {
        laissePasser();
        mur->setTop(std::max(mur->Top() - PasMur, MurLeve));
        attends(PauseMurMs);
    }
}

void MotLong::secoue(int fois, int amplitude, const std::function<int(int)>& pause)
{
    const int decalage = enPixels(amplitude);
    for (int i = 1; i <= fois; ++i) {
        move(x(), y() + decalage);
        repaint();
        attends(pause(i));
        move(x(), y() - decalage);
        repaint();
        attends(pause(i));
    }
}

void MotLong::GèreMur()
{
    if (jeuChiffres()) {
        if (LettresMurPic->Top() == MurLeve) {
            baisseMur(LettresMurPic);
            joue("Chute");
            secoue(10, 60, [](int i) { return 20 - i; });
        }
        if (ChiffresMurPic->Top() == MurBaisse) {
            attends(PauseAvantMurMs);
            monteMur(ChiffresMurPic);
        } else {
            ChiffresMursDescend();
        }
    } else if (jeuLettres()) {
        if (ChiffresMurPic->Top() == MurLeve) {
            ChiffresMursDescend();
            baisseMur(ChiffresMurPic);
            joue("Chute");
            secoue(10, 60, [](int) { return 20; });
            for (int k = 1; k <= 4; ++k)
                OPgrand[k]->hide();
            // Les boutons des solutions ne servent plus une fois le plateau couvert.
            SolutionsCmd[0]->hide();
            SolutionsCmd[1]->hide();
        }
        if (LettresMurPic->Top() == MurBaisse) {
            attends(PauseAvantMurMs);
            monteMur(LettresMurPic);
        }
    }
}

void MotLong::ChiffresMursDescend()
{
    ChiffresMur2Pic->ZOrder();
    ChiffresMur3Pic->ZOrder();
    joue("Descend");
    // Pas de pause propre à ces murs : chaque pas dure au moins le minimum visible.
    while (ChiffresMur3Pic->Top() < MurBaisse || ChiffresMur2Pic->Top() < MurBaisse) {
        laissePasser();
        if (ChiffresMur2Pic->Top() < MurBaisse)
            ChiffresMur2Pic->setTop(std::min(ChiffresMur2Pic->Top() + PasMur, MurBaisse));
        if (ChiffresMur3Pic->Top() < MurBaisse)
            ChiffresMur3Pic->setTop(std::min(ChiffresMur3Pic->Top() + PasMur, MurBaisse));
        attends(PasMinimalMs);
    }
    joue("Chute");
    secoue(5, 30, [](int i) { return 10 - i; });
    attends(PauseAvantMurMs);
}

void MotLong::ChiffresMur2Ouvre()
{
    monteMur(ChiffresMur2Pic);
}

void MotLong::ChiffresMur3Ouvre()
{
    monteMur(ChiffresMur3Pic);
}
