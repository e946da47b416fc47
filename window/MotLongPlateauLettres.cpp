// Le plateau des lettres : ses neuf tuiles, son mur et les images du feu.
#include "MotLong.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

using namespace Constantes;

void MotLong::construitPlateauLettres()
{
    LettresFondPic = place(new BoiteImage(this), LettresFondLeft, LettresFondTop, 9915, 2955);
    pave(LettresFondPic->surface(), TextureAccueil);

    const QImage tuile = imageDecor(QStringLiteral("tuile"), { 59, 77 }, QColor(240, 225, 190));
    const QFont police = policeJeu(40);
    // All nine tiles start at the same place, TuileEnAttente on LigneTirage. Each label covers its
    // whole tile and first shows LettresTitre[i].
    for (int i = 0; i < 9; ++i) {
        TiragePic[i]
            = place(new BoiteImage(LettresFondPic), TuileEnAttente, LigneTirage, 885, 1155);
        BitBlt(TiragePic[i]->surface(), 0, 0, 59, 77, tuile, 0, 0, Rop::SrcCopy);
        TiragePic[i]->setCursor(Qt::PointingHandCursor);
        LettresLbl[i] = place(new Etiquette(TiragePic[i]), 0, 0, 885, 1155);
        LettresLbl[i]->setAlignment(Qt::AlignCenter);
        LettresLbl[i]->setFont(police);
        LettresLbl[i]->setStyleSheet(QStringLiteral("color: #2a1d10;"));
        LettresLbl[i]->setCaption(QString(QLatin1Char(LettresTitre[i])));
    }

    // Created after the tiles, so it stacks above them.
    LettresMurPic = place(new BoiteImage(LettresFondPic), 0, MurLeve, 9885, 2925);
    LettresMurPic->hide();

    // Both fire frames are only allocated here, at 71 × 100; nothing is drawn into them in this
    // method.
    FirePic1 = QImage(71, 100, QImage::Format_RGB32);
    FirePic2 = QImage(71, 100, QImage::Format_RGB32);
}
