// Les adresses que les panneaux en ligne ont le droit de demander : celles du site
// réglé, et rien d'autre. Ce qui arrive du réseau n'est pas digne de confiance : une
// page ne doit mener ni vers un autre serveur, ni hors du dossier du site, ni vers un
// fichier de la machine.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace AdressesEnLigne {

// La base du site telle que l'utilisateur l'a réglée, ramenée à un dossier (elle finit
// par « / ») ; rien si ce n'est pas une adresse http ou https complète, sans nom
// d'utilisateur, sans requête ni ancre.
std::optional<QUrl> baseDuSite(const QString& reglage);

// L'adresse que désigne `reference` (telle qu'écrite dans une page, relative ou non),
// lue depuis la page `depuis`, si elle reste sous la base : même protocole, même
// serveur, même port, chemin dans le dossier de la base, aucun segment « . » ou « .. »
// même déguisé. Sans ancre. Rien sinon.
std::optional<QUrl> adresseSousLaBase(
    const QUrl& base, const QUrl& depuis, const QString& reference);

// Une page du site, nommée depuis sa racine (« /pub0.htm ») : sous la base.
std::optional<QUrl> pageDuSite(const QUrl& base, const QString& page);

} // namespace AdressesEnLigne
