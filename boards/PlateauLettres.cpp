/*
 * Draws the letters board and builds its animations as Chorégraphie sequences run by the platform.
 * The constructor places the nine tiles with their labels, the hidden wall and the fire frames.
 * Each animation is a chain of fait, attend and tantQue steps whose lambdas read and move
 * TiragePic while it runs. bruleCase uses FirePic1 and FirePic2 as scratch images over the board
 * surface.
 */
#include "PlateauLettres.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

#include <memory>

using namespace Constantes;

namespace {

// Delay between two of the 17 fire frames, so one burn spends about 17 × 20 = 340 ms in pauses.
constexpr int PauseFeuMs = 20;
// Les images du feu d'une case vidée : la flamme monte (8 à 16), puis retombe (0 à 7).
constexpr int OrdreFeu[NbImagesFeu] = { 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 1, 2, 3, 4, 5, 6, 7 };

// L'envol des lettres : un pas, les secousses, et la sortie à droite du plateau.
constexpr int PasEnvol = 45;
// Each shake is four diagonal moves whose offsets cancel out, so the tiles are back where they
// started after every shake.
constexpr int NbSecousses = 15;
constexpr int SortieEnvol = 10365;

} // namespace

PlateauLettres::PlateauLettres(QWidget* parent, Plateforme& plateforme, Murs::Bruitage joue,
    const QImage& fond, const QImage& fondEgalite)
    : PlateauJeu(parent, plateforme, std::move(joue), fond, fondEgalite)
{
    place(this, LettresFondLeft, LettresFondTop, 9915, 2955);
    // The background is tiled once here; clignote repaints it later, either plain or in its tie
    // version.
    pave(surface(), PlateauJeu::fond());

    // A missing tile image becomes a plain light fill, so the tiles still show.
    const QImage tuile = imageDecor(QStringLiteral("tuile"), { 59, 77 }, QColor(240, 225, 190));
    const QFont police = policeJeu(40);
    for (int i = 0; i < 9; ++i) {
        // Every tile starts stacked at the waiting position on the draw line; the glisse
        // animations later slide each one right to its own case.
        TiragePic[i] = place(new BoiteImage(this), TuileEnAttente, LigneTirage, 885, 1155);
        BitBlt(TiragePic[i]->surface(), 0, 0, 59, 77, tuile, 0, 0, Rop::SrcCopy);
        TiragePic[i]->setCursor(Qt::PointingHandCursor);
        LettresLbl[i] = place(new Etiquette(TiragePic[i]), 0, 0, 885, 1155);
        LettresLbl[i]->setAlignment(Qt::AlignCenter);
        LettresLbl[i]->setFont(police);
        LettresLbl[i]->setStyleSheet(QStringLiteral("color: #2a1d10;"));
        LettresLbl[i]->setCaption(QString(QLatin1Char(LettresTitre[i])));
    }

    LettresMurPic = place(new BoiteImage(this), 0, MurLeve, 9885, 2925);
    LettresMurPic->hide();

    FirePic1 = QImage(71, 100, QImage::Format_RGB32);
    FirePic2 = QImage(71, 100, QImage::Format_RGB32);
    for (int i = 0; i < NbImagesFeu; ++i) {
        // Frame numbers have two digits with a leading zero, so i = 3 gives "03".
        const QString numero = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // The fallbacks are neutral: a white mask under SrcAnd and a black sprite under SrcInvert
        // leave the saved background unchanged.
        FireMask[i] = imageDecor(QStringLiteral("feu-masque") + numero, { 71, 100 }, Qt::white);
        FireSprite[i] = imageDecor(QStringLiteral("feu-sprite") + numero, { 71, 100 }, Qt::black);
    }
}

void PlateauLettres::remetAZero()
{
    for (int k = 0; k < 9; ++k) {
        TiragePic[k]->Move(TuileEnAttente, LigneTirage);
        TiragePic[k]->setEnabled(true);
        LettresLbl[k]->setCaption(QString());
    }
}

void PlateauLettres::montreLettre(int k, char lettre)
{
    LettresLbl[k]->setCaption(QString(QLatin1Char(lettre)));
}

void PlateauLettres::activeTuiles(bool actives)
{
    for (BoiteImage* tuile : TiragePic)
        tuile->setEnabled(actives);
}

// The tile moves right by PasTuile every PasMinimalMs until its left edge is no longer left of
// caseTuile(k). No final step follows.
Chorégraphie PlateauLettres::glisseAuTirage(int k)
{
    BoiteImage* tuile = TiragePic[k];
    return choregraphie()
        .fait([this, tuile] {
            tuile->ZOrder();
            joue_("Projector");
        })
        .tantQue([tuile, k] { return tuile->Left() < caseTuile(k); },
            [tuile] { tuile->setLeft(tuile->Left() + PasTuile); }, PasMinimalMs);
}

// abrege must point to a bool that lives as long as the animation, because each step reads it.
// Once it is true, the sound is skipped, the loop stops, and the last step puts the tile at its
// case if it is short of it.
Chorégraphie PlateauLettres::glisseAuTitre(int k, const bool* abrege)
{
    BoiteImage* tuile = TiragePic[k];
    return choregraphie()
        .fait([this, tuile, abrege] {
            tuile->ZOrder();
            if (!*abrege)
                joue_("Projector");
        })
        .tantQue([tuile, k, abrege] { return !*abrege && tuile->Left() < caseTuile(k); },
            [tuile] { tuile->setLeft(tuile->Left() + PasTuile); }, PasMinimalMs)
        .fait([tuile, k] { tuile->setLeft(std::max(tuile->Left(), caseTuile(k))); });
}

