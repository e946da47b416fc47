// L'affichage des scores, commun aux deux jeux : les totaux montent point par
// point, le plateau clignote quand le joueur égale l'ordinateur (ou fait mieux), puis le
// pourcentage règle la vitesse du personnage.
#include "MotLong.h"

#include "CopieImage.h"
#include "Points.h"

using namespace Constantes;

namespace {
constexpr int PauseParPointMs = 100;
} // namespace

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

void MotLong::AffichePoints(const ResultatTour& résultat, const std::function<void()>& suite)
{
    // La partie compte le tour d'un coup ; l'affichage monte des anciens totaux aux
    // nouveaux, point par point, et rien d'autre ne se prend pendant ce temps.
    const int avantJoueur = partie.TotalJoueur();
    const int avantOrdinateur = partie.TotalOrdinateur();
    partie.termineTour(résultat);
    if (tourTermine)
        tourTermine(résultat);
    compteTourDuDefi(résultat);
    const bool reussi = résultat.réussi();
    const bool chiffresJoues = résultat.genre == ResultatTour::Genre::Chiffres;
    const auto point = [this, reussi, chiffresJoues](int total, int premierePlace) {
        return [this, reussi, chiffresJoues, total, premierePlace] {
            afficheNombre(total, premierePlace, Points::PlacesTotal, ModeleTotal);
            if (!reussi)
                return;
            if (chiffresJoues)
                ChiffresClignote();
            else
                LettresClignote();
        };
    };
    Chorégraphie decompte = choregraphie();
    for (int i = 1; i <= résultat.pointsOrdinateur; ++i)
        decompte.fait(point(avantOrdinateur + i, 4)).attend(PauseParPointMs);
    for (int i = 1; i <= résultat.pointsJoueur; ++i)
        decompte.fait(point(avantJoueur + i, 0)).attend(PauseParPointMs);
    decompte.fait([this] {
        const std::int32_t pourcentage = partie.Pourcentage();
        afficheNombre(pourcentage, 13, Points::PlacesPourcentage, ModelePourcentage);
        GifTimer->setInterval(Points::intervalleAnimation(pourcentage));
    });
    choregraphie().puis(retenu(std::move(decompte))).lance(suite);
}

void MotLong::LettresClignote()
{
    FondClignote = FondClignote == Vrai ? Faux : Vrai;
    LettresFondPic->clignote(FondClignote == Vrai);
}

void MotLong::ChiffresClignote()
{
    FondClignote = FondClignote == Vrai ? Faux : Vrai;
    ChiffresFondPic->clignote(FondClignote == Vrai);
}
