// Le plateau : chaque élément de la fenêtre à sa place de conception, et le
// seul endroit où les contrôles et les minuteries sont reliés aux traitements.
#include "MotLong.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

#include <QPainter>

using namespace Constantes;

namespace {

// Boutons de la colonne de droite : tous à Left 10260, 1500 × 600 twips.
constexpr int ColonneBoutons = 10260;
constexpr int LargeurBouton = 1500;
constexpr int HauteurBouton = 600;

// Places des chiffres dans un panneau de 1095 × 495 twips, unités à droite.
constexpr int LargeurChiffre = 240;
constexpr int HauteurChiffre = 330;
// Each digit sits 75 twips from the top of its 495-twip panel, so its 330-twip height leaves 90
// twips below it.
constexpr int HautChiffre = 75;
// Rank 0 is the units digit, at the right. Rank 0 gives 1095 − 60 − 240 = 795 and rank 3 gives 75,
// so four digits fit with 60 twips of margin on the right and 75 on the left.
constexpr int placeChiffre(int rang)
{
    return 1095 - 60 - LargeurChiffre * (rang + 1);
}

} // namespace

// Must run before construitPlateau. The board constructors receive TextureAccueil and
// TextureAccueil2, and construitHorlogeEtScores sets ChiffresModèle pictures on the clock and
// score digits, so neither may still be empty.
void MotLong::chargeImagesDecor()
{
    TexturePic = imageDecor(QStringLiteral("fond"), { 64, 64 }, QColor(20, 50, 60));
    TextureMur = imageDecor(QStringLiteral("mur"), { 64, 64 }, QColor(90, 70, 60));
    TextureAccueil = imageDecor(QStringLiteral("accueil"), { 64, 64 }, QColor(40, 100, 70));
    TextureAccueil2 = imageDecor(QStringLiteral("accueil2"), { 64, 64 }, QColor(200, 170, 60));

    // ChiffresModèle is read as a base such as ModeleTotal plus a digit, as afficheNombre does.
    // The names are padded to two digits, so d = 7 asks for "chiffre07".
    for (int d = 0; d < 30; ++d)
        ChiffresModèle[d]
            = pixmapDecor(QStringLiteral("chiffre%1").arg(d, 2, 10, QLatin1Char('0')), { 16, 22 });

    const QSize engrenage(EngrenageLargeur, EngrenageHauteur);
    // Each gear frame k gets a mask and a sprite of the same size, named with k unpadded, for
    // example "engrenage-masque3".
    for (int k = 0; k < NbImagesEngrenage; ++k) {
        GearMask[k] = imageDecor(QStringLiteral("engrenage-masque%1").arg(k), engrenage, Qt::white);
        GearSprite[k]
            = imageDecor(QStringLiteral("engrenage-sprite%1").arg(k), engrenage, Qt::black);
    }
    const QSize dezoz(DezozLargeur, DezozHauteur);
    for (int w = 0; w < NbImagesDezoz; ++w) {
        // Unlike the gear frames, the dezoz frame numbers are padded to two digits: w = 5 gives
        // "dezoz-masque05" and "dezoz-sprite05".
        const QString numero = QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0'));
        DezozMask[w] = imageDecor(QStringLiteral("dezoz-masque") + numero, dezoz, Qt::white);
        DezozSprite[w] = imageDecor(QStringLiteral("dezoz-sprite") + numero, dezoz, Qt::black);
    }
}

