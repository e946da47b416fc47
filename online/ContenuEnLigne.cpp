// Ce qu'un panneau en ligne accepte de ce qui lui arrive.
#include "ContenuEnLigne.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace ContenuEnLigne {

// Keeps bytes only up to the limit. With a limit of 10 and 8 bytes held, a 5-byte chunk keeps its
// first 2 bytes, marks the reception as cut and returns false. Every later call returns false at
// once and leaves the bytes unchanged.
bool Reception::ajoute(QByteArrayView morceau)
{
    if (coupee_)
        return false;
    // This is never negative, because octets_ never grows past limite_ and a cut reception returns
    // before reaching here.
    const qint64 reste = limite_ - octets_.size();
    if (morceau.size() > reste) {
        octets_.append(morceau.first(reste));
        coupee_ = true;
        return false;
    }
    octets_.append(morceau);
    return true;
}

GenrePage genrePage(const QByteArray& typeContenu)
{
    // Only the media type before the first ';' counts, trimmed and lowercased, so "Text/HTML;
    // charset=utf-8" gives Html. An absent type is also taken as HTML.
    const QByteArray type = typeContenu.split(';').constFirst().trimmed().toLower();
    if (type.isEmpty() || type == "text/html" || type == "application/xhtml+xml")
        return GenrePage::Html;
    if (type.startsWith("text/"))
        return GenrePage::Texte;
    return GenrePage::Refusee;
}

