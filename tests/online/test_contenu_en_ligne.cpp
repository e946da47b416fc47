// Ce qu'un panneau en ligne accepte : réponses coupées à leur limite, encodages, examen
// des pages avant leur mise en page, images.
#include "ContenuEnLigne.h"

#include <QFile>
#include <QTest>

using namespace ContenuEnLigne;

// Needed so Verdict can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ContenuEnLigne::Verdict)

namespace {

// A count of 0 gives an empty string.
QString repete(const QString& motif, int fois)
{
    return motif.repeated(fois);
}

// Balanced nesting. For example, depth 2 around "x" gives
// "<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>".
QString tablesImbriquees(int profondeur, const QString& dedans)
{
    return repete(QStringLiteral("<table><tr><td>"), profondeur) + dedans
        + repete(QStringLiteral("</td></tr></table>"), profondeur);
}

} // namespace

class TestContenuEnLigne : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Trace with a limit of 10: "12345" and "67890" fill it exactly, and both are accepted without
    // cutting. An empty chunk is still accepted. One more byte is refused and marks the response
    // as cut, and every later chunk is refused too, leaving exactly 10 bytes.
    void uneReponseSeCoupeASaLimite()
    {
        Reception juste(10);
        QVERIFY(juste.ajoute("12345"));
        QVERIFY(juste.ajoute("67890"));
        QVERIFY(!juste.coupee()); // pile à la limite : rien ne manque
        QVERIFY(juste.ajoute(""));
        QVERIFY(!juste.ajoute("1"));
        QVERIFY(juste.coupee());
        QCOMPARE(juste.octets(), QByteArray("1234567890"));
        QVERIFY(!juste.ajoute("encore"));
        QCOMPARE(juste.octets().size(), 10);

        Reception debordee(4);
        QCOMPARE(debordee.place(), 5); // de quoi apprendre qu'il y a un octet de trop
        // Six bytes against a limit of 4: the chunk is refused, but its first 4 bytes are kept.
        QVERIFY(!debordee.ajoute("123456"));
        QVERIFY(debordee.coupee());
        QCOMPARE(debordee.octets(), QByteArray("1234"));
    }

    // The match ignores case and parameters. xhtml counts as HTML, and a missing type is treated
    // as HTML. Only text/plain gives Texte; anything else is refused.
    void leGenreDUneReponseVientDeSonType_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("genre");
        QTest::newRow("html") << QByteArray("text/html; charset=utf-8") << int(GenrePage::Html);
        QTest::newRow("capitales") << QByteArray("Text/HTML") << int(GenrePage::Html);
        QTest::newRow("xhtml") << QByteArray("application/xhtml+xml") << int(GenrePage::Html);
        QTest::newRow("non dit") << QByteArray() << int(GenrePage::Html);
        QTest::newRow("texte") << QByteArray("text/plain") << int(GenrePage::Texte);
        QTest::newRow("image") << QByteArray("image/png") << int(GenrePage::Refusee);
        QTest::newRow("binaire") << QByteArray("application/octet-stream")
                                 << int(GenrePage::Refusee);
    }
    void leGenreDUneReponseVientDeSonType()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, genre);
        // Both sides are compared as int because the column stores GenrePage as an int, not as a
        // registered type.
        QCOMPARE(int(genrePage(type)), genre);
    }

    // Each row gives the bytes, the Content-Type header and the text expected. The rows cover a
    // byte-order mark winning over the header, the meta charset tag, unknown charset names, and
    // invalid bytes or NUL becoming U+FFFD.
    void leTexteDUnePageSeLitQuelQueSoitSonEncodage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("attendu");
        const QString ete = QStringLiteral("été");
        QTest::newRow("UTF-8 non annoncé") << ete.toUtf8() << QByteArray() << ete;
        QTest::newRow("Latin-1 non annoncé") << QByteArray("\xe9t\xe9") << QByteArray() << ete;
        QTest::newRow("Latin-1 annoncé par l'en-tête")
            << QByteArray("\xe9t\xe9") << QByteArray("text/html; charset=\"ISO-8859-1\"") << ete;
        QTest::newRow("Windows-1252 annoncé par la balise")
            << QByteArray("<meta charset=\"windows-1252\">\x80") << QByteArray()
            << QStringLiteral("<meta charset=\"windows-1252\">€");
        QTest::newRow("la marque l'emporte sur l'en-tête")
            << QByteArray("\xef\xbb\xbf") + ete.toUtf8() << QByteArray("text/html; charset=latin1")
            << ete;
        QTest::newRow("UTF-16 marqué")
            << QByteArray("\xff\xfe\xe9\x00t\x00", 6) << QByteArray() << QStringLiteral("ét");
        QTest::newRow("jeu inconnu")
            << ete.toUtf8() << QByteArray("text/html; charset=x-nimporte") << ete;
        QTest::newRow("UTF-16 annoncé sur de l'ASCII")
            << QByteArray("<meta charset=utf-16><p>ok") << QByteArray()
            << QStringLiteral("<meta charset=utf-16><p>ok");
        // The literal is split because a hex escape consumes every following hex digit. Written as
        // one literal, "b" would join the escape.
        QTest::newRow("octets invalides en UTF-8 annoncé") << QByteArray(
            "a\xff"
            "b") << QByteArray("text/html; charset=utf-8") << QStringLiteral("a\uFFFDb");
        QTest::newRow("caractère nul")
            << QByteArray("a\0b", 3) << QByteArray() << QStringLiteral("a\uFFFDb");
    }
    void leTexteDUnePageSeLitQuelQueSoitSonEncodage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QByteArray, type);
        QFETCH(QString, attendu);
        QCOMPARE(texteDePage(octets, type), attendu);
    }

    // The rows bracket the default limits. Four nested tables pass and five fail. 250 rows of two
    // cells (500 cells) pass, and one <th> more is refused, so header cells count too. 258 stacked
    // open elements fail, while closed ones and <p>, <li>, <br> do not accumulate.
    void lesPagesTropLourdesAMettreEnPageSontRefusees_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<Verdict>("attendu");
        const QString texte = QStringLiteral("Un mot puis un autre. ");
        QTest::newRow("quatre tables imbriquées")
            << tablesImbriquees(4, QStringLiteral("x")) << Verdict::Acceptee;
        QTest::newRow("cinq tables imbriquées")
            << tablesImbriquees(5, QStringLiteral("x")) << Verdict::TablesTropImbriquees;
        QTest::newRow("tables ouvertes sans fin")
            << repete(QStringLiteral("<table><tr><td>"), 40) << Verdict::TablesTropImbriquees;
        QTest::newRow("tables fermées les unes après les autres")
            << repete(tablesImbriquees(2, QStringLiteral("x")), 100) << Verdict::Acceptee;
        QTest::newRow("cinq cents cellules") << QStringLiteral("<table>")
                + repete(QStringLiteral("<tr><td>a<td>b"), 250)
                + QStringLiteral("</table>") << Verdict::Acceptee;
        QTest::newRow("une cellule de trop")
            << QStringLiteral("<table>") + repete(QStringLiteral("<tr><td>a<td>b"), 250)
                + QStringLiteral("<tr><th>c</table>")
            << Verdict::TropDeCellules;
        QTest::newRow("éléments empilés")
            << repete(QStringLiteral("<span><b>"), 129) << Verdict::TropImbriquee;
        QTest::newRow("éléments fermés")
            << repete(QStringLiteral("<span><b>x</b></span> "), 2000) << Verdict::Acceptee;
        QTest::newRow("paragraphes et puces sans fin")
            << repete(QStringLiteral("<p>a<li>b<br/>"), 1000) << Verdict::Acceptee;
        // 2000 characters without a break pass; 2001 fail. Tags do not break a word, but <br>
        // does.
        QTest::newRow("mot au plus long") << QString(2000, QLatin1Char('x')) << Verdict::Acceptee;
        QTest::newRow("mot sans fin") << QString(2001, QLatin1Char('x')) << Verdict::MotTropLong;
        QTest::newRow("mot sans fin au travers des balises")
            << repete(QStringLiteral("<b>x</b>"), 2001) << Verdict::MotTropLong;
        // Une espace insécable ne coupe pas la ligne : les mots qu'elle lie n'en font qu'un.
        for (const char16_t insecable : { u'\u00A0', u'\u2007', u'\u202F' })
            QTest::addRow("mots liés par U+%04X", unsigned(insecable))
                << repete(QStringLiteral("mot") + QChar(insecable), 600) << Verdict::MotTropLong;
        QTest::newRow("mots séparés par des espaces ordinaires")
            << repete(QStringLiteral("mot "), 600) << Verdict::Acceptee;
        QTest::newRow("mots coupés par des lignes")
            << repete(QString(1000, QLatin1Char('x')) + QStringLiteral("<br>"), 10)
            << Verdict::Acceptee;
        QTest::newRow("deux cents images")
            << repete(QStringLiteral("<img src=a.png> "), 200) << Verdict::Acceptee;
        // Uppercase and self-closing tags still count, so 201 images go one over the 200 that
        // pass.
        QTest::newRow("une image de trop")
            << repete(QStringLiteral("<IMG src=a.png/>"), 201) << Verdict::TropDImages;
        // The sentence is 22 characters. 10000 copies (220000 characters) pass, 14000 copies
        // (308000) fail, and only 22000 characters at the bottom of four tables also fail.
        QTest::newRow("texte long mais léger") << repete(texte, 10000) << Verdict::Acceptee;
        QTest::newRow("texte trop long") << repete(texte, 14000) << Verdict::TropLourde;
        QTest::newRow("texte moyen au fond de quatre tables")
            << tablesImbriquees(4, repete(texte, 1000)) << Verdict::TropLourde;
        // Markup inside a comment is skipped, and so are bare angle brackets in text or inside a
        // quoted attribute.
        QTest::newRow("tables dans un commentaire") << QStringLiteral("<!--")
                + repete(QStringLiteral("<table>"), 40)
                + QStringLiteral("-->ok") << Verdict::Acceptee;
        QTest::newRow("chevrons dans le texte et les attributs")
            << QStringLiteral("3 < 4 et <img alt=\"a>b\" src=x.png> 5 > 2") << Verdict::Acceptee;
    }
    void lesPagesTropLourdesAMettreEnPageSontRefusees()
    {
        QFETCH(QString, html);
        QFETCH(Verdict, attendu);
        const Examen examen = examinePage(html, Limites {});
        QCOMPARE(examen.verdict, attendu);
    }

    void lesPagesDuJeuPassentLExamen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("bandeau") << "pub0.htm";
        QTest::newRow("colonne") << "pub1.htm";
        QTest::newRow("logo") << "logovel200.htm";
    }
    void lesPagesDuJeuPassentLExamen()
    {
        // Elles sont aussi celles qu'un site pourrait servir telles quelles.
        QFETCH(QString, page);
        QFile fichier(QStringLiteral(QUARNEL_SOURCE_DIR "/data/") + page);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        // The empty type makes the encoding be guessed from the bytes alone, as for a response
        // with no header.
        const Examen examen = examinePage(texteDePage(fichier.readAll(), {}), Limites {});
        QCOMPARE(examen.verdict, Verdict::Acceptee);
    }

    // Only image addresses count: CSS url() in style elements and attributes, img src in any case
    // or quoting, and table background. Links, scripts, comments and src on other tags are
    // ignored.
    void lesImagesDemandeesSontRelevees()
    {
        const QString html = QStringLiteral(
            "<style>body { background: url(fond.png) }</style>"
            "<img src=\"a.png\"><IMG SRC='b.png'><img width=3 src=c.png>"
            "<table background=\"d.png\"><tr><td style=\"background-image: url('e.png')\">"
            "<img src=\"a.png\"><img src=\" g.png?x=1&amp;y=2 \">"
            "<a href=\"lien.png\">lien</a><link rel=stylesheet href=\"feuille.css\">"
            "<script>var i = 'url(script.png)';</script><p src=\"pas-une-image.png\">"
            "<!-- <img src=\"commentaire.png\"> -->");
        const Examen examen = examinePage(html, Limites {});
        QCOMPARE(examen.verdict, Verdict::Acceptee);
        // Listed in order of first appearance, with the repeated a.png only once. Surrounding
        // spaces are trimmed and &amp; is decoded.
        QCOMPARE(examen.images,
            QStringList(
                { "fond.png", "a.png", "b.png", "c.png", "d.png", "e.png", "g.png?x=1&y=2" }));

        Limites peu;
        peu.nbImages = 3;
        QString beaucoup;
        for (int i = 0; i < 10; ++i)
            beaucoup += QStringLiteral("<img src=%1.png>").arg(i);
        // A limit of 3 keeps the first three addresses in page order.
        QCOMPARE(examinePage(beaucoup, peu).images, QStringList({ "0.png", "1.png", "2.png" }));

        // Une page refusée ne fait rien demander.
        QVERIFY(examinePage(tablesImbriquees(9, QStringLiteral("<img src=x.png>")), Limites {})
                    .images.isEmpty());
    }

    // The rows show the accepted range. Up to 4096 × 4096 passes. An unknown or zero size, SVG and
    // an empty format are all refused, whatever the dimensions.
    void lesImagesSontJugeesSurLeurEnTete_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("png ordinaire") << QByteArray("png") << QSize(227, 60) << true;
        QTest::newRow("jpeg au plus grand") << QByteArray("jpeg") << QSize(4096, 4096) << true;
        QTest::newRow("gif trop large") << QByteArray("gif") << QSize(4097, 10) << false;
        QTest::newRow("bmp trop haut") << QByteArray("bmp") << QSize(10, 100000) << false;
        QTest::newRow("taille inconnue") << QByteArray("png") << QSize() << false;
        QTest::newRow("taille nulle") << QByteArray("png") << QSize(0, 10) << false;
        QTest::newRow("svg") << QByteArray("svg") << QSize(100, 100) << false;
        QTest::newRow("format inconnu") << QByteArray() << QSize(100, 100) << false;
    }
    void lesImagesSontJugeesSurLeurEnTete()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, taille);
        QFETCH(bool, acceptee);
        // Either check alone refuses the image. When the format is refused, the size is not even
        // looked at.
        QCOMPARE(formatImageAccepte(format) && dimensionsAcceptees(taille, Limites {}), acceptee);
    }
};

// No application object is created. These tests call free functions only and build no widgets.
QTEST_APPLESS_MAIN(TestContenuEnLigne)
#include "test_contenu_en_ligne.moc"
