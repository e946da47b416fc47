// Le calcul du joueur : lignes de deux nombres et d'un opérateur, refus d'un résultat
// qui n'est pas un entier d'au moins 1, annulation d'une ligne ou de tout, puis la
// proposition et ses points.
#include "MotLong.h"

#include "PointsChiffres.h"

using namespace Constantes;

namespace {
constexpr int NbClignotements = 7;
} // namespace

void MotLong::afficheCalcul()
{
    // Le plateau redessine tout le calcul d'après le modèle ; les deux boutons suivent.
    const CalculChiffres& c = chiffres.calcul;
    ChiffresFondPic->afficheCalcul(c);
    const bool enCours = !c.fini();
    ChiffresAnnulerCmd->setVisible(enCours && c.casesRemplies() >= 1);
    ChiffresJouerCmd->setVisible(enCours && c.LigneCalcul() >= 2);
    // Tout effacer ou proposer pendant le clignotement laisserait celui-ci effacer plus
    // tard une ligne qui n'est plus là : les deux boutons se figent jusqu'à la fin.
    const bool refus = !c.RésultatValide();
    ChiffresAnnulerCmd->setEnabled(!refus);
    ChiffresJouerCmd->setEnabled(!refus);
}

void MotLong::Chlbl_Click(int Index)
{
    TourChiffres& t = chiffres;
    const CalculChiffres::Prise prise = t.calcul.prendNombre(Index, t.Cible);
    switch (prise.issue) {
    case CalculChiffres::Issue::Refusée:
        return;
    case CalculChiffres::Issue::PremierNombre:
        afficheCalcul();
        return;
    case CalculChiffres::Issue::LigneAcceptée:
        afficheCalcul();
        if (prise.cibleAtteinte)
            ChiffresJouerCmd_Click();
        return;
    case CalculChiffres::Issue::LigneRefusée:
        break;
    }

    // Refusée : la ligne montre son résultat pendant que son repère clignote, puis elle
    // s'efface.
    ChiffresFondPic->marqueLigneRefusée(prise.ligne);
    t.CompteClignote = 0;
    afficheCalcul();
    TimerMessage->setEnabled(true);
}

void MotLong::TimerMessage_Timer()
{
    TourChiffres& t = chiffres;
    if (t.CompteClignote < NbClignotements) {
        ChiffresFondPic->clignoteRepère();
        ++t.CompteClignote;
        return;
    }
    effaceLigneRefusee();
}

void MotLong::effaceLigneRefusee()
{
    chiffres.calcul.effaceLigneRefusée();
    arreteClignotement();
    afficheCalcul();
}

void MotLong::arreteClignotement()
{
    TimerMessage->setEnabled(false);
    ChiffresFondPic->cacheRepère();
}

void MotLong::OPgrand_Click(int Index)
{
    if (!chiffres.calcul.choisitOpération(Index).accepté)
        return;
    afficheCalcul();
}

void MotLong::Annule_Click(int Index)
{
    if (!chiffres.calcul.annuleLigne(Index))
        return;
    afficheCalcul();
}

void MotLong::ChiffresAnnulerCmd_Click()
{
    // Comme le bouton : caché ou figé pendant un clignotement, il ne fait rien.
    const CalculChiffres& c = chiffres.calcul;
    if (c.fini() || c.casesRemplies() < 1 || !c.RésultatValide())
        return;
    chiffres.calcul.annuleTout();
    afficheCalcul();
}

void MotLong::ChiffresJouerCmd_Click()
{
    TourChiffres& t = chiffres;
    // Le bouton, une ligne qui atteint la cible et l'horloge peuvent proposer le calcul
    // l'un après l'autre : il n'est compté qu'une fois, celle qui finit le calcul.
    if (t.calcul.fini() || !jeuChiffres())
        return;

    RejouerCmd->hide();
    // Une ligne refusée qui clignote encore ne doit pas rendre la main au joueur
    // après la fin du tour : elle s'efface tout de suite, comme le veut le modèle.
    t.calcul.effaceLigneRefusée();
    arreteClignotement();
    t.calcul.arrête();
    for (int k = 1; k <= 4; ++k)
        OPgrand[k]->hide();
    afficheCalcul();
    arreteChrono();

    const ResultatTour résultat = resultatChiffres();
    ChiffresDéveloppe();
    ChiffresFondPic->Refresh();

    listeDesSolutions();
    ChiffresMur2Ouvre()
        .puis(retenu(choregraphie().attend(PauseAvantVerdictMs)))
        .fait([this, réussi = résultat.réussi()] { joue(réussi ? "Applause2" : "Rire2"); })
        .puis(
            [this, résultat](const Chorégraphie::Suite& suite) { AffichePoints(résultat, suite); })
        .lance([this] {
            montreLesTirages(true);
            RejouerCmd->show();
        });
}

PointsChiffres::PointsTour MotLong::ChiffresPoints() const
{
    if (niveauMoindre()) {
        return PointsChiffres::pointsFaceA(
            chiffres.calcul.valeurJoueur(), chiffres.Cible, chiffres.ordinateur);
    }
    return chiffres.calcul.points(chiffres.Cible, chiffres.relevé);
}

ResultatTour MotLong::resultatChiffres() const
{
    const TourChiffres& t = chiffres;
    const CalculChiffres& c = t.calcul;
    ResultatTour r;
    r.genre = ResultatTour::Genre::Chiffres;
    r.numéro = partie.NbTiragesChiffres();
    for (int n = 1; n <= 6; ++n)
        r.plaques.at(n - 1) = t.Plaques.at(n);
    r.cible = t.Cible;
    static constexpr char Operateurs[] = "?+-*/";
    for (int ligne = 1; ligne < c.LigneCalcul(); ++ligne) {
        r.lignes.push_back({ c.valeur(c.PremierOpérande(ligne)), Operateurs[c.opération(ligne)],
            c.valeur(c.SecondOpérande(ligne)), c.valeur(ligne + 6) });
    }
    r.valeurJoueur = c.valeurJoueur();
    r.solutionOrdinateur = t.ordinateur.texte;
    r.valeurOrdinateur = t.ordinateur.valeur;
    r.niveau = std::string(Niveaux::regle(reglages_.niveau).clé);
    if (defi_)
        r.défi = DefiDuJour::cle(defi_->date);
    r.écartOrdinateur = static_cast<int>(t.ordinateur.écart);
    const PointsChiffres::PointsTour points = ChiffresPoints();
    r.pointsJoueur = points.joueur;
    r.pointsOrdinateur = points.ordinateur;
    r.politique = partie.horloge().politique();
    r.secondesUtilisées = partie.horloge().secondesÉcoulées();
    return r;
}

void MotLong::abandonneCalcul()
{
    arreteClignotement();
    for (HiResTimer* rouleau : { CompteTimer1.get(), CompteTimer2.get(), CompteTimer3.get() })
        rouleau->setEnabled(false);
    chiffres.rouleaux.actif = {};
    // Les lignes d'un calcul abandonné ne s'annulent plus : sans cela, annuler la première
    // (retour arrière au clavier) rendrait les nombres cliquables après « Rejouer ».
    chiffres.calcul.effaceLigneRefusée();
    chiffres.calcul.arrête();
    afficheCalcul();
}
