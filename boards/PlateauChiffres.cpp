#include "PlateauChiffres.h"

#include "CopieImage.h"
#include "ImagesDecor.h"
#include "Nombres.h"
#include "Rouleaux.h"

#include <QLocale>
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

int indiceOperateur(char operateur)
{
    switch (operateur) {
    case '+':
        return 1;
    case '-':
        return 2;
    case '*':
        return 3;
    default:
        return 4;
    }
}

} // namespace

PlateauChiffres::PlateauChiffres(QWidget* parent, Plateforme& plateforme, Murs::Bruitage joue,
    const QImage& fond, const QImage& fondEgalite)
    : PlateauJeu(parent, plateforme, std::move(joue), fond, fondEgalite)
{
    place(this, 120, 2040, 9915, 2955);
    hide();

    for (int d = 0; d < 10; ++d)
        CompteChiffres[d] = imageDecor(QStringLiteral("compte-chiffre%1").arg(d), { 33, 40 });
    const char* nomsOperateurs[] = { "plus", "moins", "fois", "divise" };
    for (int k = 1; k <= 4; ++k)
        OPimg[k] = pixmapDecor(
            QStringLiteral("op-%1-petit").arg(QLatin1String(nomsOperateurs[k - 1])), { 20, 20 });
    Rien = pixmapDecor(QStringLiteral("rien"), { 20, 20 });
    Annuleimg = pixmapDecor(QStringLiteral("annule"), { 20, 20 });
    EGAL = pixmapDecor(QStringLiteral("egal-petit"), { 20, 20 });

    const QPixmap disque = pixmapDecor(QStringLiteral("disque"), { 56, 56 });
    const auto disqueAvecNombre = [&](int cercle, int left, int top, int cote, Etiquette*& nombre) {
        CerclePic[cercle] = place(new BoiteImage(this), left, top, cote, cote);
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
        Image* image = place(new Image(this), left, top, PetiteImage, PetiteImage);
        image->setPicture(Rien);
        return image;
    };

    // Colonne du milieu : les rouleaux de la cible, les six plaques, les opérateurs.
    auto* ComptePic = place(new BoiteImage(this), 3990, 60, 1725, 720);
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
        OPgrand[k] = place(
            new Image(this), (247 + (k - 1) * 40) * TwipsParPixel, 156 * TwipsParPixel, 510, 510);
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
    CerclePic[RepereLigneRefusee]
        = place(new BoiteImage(this), (DebutCoteJoueur + 6) * TwipsParPixel, 2475, 2850, 75);
    CerclePic[RepereLigneRefusee]->surface().fill(QColor(220, 40, 30));
    CerclePic[RepereLigneRefusee]->hide();

    // Compteur des solutions, sur son fond.
    CerclePic[FondCompteurSolutions] = place(new BoiteImage(this), 2550, 1050, 990, 840);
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

    ChiffresMur2Pic = place(new BoiteImage(this), 0, MurBaisse, 3570, 2925);
    ChiffresMur3Pic = place(new BoiteImage(this), 6150, MurBaisse, 3735, 2925);
    ChiffresMurPic = place(new BoiteImage(this), 0, MurBaisse, 9885, 2925);
}

void PlateauChiffres::remetAZero()
{
    for (int i = 1; i <= 36; ++i)
        CerclePic[i]->hide();
    for (int i = 1; i <= 6; ++i)
        Chlbl[i]->setCaption(QString());
    for (int i = 6; i <= 10; ++i) {
        OPpetit[i]->setPicture(Rien);
        EGALpetit[i]->setPicture(Rien);
    }
    for (int k = 1; k <= 4; ++k)
        OPgrand[k]->hide();
    cacheRepère();
    SolutionsLbl->hide();
    CerclePic[FondCompteurSolutions]->hide();
    Refresh();
}

void PlateauChiffres::montrePlaque(int position, int valeur)
{
    Chlbl[position]->setCaption(QString::number(valeur));
    Chlbl[position]->setEnabled(true);
    Chlbl[position]->setCursor(Qt::UpArrowCursor);
    CerclePic[position]->show();
}

void PlateauChiffres::montreOpérateurs()
{
    for (int k = 1; k <= 4; ++k)
        OPgrand[k]->show();
}

QString PlateauChiffres::texteNombre(double x)
{
    // La virgule de l'utilisateur, si elle tient en un caractère simple.
    const QString virgule = QLocale().decimalPoint();
    const char separateur
        = virgule.size() == 1 && virgule[0].unicode() < 128 ? char(virgule[0].unicode()) : '.';
    return QString::fromStdString(Nombres::ecritNombre(x, separateur));
}

