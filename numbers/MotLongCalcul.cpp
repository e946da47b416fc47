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

double MotLong::valeurDe(const Etiquette* nombre)
{
    return Nombres::litNombre(nombre->Caption().toStdString()).value_or(0);
}

void MotLong::poseNombre(Etiquette* nombre, const QString& legende)
{
    nombre->setCaption(legende);
    const Nombres::StyleNombre style
        = Nombres::styleNombre(static_cast<std::size_t>(legende.size()));
    QFont police(QString::fromLatin1(style.police));
    police.setPixelSize(qRound(style.taille * EchellePoliceNombres));
    police.setBold(style.gras);
    nombre->setFont(police);
    nombre->Move(0, style.haut - HautMilieuNombre);
}

void MotLong::rendsAnnuleActif(int ligne)
{
    Annule[ligne]->setPicture(Annuleimg);
    Annule[ligne]->setCursor(Qt::UpArrowCursor);
}

void MotLong::rendsAnnuleInactif(int ligne)
{
    Annule[ligne]->setPicture(Rien);
    Annule[ligne]->unsetCursor();
}

void MotLong::Chlbl_Click(int Index)
{
    TourChiffres& c = chiffres;
    // Un nombre caché ou déjà pris ne se clique pas ; et après la cinquième ligne
    // aucune case n'attend plus de nombre.
    if (Index < 1 || Index > 10 || !c.AttendNombre || c.CaseCalcul > 10
        || CerclePic[Index]->isHidden() || !Chlbl[Index]->isEnabled())
        return;

    poseNombre(LB[c.CaseCalcul], Chlbl[Index]->Caption());
    CerclePic[c.CaseCalcul + 16]->show();
    Chlbl[Index]->setEnabled(false);
    Chlbl[Index]->setCursor(Qt::UpArrowCursor);

    if (c.CaseCalcul % 2 == 1) {
        // Le premier nombre d'une ligne : la ligne précédente ne peut plus s'annuler.
        c.PremierOpérande[c.LigneCalcul] = static_cast<std::int16_t>(Index);
        c.AttendOpération = true;
        c.AttendNombre = false;
        ChiffresAnnulerCmd->show();
        ++c.CaseCalcul;
        if (c.LigneCalcul >= 2)
            rendsAnnuleInactif(c.LigneCalcul - 1);
        return;
    }

    c.SecondOpérande[c.LigneCalcul] = static_cast<std::int16_t>(Index);
    c.AttendOpération = true;
    c.AttendNombre = true;
    EGALpetit[c.LigneCalcul]->setPicture(EGAL);

    const double a = valeurDe(LB[c.CaseCalcul - 1]);
    const double b = valeurDe(LB[c.CaseCalcul]);
    double x = 0;
    switch (c.Opération) {
    case 1:
        x = a + b;
        break;
    case 2:
        x = a - b;
        break;
    case 3:
        x = a * b;
        break;
    default:
        x = a / b;
        break;
    }
    Etiquette* resultat = Chlbl[c.LigneCalcul + 6];
    poseNombre(resultat, texteNombre(x));
    CerclePic[c.LigneCalcul + 6]->show();
    c.RésultatValide = Nombres::resultatAccepte(valeurDe(resultat)) ? Vrai : Faux;

    if (c.RésultatValide == Vrai) {
        if (c.LigneCalcul < 5)
            resultat->setCursor(Qt::UpArrowCursor);
        if (ChiffresJouerCmd->isHidden())
            ChiffresJouerCmd->show();
        rendsAnnuleActif(c.LigneCalcul);
        ++c.CaseCalcul;
        ++c.LigneCalcul;
        if (valeurDe(Chlbl[c.LigneCalcul + 5]) == c.Cible)
            ChiffresJouerCmd_Click();
        return;
    }

    // Refusée : la ligne montre son résultat coupé aux centièmes pendant que son
    // repère clignote, puis elle s'efface.
    c.AttendNombre = false;
    c.AttendOpération = false;
    BoiteImage* repere = CerclePic[RepereLigneRefusee];
    repere->setTop(c.LigneCalcul > 4 ? MarqueurLigne5
                                     : CerclePic[c.LigneCalcul + 7]->Top() - MarqueurAuDessus);
    repere->show();
    c.CompteClignote = 0;
    poseNombre(resultat, texteNombre(Nombres::coupeAuxCentiemes(x)));
    // Tout effacer ou proposer avant la première impulsion laisserait le clignotement
    // effacer plus tard une ligne qui n'est plus là : les deux boutons se figent dès le
    // refus, pas seulement au premier clignotement.
    ChiffresAnnulerCmd->setEnabled(false);
    ChiffresJouerCmd->setEnabled(false);
    TimerMessage->setEnabled(true);
}

