// Sous-commande « historique » : les tours de la base, un par ligne.
#include "HistoriqueExport.h"
#include "Json.h"
#include "Sortie.h"

#include "Historique.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <iostream>
#include <optional>

namespace {

// The prefix that begins every error message of this subcommand.
constexpr std::string_view Prefixe = "quarnel-solveur historique : ";

// Converts the QString with toStdString, which produces UTF-8, then appends it as a quoted JSON
// string.
void chaine(const QString& texte, std::string& s)
{
    Json::ecrisChaineJson(texte.toStdString(), s);
}

// An empty text becomes JSON null rather than "", so readers see an absent word or challenge as
// null.
void chaineOuNul(const QString& texte, std::string& s)
{
    if (texte.isEmpty())
        s += "null";
    else
        chaine(texte, s);
}

// Writes the list as a JSON array of strings; an empty list gives [].
void lignes(const QStringList& l, std::string& s)
{
    s += '[';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i > 0)
            s += ',';
        chaine(l[i], s);
    }
    s += ']';
}

// Uses up to 15 significant digits in 'g' form, so 2.5 gives "2.5" and 300.0 gives "300", with no
// trailing zeros.
std::string nombre(double n)
{
    return QString::number(n, 'g', 15).toStdString();
}

// Builds one JSON line per record. The shape depends on whether jeu is exactly "lettres": a
// letters record gets tirage, mot and plus_long, and any other record is written as a numbers
// record with plaques, cible, valeur, lignes and ecart.
std::string enJson(const Historique::Enregistrement& e)
{
    const bool lettres = e.jeu == QLatin1String("lettres");
    std::string s = "{\"id\":" + std::to_string(e.id) + ",\"quand\":";
    chaine(e.quand, s);
    s += ",\"jeu\":";
    chaine(e.jeu, s);
    if (lettres) {
        s += ",\"tirage\":";
        chaine(e.tirage, s);
    } else {
        s += ",\"plaques\":[";
        for (std::size_t i = 0; i < e.plaques.size(); ++i) {
            if (i > 0)
                s += ',';
            s += std::to_string(e.plaques[i]);
        }
        s += "],\"cible\":" + std::to_string(e.cible);
    }
    s += ",\"joueur\":{\"points\":" + std::to_string(e.pointsJoueur);
    if (lettres) {
        s += ",\"mot\":";
        chaine(e.motJoueur, s);
    } else {
        s += ",\"valeur\":" + nombre(e.valeurJoueur) + ",\"lignes\":";
        lignes(e.lignesJoueur, s);
    }
    s += "},\"ordinateur\":{\"points\":" + std::to_string(e.pointsOrdinateur);
    if (lettres) {
        s += ",\"mot\":";
        chaine(e.motOrdinateur, s);
    } else {
        s += ",\"valeur\":" + std::to_string(e.valeurOrdinateur) + ",\"lignes\":";
        lignes(e.lignesOrdinateur, s);
        s += ",\"ecart\":" + std::to_string(e.ecartOrdinateur);
    }
    s += '}';
    if (lettres) {
        s += ",\"plus_long\":";
        chaineOuNul(e.motLePlusLong, s);
    }
    s += ",\"secondes\":" + std::to_string(e.secondes) + ",\"duree\":" + std::to_string(e.duree)
        + ",\"niveau\":";
    chaine(e.niveau, s);
    s += ",\"defi\":";
    chaineOuNul(e.defi, s);
    s += "}\n";
    return s;
}

// Un champ CSV : entre guillemets s'il le faut, les guillemets doublés.
void champ(const QString& texte, std::string& s)
{
    // Quoting is needed only when the text holds a comma, quote, newline, carriage return or
    // semicolon. Each quote is then doubled, so a"b becomes "a""b".
    const std::string t = texte.toStdString();
    if (t.find_first_of(",\"\n\r;") == std::string::npos) {
        s += t;
        return;
    }
    s += '"';
    for (const char c : t) {
        if (c == '"')
            s += '"';
        s += c;
    }
    s += '"';
}

// Twenty columns in the same order as the champs list in enCsv, so a column added here must be
// added there too. Lines end in CRLF, as CSV usually expects.
const char* const EnteteCsv
    = "id,quand,jeu,tirage,plaques,cible,joueur_points,joueur_mot,joueur_valeur,joueur_lignes,"
      "ordinateur_points,ordinateur_mot,ordinateur_valeur,ordinateur_lignes,ordinateur_ecart,"
      "plus_long,secondes,duree,niveau,defi\r\n";

