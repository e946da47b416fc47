// Les adresses permises aux panneaux en ligne.
#include "AdressesEnLigne.h"

#include <QStringList>

namespace AdressesEnLigne {

namespace {

bool protocoleWeb(const QString& protocole)
{
    return protocole == QLatin1String("http") || protocole == QLatin1String("https");
}

int portEffectif(const QUrl& adresse)
{
    return adresse.port(adresse.scheme() == QLatin1String("https") ? 443 : 80);
}

// Un chemin sûr une fois décodé : ni segment « . » ou « .. » (un « %2e%2e » que le
// serveur décoderait ferait sortir du dossier), ni barre inverse ni caractère nul, que
// certains serveurs lisent comme des séparateurs ou des fins de nom.
bool cheminSain(const QString& chemin)
{
    if (chemin.contains(QLatin1Char('\\')) || chemin.contains(QChar(0)))
        return false;
    const QStringList segments = chemin.split(QLatin1Char('/'));
    for (const QString& segment : segments)
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

std::optional<QUrl> baseDuSite(const QString& reglage)
{
    QUrl base(reglage.trimmed(), QUrl::StrictMode);
    if (!base.isValid() || !protocoleWeb(base.scheme()) || base.host().isEmpty()
        || !base.userInfo().isEmpty() || base.hasQuery() || base.hasFragment())
        return std::nullopt;
    QString chemin = base.path(QUrl::FullyDecoded);
    if (!cheminSain(chemin))
        return std::nullopt;
    // La base est un dossier : « https://exemple.org/jeu » vaut « https://exemple.org/jeu/ ».
    if (!chemin.endsWith(QLatin1Char('/'))) {
        base.setPath(base.path(QUrl::FullyEncoded) + QLatin1Char('/'), QUrl::StrictMode);
        if (!base.isValid())
            return std::nullopt;
    }
    return base;
}

std::optional<QUrl> adresseSousLaBase(
    const QUrl& base, const QUrl& depuis, const QString& reference)
{
    const QString texte = reference.trimmed();
    if (texte.isEmpty())
        return std::nullopt;
    const QUrl relative(texte);
    if (!relative.isValid())
        return std::nullopt;
    const QUrl adresse = depuis.resolved(relative).adjusted(QUrl::RemoveFragment);
    if (!adresse.isValid() || adresse.scheme() != base.scheme() || !adresse.userInfo().isEmpty()
        || adresse.host().compare(base.host(), Qt::CaseInsensitive) != 0
        || portEffectif(adresse) != portEffectif(base))
        return std::nullopt;
    const QString chemin = adresse.path(QUrl::FullyDecoded);
    if (!cheminSain(chemin) || !chemin.startsWith(base.path(QUrl::FullyDecoded)))
        return std::nullopt;
    return adresse;
}

std::optional<QUrl> pageDuSite(const QUrl& base, const QString& page)
{
    QString relative = page;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    if (relative.isEmpty())
        return std::nullopt;
    return adresseSousLaBase(base, base, relative);
}

} // namespace AdressesEnLigne
