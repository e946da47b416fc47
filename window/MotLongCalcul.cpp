// Le calcul du joueur : lignes de deux nombres et d'un opérateur, refus d'un résultat
// qui n'est pas un entier d'au moins 1, annulation d'une ligne ou de tout, puis la
// proposition et ses points.
#include "MotLong.h"

#include "Nombres.h"
#include "PointsChiffres.h"

#include <QLocale>

using namespace Constantes;

namespace {

// La police des nombres suit la longueur de leur légende ; ses tailles en points sont
// ramenées à la taille des disques de ce plateau.
constexpr double EchellePoliceNombres = 0.84; // pixels par point
// Décalage d'une étiquette dans son disque que la règle prend pour le milieu.
constexpr int HautMilieuNombre = 30;
// Au-delà de six caractères, un nombre ne tient plus en largeur dans un disque de 32 pixels :
// il s'écrit sur deux lignes, dans une police étroite de cette taille en pixels.
constexpr qsizetype LongueurSurUneLigne = 6;
constexpr int PoliceDeuxLignes = 8;

constexpr int MarqueurLigne5 = 2475;
constexpr int MarqueurAuDessus = 45;
constexpr int NbClignotements = 7;

} // namespace

QString MotLong::texteNombre(double x) const
{
    // La virgule de l'utilisateur, si elle tient en un caractère simple.
    const QString virgule = QLocale().decimalPoint();
    const char separateur
        = virgule.size() == 1 && virgule[0].unicode() < 128 ? char(virgule[0].unicode()) : '.';
    return QString::fromStdString(Nombres::ecritNombre(x, separateur));
}

void MotLong::poseNombre(Etiquette* nombre, const QString& legende)
{
    // Un nombre trop long pour une ligne s'écrit en deux moitiés l'une sous l'autre,
    // centrées, pour se lire en entier.
    if (legende.size() > LongueurSurUneLigne) {
        const qsizetype moitie = (legende.size() + 1) / 2;
        nombre->setCaption(legende.left(moitie) + QLatin1Char('\n') + legende.mid(moitie));
        QFont police(QStringLiteral("arial narrow"));
        police.setPixelSize(PoliceDeuxLignes);
        nombre->setFont(police);
        nombre->Move(0, 0);
        return;
    }
    nombre->setCaption(legende);
    const Nombres::StyleNombre style
        = Nombres::styleNombre(static_cast<std::size_t>(legende.size()));
    QFont police(QString::fromLatin1(style.police));
    police.setPixelSize(qRound(style.taille * EchellePoliceNombres));
    police.setBold(style.gras);
    nombre->setFont(police);
    nombre->Move(0, style.haut - HautMilieuNombre);
}

void MotLong::afficheCalcul()
{
    // Tout le calcul se redessine d'après le modèle : les nombres, les cases des lignes,
    // les opérateurs, les annulations et les deux boutons ; aucune remise à zéro à la main.
    const CalculChiffres& c = chiffres.calcul;
    const bool refus = !c.RésultatValide();
    for (int n = 1; n <= CalculChiffres::NbNombres; ++n) {
        Chlbl[n]->setEnabled(!c.pris(n));
        // Le résultat de la cinquième ligne ne sert plus à rien : il ne montre pas la main.
        if (n == CalculChiffres::NbNombres && c.montré(n))
            Chlbl[n]->unsetCursor();
        else
            Chlbl[n]->setCursor(Qt::UpArrowCursor);
        if (n > 6) {
            const int ligne = n - 6;
            if (c.montré(n)) {
                // Le résultat refusé se montre coupé aux centièmes pendant que son repère clignote.
                const bool refusée = refus && ligne == c.LigneCalcul();
                const double x = c.valeur(n);
                poseNombre(Chlbl[n], texteNombre(refusée ? Nombres::coupeAuxCentiemes(x) : x));
            }
            CerclePic[n]->setVisible(c.montré(n));
        }
    }
    for (int k = 1; k <= CalculChiffres::NbCases; ++k) {
        const int n = c.nombreALaCase(k);
        if (n > 0)
            poseNombre(LB[k], texteNombre(c.valeur(n)));
        CerclePic[k + 16]->setVisible(n > 0);
    }
    for (int ligne = 1; ligne <= CalculChiffres::NbLignes; ++ligne) {
        const int op = c.opération(ligne);
        OPpetit[ligne]->setPicture(op > 0 ? OPimg[op] : Rien);
        EGALpetit[ligne]->setPicture(c.SecondOpérande(ligne) > 0 ? EGAL : Rien);
        const bool annulable = c.ligneAnnulable() == ligne;
        Annule[ligne]->setPicture(annulable ? Annuleimg : Rien);
        if (annulable)
            Annule[ligne]->setCursor(Qt::UpArrowCursor);
        else
            Annule[ligne]->unsetCursor();
    }
    const bool enCours = !c.fini();
    ChiffresAnnulerCmd->setVisible(enCours && c.casesRemplies() >= 1);
    ChiffresJouerCmd->setVisible(enCours && c.LigneCalcul() >= 2);
    // Tout effacer ou proposer pendant le clignotement laisserait celui-ci effacer plus
    // tard une ligne qui n'est plus là : les deux boutons se figent jusqu'à la fin.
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
    BoiteImage* repere = CerclePic[RepereLigneRefusee];
    const int ligne = prise.ligne;
    repere->setTop(ligne > 4 ? MarqueurLigne5 : CerclePic[ligne + 7]->Top() - MarqueurAuDessus);
    repere->show();
    t.CompteClignote = 0;
    afficheCalcul();
    TimerMessage->setEnabled(true);
}

void MotLong::TimerMessage_Timer()
{
    TourChiffres& t = chiffres;
    if (t.CompteClignote < NbClignotements) {
        BoiteImage* repere = CerclePic[RepereLigneRefusee];
        repere->setVisible(repere->isHidden());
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
    CerclePic[RepereLigneRefusee]->hide();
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
        .fait([this, égalité = résultat.égalité()] { joue(égalité ? "Applause2" : "Rire2"); })
        .puis(
            [this, résultat](const Chorégraphie::Suite& suite) { AffichePoints(résultat, suite); })
        .lance([this] {
            TirageChiffresCmd->show();
            TirageLettresCmd->show();
            RejouerCmd->show();
        });
}

PointsChiffres::PointsTour MotLong::ChiffresPoints() const
{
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
    const RechercheChiffres::ResultatSolveur& relevé = t.relevé;
    const bool exacte = relevé.NbSolutions != 0;
    const auto choisie = static_cast<std::size_t>(exacte ? relevé.SolutionChoisie : 0);
    if (choisie < relevé.SolutionTexte.size())
        r.solutionOrdinateur = relevé.SolutionTexte[choisie];
    r.écartOrdinateur = exacte ? 0 : relevé.Écart;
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