// Every game shares the same columns. Fields that only apply to numbers stay empty for letters,
// plates are joined with spaces, and calculation lines are joined with "; ", which makes champ
// quote them.
std::string enCsv(const Historique::Enregistrement& e)
{
    const bool lettres = e.jeu == QLatin1String("lettres");
    QStringList plaques;
    for (const int p : e.plaques)
        plaques << QString::number(p);
    const QStringList champs { QString::number(e.id), e.quand, e.jeu, e.tirage,
        plaques.join(QLatin1Char(' ')), lettres ? QString() : QString::number(e.cible),
        QString::number(e.pointsJoueur), e.motJoueur,
        lettres ? QString() : QString::fromStdString(nombre(e.valeurJoueur)),
        e.lignesJoueur.join(QStringLiteral("; ")), QString::number(e.pointsOrdinateur),
        e.motOrdinateur, lettres ? QString() : QString::number(e.valeurOrdinateur),
        e.lignesOrdinateur.join(QStringLiteral("; ")),
        lettres ? QString() : QString::number(e.ecartOrdinateur), e.motLePlusLong,
        QString::number(e.secondes), QString::number(e.duree), e.niveau, e.defi };
    std::string s;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        if (i > 0)
            s += ',';
        champ(champs[i], s);
    }
    s += "\r\n";
    return s;
}

} // namespace

void aideHistorique(std::ostream& sortie)
{
    sortie << "quarnel-solveur historique [--csv | --chemin] [--base FICHIER]\n"
              "  L'historique des tours joués, du plus ancien au plus récent : une ligne JSON\n"
              "  par tour (jeu, tirage ou plaques et cible, joueur et ordinateur avec leurs\n"
              "  points et leur réponse, secondes, durée, niveau, défi), ou du CSV avec --csv.\n"
              "  --chemin écrit seulement où est la base. La base est lue sans y rien changer,\n"
              "  même pendant qu'une partie y écrit.\n";
}

// A --base with no following argument falls through to the unknown-argument branch and gives 2.
int lanceHistorique(int argc, char** argv)
{
    bool csv = false;
    bool chemin = false;
    std::optional<QString> base;
    for (int k = 0; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--csv") {
            csv = true;
        } else if (arg == "--chemin") {
            chemin = true;
        } else if (arg == "--base" && k + 1 < argc) {
            base = QString::fromLocal8Bit(argv[++k]);
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            return SortieSolveur::ecrisAide(std::cout, aideHistorique, std::cerr, Prefixe);
        } else {
            std::cerr << Prefixe << "argument inconnu « " << SortieSolveur::cite(arg) << " »\n";
            aideHistorique(std::cerr);
            return 2;
        }
    }
    // Qt SQL charge son pilote par l'application : une application sans fenêtre suffit.
    int argcQt = 1;
    // QCoreApplication takes char**, so the name sits in a writable array with a null entry after
    // it. argcQt is declared in the same scope, so it outlives the application.
    char nom[] = "quarnel-solveur";
    char* argvQt[] = { nom, nullptr };
    const QCoreApplication application(argcQt, argvQt);
    // These names must be set before writableLocation is called below, because Qt builds
    // AppDataLocation from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quarnel"));
    const QString fichier = base.value_or(
        Historique::cheminDans(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    // --chemin prints the path and stops without opening the base, and takes priority over --csv.
    if (chemin) {
        return SortieSolveur::ecrisTout(std::cout,
                   QDir::toNativeSeparators(fichier).toStdString() + "\n", std::cerr, Prefixe)
            ? 0
            : 1;
    }
    Historique::Base lecture(fichier, QStringLiteral("export"));
    QString erreur;
    if (!lecture.ouvreEnLecture(erreur)) {
        std::cerr << Prefixe << erreur.toStdString() << '\n';
        return 1;
    }
    std::string texte;
    // The CSV header is written even when the base holds no tour.
    if (csv)
        texte = EnteteCsv;
    // Once a write fails, ecrit stays false: later chunks are built but no longer written, the
    // reading goes on to the end, and the result is 1.
    bool ecrit = true;
    const bool lu = lecture.parcours(
        [&](const Historique::Enregistrement& e) {
            texte += csv ? enCsv(e) : enJson(e);
            // Par paquets : une base de cent mille tours ne tient pas toute en mémoire.
            if (texte.size() > (1U << 16) && ecrit) {
                ecrit = SortieSolveur::ecrisTout(std::cout, texte, std::cerr, Prefixe);
                texte.clear();
            }
        },
        erreur);
    // A read error gives 1 even if some chunks were already printed.
    if (!lu) {
        std::cerr << Prefixe << erreur.toStdString() << '\n';
        return 1;
    }
    // Writes whatever remains after the last flush.
    if (ecrit && !texte.empty())
        ecrit = SortieSolveur::ecrisTout(std::cout, texte, std::cerr, Prefixe);
    return ecrit ? 0 : 1;
}
