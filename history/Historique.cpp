/*
 * Keeps each finished turn as a row of one SQLite table through Qt's SQL module, using a named
 * connection that a Base owns. `ouvre` prepares for writing: it makes the folder, opens the file,
 * checks an existing file, moves a damaged one aside so a fresh base can start, then creates or
 * migrates the schema tracked by `user_version`. `ouvreEnLecture` opens read-only and accepts only
 * versions 1 to VersionSchema. `depuisResultat` flattens a ResultatTour into an Enregistrement,
 * `ajoute` inserts one in a transaction, and `parcours` and the challenge queries read rows back.
 * Failures come back as French text in `erreur` or in the Ouverture notice.
 */
#include "Historique.h"

#include "Developpement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Historique {

namespace {

// Busy timeout in milliseconds: a connection waits this long for another's lock before failing.
constexpr int AttenteVerrouMs = 5000;

// Le premier schéma, tel que les premières bases l'ont écrit.
const char* const SchemaV1 = R"(CREATE TABLE tours (
    id INTEGER PRIMARY KEY,
    quand TEXT NOT NULL,
    jeu TEXT NOT NULL CHECK (jeu IN ('lettres', 'chiffres')),
    tirage TEXT,
    plaques TEXT,
    cible INTEGER,
    mot_joueur TEXT,
    valeur_joueur REAL,
    lignes_joueur TEXT,
    points_joueur INTEGER NOT NULL,
    mot_ordinateur TEXT,
    valeur_ordinateur INTEGER,
    lignes_ordinateur TEXT,
    ecart_ordinateur INTEGER,
    points_ordinateur INTEGER NOT NULL,
    secondes INTEGER,
    duree INTEGER))";

// D'une version à la suivante : le niveau de l'ordinateur, le défi du jour et le plus
// long mot d'un tirage de lettres, venus avec les réglages et le défi.
const char* const VersV2[] = {
    "ALTER TABLE tours ADD COLUMN niveau TEXT NOT NULL DEFAULT 'expert'",
    "ALTER TABLE tours ADD COLUMN defi TEXT",
    "ALTER TABLE tours ADD COLUMN mot_plus_long TEXT",
    "CREATE INDEX tours_quand ON tours (quand)",
    "CREATE INDEX tours_defi ON tours (defi) WHERE defi IS NOT NULL",
};

QString texteNombre(double n)
{
    // The 'g' format with 15 significant digits: 2.5 gives "2.5" and 3.0 gives "3".
    return QString::number(n, 'g', 15);
}

QString texteLigne(double gauche, char op, double droite, double résultat)
{
    // For example "25 * 4 = 100".
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(texteNombre(gauche), QString(QLatin1Char(op)), texteNombre(droite),
            texteNombre(résultat));
}

QString liste(const QStringList& lignes)
{
    return lignes.join(QStringLiteral("; "));
}

QStringList lignesDe(const QString& texte)
{
    // An empty text gives an empty list instead of one empty line, so `lignesDe(liste({}))`
    // round-trips.
    return texte.isEmpty() ? QStringList() : texte.split(QStringLiteral("; "));
}

QString erreurDe(const QSqlError& e)
{
    return e.text().trimmed();
}

} // namespace

QString cheminDans(const QString& dossier)
{
    return QDir(dossier).filePath(QStringLiteral("historique.sqlite"));
}

