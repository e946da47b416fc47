// L'historique dans un dossier temporaire : un tour gardé avec tous ses champs, une
// transaction interrompue, une base abîmée mise de côté, la mise à jour d'une base du
// premier schéma, deux écrivains à la fois, la lecture pendant une écriture.
#include "Historique.h"
#include "JournalTours.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Builds a letters record with no level or challenge. n shifts the seconds used (83 + n) and the
// second of the timestamp (n % 60), so rounds written in a loop can be told apart.
Historique::Enregistrement tourDeLettres(int n = 0)
{
    ResultatTour r;
    r.genre = ResultatTour::Genre::Lettres;
    r.tirage = "maisonset";
    r.motJoueur = "maisons";
    r.motOrdinateur = "samnites";
    r.motLePlusLong = "samnites";
    r.pointsJoueur = 7;
    r.pointsOrdinateur = 8;
    r.secondesUtilisées = 83 + n;
    r.politique = { 300, 60 };
    return Historique::depuisResultat(r, QDateTime(QDate(2026, 12, 13), QTime(21, 30, n % 60)));
}

// Builds a numbers round where the player's lines and the computer's solution both reach 803: 100
// × 8 = 800, then 800 + 3 = 803. It also carries a level and a challenge, which the letters record
// leaves out.
Historique::Enregistrement tourDeChiffres()
{
    ResultatTour r;
    r.genre = ResultatTour::Genre::Chiffres;
    r.plaques = { 100, 8, 7, 6, 5, 3 };
    r.cible = 803;
    r.lignes = { { 100, '*', 8, 800 }, { 800, '+', 3, 803 } };
    r.valeurJoueur = 803;
    r.solutionOrdinateur = "100 * 8 + 3";
    r.valeurOrdinateur = 803;
    r.pointsJoueur = 8;
    r.pointsOrdinateur = 8;
    r.secondesUtilisées = 41;
    r.politique = { 0, 0 };
    r.niveau = "debutant";
    r.défi = "2026-12-13";
    return Historique::depuisResultat(r, QDateTime(QDate(2026, 12, 13), QTime(21, 31)));
}

// Reads every stored round through a separate read connection named "lecture". A failure to open
// or read is only logged, so the caller gets whatever was collected, possibly nothing.
std::vector<Historique::Enregistrement> toutLire(const QString& chemin)
{
    Historique::Base lecture(chemin, QStringLiteral("lecture"));
    QString erreur;
    std::vector<Historique::Enregistrement> tours;
    if (!lecture.ouvreEnLecture(erreur)
        || !lecture.parcours([&](const auto& e) { tours.push_back(e); }, erreur))
        qWarning("%s", qPrintable(erreur));
    return tours;
}

// Copies of a damaged base set aside in the test folder are found by this name pattern.
QStringList misesDeCote(const QTemporaryDir& dossier)
{
    return QDir(dossier.path()).entryList({ QStringLiteral("historique-abime-*.sqlite") });
}

} // namespace