namespace {

// Le jeu de caractères d'un en-tête « text/html; charset=ISO-8859-1 ».
QByteArray jeuDeLEnTete(const QByteArray& typeContenu)
{
    // Every ';'-separated parameter is scanned, so charset may appear anywhere after the type;
    // only the first one found is used.
    const QList<QByteArray> parties = typeContenu.split(';');
    for (const QByteArray& partie : parties) {
        const QByteArray p = partie.trimmed();
        if (p.toLower().startsWith("charset=")) {
            // mid(8) drops the eight characters of "charset=". A leading quote is removed together
            // with the last character, so charset="utf-8" gives utf-8.
            QByteArray nom = p.mid(8).trimmed();
            if (nom.size() >= 2 && (nom.startsWith('"') || nom.startsWith('\'')))
                nom = nom.mid(1, nom.size() - 2);
            return nom.trimmed();
        }
    }
    return {};
}

// Le jeu de caractères d'une balise meta, cherché au début de la page comme le font
// les navigateurs.
QByteArray jeuDeLaBaliseMeta(const QByteArray& octets)
{
    // The page is read as Latin-1, so each byte becomes one character and an ASCII meta tag is
    // found whatever the real encoding. Only the first 2048 bytes are searched.
    static const QRegularExpression meta(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:\\-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trouve = meta.match(QString::fromLatin1(octets.left(2048)));
    return trouve.hasMatch() ? trouve.captured(1).toLatin1() : QByteArray();
}

// Returns nothing for an empty or unknown name, which lets texteDePage move on to its next source.
std::optional<QString> decode(const QByteArray& octets, const QByteArray& nom)
{
    if (nom.isEmpty())
        return std::nullopt;
    QStringDecoder decodeur(nom.constData());
    if (!decodeur.isValid())
        return std::nullopt;
    return decodeur.decode(octets);
}

} // namespace

// Each source is tried only while texte is still empty, so a byte order mark wins over the header,
// and the header wins over the meta tag.
QString texteDePage(const QByteArray& octets, const QByteArray& typeContenu)
{
    std::optional<QString> texte;
    if (const auto marque = QStringConverter::encodingForData(octets))
        texte = QStringDecoder(*marque).decode(octets);
    if (!texte)
        texte = decode(octets, jeuDeLEnTete(typeContenu));
    if (!texte) {
        // Une balise meta qui annonce de l'UTF-16 dans une page lisible en ASCII se
        // trompe forcément : elle est lue en UTF-8.
        const QByteArray nom = jeuDeLaBaliseMeta(octets);
        // The tag was matched in a Latin-1 reading, which needs ASCII-compatible bytes, so a
        // UTF-16 or UTF-32 claim is ignored and the page falls through to the UTF-8 step.
        if (!nom.toLower().startsWith("utf-16") && !nom.toLower().startsWith("utf-32"))
            texte = decode(octets, nom);
    }
    if (!texte) {
        // A fresh decoder, so hasError reports only this page. A single invalid UTF-8 sequence
        // makes the whole page be decoded again as Windows-1252.
        QStringDecoder utf8(QStringConverter::Utf8);
        texte = utf8.decode(octets);
        if (utf8.hasError())
            texte = decode(octets, "windows-1252");
        if (!texte) // sans ICU, Windows-1252 n'est pas connu : Latin-1 en est le plus proche
            texte = QString::fromLatin1(octets);
    }
    // Applied after every path, so no decoder can leave a nul character in the result.
    texte->replace(QChar(0), QChar::ReplacementCharacter);
    return *texte;
}

namespace {

// Une espace où la ligne peut se couper. Les espaces insécables n'en sont pas : Qt met
// en page les mots qu'elles lient comme un seul, et son coût grandit bien plus vite que
// la longueur de ce mot.
bool coupeLaLigne(QChar c)
{
    // U+00A0, U+2007 and U+202F are excluded; any other Unicode space resets the word length
    // counted in examinePage.
    return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x2007) && c != QChar(0x202F);
}

// Void elements never get an end tag, so examinePage does not count them in the nesting depth.
bool estVide(QStringView nom)
{
    static const QSet<QString> vides { QStringLiteral("area"), QStringLiteral("base"),
        QStringLiteral("br"), QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr") };
    // Names arrive already lowercased from litBalise, so an exact lookup is enough.
    return vides.contains(nom.toString());
}

// Éléments dont la fin peut manquer : une page négligée les laisse ouverts sans
// qu'ils s'empilent pour autant.
bool finFacultative(QStringView nom)
{
    static const QSet<QString> facultatives { QStringLiteral("html"), QStringLiteral("head"),
        QStringLiteral("body"), QStringLiteral("p"), QStringLiteral("li"), QStringLiteral("dt"),
        QStringLiteral("dd"), QStringLiteral("option"), QStringLiteral("optgroup"),
        QStringLiteral("tr"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("colgroup") };
    return facultatives.contains(nom.toString());
}

// Éléments qui commencent une ligne : un mot ne continue pas au travers.
bool coupeLesMots(QStringView nom)
{
    static const QSet<QString> coupures { QStringLiteral("br"), QStringLiteral("p"),
        QStringLiteral("div"), QStringLiteral("li"), QStringLiteral("td"), QStringLiteral("th"),
        QStringLiteral("tr"), QStringLiteral("table"), QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("dl"), QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("hr"),
        QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("blockquote"),
        QStringLiteral("pre"), QStringLiteral("center") };
    return coupures.contains(nom.toString());
}

// Les entités les plus courantes d'une valeur d'attribut ; les autres restent telles
// quelles et l'adresse sera simplement refusée.
QString decodeEntites(QString valeur)
{
    // Without '&' the value is returned as is.
    if (!valeur.contains(QLatin1Char('&')))
        return valeur;
    // The ';' is required, and numbers are bounded to 6 hex or 7 decimal digits. "&nbsp;" or
    // "&amp" without ';' stay as written.
    static const QRegularExpression entite(QStringLiteral("&(#x[0-9A-Fa-f]{1,6}|#[0-9]{1,7}|amp|"
                                                          "quot|apos|lt|gt);"));
    QString resultat;
    qsizetype debut = 0;
    QRegularExpressionMatchIterator it = entite.globalMatch(valeur);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Copies the plain text between the end of the previous match and the start of this one.
        resultat += QStringView(valeur).sliced(debut, m.capturedStart() - debut);
        const QString nom = m.captured(1);
        if (nom == QLatin1String("amp"))
            resultat += QLatin1Char('&');
        else if (nom == QLatin1String("quot"))
            resultat += QLatin1Char('"');
        else if (nom == QLatin1String("apos"))
            resultat += QLatin1Char('\'');
        else if (nom == QLatin1String("lt"))
            resultat += QLatin1Char('<');
        else if (nom == QLatin1String("gt"))
            resultat += QLatin1Char('>');
        else {
            bool ok = false;
            // "#x41" reads hex 41 and "#65" reads decimal 65; both give 65, the letter A.
            const uint code = nom.startsWith(QLatin1String("#x")) ? nom.mid(2).toUInt(&ok, 16)
                                                                  : nom.mid(1).toUInt(&ok, 10);
            // Zero, values above U+10FFFF and surrogates are not characters, so they become
            // U+FFFD; "&#1114112;" (0x110000) gives U+FFFD.
            if (ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code)) {
                const char32_t point = code;
                resultat += QString::fromUcs4(&point, 1);
            } else {
                resultat += QChar::ReplacementCharacter;
            }
        }
        debut = m.capturedEnd();
    }
    // The text after the last entity, or the whole value if a '&' began no known entity.
    resultat += QStringView(valeur).sliced(debut);
    return resultat;
}

// Les url(…) d'une feuille de style ou d'un attribut style.
QStringList urlsDeStyle(QStringView style)
{
    // Group 1 takes an optional opening quote and \1 requires the same closing one; group 2, the
    // address, holds no quote or ')'. So url("a.png") and url(a.png) both give a.png, while
    // url("a.png') matches nothing.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)([^\"')]*)\\1\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList urls;
    QRegularExpressionMatchIterator it = url.globalMatch(style);
    while (it.hasNext())
        urls << it.next().captured(2);
    return urls;
}

// examinePage reuses one Balise for the whole page; litBalise rewrites every field on each call.
struct Balise {
    QString nom; // en minuscules
    bool fin = false;
    bool fermee = false; // <x/>
    QList<std::pair<QString, QString>> attributs; // noms en minuscules, valeurs décodées
};

// Lit la balise qui commence à `i` (sur « < ») ; rend la position qui la suit, ou
// rien si ce n'est pas une balise (le « < » est alors du texte).
std::optional<qsizetype> litBalise(QStringView html, qsizetype i, Balise& balise)
{
    const qsizetype n = html.size();
    qsizetype j = i + 1;
    balise.fin = j < n && html[j] == QLatin1Char('/');
    if (balise.fin)
        ++j;
    const qsizetype debutNom = j;
    while (j < n && (html[j].isLetterOrNumber() || html[j] == QLatin1Char('-')))
        ++j;
    // The name must start with a letter, so "< b", "<3" or "</>" are text and their '<' counts as
    // a character.
    if (j == debutNom || !html[debutNom].isLetter())
        return std::nullopt;
    balise.nom = html.sliced(debutNom, j - debutNom).toString().toLower();
    balise.fermee = false;
    balise.attributs.clear();
    // Each pass reads one attribute. A '/' marks the tag self-closed only if '>' follows, because
    // any attribute after it resets fermee: "<br/>" is self-closed, "<a / href=x>" is not.
    while (j < n) {
        while (j < n && (html[j].isSpace() || html[j] == QLatin1Char('/'))) {
            if (html[j] == QLatin1Char('/'))
                balise.fermee = true;
            ++j;
        }
        if (j >= n)
            break;
        if (html[j] == QLatin1Char('>'))
            return j + 1;
        balise.fermee = false;
        const qsizetype debutAttribut = j;
        while (j < n && !html[j].isSpace() && html[j] != QLatin1Char('=')
            && html[j] != QLatin1Char('>') && html[j] != QLatin1Char('/'))
            ++j;
        QString nom = html.sliced(debutAttribut, j - debutAttribut).toString().toLower();
        while (j < n && html[j].isSpace())
            ++j;
        QString valeur;
        if (j < n && html[j] == QLatin1Char('=')) {
            ++j;
            while (j < n && html[j].isSpace())
                ++j;
            // A quoted value runs to the same quote. If that quote never comes, it takes the rest
            // of the page and j ends at n.
            if (j < n && (html[j] == QLatin1Char('"') || html[j] == QLatin1Char('\''))) {
                const QChar guillemet = html[j];
                const qsizetype fin = html.indexOf(guillemet, j + 1);
                const qsizetype bout = fin < 0 ? n : fin;
                valeur = html.sliced(j + 1, bout - j - 1).toString();
                j = fin < 0 ? n : fin + 1;
            } else {
                // An unquoted value stops only at a space or '>', so "<a href=x/>" gives the value
                // "x/" and is not self-closed.
                const qsizetype debutValeur = j;
                while (j < n && !html[j].isSpace() && html[j] != QLatin1Char('>'))
                    ++j;
                valeur = html.sliced(debutValeur, j - debutValeur).toString();
            }
        }
        // A value that follows a bare '=' with no name is read, then dropped.
        if (!nom.isEmpty())
            balise.attributs.emplace_back(std::move(nom), decodeEntites(std::move(valeur)));
    }
    // A tag that never closes swallows the rest of the page, which ends the caller's scan.
    return n;
}

} // namespace