Enregistrement depuisResultat(const ResultatTour& r, const QDateTime& quand)
{
    Enregistrement e;
    // Converting to a fixed offset makes the ISO text end with its UTC offset.
    e.quand = quand.toOffsetFromUtc(quand.offsetFromUtc()).toString(Qt::ISODate);
    const bool lettres = r.genre == ResultatTour::Genre::Lettres;
    e.jeu = lettres ? QStringLiteral("lettres") : QStringLiteral("chiffres");
    // Only the fields of this turn's kind are filled; the others keep their defaults and are
    // stored as NULL by `ajoute`.
    if (lettres) {
        e.tirage = QString::fromStdString(r.tirage);
        e.motJoueur = QString::fromStdString(r.motJoueur);
        e.motOrdinateur = QString::fromStdString(r.motOrdinateur);
        e.motLePlusLong = QString::fromStdString(r.motLePlusLong);
    } else {
        e.plaques.assign(r.plaques.begin(), r.plaques.end());
        e.cible = r.cible;
        e.valeurJoueur = r.valeurJoueur;
        for (const ResultatTour::Ligne& l : r.lignes)
            e.lignesJoueur << texteLigne(l.gauche, l.opérateur, l.droite, l.résultat);
        e.valeurOrdinateur = r.valeurOrdinateur;
        e.ecartOrdinateur = r.écartOrdinateur;
        // When the computer's solution cannot be expanded, no computer lines are recorded.
        for (const Developpement::LigneSolution& l :
            Developpement::developpe(r.solutionOrdinateur)
                .value_or(std::vector<Developpement::LigneSolution> {}))
            e.lignesOrdinateur << texteLigne(static_cast<double>(l.gauche), l.opérateur,
                static_cast<double>(l.droite), static_cast<double>(l.résultat));
    }
    e.pointsJoueur = r.pointsJoueur;
    e.pointsOrdinateur = r.pointsOrdinateur;
    e.secondes = r.secondesUtilisées;
    // 0 for a turn without a time limit.
    e.duree = r.politique.durée;
    e.niveau = QString::fromStdString(r.niveau);
    e.defi = QString::fromStdString(r.défi);
    return e;
}

Base::Base(QString chemin, QString nomConnexion)
    : chemin_(std::move(chemin))
    , nom_(std::move(nomConnexion))
{
}

Base::~Base()
{
    // Closing also unregisters the named connection.
    ferme();
}

void Base::ferme()
{
    // Nothing is registered under this name, so there is nothing to do.
    if (!QSqlDatabase::contains(nom_))
        return;
    {
        // The inner block destroys this handle before `removeDatabase`, which Qt requires so the
        // connection is no longer in use.
        QSqlDatabase base = QSqlDatabase::database(nom_, false);
        base.close();
    }
    QSqlDatabase::removeDatabase(nom_);
    ouverte_ = false;
}

bool Base::ouvreConnexion(bool lectureSeule, QString& erreur)
{
    // Any earlier connection under this name is dropped first, so `addDatabase` never replaces one
    // still in use.
    ferme();
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
    if (!base.isValid()) {
        erreur = QStringLiteral("le pilote SQLite de Qt manque (paquet libqt6sql6-sqlite)");
        return false;
    }
    base.setDatabaseName(chemin_);
    // Gives "QSQLITE_BUSY_TIMEOUT=5000", with ";QSQLITE_OPEN_READONLY" appended for reading.
    base.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
            .arg(AttenteVerrouMs)
            .arg(lectureSeule ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!base.open()) {
        erreur = erreurDe(base.lastError());
        return false;
    }
    ouverte_ = true;
    return true;
}

int Base::version() const
{
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool Base::verifie(QString& erreur)
{
    // Un fichier qui n'est pas une base, ou une base abîmée (tronquée, écrasée), se
    // découvre ici : SQLite l'ouvre sans rien lire.
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    // `quick_check` answers a single "ok" row; otherwise its first row describes the damage.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        erreur = erreurDe(q.lastError());
        return false;
    }
    const QString verdict = q.value(0).toString();
    if (verdict != QLatin1String("ok")) {
        erreur = verdict;
        return false;
    }
    return true;
}

bool Base::executeEnUneFois(const std::vector<QString>& instructions, QString& erreur)
{
    QSqlDatabase base = QSqlDatabase::database(nom_, false);
    // All or nothing: the first failing instruction, or a failed commit, rolls back everything.
    if (!base.transaction()) {
        erreur = erreurDe(base.lastError());
        return false;
    }
    QSqlQuery q(base);
    for (const QString& instruction : instructions) {
        if (!q.exec(instruction)) {
            erreur = erreurDe(q.lastError());
            base.rollback();
            return false;
        }
    }
    if (!base.commit()) {
        erreur = erreurDe(base.lastError());
        base.rollback();
        return false;
    }
    return true;
}

