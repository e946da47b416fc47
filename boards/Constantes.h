// Les constantes du plateau : unités, positions, durées et noms des bruitages.
// Les positions sont en twips, comme la conception du plateau : 15 twips = 1 pixel.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace Constantes {

inline constexpr int TwipsParPixel = 15;

// Conversion d'une position en twips vers l'écran, au pixel le plus proche.
constexpr int enPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsParPixel / 2) / TwipsParPixel
                      : -((-twips + TwipsParPixel / 2) / TwipsParPixel);
}
constexpr int enTwips(int pixels)
{
    return pixels * TwipsParPixel;
}

// Les drapeaux du jeu sont des entiers de 16 bits : −1 pour vrai, 0 pour faux.
inline constexpr std::int16_t Vrai = -1;
inline constexpr std::int16_t Faux = 0;

// Images des chiffres (ChiffresModèle) : 0..9 l'horloge, 10..19 les totaux,
// 20..29 le pourcentage ; le chiffre d est l'image premier + d.
inline constexpr int ModeleHorloge = 0;
inline constexpr int ModeleTotal = 10;
inline constexpr int ModelePourcentage = 20;

// Les deux disques du plateau des chiffres qui ne sont d'aucune ligne.
inline constexpr int RepereLigneRefusee = 99;
inline constexpr int FondCompteurSolutions = 100;

// Fenêtre : 1024 × 768 pixels.
inline constexpr int LargeurFenetre = 15360;
inline constexpr int HauteurFenetre = 11520;

// Cases des tuiles de lettres : case i à Left = i × 1080 + 180, en attente à −900.
inline constexpr int EcartCases = 1080;
inline constexpr int PremiereCase = 180;
inline constexpr int TuileEnAttente = -900;
inline constexpr int LigneTirage = 1620;
inline constexpr int LigneMot = 180;
inline constexpr int PasTuile = 30;
constexpr int caseTuile(int i)
{
    return i * EcartCases + PremiereCase;
}

// Murs : levés (cachés au-dessus de leur plateau) ou baissés (qui le couvrent).
inline constexpr int MurLeve = -2925;
inline constexpr int MurBaisse = 0;
inline constexpr int PasMur = 15;
inline constexpr int PauseMurMs = 3;

// Plateau des lettres : en jeu, et centré dans une zone 12000 × 9060 pendant le titre.
inline constexpr int LettresFondLeft = 120;
inline constexpr int LettresFondTop = 5340;
inline constexpr int ZoneTitreLargeur = 12000;
inline constexpr int ZoneTitreHauteur = 9060;

// Cadres des panneaux en ligne.
inline constexpr int Pub0Top = 8700;
inline constexpr int Pub1Left = 11940;

// Images des animations : engrenage et Dezoz, en pixels.
inline constexpr int EngrenageLargeur = 83;
inline constexpr int EngrenageHauteur = 104;
inline constexpr int DezozLargeur = 100;
inline constexpr int DezozHauteur = 75;
inline constexpr int NbImagesDezoz = 30;
inline constexpr int NbImagesEngrenage = 3;
inline constexpr int NbImagesFeu = 17;

// Durées du démarrage, en millisecondes.
inline constexpr int PauseApresTitreMs = 2000;
inline constexpr int PauseApresMurMs = 1000;
inline constexpr int IntervalleAnimationMs = 100;
inline constexpr int DoubleClicMs = 150;

// Les plaques apparaissent une à une pendant la recherche, qui ne prend qu'une
// milliseconde : chaque plaque reste seule à l'écran ce temps-là avant la suivante.
inline constexpr int PausePlaqueMs = 150;
// Après l'ouverture du mur de la solution, avant le bruitage du résultat.
inline constexpr int PauseAvantVerdictMs = 100;

// Durée minimale d'un pas d'animation que rien d'autre ne ralentit : sur une
// machine rapide, une tuile qui glisse sans pause serait arrivée avant d'être vue.
inline constexpr int PasMinimalMs = 2;

// Le gris des textes inactifs, posé au démarrage et à la sortie.
inline constexpr int GrisTexte = 128;

// Les lettres que portent les tuiles pendant le titre.
inline constexpr char LettresTitre[] = "BIENVENUE";

// Les huit bruitages, fichiers « nom.wav » à côté de l'exécutable.
inline constexpr std::array<const char*, 8> Bruitages
    = { "Projector", "Descend", "Chute", "Bonus", "Laser", "Applause2", "Rire2", "Clic" };

} // namespace Constantes