Examen examinePage(const QString& html, const Limites& limites)
{
    Examen examen;
    QSet<QString> dejaVues;
    // Duplicates of the trimmed text are skipped, and collection stops silently at nbImages;
    // passing that count never refuses the page.
    const auto image = [&](QString reference) {
        reference = reference.trimmed();
        if (reference.isEmpty() || dejaVues.contains(reference)
            || examen.images.size() >= limites.nbImages)
            return;
        dejaVues.insert(reference);
        examen.images << reference;
    };
    // A refused page carries no images, so nothing it asks for is loaded.
    const auto refuse = [&](Verdict verdict) {
        examen.verdict = verdict;
        examen.images.clear();
        return examen;
    };

    int tables = 0;
    int imbrication = 0;
    int cellules = 0;
    int balisesImages = 0;
    int mot = 0;
    qint64 poids = 0;
    // Doubles with each open table: 1 outside, 2 in one table, 8 three deep. The shift is capped
    // at 30 to stay within qint64.
    const auto facteur = [&] { return qint64(1) << std::min(tables, 30); };

    const QStringView texte(html);
    const qsizetype n = texte.size();
    qsizetype i = 0;
    Balise balise;
    while (i < n) {
        // Checked before each character or tag, so scanning stops as soon as the weight passes
        // limites.poids.
        if (poids > limites.poids)
            return refuse(Verdict::TropLourde);
        const QChar c = texte[i];
        if (c != QLatin1Char('<')) {
            // mot counts characters since the last breaking space or block tag. With the default
            // of 2000, a run of 2001 such characters refuses the page.
            if (coupeLaLigne(c))
                mot = 0;
            else if (++mot > limites.longueurMot)
                return refuse(Verdict::MotTropLong);
            poids += facteur();
            ++i;
            continue;
        }
        // A comment adds no weight. An unclosed "<!--" hides the rest of the page.
        if (texte.sliced(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype fin = texte.indexOf(QLatin1String("-->"), i + 4);
            i = fin < 0 ? n : fin + 3;
            continue;
        }
        // Declarations such as "<!DOCTYPE html>" and "<?xml …?>" are skipped up to the next '>',
        // without weight.
        if (i + 1 < n && (texte[i + 1] == QLatin1Char('!') || texte[i + 1] == QLatin1Char('?'))) {
            const qsizetype fin = texte.indexOf(QLatin1Char('>'), i + 2);
            i = fin < 0 ? n : fin + 1;
            continue;
        }
        const std::optional<qsizetype> suite = litBalise(texte, i, balise);
        // A '<' that starts no tag counts as text, toward both the word length and the weight.
        if (!suite) {
            if (++mot > limites.longueurMot)
                return refuse(Verdict::MotTropLong);
            poids += facteur();
            ++i;
            continue;
        }
        i = *suite;
        // Open or closing block tags end the word; inline ones do not, so "abc<b>def" stays one
        // 6-character word.
        if (coupeLesMots(balise.nom))
            mot = 0;
        // Only elements that need an end tag count. Void and optional-end elements change the
        // nesting neither when they open nor when they close.
        const bool compte = !estVide(balise.nom) && !finFacultative(balise.nom);
        if (balise.fin) {
            // Counters never go below zero, so extra closing tags cannot offset later openings.
            if (balise.nom == QLatin1String("table") && tables > 0)
                --tables;
            if (compte && imbrication > 0)
                --imbrication;
            continue;
        }

        // Incremented before the check, so with the default of 4 the fifth nested table refuses
        // the page.
        if (balise.nom == QLatin1String("table") && ++tables > limites.profondeurTables)
            return refuse(Verdict::TablesTropImbriquees);
        // Cells add up over the whole page and closing tags never subtract, so 500 cells split
        // across tables count the same as in one.
        if ((balise.nom == QLatin1String("td") || balise.nom == QLatin1String("th"))
            && ++cellules > limites.cellules)
            return refuse(Verdict::TropDeCellules);
        // A self-closed tag such as "<div/>" will have no end tag, so it adds no depth.
        if (compte && !balise.fermee && ++imbrication > limites.imbrication)
            return refuse(Verdict::TropImbriquee);
        if (balise.nom == QLatin1String("img") && ++balisesImages > limites.balisesImages)
            return refuse(Verdict::TropDImages);
        // Each opening tag weighs 40 characters times the factor, which includes a table opened by
        // this very tag: a top-level <table> weighs 80.
        poids += 40 * facteur();

        // Images come from img src, from background on any element, and from url() inside style
        // attributes.
        for (const auto& [nom, valeur] : balise.attributs) {
            if ((nom == QLatin1String("src") && balise.nom == QLatin1String("img"))
                || nom == QLatin1String("background"))
                image(valeur);
            else if (nom == QLatin1String("style"))
                for (const QString& url : urlsDeStyle(valeur))
                    image(url);
        }
        // Le contenu d'un style ou d'un script n'est pas du texte à mettre en page.
        if (balise.nom == QLatin1String("style") || balise.nom == QLatin1String("script")) {
            // Scanning resumes at "</style" or "</script" in any case, or at the page end if it is
            // missing. The skipped content is weighed once per character, without the table factor
            // and without word or tag limits; style content is still searched for url().
            const QString fermeture = QStringLiteral("</") + balise.nom;
            const qsizetype fin = texte.indexOf(fermeture, i, Qt::CaseInsensitive);
            const qsizetype bout = fin < 0 ? n : fin;
            if (balise.nom == QLatin1String("style"))
                for (const QString& url : urlsDeStyle(texte.sliced(i, bout - i)))
                    image(url);
            poids += bout - i;
            i = bout;
        }
    }
    // Catches the weight added by the final step, after which the loop ends without checking
    // again.
    if (poids > limites.poids)
        return refuse(Verdict::TropLourde);
    return examen;
}

bool formatImageAccepte(const QByteArray& format)
{
    // Lowercasing first means "PNG" and "Jpeg" are accepted.
    const QByteArray f = format.toLower();
    return f == "png" || f == "jpeg" || f == "jpg" || f == "gif" || f == "bmp";
}

bool dimensionsAcceptees(QSize taille, const Limites& limites)
{
    // Empty or negative sides are refused. With a limit of 4096, 4096×4096 passes and 4097×1 does
    // not.
    return taille.width() > 0 && taille.height() > 0 && taille.width() <= limites.coteImage
        && taille.height() <= limites.coteImage;
}

} // namespace ContenuEnLigne