void MotLong::TimerMessage_Timer()
{
    TourChiffres& c = chiffres;
    if (c.CompteClignote < NbClignotements) {
        ChiffresAnnulerCmd->setEnabled(false);
        ChiffresJouerCmd->setEnabled(false);
        BoiteImage* repere = CerclePic[RepereLigneRefusee];
        repere->setVisible(repere->isHidden());
        ++c.CompteClignote;
        return;
    }

    effaceLigneRefusee();
    for (int i : { c.PremierOpérande[c.LigneCalcul], c.SecondOpérande[c.LigneCalcul] }) {
        Chlbl[i]->setEnabled(true);
        Chlbl[i]->setCursor(Qt::UpArrowCursor);
    }
    if (c.LigneCalcul < 2) {
        ChiffresAnnulerCmd->hide();
        ChiffresJouerCmd->hide();
    } else {
        rendsAnnuleActif(c.LigneCalcul - 1);
        c.AttendOpération = true;
    }
    c.AttendNombre = true;
    --c.CaseCalcul;
}

void MotLong::effaceLigneRefusee()
{
    TourChiffres& c = chiffres;
    c.RésultatValide = Vrai;
    CerclePic[c.CaseCalcul + 15]->hide();
    CerclePic[c.CaseCalcul + 16]->hide();
    OPpetit[c.LigneCalcul]->setPicture(Rien);
    EGALpetit[c.LigneCalcul]->setPicture(Rien);
    CerclePic[c.LigneCalcul + 6]->hide();
    arreteClignotement();
}

void MotLong::arreteClignotement()
{
    TimerMessage->setEnabled(false);
    CerclePic[RepereLigneRefusee]->hide();
    ChiffresAnnulerCmd->setEnabled(true);
    ChiffresJouerCmd->setEnabled(true);
}

void MotLong::OPgrand_Click(int Index)
{
    TourChiffres& c = chiffres;
    // Après la cinquième ligne, il n'y a plus de case d'opérateur où l'écrire.
    if (Index < 1 || Index > 4 || !c.AttendOpération || c.LigneCalcul > 5
        || OPgrand[Index]->isHidden())
        return;

    if (c.CaseCalcul == 3 || c.CaseCalcul == 5 || c.CaseCalcul == 7 || c.CaseCalcul == 9) {
        // Un opérateur en début de ligne enchaîne : le résultat de la ligne précédente
        // devient le premier nombre.
        const int precedent = c.LigneCalcul + 5;
        rendsAnnuleInactif(c.LigneCalcul - 1);
        poseNombre(LB[c.CaseCalcul], Chlbl[precedent]->Caption());
        CerclePic[c.CaseCalcul + 16]->show();
        ++c.CaseCalcul;
        c.PremierOpérande[c.LigneCalcul] = static_cast<std::int16_t>(precedent);
        Chlbl[precedent]->setEnabled(false);
        Chlbl[precedent]->unsetCursor();
    }
    c.AttendOpération = false;
    c.AttendNombre = true;
    OPpetit[c.LigneCalcul]->setPicture(OPimg[Index]);
    c.Opération = static_cast<std::uint8_t>(Index);
}

void MotLong::Annule_Click(int Index)
{
    TourChiffres& c = chiffres;
    if (Index < 1 || Index > 5 || Annule[Index]->Picture().cacheKey() != Annuleimg.cacheKey())
        return;

    const int ligne = c.LigneCalcul - 1;
    CerclePic[c.CaseCalcul + 15]->hide();
    CerclePic[c.CaseCalcul + 14]->hide();
    Chlbl[c.PremierOpérande[ligne]]->setEnabled(true);
    Chlbl[c.SecondOpérande[ligne]]->setEnabled(true);
    CerclePic[c.LigneCalcul + 5]->hide();
    Chlbl[c.LigneCalcul + 5]->setEnabled(true);
    OPpetit[ligne]->setPicture(Rien);
    EGALpetit[ligne]->setPicture(Rien);
    rendsAnnuleInactif(ligne);
    c.CaseCalcul -= 2;
    --c.LigneCalcul;

    if (Index < 2) {
        c.AttendOpération = false;
        c.AttendNombre = true;
        c.RésultatValide = Vrai;
        ChiffresAnnulerCmd->hide();
        ChiffresJouerCmd->hide();
    } else {
        rendsAnnuleActif(Index - 1);
    }
}