bool Base::cree(QString& erreur)
{
    // A new base is written at version 1 and then goes through the same migration as an old one.
    return executeEnUneFois(
               { QString::fromUtf8(SchemaV1), QStringLiteral("PRAGMA user_version = 1") }, erreur)
        && migre(1, erreur);
}

bool Base::migre(int depuis, QString& erreur)
{
    if (depuis >= VersionSchema)
        return true;
    // Toutes les étapes d'un coup : une base interrompue en chemin reste à sa version.
    std::vector<QString> instructions;
    if (depuis < 2) {
        for (const char* instruction : VersV2)
            instructions.push_back(QString::fromUtf8(instruction));
    }
    instructions.push_back(QStringLiteral("PRAGMA user_version = %1").arg(VersionSchema));
    return executeEnUneFois(instructions, erreur);
}

QString Base::metDeCote()
{
    ferme();
    const QFileInfo info(chemin_);
    // The name is built as `historique-abime-<timestamp>.sqlite`. If that name is taken, -2, -3
    // and so on are added before the suffix.
    const QString date
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss"));
    QString cible = info.dir().filePath(
        QStringLiteral("%1-abime-%2.%3").arg(info.completeBaseName(), date, info.suffix()));
    for (int n = 2; QFile::exists(cible); ++n) {
        cible = info.dir().filePath(QStringLiteral("%1-abime-%2-%3.%4")
                                        .arg(info.completeBaseName(), date)
                                        .arg(n)
                                        .arg(info.suffix()));
    }
    // An empty result tells `ouvre` the damaged file stays in place.
    if (!QFile::rename(chemin_, cible))
        return {};
    // Le journal et la mémoire partagée suivent la base : sans elle, ils ne valent rien.
    for (const char* suite : { "-wal", "-shm" }) {
        const QString fichier = chemin_ + QLatin1String(suite);
        // A companion that cannot follow is deleted, so the fresh base never picks up the old
        // journal.
        if (QFile::exists(fichier) && !QFile::rename(fichier, cible + QLatin1String(suite)))
            QFile::remove(fichier);
    }
    return cible;
}

Ouverture Base::ouvre()
{
    Ouverture o;
    const QString dossier = QFileInfo(chemin_).absolutePath();
    // `mkpath` also succeeds when the folder already exists.
    if (!QDir().mkpath(dossier)) {
        o.avis = QStringLiteral("L'historique ne peut pas être créé dans %1 : la partie continue "
                                "sans lui.")
                     .arg(QDir::toNativeSeparators(dossier));
        return o;
    }
    // Read before opening, since opening creates the file.
    const bool existait = QFileInfo::exists(chemin_);
    QString erreur;
    bool bonne = ouvreConnexion(false, erreur);
    // Only an existing file is checked; a freshly created one holds nothing to verify.
    if (bonne && existait)
        bonne = verifie(erreur);
    // Covers both an existing file that failed to open and one that failed the check.
    if (!bonne && existait) {
        const QString deCote = metDeCote();
        if (deCote.isEmpty()) {
            o.avis = QStringLiteral("L'historique est abîmé (%1) et ne peut pas être mis de côté : "
                                    "la partie continue sans lui.")
                         .arg(erreur);
            return o;
        }
        o.etat = Ouverture::Etat::Recreee;
        o.avis = QStringLiteral("L'historique était abîmé : il a été mis de côté sous le nom %1, "
                                "et un nouveau commence.")
                     .arg(QFileInfo(deCote).fileName());
        // With the old file renamed, this open creates an empty base at the same path.
        bonne = ouvreConnexion(false, erreur);
    }
    if (!bonne) {
        ferme();
        o.etat = Ouverture::Etat::Indisponible;
        o.avis = QStringLiteral("L'historique ne peut pas s'ouvrir (%1) : la partie continue sans "
                                "lui.")
                     .arg(erreur);
        return o;
    }
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    // Le journal à part (WAL) : un lecteur n'arrête jamais l'écriture d'un tour, et une
    // transaction validée survit à une fin brutale du programme.
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    const int v = version();
    bool prete = false;
    // A base from a newer schema is left untouched and the connection is closed.
    if (v > VersionSchema) {
        ferme();
        o.etat = Ouverture::Etat::Indisponible;
        o.avis
            = QStringLiteral("L'historique vient d'une version plus récente du jeu : il reste tel "
                             "quel, et cette partie n'y est pas gardée.");
        return o;
    }
    // Version 0 means an empty base to create; any other version is brought up to VersionSchema.
    prete = v == 0 ? cree(erreur) : migre(v, erreur);
    if (!prete) {
        ferme();
        o.etat = Ouverture::Etat::Indisponible;
        o.avis = QStringLiteral("L'historique ne peut pas s'écrire (%1) : la partie continue sans "
                                "lui.")
                     .arg(erreur);
        return o;
    }
    // Keeps Recreee so the caller still shows the moved-aside notice.
    if (o.etat != Ouverture::Etat::Recreee)
        o.etat = Ouverture::Etat::Prete;
    return o;
}

