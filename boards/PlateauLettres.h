// Le plateau des lettres : le fond de bois, ses neuf tuiles et leurs lettres, son mur, et le
// feu d'une case vidée. Il dessine et anime ce qu'il possède ; ce qui se joue, et ce qui se
// prend pendant que ses éléments bougent, se décide dans la fenêtre.
#pragma once

#include "Constantes.h"
#include "PlateauJeu.h"

#include <array>

// Les éléments du plateau, sous les noms du jeu : la fenêtre les nomme comme lui.
struct ElementsLettres {
    BoiteImage* LettresMurPic = nullptr;
    std::array<BoiteImage*, 9> TiragePic {};
    std::array<Etiquette*, 9> LettresLbl {};
};

class PlateauLettres : public PlateauJeu, public ElementsLettres {
public:
    // `fond` pave le plateau ; `fondEgalite` est celui d'un plateau qui clignote.
    PlateauLettres(QWidget* parent, Plateforme& plateforme, Murs::Bruitage joue, const QImage& fond,
        const QImage& fondEgalite);

    // La remise à zéro d'un tour : chaque tuile hors du plateau, sur la ligne du tirage,
    // sans lettre et cliquable.
    void remetAZero();
    void montreLettre(int k, char lettre);
    void activeTuiles(bool actives);
    // Vrai quand les tuiles d'un tour sont sur le plateau.
    bool tuilesEnVue() const { return TiragePic[0]->Left() > 0; }

    // Les animations, à lancer ou à enchaîner.
    // La tuile k tirée glisse jusqu'à sa case du tirage.
    Chorégraphie glisseAuTirage(int k);
    // Une lettre du titre glisse à sa case ; un titre abrégé la pose d'un coup.
    Chorégraphie glisseAuTitre(int k, const bool* abrege);
    // La tuile k monte à la case `caseMot` du mot, ou redescend à sa case du tirage.
    Chorégraphie monteTuile(int k, int caseMot);
    Chorégraphie redescendTuile(int k);
    // La case c (1 à 9) du mot brûle : la flamme monte puis retombe.
    Chorégraphie bruleCase(int c);
    // Les tuiles du tour précédent tremblent, puis s'envolent vers la droite.
    Chorégraphie envol();
    Chorégraphie baisseMur(const bool* abrege = nullptr);
    Chorégraphie monteMur();

private:
    Chorégraphie bougeTuile(int k, int left, int top);

    QImage FirePic1, FirePic2;
    std::array<QImage, Constantes::NbImagesFeu> FireMask, FireSprite;
};