void MotLong::ChiffresAnnulerCmd_Click()
{
    // Comme le bouton : caché ou inactif, il ne fait rien.
    if (ChiffresAnnulerCmd->isHidden() || !ChiffresAnnulerCmd->isEnabled())
        return;
    TourChiffres& c = chiffres;
    ChiffresAnnulerCmd->hide();
    ChiffresJouerCmd->hide();
    c.CaseCalcul = 1;
    c.LigneCalcul = 1;
    c.AttendOpération = false;
    c.AttendNombre = true;
    c.RésultatValide = Vrai;
    for (int i = 1; i <= 20; ++i)
        CerclePic[i + 16]->hide();
    for (int i = 1; i <= 10; ++i) {
        OPpetit[i]->setPicture(Rien);
        EGALpetit[i]->setPicture(Rien);
    }
    for (int k = 1; k <= 5; ++k)
        rendsAnnuleInactif(k);
    for (int i = 1; i <= 11; ++i) {
        Chlbl[i]->setEnabled(true);
        Chlbl[i]->setCursor(Qt::UpArrowCursor);
        if (i > 6)
            CerclePic[i]->hide();
    }
    for (int i = 12; i <= 16; ++i)
        CerclePic[i]->hide();
}

void MotLong::ChiffresJouerCmd_Click()
{
    TourChiffres& c = chiffres;
    // Le bouton, une ligne qui atteint la cible et l'horloge peuvent proposer le calcul
    // au même moment : il n'est compté qu'une fois.
    if (c.CalculJoué || Jeu != JeuChiffres)
        return;
    c.CalculJoué = true;

    RejouerCmd->hide();
    for (int k = 1; k <= 4; ++k)
        OPgrand[k]->hide();
    // Une ligne refusée qui clignote encore ne doit pas rendre la main au joueur
    // après la fin du tour : elle s'efface tout de suite.
    if (TimerMessage->Enabled())
        effaceLigneRefusee();
    if (c.LigneCalcul > 1)
        rendsAnnuleInactif(c.LigneCalcul - 1);
    arreteChrono();

    ChiffresPoints();
    ChiffresDéveloppe();
    ChiffresFondPic->Refresh();

    c.AttendNombre = false;
    c.AttendOpération = false;
    ChiffresAnnulerCmd->hide();
    ChiffresJouerCmd->hide();

    listeDesSolutions();
    ChiffresMur2Ouvre();
    attends(PauseAvantVerdictMs);
    joue(PointsJoueur == PointsOrdinateur ? "Applause2" : "Rire2");
    AffichePoints();

    TirageChiffresCmd->show();
    TirageLettresCmd->show();
    RejouerCmd->show();
}

void MotLong::ChiffresPoints()
{
    const double valeurJoueur = valeurDe(Chlbl[chiffres.LigneCalcul + 5]);
    const PointsChiffres::PointsTour points
        = PointsChiffres::pointsChiffres(valeurJoueur, chiffres.Cible, chiffres.relevé);
    PointsJoueur = points.joueur;
    PointsOrdinateur = points.ordinateur;
}

void MotLong::abandonneCalcul()
{
    arreteClignotement();
    for (HiResTimer* rouleau : { CompteTimer1.get(), CompteTimer2.get(), CompteTimer3.get() })
        rouleau->setEnabled(false);
    chiffres.rouleaux.actif = {};
    chiffres.AttendNombre = false;
    chiffres.AttendOpération = false;
    // Les lignes d'un calcul abandonné ne s'annulent plus : sans cela, annuler la première
    // (retour arrière au clavier) rendrait les nombres cliquables après « Rejouer ».
    for (int ligne = 1; ligne <= 5; ++ligne)
        rendsAnnuleInactif(ligne);
}