bool Base::ouvreEnLecture(QString& erreur)
{
    // Checked first so that reading never creates a file.
    if (!QFileInfo::exists(chemin_)) {
        erreur = QStringLiteral("pas d'historique en %1").arg(QDir::toNativeSeparators(chemin_));
        return false;
    }
    if (!ouvreConnexion(true, erreur))
        return false;
    const int v = version();
    if (v < 1 || v > VersionSchema) {
        erreur = v < 1 ? QStringLiteral("%1 n'est pas un historique du jeu").arg(chemin_)
                       : QStringLiteral("l'historique vient d'une version plus récente du jeu");
        ferme();
        return false;
    }
    return true;
}

bool Base::ajoute(const Enregistrement& t, QString& erreur)
{
    // `ouverte_` is set only by a successful open and reset by `ferme`, so a failed `ouvre`
    // refuses every insert.
    if (!ouverte_) {
        erreur = QStringLiteral("l'historique n'est pas ouvert");
        return false;
    }
    QSqlDatabase base = QSqlDatabase::database(nom_, false);
    if (!base.transaction()) {
        erreur = erreurDe(base.lastError());
        return false;
    }
    QSqlQuery q(base);
    q.prepare(QStringLiteral(
        "INSERT INTO tours (quand, jeu, tirage, plaques, cible, mot_joueur, valeur_joueur, "
        "lignes_joueur, points_joueur, mot_ordinateur, valeur_ordinateur, lignes_ordinateur, "
        "ecart_ordinateur, points_ordinateur, secondes, duree, niveau, defi, mot_plus_long) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The kind is decided from the `jeu` text, and the other kind's columns are bound as NULL.
    const bool lettres = t.jeu == QLatin1String("lettres");
    QStringList plaques;
    for (const int p : t.plaques)
        plaques << QString::number(p);
    // An empty text becomes NULL, so the `defi IS NOT NULL` queries and index see only challenge
    // turns.
    const auto texteOuNul = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    q.addBindValue(t.quand);
    q.addBindValue(t.jeu);
    q.addBindValue(lettres ? QVariant(t.tirage) : QVariant());
    q.addBindValue(lettres ? QVariant() : QVariant(plaques.join(QLatin1Char(' '))));
    q.addBindValue(lettres ? QVariant() : QVariant(t.cible));
    q.addBindValue(lettres ? QVariant(t.motJoueur) : QVariant());
    q.addBindValue(lettres ? QVariant() : QVariant(t.valeurJoueur));
    q.addBindValue(lettres ? QVariant() : QVariant(liste(t.lignesJoueur)));
    q.addBindValue(t.pointsJoueur);
    q.addBindValue(lettres ? QVariant(t.motOrdinateur) : QVariant());
    q.addBindValue(lettres ? QVariant() : QVariant(t.valeurOrdinateur));
    q.addBindValue(lettres ? QVariant() : QVariant(liste(t.lignesOrdinateur)));
    q.addBindValue(lettres ? QVariant() : QVariant(t.ecartOrdinateur));
    q.addBindValue(t.pointsOrdinateur);
    q.addBindValue(t.secondes);
    q.addBindValue(t.duree);
    // An empty level is stored as "expert", the same as the column default.
    q.addBindValue(t.niveau.isEmpty() ? QStringLiteral("expert") : t.niveau);
    q.addBindValue(texteOuNul(t.defi));
    q.addBindValue(lettres ? texteOuNul(t.motLePlusLong) : QVariant());
    if (!q.exec()) {
        erreur = erreurDe(q.lastError());
        base.rollback();
        return false;
    }
    // The optional hook runs after the insert and before the commit; returning false rolls the row
    // back.
    if (avantValidation && !avantValidation()) {
        erreur = QStringLiteral("transaction interrompue");
        base.rollback();
        return false;
    }
    if (!base.commit()) {
        erreur = erreurDe(base.lastError());
        base.rollback();
        return false;
    }
    return true;
}

std::vector<QString> Base::joursDeDefi() const
{
    std::vector<QString> jours;
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    if (q.exec(QStringLiteral(
            "SELECT DISTINCT defi FROM tours WHERE defi IS NOT NULL ORDER BY defi"))) {
        while (q.next())
            jours.push_back(q.value(0).toString());
    }
    return jours;
}

std::vector<std::pair<int, int>> Base::pointsDuDefi(const QString& jour) const
{
    std::vector<std::pair<int, int>> points;
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    // Rows come back in insertion order, as (player, computer) point pairs.
    q.prepare(QStringLiteral(
        "SELECT points_joueur, points_ordinateur FROM tours WHERE defi = ? ORDER BY id"));
    q.addBindValue(jour);
    if (q.exec()) {
        while (q.next())
            points.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    }
    return points;
}

bool Base::parcours(const std::function<void(const Enregistrement&)>& chacun, QString& erreur) const
{
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    // Forward-only, so rows are not kept once they have been read.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT id, quand, jeu, tirage, plaques, cible, mot_joueur, valeur_joueur, "
            "lignes_joueur, points_joueur, mot_ordinateur, valeur_ordinateur, lignes_ordinateur, "
            "ecart_ordinateur, points_ordinateur, secondes, duree, niveau, defi, mot_plus_long "
            "FROM tours ORDER BY id"))) {
        erreur = erreurDe(q.lastError());
        return false;
    }
    while (q.next()) {
        Enregistrement e;
        e.id = q.value(0).toLongLong();
        e.quand = q.value(1).toString();
        e.jeu = q.value(2).toString();
        e.tirage = q.value(3).toString();
        // Plates were stored space-separated; the NULL stored for a letters turn gives no plates.
        for (const QString& p : q.value(4).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            e.plaques.push_back(p.toInt());
        e.cible = q.value(5).toInt();
        e.motJoueur = q.value(6).toString();
        e.valeurJoueur = q.value(7).toDouble();
        e.lignesJoueur = lignesDe(q.value(8).toString());
        e.pointsJoueur = q.value(9).toInt();
        e.motOrdinateur = q.value(10).toString();
        e.valeurOrdinateur = q.value(11).toLongLong();
        e.lignesOrdinateur = lignesDe(q.value(12).toString());
        e.ecartOrdinateur = q.value(13).toInt();
        e.pointsOrdinateur = q.value(14).toInt();
        e.secondes = q.value(15).toInt();
        e.duree = q.value(16).toInt();
        e.niveau = q.value(17).toString();
        e.defi = q.value(18).toString();
        e.motLePlusLong = q.value(19).toString();
        chacun(e);
    }
    // `next()` also returns false on an error, so the loop ending does not prove that every row
    // was read.
    if (q.lastError().isValid()) {
        erreur = erreurDe(q.lastError());
        return false;
    }
    return true;
}

} // namespace Historique