void MotLong::construitPlateau()
{
    // Les éléments sont créés du fond vers l'avant : l'ordre de création est
    // l'ordre d'empilement de départ.
    PrésenteImg = new Image(this);
    PrésenteImg->setPicture(pixmapDecor(QStringLiteral("titre"), { 600, 150 }));
    // The pixmap's pixel width is converted to twips, so the centring below works in the same unit
    // as ZoneTitreLargeur.
    const int largeurTitre = enTwips(PrésenteImg->Picture().width());
    PrésenteImg->Move((ZoneTitreLargeur - largeurTitre) / 2, 600, largeurTitre,
        enTwips(PrésenteImg->Picture().height()));

    LogoPic = place(new BoiteImage(this), 0, 0, 2340, 1770);
    // The whole 156 × 118 logo image is copied once onto the box's surface at its top-left corner.
    BitBlt(LogoPic->surface(), 0, 0, 156, 118, imageDecor(QStringLiteral("logo"), { 156, 118 }), 0,
        0, Rop::SrcCopy);
    LogoPic->hide();

    GearFond = place(new BoiteImage(this), 3120, 240, 1245, 1560);
    GearFond->hide();
    DezozFond = place(new BoiteImage(this), 6840, 480, 1500, 1125);
    DezozFond->hide();

    construitHorlogeEtScores();
    ChiffresFondPic = new PlateauChiffres(
        this, plateforme_, [this](const char* bruitage) { joue(bruitage); }, TextureAccueil,
        TextureAccueil2);
    // Copies the ElementsChiffres part of the new board into this window's own ElementsChiffres
    // base. The handlers wired in relieEvenements then see the board's elements, so this
    // assignment must come after the board is built and before relieEvenements.
    static_cast<ElementsChiffres&>(*this) = *ChiffresFondPic;
    LettresFondPic = new PlateauLettres(
        this, plateforme_, [this](const char* bruitage) { joue(bruitage); }, TextureAccueil,
        TextureAccueil2);
    // Same step for the letters board: after it, TiragePic and LettresLbl used by relieEvenements
    // come from LettresFondPic.
    static_cast<ElementsLettres&>(*this) = *LettresFondPic;

    // Every button starts hidden with a hand cursor; which ones show is decided later. Tops step
    // by 600, the button height, so consecutive buttons touch without overlapping: 240, 840, 1440,
    // 2040.
    const auto bouton = [this](const char* nom, const QString& legende, int top) {
        Image* image = place(new Image(this), ColonneBoutons, top, LargeurBouton, HauteurBouton);
        image->setPicture(boutonDecor(QLatin1String(nom), legende));
        image->setCursor(Qt::PointingHandCursor);
        image->hide();
        return image;
    };
    FinCmd = bouton("bouton-quitter", QStringLiteral("Quitter"), 240);
    RejouerCmd = bouton("bouton-rejouer", QStringLiteral("Rejouer"), 840);
    ReglagesCmd = bouton("bouton-reglages", QStringLiteral("Réglages"), 1440);
    // Sur la place d'« Effacer », qui n'est là que pendant un tour de chiffres.
    DefiCmd = bouton("bouton-defi", QStringLiteral("Défi du jour"), 2040);
    ChiffresAnnulerCmd = bouton("bouton-effacer", QStringLiteral("Effacer"), 2040);
    ChiffresJouerCmd = bouton("bouton-valider", QStringLiteral("Valider"), 2640);
    // « Préc. » monte sur la place de « Valider », qui n'est plus là quand les solutions se
    // parcourent : les deux boutons du parcours ne se couvrent pas.
    SolutionsCmd[0] = bouton("bouton-precedente", QStringLiteral("◀ Préc."), 3120);
    SolutionsCmd[1] = bouton("bouton-suivante", QStringLiteral("Suiv. ▶"), 3720);
    TirageChiffresCmd = bouton("bouton-chiffres", QStringLiteral("Chiffres"), 4320);
    TirageLettresCmd = bouton("bouton-lettres", QStringLiteral("Lettres"), 5400);
    // Takes the same place as « Lettres », top 5400.
    LettresAnnulerCmd = bouton("bouton-annuler", QStringLiteral("Annuler"), 5400);
    LettresJouerCmd = bouton("bouton-valider", QStringLiteral("Valider"), 6000);
    AutoCmd = bouton("bouton-auto", QStringLiteral("Auto"), 6360);
    TirageCmd[0] = bouton("bouton-consonne", QStringLiteral("Consonne"), 6960);
    TirageCmd[1] = bouton("bouton-voyelle", QStringLiteral("Voyelle"), 7560);

    // The rank label spans 6160 to 6475, and the word list below starts at 6475, directly under
    // it, at the same left and width.
    LettresRangLbl = place(new Etiquette(this), 10155, 6160, 1710, 315);
    LettresRangLbl->setAlignment(Qt::AlignCenter);
    LettresRangLbl->setFont(policeJeu(14));
    LettresRangLbl->setStyleSheet(QStringLiteral("color: #f4e3b0;"));
    LettresRangLbl->hide();
    LettresList = place(new ListeMots(this), 10155, 6475, 1710, 1800);
    LettresList->setFont(policeJeu(11));
    LettresList->setStyleSheet(QStringLiteral(
        "QListWidget { background: #f3ead3; color: #2a1d10; border: 2px solid #8a6a32; }"
        "QListWidget::item:selected { background: #d9a93a; color: #1a1208; }"));
    LettresList->hide();

    // Each counter label is 1635 twips wide from left 8280, text centred, and stays visible from
    // creation.
    const auto compteur = [this](int top) {
        Etiquette* etiquette = place(new Etiquette(this), 8280, top, 1635, 240);
        etiquette->setFont(policeJeu(12));
        etiquette->setStyleSheet(QStringLiteral("color: #f4e3b0;"));
        etiquette->setAlignment(Qt::AlignCenter);
        return etiquette;
    };
    ChiTirLbl = compteur(1770);
    LetTirLbl = compteur(5040);

    construitPanneauxEnLigne();
}

