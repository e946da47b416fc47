// L'affichage des scores, commun aux deux jeux : les totaux montent point par
// point, le plateau clignote quand le joueur égale l'ordinateur, puis le
// pourcentage règle la vitesse du personnage.
#include "MotLong.h"

#include "CopieImage.h"
#include "Points.h"

using namespace Constantes;

namespace {
// The pause after each point as the totals count up.
constexpr int PauseParPointMs = 100;
} // namespace

// Writes the digits into the PointsImage slots that start at premierePlace and hides the slots
// that get no digit; modele offsets into ChiffresModèle, which chooses the set of digit images.
void MotLong::afficheNombre(int nombre, int premierePlace, int places, int modele)
{
    const std::vector<int> chiffres = Points::chiffres(nombre, places);
    for (int rang = 0; rang < places; ++rang) {
        Image* place = PointsImage[premierePlace + rang];
        if (rang < static_cast<int>(chiffres.size())) {
            place->setPicture(ChiffresModèle[chiffres[rang] + modele]);
            place->show();
            place->Refresh();
        } else {
            place->hide();
        }
    }
}

void MotLong::AffichePoints()
{
    // The flashing depends on the points of this round, not on the totals; when both are 0,
    // neither loop runs.
    const bool egalite = PointsJoueur == PointsOrdinateur;
    const auto clignote = [&] {
        if (!egalite)
            return;
        if (Jeu == JeuChiffres)
            ChiffresClignote();
        else if (Jeu == JeuLettres)
            LettresClignote();
    };
    // The computer's total counts up one point per step from its old total, with a pause after
    // each point; the player's total follows, and the stored totals change only afterwards,
    // through Points::ajoute.
    for (int i = 1; i <= PointsOrdinateur; ++i) {
        afficheNombre(TotalOrdinateur + i, 4, Points::PlacesTotal, ModeleTotal);
        clignote();
        attends(PauseParPointMs);
    }
    for (int i = 1; i <= PointsJoueur; ++i) {
        afficheNombre(TotalJoueur + i, 0, Points::PlacesTotal, ModeleTotal);
        clignote();
        attends(PauseParPointMs);
    }
    TotalJoueur = Points::ajoute(TotalJoueur, PointsJoueur);
    TotalOrdinateur = Points::ajoute(TotalOrdinateur, PointsOrdinateur);

    // The new percentage sets how fast the character's animation timer runs.
    Pourcentage = Points::pourcentage(TotalJoueur, TotalOrdinateur);
    afficheNombre(Pourcentage, 13, Points::PlacesPourcentage, ModelePourcentage);
    GifTimer->setInterval(Points::intervalleAnimation(Pourcentage));
}

void MotLong::LettresClignote()
{
    // Flipping FondClignote makes each call swap between the two textures.
    FondClignote = FondClignote == Vrai ? Faux : Vrai;
    paveBoite(LettresFondPic, FondClignote == Vrai ? TextureAccueil2 : TextureAccueil);
}

void MotLong::ChiffresClignote()
{
    FondClignote = FondClignote == Vrai ? Faux : Vrai;
    paveBoite(ChiffresFondPic, FondClignote == Vrai ? TextureAccueil2 : TextureAccueil);
}
