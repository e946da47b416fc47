// Le plateau des chiffres : les plaques et les rouleaux de la cible au milieu,
// les lignes de la solution à gauche, celles du joueur à droite, et les trois murs.
#include "MotLong.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

#include <QPainter>

using namespace Constantes;

namespace {

// Lignes de calcul : la ligne k commence à 45 + (k − 1) × 495 twips, si bien
// que le repère d'une ligne refusée, posé 45 twips au-dessus du disque de la
// ligne suivante (ou à 2475 pour la cinquième), souligne la ligne k.
constexpr int HautLigne1 = 45;
constexpr int EcartLignes = 495;
constexpr int DisqueLigne = 480;
constexpr int PetiteImage = 300;
constexpr int DecalagePetiteImage = 90;
constexpr int DisquePlaque = 660;

// Colonnes d'une ligne en pixels : opérande, opérateur, opérande, égal, résultat, annulation.
constexpr int ColonnesLigne[] = { 8, 44, 68, 104, 128, 166 };
constexpr int DebutCoteSolution = 0;
constexpr int DebutCoteJoueur = 408;

constexpr int hautLigne(int k)
{
    return HautLigne1 + (k - 1) * EcartLignes;
}

} // namespace

void MotLong::construitPlateauChiffres()
{
    ChiffresFondPic = place(new BoiteImage(this), 120, 2040, 9915, 2955);
    ChiffresFondPic->hide();

    const QPixmap disque = pixmapDecor(QStringLiteral("disque"), { 56, 56 });
    const auto disqueAvecNombre = [&](int cercle, int left, int top, int cote, Etiquette*& nombre) {
        CerclePic[cercle] = place(new BoiteImage(ChiffresFondPic), left, top, cote, cote);
        CerclePic[cercle]->setPicture(disque.scaled(
            enPixels(cote), enPixels(cote), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        nombre = place(new Etiquette(CerclePic[cercle]), 0, 0, cote, cote);
        nombre->setAlignment(Qt::AlignCenter);
        nombre->setFont(policeJeu(cote == DisquePlaque ? 18 : 14));
        // Un nombre déjà pris garde la couleur des textes inactifs.
        nombre->setStyleSheet(QStringLiteral("QLabel:enabled { color: #1d2a3a; }"));
        CerclePic[cercle]->hide();
    };
    const auto petiteImage = [&](int left, int top) {
        Image* image = place(new Image(ChiffresFondPic), left, top, PetiteImage, PetiteImage);
        image->setPicture(Rien);
        return image;
    };

    // Colonne du milieu : les rouleaux de la cible, les six plaques, les opérateurs.
    auto* ComptePic = place(new BoiteImage(ChiffresFondPic), 3990, 60, 1725, 720);
    ComptePic->surface().fill(QColor(30, 24, 20));
    {
        QPainter p(&ComptePic->surface());
        p.setPen(QPen(QColor(200, 160, 80), 2));
        p.drawRect(ComptePic->surface().rect().adjusted(1, 1, -2, -2));
    }
    auto* CompteFond = place(new BoiteImage(ComptePic), 60, 60, 1605, 600);
    CompteFond->surface().fill(QColor(20, 16, 14));
    for (int k = 0; k < 3; ++k) {
        // Seule la bande de 40 à 80 pixels du rouleau se voit : le rouleau
        // dépasse de son cadre d'un chiffre en haut et en bas.
        Compte[k] = place(new BoiteImage(CompteFond), k * 555, -600, 495, 1800);
        Compte[k]->surface().fill(Qt::black);
        BitBlt(Compte[k]->surface(), 0, 40, 33, 40, CompteChiffres[0], 0, 0, Rop::SrcCopy);
    }

    for (int i = 1; i <= 6; ++i) {
        const int left = (250 + ((i - 1) % 3) * 52) * TwipsParPixel;
        const int top = (i <= 3 ? 58 : 106) * TwipsParPixel;
        disqueAvecNombre(i, left, top, DisquePlaque, Chlbl[i]);
    }
    const char* operateurs[] = { "plus", "moins", "fois", "divise" };
    for (int k = 1; k <= 4; ++k) {
        OPgrand[k] = place(new Image(ChiffresFondPic), (247 + (k - 1) * 40) * TwipsParPixel,
            156 * TwipsParPixel, 510, 510);
        OPgrand[k]->setPicture(
            pixmapDecor(QStringLiteral("op-%1").arg(QLatin1String(operateurs[k - 1])), { 34, 34 })
                .scaled(34, 34, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        OPgrand[k]->setCursor(Qt::UpArrowCursor);
        OPgrand[k]->hide();
    }

    // Les deux côtés de lignes.
    for (int k = 1; k <= 5; ++k) {
        const int top = hautLigne(k);
        const auto x = [](int debut, int colonne) {
            return (debut + ColonnesLigne[colonne]) * TwipsParPixel;
        };
        disqueAvecNombre(2 * k - 1 + 16, x(DebutCoteJoueur, 0), top, DisqueLigne, LB[2 * k - 1]);
        OPpetit[k] = petiteImage(x(DebutCoteJoueur, 1), top + DecalagePetiteImage);
        disqueAvecNombre(2 * k + 16, x(DebutCoteJoueur, 2), top, DisqueLigne, LB[2 * k]);
        EGALpetit[k] = petiteImage(x(DebutCoteJoueur, 3), top + DecalagePetiteImage);
        disqueAvecNombre(k + 6, x(DebutCoteJoueur, 4), top, DisqueLigne, Chlbl[k + 6]);
        Annule[k] = petiteImage(x(DebutCoteJoueur, 5), top + DecalagePetiteImage);

        disqueAvecNombre(
            26 + 2 * k - 1, x(DebutCoteSolution, 0), top, DisqueLigne, LB[10 + 2 * k - 1]);
        OPpetit[5 + k] = petiteImage(x(DebutCoteSolution, 1), top + DecalagePetiteImage);
        disqueAvecNombre(26 + 2 * k, x(DebutCoteSolution, 2), top, DisqueLigne, LB[10 + 2 * k]);
        EGALpetit[5 + k] = petiteImage(x(DebutCoteSolution, 3), top + DecalagePetiteImage);
        disqueAvecNombre(11 + k, x(DebutCoteSolution, 4), top, DisqueLigne, Chlbl[11 + k]);
    }

    // Repère d'une ligne refusée, qui clignote sous elle.
    CerclePic[RepereLigneRefusee] = place(
        new BoiteImage(ChiffresFondPic), (DebutCoteJoueur + 6) * TwipsParPixel, 2475, 2850, 75);
    CerclePic[RepereLigneRefusee]->surface().fill(QColor(220, 40, 30));
    CerclePic[RepereLigneRefusee]->hide();

    // Compteur des solutions, sur son fond.
    CerclePic[FondCompteurSolutions] = place(new BoiteImage(ChiffresFondPic), 2550, 1050, 990, 840);
    CerclePic[FondCompteurSolutions]->setPicture(
        disque.scaled(66, 56, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    SolutionsLbl = place(new Etiquette(CerclePic[FondCompteurSolutions]), 0, 0, 990, 840);
    SolutionsLbl->setAlignment(Qt::AlignCenter);
    SolutionsLbl->setWordWrap(true);
    SolutionsLbl->setFont(policeJeu(9));
    SolutionsLbl->setStyleSheet(QStringLiteral("color: #1d2a3a;"));
    SolutionsLbl->setCaption(QStringLiteral("AUCUNE SOLUTION !"));
    SolutionsLbl->hide();
    CerclePic[FondCompteurSolutions]->hide();

    // Les murs : l'extérieur couvre tout le plateau ; à l'intérieur, le mur 2
    // cache la solution jusqu'à la fin du tour, le mur 3 les lignes du joueur
    // jusqu'à ce que la cible soit affichée.
    ChiffresMur2Pic = place(new BoiteImage(ChiffresFondPic), 0, MurBaisse, 3570, 2925);
    ChiffresMur3Pic = place(new BoiteImage(ChiffresFondPic), 6150, MurBaisse, 3735, 2925);
    ChiffresMurPic = place(new BoiteImage(ChiffresFondPic), 0, MurBaisse, 9885, 2925);
}