// One 73 × 33 panel image is blitted into the clock and into each of the four score panels. Digit
// images are children of those panels, so they move and hide with them.
void MotLong::construitHorlogeEtScores()
{
    const QImage panneau = imageDecor(QStringLiteral("panneau"), { 73, 33 }, QColor(15, 15, 20));

    Chrono = place(new BoiteImage(this), 8520, 810, 1095, 495);
    BitBlt(Chrono->surface(), 0, 0, 73, 33, panneau, 0, 0, Rop::SrcCopy);
    // From left to right this reads minutes at 120, separator at 360, tens of seconds at 480 and
    // seconds at 720.
    const int placesChrono[] = { 720, 480, 120, 360 }; // secondes, dizaines, minutes, séparateur
    for (int i = 0; i < 4; ++i) {
        ChronoImage[i] = place(
            new Image(Chrono), placesChrono[i], HautChiffre, LargeurChiffre, HauteurChiffre);
        ChronoImage[i]->setPicture(ChiffresModèle[ModeleHorloge]);
    }
    // Slot 3 is the separator, so the digit picture set in the loop is replaced by its own image.
    ChronoImage[3]->setPicture(pixmapDecor(QStringLiteral("separateur"), { 16, 22 }));
    Chrono->hide();

    // Panneaux : 0 joueur, 1 ordinateur, 2 pourcentage, 3 son signe.
    const int lefts[] = { 4440, 5640, 4440, 5640 };
    // Player and computer panels form the top row at 480; the percentage and its sign sit 600
    // twips lower, at 1080.
    const int tops[] = { 480, 480, 1080, 1080 };
    for (int k = 0; k < 4; ++k) {
        PointsAffichePic[k] = place(new BoiteImage(this), lefts[k], tops[k], 1095, 495);
        BitBlt(PointsAffichePic[k]->surface(), 0, 0, 73, 33, panneau, 0, 0, Rop::SrcCopy);
        PointsAffichePic[k]->hide();
    }
    {
        // The painter lives in its own block so it ends before the surface is shown. The "%" is
        // drawn over the panel image already blitted there.
        QPainter p(&PointsAffichePic[3]->surface());
        p.setFont(policeJeu(22));
        p.setPen(QColor(120, 230, 120));
        p.drawText(PointsAffichePic[3]->surface().rect(), Qt::AlignCenter, QStringLiteral("%"));
    }
    // Fills PointsImage from index premiere, rank 0 being the units. Only rank 0 is shown, so a
    // fresh panel reads a single digit. Player digits take 0 to 3, computer 4 to 7, percentage 13
    // to 15.
    const auto places = [this](int panneau, int premiere, int nombre, int modele) {
        for (int rang = 0; rang < nombre; ++rang) {
            PointsImage[premiere + rang] = place(new Image(PointsAffichePic[panneau]),
                placeChiffre(rang), HautChiffre, LargeurChiffre, HauteurChiffre);
            PointsImage[premiere + rang]->setPicture(ChiffresModèle[modele]);
            PointsImage[premiere + rang]->setVisible(rang == 0);
        }
    };
    places(0, 0, 4, ModeleTotal);
    places(1, 4, 4, ModeleTotal);
    places(2, 13, 3, ModelePourcentage);
    // Avant le premier tour, le pourcentage affiche 100, comme après « Rejouer ».
    PointsImage[13]->setPicture(ChiffresModèle[ModelePourcentage]);
    PointsImage[14]->setPicture(ChiffresModèle[ModelePourcentage]);
    PointsImage[15]->setPicture(ChiffresModèle[ModelePourcentage + 1]);
    PointsImage[14]->show();
    PointsImage[15]->show();

    const QString titres[] = { QStringLiteral("VOUS"), QStringLiteral("ORDINATEUR") };
    // titres[k] goes with lefts[k]: panel 0 is the player and panel 1 the computer.
    for (int k = 0; k < 2; ++k) {
        // Centré sur son panneau, et pas plus large que lui et la moitié de l'écart de chaque
        // côté : les deux titres ne se couvrent pas, ni l'engrenage à gauche.
        TitrePoints[k] = place(new Etiquette(this), lefts[k] - 45, 210, 1185, 255);
        TitrePoints[k]->setCaption(titres[k]);
        TitrePoints[k]->setAlignment(Qt::AlignCenter);
        TitrePoints[k]->setFont(policeJeu(11));
        TitrePoints[k]->setStyleSheet(QStringLiteral("color: #f4e3b0;"));
        TitrePoints[k]->hide();
    }
}