// Each slot works in a fresh temporary folder, so no base is shared between tests. Connections are
// named so that the test can reach the one a Base opened.
class TestHistorique : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTourEstGardeAvecTousSesChamps()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        {
            Historique::Base base(chemin, QStringLiteral("ecriture"));
            const Historique::Ouverture o = base.ouvre();
            // A first open in an empty folder creates the base at the current schema and gives the
            // player no notice.
            QVERIFY(o.etat == Historique::Ouverture::Etat::Prete);
            QVERIFY(o.avis.isEmpty());
            QCOMPARE(base.version(), Historique::VersionSchema);
            QString erreur;
            QVERIFY2(base.ajoute(tourDeLettres(), erreur), qPrintable(erreur));
            QVERIFY2(base.ajoute(tourDeChiffres(), erreur), qPrintable(erreur));
        }
        const auto tours = toutLire(chemin);
        QCOMPARE(tours.size(), std::size_t(2));
        const Historique::Enregistrement& l = tours[0];
        QCOMPARE(l.jeu, QStringLiteral("lettres"));
        // Only the first 19 characters (date and time to the second) are compared, so whatever the
        // stored text adds after them does not matter.
        QCOMPARE(l.quand.left(19), QStringLiteral("2026-12-13T21:30:00"));
        QCOMPARE(l.tirage, QStringLiteral("maisonset"));
        QCOMPARE(l.motJoueur, QStringLiteral("maisons"));
        QCOMPARE(l.motOrdinateur, QStringLiteral("samnites"));
        QCOMPARE(l.motLePlusLong, QStringLiteral("samnites"));
        QCOMPARE(l.pointsJoueur, 7);
        QCOMPARE(l.pointsOrdinateur, 8);
        QCOMPARE(l.secondes, 83);
        QCOMPARE(l.duree, 300);
        // The letters record set no level, yet it reads back as "expert" with an empty challenge.
        QCOMPARE(l.niveau, QStringLiteral("expert"));
        QVERIFY(l.defi.isEmpty());
        const Historique::Enregistrement& c = tours[1];
        QCOMPARE(c.jeu, QStringLiteral("chiffres"));
        QCOMPARE(c.plaques, (std::vector<int> { 100, 8, 7, 6, 5, 3 }));
        QCOMPARE(c.cible, 803);
        QCOMPARE(c.valeurJoueur, 803.0);
        // Player lines are stored as text of the form "a op b = result". The computer's solution
        // "100 * 8 + 3" reads back as the same two lines, and its gap to the target is 0 because
        // 803 is reached.
        QCOMPARE(c.lignesJoueur, (QStringList { "100 * 8 = 800", "800 + 3 = 803" }));
        QCOMPARE(c.valeurOrdinateur, 803);
        QCOMPARE(c.lignesOrdinateur, (QStringList { "100 * 8 = 800", "800 + 3 = 803" }));
        QCOMPARE(c.ecartOrdinateur, 0);
        QCOMPARE(c.duree, 0);
        QCOMPARE(c.niveau, QStringLiteral("debutant"));
        QCOMPARE(c.defi, QStringLiteral("2026-12-13"));
    }

    // Une faute au milieu d'un tour : il n'est pas écrit, les précédents restent entiers.
    void uneTransactionInterrompueNeLaisseRien()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        {
            Historique::Base base(chemin, QStringLiteral("ecriture"));
            base.ouvre();
            QString erreur;
            QVERIFY(base.ajoute(tourDeLettres(1), erreur));
            QVERIFY(base.ajoute(tourDeLettres(2), erreur));
            // avantValidation runs before the commit. Returning false makes ajoute give up the
            // round and report "transaction interrompue", and clearing the hook restores normal
            // writes.
            base.avantValidation = [] { return false; };
            QVERIFY(!base.ajoute(tourDeChiffres(), erreur));
            QCOMPARE(erreur, QStringLiteral("transaction interrompue"));
            base.avantValidation = {};
            QVERIFY(base.ajoute(tourDeLettres(3), erreur));
        }
        const auto tours = toutLire(chemin);
        QCOMPARE(tours.size(), std::size_t(3));
        // The third row has 86 = 83 + 3 seconds, so it is the round added after the failure, and
        // the numbers round left nothing behind.
        QCOMPARE(tours[2].secondes, 86);
    }

    // Un fichier qui n'est pas une base, ou une base tronquée : mis de côté sous un nom
    // daté, le joueur le sait, et une base neuve prend les tours suivants.
    void uneBaseAbimeeEstMiseDeCote_data()
    {
        QTest::addColumn<bool>("tronquee");
        QTest::newRow("des octets quelconques") << false;
        QTest::newRow("une base tronquée") << true;
    }
    void uneBaseAbimeeEstMiseDeCote()
    {
        QFETCH(bool, tronquee);
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        QByteArray contenu;
        if (tronquee) {
            {
                Historique::Base base(chemin, QStringLiteral("avant"));
                base.ouvre();
                QString erreur;
                // 300 rounds make the file larger than 8192 bytes, so cutting it in half leaves a
                // real but incomplete base.
                for (int i = 0; i < 300; ++i)
                    QVERIFY(base.ajoute(tourDeLettres(i), erreur));
            }
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            contenu = f.readAll();
            QVERIFY(contenu.size() > 8192);
            QVERIFY(f.resize(contenu.size() / 2));
            // contenu keeps exactly the bytes left on disk, for comparison with the set-aside
            // copy.
            contenu.truncate(contenu.size() / 2);
        } else {
            contenu = QByteArray("ceci n'est pas une base ").repeated(200);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        Historique::Base base(chemin, QStringLiteral("ecriture"));
        const Historique::Ouverture o = base.ouvre();
        // Recreee means the damaged file was moved aside and a new base created in its place.
        QVERIFY(o.etat == Historique::Ouverture::Etat::Recreee);
        const QStringList deCote = misesDeCote(dossier);
        QCOMPARE(deCote.size(), 1);
        // The notice names the set-aside file, and that file keeps the damaged bytes unchanged.
        QVERIFY2(o.avis.contains(deCote.front()), qPrintable(o.avis));
        QFile garde(QDir(dossier.path()).filePath(deCote.front()));
        QVERIFY(garde.open(QIODevice::ReadOnly));
        QCOMPARE(garde.readAll(), contenu);
        QString erreur;
        QVERIFY(base.ajoute(tourDeChiffres(), erreur));
        // The new base holds only the round written after it was recreated.
        QCOMPARE(toutLire(chemin).size(), std::size_t(1));
    }

    // Une base du premier schéma : ses tours restent, avec le niveau de l'expert et sans
    // défi, et les tours suivants gardent tout.
    void uneBaseDuPremierSchemaEstMiseAJour()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        {
            // A plain Qt SQLite connection named "v1" writes the first-schema fixture directly,
            // without going through Historique.
            QSqlDatabase v1
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            v1.setDatabaseName(chemin);
            QVERIFY(v1.open());
            QFile fixture(QStringLiteral(QUARNEL_SOURCE_DIR "/tests/history/historique-v1.sql"));
            QVERIFY(fixture.open(QIODevice::ReadOnly));
            QSqlQuery q(v1);
            // Une instruction par point-virgule de fin de ligne : les lignes d'un calcul en
            // portent aussi, au milieu.
            for (const QString& instruction :
                QString::fromUtf8(fixture.readAll()).split(QStringLiteral(";\n"))) {
                QString sql;
                for (const QString& ligne : instruction.split(QLatin1Char('\n'))) {
                    // Lines starting with "--" are SQL comments and are dropped, and an
                    // instruction left empty is not run.
                    if (!ligne.trimmed().startsWith(QLatin1String("--")))
                        sql += ligne + QLatin1Char('\n');
                }
                if (!sql.trimmed().isEmpty())
                    QVERIFY2(q.exec(sql), qPrintable(sql));
            }
            v1.close();
        }
        // removeDatabase comes after the scope, once the v1 QSqlDatabase object is gone, since Qt
        // warns about removing a connection that is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        {
            Historique::Base base(chemin, QStringLiteral("ecriture"));
            const Historique::Ouverture o = base.ouvre();
            // Opening a first-schema base updates it in place: the state is Prete and the version
            // becomes VersionSchema.
            QVERIFY(o.etat == Historique::Ouverture::Etat::Prete);
            QCOMPARE(base.version(), Historique::VersionSchema);
            QString erreur;
            QVERIFY(base.ajoute(tourDeChiffres(), erreur));
        }
        const auto tours = toutLire(chemin);
        // Two rounds come from the fixture and one from this test, and no copy was set aside.
        QCOMPARE(tours.size(), std::size_t(3));
        QCOMPARE(tours[0].motJoueur, QStringLiteral("maisons"));
        QCOMPARE(tours[0].niveau, QStringLiteral("expert"));
        QVERIFY(tours[0].defi.isEmpty());
        QCOMPARE(tours[1].lignesJoueur.size(), 2);
        QCOMPARE(tours[2].defi, QStringLiteral("2026-12-13"));
        QVERIFY(misesDeCote(dossier).isEmpty());
    }

    // Une base d'une version plus récente du jeu n'est jamais touchée.
    void uneBasePlusRecenteResteTelleQuelle()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        {
            Historique::Base base(chemin, QStringLiteral("ecriture"));
            base.ouvre();
            // The base registers its connection under the name it was given, so the test can reach
            // it here and raise user_version, SQLite's slot for the schema version.
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("ecriture")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        Historique::Base base(chemin, QStringLiteral("ecriture"));
        const Historique::Ouverture o = base.ouvre();
        // A version above the known schema makes the base unavailable. Writes fail, and the file
        // is neither updated nor moved aside.
        QVERIFY(o.etat == Historique::Ouverture::Etat::Indisponible);
        QVERIFY(o.avis.contains(QStringLiteral("plus récente")));
        QString erreur;
        QVERIFY(!base.ajoute(tourDeLettres(), erreur));
        QVERIFY(misesDeCote(dossier).isEmpty());
    }

    // Un dossier où rien ne s'écrit (ici, un fichier à sa place) : pas d'historique, un
    // avis, et rien ne casse.
    void unDossierInutilisableLaissePartirSansHistorique()
    {
        QTemporaryDir dossier;
        // A plain file stands where the folder should be, so no base can be created inside it.
        const QString faux = dossier.filePath(QStringLiteral("pas-un-dossier"));
        QFile f(faux);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Historique::Base base(Historique::cheminDans(faux), QStringLiteral("ecriture"));
        const Historique::Ouverture o = base.ouvre();
        QVERIFY(o.etat == Historique::Ouverture::Etat::Indisponible);
        QVERIFY(o.avis.contains(QStringLiteral("continue sans lui")));
    }

    // Deux instances du jeu écrivent en même temps : chacune attend son tour, aucune ligne
    // ne se perd.
    void deuxEcrivainsALaFois()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        {
            // The base is created beforehand, so both writers open an existing file.
            Historique::Base base(chemin, QStringLiteral("creation"));
            base.ouvre();
        }
        std::atomic<int> fautes { 0 };
        // Each thread opens its own connection under its own name. A failed ajoute only increments
        // the atomic counter, which is checked once both threads have joined.
        const auto ecrivain = [&](const QString& nom) {
            Historique::Base base(chemin, nom);
            base.ouvre();
            QString erreur;
            for (int i = 0; i < 150; ++i) {
                if (!base.ajoute(tourDeLettres(i), erreur))
                    ++fautes;
            }
        };
        std::thread a(ecrivain, QStringLiteral("a"));
        std::thread b(ecrivain, QStringLiteral("b"));
        a.join();
        b.join();
        QCOMPARE(fautes.load(), 0);
        // 2 × 150 = 300 rows, so neither writer lost a round to the other.
        QCOMPARE(toutLire(chemin).size(), std::size_t(300));
    }

    // L'export lit pendant qu'un tour s'écrit : il ne l'attend pas, et voit ce qui est
    // validé.
    void laLectureNAttendPasUneEcriture()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        Historique::Base base(chemin, QStringLiteral("ecriture"));
        base.ouvre();
        QString erreur;
        QVERIFY(base.ajoute(tourDeLettres(), erreur));
        // The base's own named connection opens a transaction by hand and inserts without
        // committing, holding SQLite's write lock.
        QSqlDatabase connexion = QSqlDatabase::database(QStringLiteral("ecriture"));
        QVERIFY(connexion.transaction());
        QSqlQuery q(connexion);
        // Only four columns are given, and the others take their defaults.
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO tours (quand, jeu, points_joueur, points_ordinateur) "
                           "VALUES ('maintenant', 'lettres', 0, 0)")));
        QElapsedTimer montre;
        montre.start();
        // The reader sees only the committed round, and it must return within two seconds rather
        // than wait for the writer.
        QCOMPARE(toutLire(chemin).size(), std::size_t(1));
        QVERIFY(montre.elapsed() < 2000);
        QVERIFY(connexion.commit());
        // After the commit, the inserted row becomes visible to a new reader.
        QCOMPARE(toutLire(chemin).size(), std::size_t(2));
    }

    // Le journal écrit sur son fil : tout ce qui lui est confié est écrit à la fin, et son
    // avis sur une base abîmée arrive.
    void leJournalEcritSurSonFil()
    {
        QTemporaryDir dossier;
        const QString chemin = Historique::cheminDans(dossier.path());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a database, so the journal moves the file aside and notifies
        // once.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QStringList avis;
        std::mutex verrou;
        {
            // The notice callback may run on the journal's own thread, so the list is filled under
            // a mutex.
            Historique::JournalTours journal(chemin, [&](const QString& a) {
                const std::lock_guard<std::mutex> g(verrou);
                avis << a;
            });
            for (int i = 0; i < 5; ++i)
                journal.garde(tourDeLettres(i));
            // attends blocks until everything handed over so far is written, so the read that
            // follows sees all five rounds.
            journal.attends();
            QCOMPARE(toutLire(chemin).size(), std::size_t(5));
            // This round is handed over without waiting. Leaving the scope destroys the journal,
            // and the read after it finds six rounds.
            journal.garde(tourDeChiffres());
        }
        QCOMPARE(toutLire(chemin).size(), std::size_t(6));
        // Exactly one notice arrives, for the damaged file, and it says the file was set aside.
        QCOMPARE(avis.size(), 1);
        QVERIFY(avis.front().contains(QStringLiteral("mis de côté")));
    }
};

QTEST_GUILESS_MAIN(TestHistorique)
#include "test_historique.moc"
