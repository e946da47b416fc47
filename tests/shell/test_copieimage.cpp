// Les copies pixel à pixel : pavage des textures et composition des personnages.
#include "CopieImage.h"

#include <QTest>

// Each test builds small RGB32 images, runs one copy routine on them and reads single pixels back,
// so every expected colour can be worked out by hand.
class TestCopieImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row fills the target with one colour and the source with another, and gives the pixel
    // the raster operation must yield: 0xFF00FF and 0x0F0F0F gives 0x0F000F, and 0xFF00FF xor
    // 0x0F0F0F gives 0xF00FF0.
    void lesOperationsLogiquesPortentSurChaquePixel_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<uint>("cible");
        QTest::addColumn<uint>("source");
        QTest::addColumn<uint>("attendu");
        QTest::newRow("copie") << int(Rop::SrcCopy) << 0x123456u << 0xABCDEFu << 0xABCDEFu;
        QTest::newRow("et") << int(Rop::SrcAnd) << 0xFF00FFu << 0x0F0F0Fu << 0x0F000Fu;
        QTest::newRow("ou exclusif") << int(Rop::SrcInvert) << 0xFF00FFu << 0x0F0F0Fu << 0xF00FF0u;
    }
    void lesOperationsLogiquesPortentSurChaquePixel()
    {
        QFETCH(int, operation);
        QFETCH(uint, cible);
        QFETCH(uint, source);
        QFETCH(uint, attendu);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(cible));
        QImage autre(2, 2, QImage::Format_RGB32);
        autre.fill(QColor::fromRgb(source));
        // The 2×2 source lands at (1,1) in the 4×4 target, covering (1,1) to (2,2), so the corners
        // (0,0) and (3,3) lie just outside it.
        BitBlt(image, 1, 1, 2, 2, autre, 0, 0, static_cast<Rop>(operation));
        // Masking with 0xFFFFFF drops the alpha byte, which pixel() always reports as opaque for
        // RGB32 images.
        QCOMPARE(image.pixel(1, 1) & 0xFFFFFFu, attendu);
        QCOMPARE(image.pixel(2, 2) & 0xFFFFFFu, attendu);
        // Hors du rectangle, rien ne change.
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFFu, cible);
        QCOMPARE(image.pixel(3, 3) & 0xFFFFFFu, cible);
    }

    void lePersonnageParaitSurLeFondQuiLEntoure()
    {
        // Fond rayé, personnage d'un seul pixel opaque au centre.
        QImage fond(3, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                fond.setPixel(x, y, y == 1 ? 0x336699u : 0xC0A080u);
        QImage masque(3, 3, QImage::Format_RGB32);
        masque.fill(Qt::white);
        // The mask is black only where the character is opaque and white elsewhere; the drawing is
        // black outside the character.
        masque.setPixel(1, 1, 0x000000u);
        QImage dessin(3, 3, QImage::Format_RGB32);
        dessin.fill(Qt::black);
        dessin.setPixel(1, 1, 0xE04020u);

        const QImage image = composeImage(fond, masque, dessin);
        QCOMPARE(image.pixel(1, 1) & 0xFFFFFFu, 0xE04020u);
        // (0,1) is on the middle stripe and (2,0) on the top one, so each background pixel must
        // keep its own colour, not one shared fill.
        QCOMPARE(image.pixel(0, 1) & 0xFFFFFFu, 0x336699u);
        QCOMPARE(image.pixel(2, 0) & 0xFFFFFFu, 0xC0A080u);
    }

    void lePavageCouvreToutEtRepartDeLOrigine()
    {
        QImage texture(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                texture.setPixel(x, y, qRgb(x * 50, y * 100, 7));
        QImage cible(8, 5, QImage::Format_RGB32);
        cible.fill(Qt::magenta);
        pave(cible, texture);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(cible.pixel(x, y), texture.pixel(x % 3, y % 2));
    }
};

QTEST_MAIN(TestCopieImage)
#include "test_copieimage.moc"
