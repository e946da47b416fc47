// Le plateau des chiffres : les rouleaux de la cible et les six plaques au milieu, les lignes
// de la solution à gauche, celles du joueur à droite, le compteur des solutions et les trois
// murs. Il dessine le calcul tel que le modèle le dit et anime ce qu'il possède ; ce qui se
// joue se décide dans la fenêtre.
#pragma once

#include "CalculChiffres.h"
#include "Constantes.h"
#include "Developpement.h"
#include "PlateauJeu.h"

#include <array>
#include <vector>

// Les éléments du plateau, sous les noms du jeu : la fenêtre les nomme comme lui.
struct ElementsChiffres {
    // Les trois murs : l'extérieur couvre tout le plateau ; à l'intérieur, le mur 2 cache la
    // solution jusqu'à la fin du tour, le mur 3 les lignes du joueur jusqu'à la cible.
    BoiteImage* ChiffresMurPic = nullptr;
    BoiteImage* ChiffresMur2Pic = nullptr;
    BoiteImage* ChiffresMur3Pic = nullptr;
    // Nombres, disques, cases des lignes, opérateurs ; rouleaux de la cible.
    std::array<Etiquette*, 17> Chlbl {}; // 1..6 plaques, 7..11 joueur, 12..16 solution
    std::array<BoiteImage*, 101> CerclePic {}; // 1..36, 99 et 100
    std::array<Etiquette*, 21> LB {}; // 1..20
    std::array<Image*, 11> OPpetit {}; // 1..10
    std::array<Image*, 11> EGALpetit {}; // 1..10
    std::array<Image*, 6> Annule {}; // 1..5
    std::array<Image*, 5> OPgrand {}; // 1..4
    std::array<QPixmap, 5> OPimg; // 1..4
    QPixmap Rien, Annuleimg, EGAL;
    Etiquette* SolutionsLbl = nullptr;
    std::array<BoiteImage*, 3> Compte {};
    std::array<QImage, 10> CompteChiffres;
};

class PlateauChiffres : public PlateauJeu, public ElementsChiffres {
public:
    // `fond` pave le plateau ; `fondEgalite` est celui d'un plateau qui clignote.
    PlateauChiffres(QWidget* parent, Plateforme& plateforme, Murs::Bruitage joue,
        const QImage& fond, const QImage& fondEgalite);

    // La remise à zéro d'un tour : plus de disque, de ligne de solution, de compteur, de
    // repère ni d'opérateur ; les plaques sans nombre.
    void remetAZero();

    // La plaque à cette position se montre avec son nombre et devient cliquable.
    void montrePlaque(int position, int valeur);
    void montreOpérateurs();
    // Le calcul du joueur tel que le modèle le dit : nombres, cases, opérateurs, annulations.
    void afficheCalcul(const CalculChiffres& calcul);
    // Le repère de la ligne refusée, sous elle, qui clignote puis disparaît.
    void marqueLigneRefusée(int ligne);
    void clignoteRepère();
    void cacheRepère();
    // Une solution de l'ordinateur développée en lignes, sur le côté gauche.
    void afficheSolution(const std::vector<Developpement::LigneSolution>& lignes);
    // Le compteur des solutions, au milieu du plateau.
    void montreCompteur(const QString& texte);
    // Le rouleau k (1 à 3) : son chiffre courant descend de `decalage` pixels.
    void dessineRouleau(int k, int chiffre, int decalage);

    // Un nombre sur son disque : la police suit sa longueur ; trop long, il s'écrit sur deux
    // lignes.
    static void poseNombre(Etiquette* nombre, const QString& legende);
    // Un nombre écrit avec la virgule de l'utilisateur.
    static QString texteNombre(double x);

    // Les murs : l'extérieur, et les deux intérieurs qui se ferment ensemble ou s'ouvrent
    // chacun à son heure.
    Chorégraphie baisseMur();
    Chorégraphie monteMur();
    Chorégraphie fermeMursIntérieurs();
    Chorégraphie ouvreMur2();
    Chorégraphie ouvreMur3();
};
