// L'outil « quarnel-solveur definition » tel qu'on le lance : un petit Littré écrit par le
// test et désigné par QUARNEL_LITTRE, la table des lemmes posée à côté de l'outil, un
// participe qui renvoie à son verbe ; puis le vrai Littré quand le paquet Debian est là.
#include <QTemporaryDir>
#include <QTest>

#include "LanceSolveur.h"
#include "StarDictFactice.h"

namespace {

// Essai writes the fake dictionary as made, Absent points QUARNEL_LITTRE at a name in the
// temporary directory that is never written, and Abime halves the index before writing.
enum class Dictionnaire { Essai, Absent, Abime };

} // namespace

// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Dictionnaire)

class TestOutilDefinition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the dictionary case, the arguments, the expected status, the exact standard
    // output and the exact error text. An empty error column means that only the common prefix is
    // checked, and only when the status is not 0.
    void uneDefinition_data()
    {
        QTest::addColumn<Dictionnaire>("dictionnaire");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<QString>("erreurs");

        const QString prefixe = QStringLiteral("quarnel-solveur definition : ");
        // DEBINES is reached through the lemma table, and the output starts with "DEBINES →
        // DÉBINER" before the verb's article.
        QTest::newRow("par le lemme")
            << Dictionnaire::Essai << QStringList { "definition", "DEBINES" } << 0
            << QStringLiteral("DEBINES → DÉBINER\n(dé-bi-né) v. a.\nTerme populaire. Mettre en "
                              "débine.\nDire du mal de quelqu'un.\n\nÉTYMOLOGIE\nWallon, "
                              "dibiner, dépérir.\n")
            << QString();
        // Quotations are printed indented by four spaces under their numbered sense.
        QTest::newRow("citations en retrait")
            << Dictionnaire::Essai << QStringList { "definition", "maison" } << 0
            << QStringLiteral("MAISON\n(mè-zon) s. f.\n1° Bâtiment servant de logis.\n    Ma "
                              "maison est brûlée, BOSSUET.\n2° Ceux qui l'habitent.\n")
            << QString();
        // The participle's article is printed first, and then its cross-reference is followed: a
        // blank line, "→ FUMIGER", and then the verb's own article.
        QTest::newRow("renvoi suivi")
            << Dictionnaire::Essai << QStringList { "definition", "FUMIGE" } << 0
            << QStringLiteral("FUMIGÉ\n(fu-mi-jé, jée) part. passé de fumiger\nUne salle "
                              "d'hôpital fumigée avec soin.\n\n→ FUMIGER\n(fu-mi-jé) v. a.\n"
                              "Terme de chimie. Exposer un corps à la fumée.\n")
            << QString();
        // A valid word with no article gives status 1 and one line on the error output.
        QTest::newRow("sans article")
            << Dictionnaire::Essai << QStringList { "definition", "zoom" } << 1 << QString()
            << prefixe + "le Littré n'a pas d'article pour « zoom »\n";
        // A missing or damaged dictionary also gives status 1; the wording of the message is
        // checked after the call.
        QTest::newRow("Littré absent")
            << Dictionnaire::Absent << QStringList { "definition", "maison" } << 1 << QString()
            << "";
        QTest::newRow("Littré abîmé")
            << Dictionnaire::Abime << QStringList { "definition", "maison" } << 1 << QString()
            << "";
        // A wrong count of words is a usage error with status 2.
        QTest::newRow("sans mot") << Dictionnaire::Essai << QStringList { "definition" } << 2
                                  << QString() << "";
        QTest::newRow("deux mots")
            << Dictionnaire::Essai << QStringList { "definition", "maison", "talus" } << 2
            << QString() << "";
        // The apostrophe makes "l'été" fail the 1-to-24-letter word check, so it is refused with
        // status 2.
        QTest::newRow("pas un mot")
            << Dictionnaire::Essai << QStringList { "definition", "l'été" } << 2 << QString()
            << prefixe + "« l'été » n'est pas un mot de 1 à 24 lettres\n";
    }

    void uneDefinition()
    {
        QFETCH(Dictionnaire, dictionnaire);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        QFETCH(QString, erreurs);
        QTemporaryDir dossier;
        StarDictFactice f;
        // fabrique builds the fake dictionary in memory, so that idx can be cut before ecris
        // writes the files and returns the prefix handed to QUARNEL_LITTRE.
        f.fabrique();
        if (dictionnaire == Dictionnaire::Abime)
            f.idx.resize(f.idx.size() / 2);
        const QString prefixe = f.ecris(dossier.path());
        // The variable is set before lance, so the launched tool inherits it.
        qputenv("QUARNEL_LITTRE",
            (dictionnaire == Dictionnaire::Absent ? dossier.filePath(QStringLiteral("Absent"))
                                                  : prefixe)
                .toUtf8());
        const Sortie s = lance(arguments);
        QCOMPARE(s.code, code);
        QCOMPARE(s.sortie, sortie);
        if (!erreurs.isEmpty())
            QCOMPARE(s.erreurs, erreurs);
        else if (code != 0)
            QVERIFY(s.erreurs.startsWith(QStringLiteral("quarnel-solveur definition : ")));
        // A missing dictionary must tell the user which Debian package to install.
        if (dictionnaire == Dictionnaire::Absent)
            QVERIFY(s.erreurs.contains(QStringLiteral("sudo apt install stardict-xmlittre")));
        if (dictionnaire == Dictionnaire::Abime)
            QVERIFY(s.erreurs.contains(QStringLiteral("ne se lit pas")));
    }

    // Unsetting QUARNEL_LITTRE stops the tool from being pointed at the fake dictionary; the test
    // is skipped when the packaged file is not there.
    void leVraiLittre()
    {
        qunsetenv("QUARNEL_LITTRE");
        if (!QFile::exists(QStringLiteral("/usr/share/stardict/dic/XMLittre.ifo")))
            QSKIP("stardict-xmlittre n'est pas installé");
        const Sortie fumige = lance({ "definition", "fumige" });
        QCOMPARE(fumige.code, 0);
        QVERIFY(fumige.sortie.startsWith(
            QStringLiteral("FUMIGÉ\n(fu-mi-jé, jée) part. passé de fumiger\n")));
        QVERIFY(fumige.sortie.contains(QStringLiteral("\n\n→ FUMIGER\n(fu-mi-jé. ")));
        // The plural "chevaux" is reached through the lemma table, as "CHEVAUX → CHEVAL".
        const Sortie chevaux = lance({ "definition", "chevaux" });
        QCOMPARE(chevaux.code, 0);
        QVERIFY(chevaux.sortie.startsWith(QStringLiteral("CHEVAUX → CHEVAL\n(che-val) s. m.\n")));
    }

    void lAideGeneraleNommeLaSousCommande()
    {
        // The general help must name the definition subcommand and its argument.
        const Sortie s = lance({ "--aide" });
        QCOMPARE(s.code, 0);
        QVERIFY(s.sortie.contains(QStringLiteral("quarnel-solveur definition MOT")));
    }
};

QTEST_GUILESS_MAIN(TestOutilDefinition)
#include "test_outil_definition.moc"