// The vertical move runs first, then the horizontal one, by PasTuile per step with a repaint. Each
// loop ends only on exact equality, so the target must be a whole number of steps away on each
// axis.
Chorégraphie PlateauLettres::bougeTuile(int k, int left, int top)
{
    BoiteImage* tuile = TiragePic[k];
    return choregraphie()
        .tantQue([tuile, top] { return tuile->Top() != top; },
            [this, tuile, top] {
                tuile->setTop(tuile->Top() + (tuile->Top() < top ? PasTuile : -PasTuile));
                Refresh();
            },
            PasMinimalMs)
        .tantQue([tuile, left] { return tuile->Left() != left; },
            [this, tuile, left] {
                tuile->setLeft(tuile->Left() + (tuile->Left() < left ? PasTuile : -PasTuile));
                Refresh();
            },
            PasMinimalMs);
}

// ZOrder runs first so the tile passes over the others on its way to LigneMot.
Chorégraphie PlateauLettres::monteTuile(int k, int caseMot)
{
    return choregraphie()
        .fait([this, k] { TiragePic[k]->ZOrder(); })
        .puis(bougeTuile(k, caseTuile(caseMot), LigneMot).etape());
}

Chorégraphie PlateauLettres::redescendTuile(int k)
{
    return choregraphie()
        .fait([this, k] { TiragePic[k]->ZOrder(); })
        .puis(bougeTuile(k, caseTuile(k), LigneTirage).etape());
}

// For c = 3 the zone starts at x = 2 × 72 + 10 = 154 pixels and y = 10, with the 71 × 100 size of
// the fire images.
Chorégraphie PlateauLettres::bruleCase(int c)
{
    const QRect zone((c - 1) * 72 + 10, 10, FirePic1.width(), FirePic1.height());
    const auto copie = [](QImage& cible, QPoint vers, const QImage& source, QPoint depuis,
                           QSize taille, Rop rop) {
        BitBlt(cible, vers.x(), vers.y(), taille.width(), taille.height(), source, depuis.x(),
            depuis.y(), rop);
    };
    const QPoint origine(0, 0);

    // Filling with white and then ANDing with the surface copies the zone into FirePic1, which
    // keeps the background that lies under the flame.
    Chorégraphie feu = choregraphie().fait([this, zone, copie, origine] {
        FirePic1.fill(Qt::white);
        copie(FirePic1, origine, surface(), zone.topLeft(), zone.size(), Rop::SrcAnd);
        joue_("Laser");
    });
    for (int i : OrdreFeu) {
        // Each frame starts again from the saved background: AND with the mask, then XOR with the
        // sprite, and the result replaces the zone.
        feu.fait([this, i, zone, copie, origine] {
               FirePic2.fill(Qt::white);
               copie(FirePic2, origine, FirePic1, origine, zone.size(), Rop::SrcAnd);
               copie(FirePic2, origine, FireMask[i], origine, zone.size(), Rop::SrcAnd);
               copie(FirePic2, origine, FireSprite[i], origine, zone.size(), Rop::SrcInvert);
               copie(surface(), zone.topLeft(), FirePic2, origine, zone.size(), Rop::SrcCopy);
               repaint(zone);
           })
            .attend(PauseFeuMs);
    }
    // The last step puts the saved background back.
    return std::move(feu).fait([this, zone, copie, origine] {
        copie(surface(), zone.topLeft(), FirePic1, origine, zone.size(), Rop::SrcCopy);
        repaint(zone);
    });
}

Chorégraphie PlateauLettres::envol()
{
    // If no tile sits at PremiereCase, tile 0 is the one tracked.
    int premiere = 0;
    for (int i = 0; i < 9; ++i) {
        if (TiragePic[i]->Left() == PremiereCase)
            premiere = i;
    }
    Chorégraphie vol = choregraphie().fait([this] {
        for (BoiteImage* tuile : TiragePic)
            tuile->setLeft(tuile->Left() + PasEnvol);
        Refresh();
        joue_("Bonus");
    });
    static constexpr int Passes[4][2] = { { -1, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 } };
    for (int s = 0; s < NbSecousses; ++s) {
        for (const auto& passe : Passes) {
            vol.fait([this, &passe] {
                   for (BoiteImage* tuile : TiragePic)
                       tuile->Move(
                           tuile->Left() + passe[0] * PasEnvol, tuile->Top() + passe[1] * PasEnvol);
                   Refresh();
               })
                .attend(PasMinimalMs);
        }
    }
    // Les tuiles filent de plus en plus vite jusqu'à sortir à droite.
    auto pas = std::make_shared<int>(15);
    // pas lives in a shared_ptr so the speed carries over between steps: the tiles move by 16,
    // then 17, and so on, until the tracked tile passes SortieEnvol.
    return std::move(vol).tantQue(
        [this, premiere] { return TiragePic[premiere]->Left() <= SortieEnvol; },
        [this, pas] {
            ++*pas;
            for (BoiteImage* tuile : TiragePic)
                tuile->setLeft(tuile->Left() + *pas);
            Refresh();
        },
        PasMinimalMs);
}

Chorégraphie PlateauLettres::baisseMur(const bool* abrege)
{
    // abrege may be null here, in which case Murs::baisse runs the full descent.
    return Murs::baisse(*plateforme_, LettresMurPic, joue_, abrege);
}

Chorégraphie PlateauLettres::monteMur()
{
    return Murs::monte(*plateforme_, LettresMurPic, joue_);
}