// Must run after construitPlateau, since every Click and timer it sets belongs to an element
// created there. Chlbl, OPgrand and Annule are filled from index 1 by the numbers board: Chlbl 1
// to 6 are the plates, 7 to 11 the player's line results, 12 to 16 the solution's. TiragePic and
// LettresLbl run from 0 to 8.
void MotLong::relieEvenements()
{
    // Quitter passe toujours tout de suite ; le reste attend la fin d'une animation qui
    // retient tout.
    FinCmd->Click = [this] { FinCmd_Click(); };
    RejouerCmd->Click = entree([this] { RejouerCmd_Click(); });
    ReglagesCmd->Click = entree([this] { ReglagesCmd_Click(); });
    DefiCmd->Click = entree([this] { DefiCmd_Click(); });
    TirageLettresCmd->Click = entree([this] { TirageLettresCmd_Click(); });
    for (int i = 0; i < 2; ++i)
        TirageCmd[i]->Click = entree([this, i] { TirageCmd_Click(i); });
    AutoCmd->Click = entree([this] { AutoCmd_Click(); });
    for (int i = 0; i < 9; ++i) {
        TiragePic[i]->Click = entree([this, i] { TiragePic_Click(i); });
        LettresLbl[i]->Click = entree([this, i] { LettresLbl_Click(i); });
    }
    LettresAnnulerCmd->Click = entree([this] { LettresAnnulerCmd_Click(); });
    LettresJouerCmd->Click = entree([this] { LettresJouerCmd_Click(); });

    TirageChiffresCmd->Click = entree([this] { TirageChiffresCmd_Click(); });
    for (int i = 1; i <= 16; ++i)
        Chlbl[i]->Click = entree([this, i] { Chlbl_Click(i); });
    for (int k = 1; k <= 4; ++k)
        OPgrand[k]->Click = entree([this, k] { OPgrand_Click(k); });
    for (int k = 1; k <= 5; ++k)
        Annule[k]->Click = entree([this, k] { Annule_Click(k); });
    ChiffresAnnulerCmd->Click = entree([this] { ChiffresAnnulerCmd_Click(); });
    ChiffresJouerCmd->Click = entree([this] { ChiffresJouerCmd_Click(); });
    for (int i = 0; i < 2; ++i)
        SolutionsCmd[i]->Click = entree([this, i] { SolutionsCmd_Click(i); });

    // The clock tick goes through entree like the buttons, so it waits out a held animation. The
    // animation and count timers below are bound directly and keep firing during one.
    ChronoTimer->surImpulsion(entree([this] { ChronoTimer_Timer(); }));
    GifTimer->surImpulsion([this] { GifTimer_Timer(); });
    GifTimer2->surImpulsion([this] { GifTimer2_Timer(); });
    TimerMessage->surImpulsion([this] { TimerMessage_Timer(); });
    CompteTimer1->surImpulsion([this] { CompteTimer1_Timer(); });
    CompteTimer2->surImpulsion([this] { CompteTimer2_Timer(); });
    CompteTimer3->surImpulsion([this] { CompteTimer3_Timer(); });
    relieDefinitions();

    // Not wrapped in entree: this button and its timer act even while an animation holds input.
    NonConnectéCmd->Click = [this] { NonConnectéCmd_Click(); };
    NonConnectéTimer->surImpulsion([this] { NonConnectéTimer_Timer(); });
}