void PlateauChiffres::poseNombre(Etiquette* nombre, const QString& legende)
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

void PlateauChiffres::afficheCalcul(const CalculChiffres& c)
{
    // Tout le calcul se redessine d'après le modèle : les nombres, les cases des lignes,
    // les opérateurs et les annulations ; aucune remise à zéro à la main.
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
}

void PlateauChiffres::marqueLigneRefusée(int ligne)
{
    BoiteImage* repere = CerclePic[RepereLigneRefusee];
    repere->setTop(ligne > 4 ? MarqueurLigne5 : CerclePic[ligne + 7]->Top() - MarqueurAuDessus);
    repere->show();
}

void PlateauChiffres::clignoteRepère()
{
    BoiteImage* repere = CerclePic[RepereLigneRefusee];
    repere->setVisible(repere->isHidden());
}

void PlateauChiffres::cacheRepère()
{
    CerclePic[RepereLigneRefusee]->hide();
}

void PlateauChiffres::afficheSolution(const std::vector<Developpement::LigneSolution>& lignes)
{
    const int nbLignes = std::min(static_cast<int>(lignes.size()), 5);
    // Ce qu'un dessin plus long a laissé disparaît.
    for (int j = 2 * nbLignes + 1; j <= 10; ++j)
        CerclePic[26 + j]->hide();
    for (int k = nbLignes + 1; k <= 5; ++k) {
        CerclePic[11 + k]->hide();
        OPpetit[5 + k]->setPicture(Rien);
        EGALpetit[5 + k]->setPicture(Rien);
    }

    for (int k = 1; k <= nbLignes; ++k) {
        const Developpement::LigneSolution& ligne = lignes[k - 1];
        const std::int64_t operandes[] = { ligne.gauche, ligne.droite };
        for (int cote = 0; cote < 2; ++cote) {
            const int j = 2 * k - 1 + cote;
            poseNombre(LB[10 + j], QString::number(operandes[cote]));
            CerclePic[26 + j]->show();
        }
        OPpetit[5 + k]->setPicture(OPimg[indiceOperateur(ligne.opérateur)]);
        EGALpetit[5 + k]->setPicture(EGAL);
        poseNombre(Chlbl[11 + k], QString::number(ligne.résultat));
        CerclePic[11 + k]->show();
    }
}

void PlateauChiffres::montreCompteur(const QString& texte)
{
    SolutionsLbl->setCaption(texte);
    SolutionsLbl->show();
    CerclePic[FondCompteurSolutions]->show();
}

void PlateauChiffres::dessineRouleau(int k, int chiffre, int decalage)
{
    // Le rouleau montre la bande de 40 à 80 pixels : le chiffre courant y descend et le
    // suivant entre par le haut.
    const int h = RouleauxCible::HauteurChiffreRouleau;
    const int l = RouleauxCible::LargeurChiffreRouleau;
    QImage& bande = Compte[k - 1]->surface();
    BitBlt(bande, 0, 0, l, h, CompteChiffres[chiffre], 0, 0, Rop::SrcCopy);
    BitBlt(bande, 0, decalage + h, l, h, CompteChiffres[chiffre], 0, 0, Rop::SrcCopy);
    BitBlt(bande, 0, decalage, l, h, CompteChiffres[(chiffre + 1) % 10], 0, 0, Rop::SrcCopy);
    Compte[k - 1]->update();
}

Chorégraphie PlateauChiffres::baisseMur()
{
    return Murs::baisse(*plateforme_, ChiffresMurPic, joue_);
}

Chorégraphie PlateauChiffres::monteMur()
{
    return Murs::monte(*plateforme_, ChiffresMurPic, joue_);
}

Chorégraphie PlateauChiffres::fermeMursIntérieurs()
{
    // Pas de pause propre à ces murs : chaque pas dure au moins le minimum visible.
    return choregraphie()
        .fait([this] {
            ChiffresMur2Pic->ZOrder();
            ChiffresMur3Pic->ZOrder();
            joue_("Descend");
        })
        .tantQue(
            [this] { return !Murs::baissé(ChiffresMur2Pic) || !Murs::baissé(ChiffresMur3Pic); },
            [this] {
                for (BoiteImage* mur : { ChiffresMur2Pic, ChiffresMur3Pic })
                    mur->setTop(std::min(mur->Top() + PasMur, MurBaisse));
            },
            PasMinimalMs);
}

Chorégraphie PlateauChiffres::ouvreMur2()
{
    return Murs::monte(*plateforme_, ChiffresMur2Pic, joue_);
}

Chorégraphie PlateauChiffres::ouvreMur3()
{
    return Murs::monte(*plateforme_, ChiffresMur3Pic, joue_);
}
