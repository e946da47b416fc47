"""Développement d'un dictionnaire hunspell (.dic + .aff) en formes fléchies.

Chaque forme sort avec sa racine et ses étiquettes morphologiques (po:…, is:…),
car les filtres de la liste jugent les analyses, pas seulement les formes.
On ne passe pas par l'outil de développement livré avec hunspell : sur le
fichier d'affixes français il produit des millions de lignes inutilisables.

Ce qui est pris en charge : FLAG (caractère, long, num), PFX/SFX avec leur
chaîne retirée, leur ajout, leur condition et leurs classes de continuation,
produit croisé, NEEDAFFIX, FORBIDDENWORD, KEEPCASE (simplement relevé),
FULLSTRIP, préfixes d'élision écartés (l', d', qu'…).
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from typing import Iterator

APOSTROPHES = ("'", "\u2019")


def decoupe_drapeaux(texte: str, mode: str) -> list[str]:
    """Découpe une suite de drapeaux selon le mode FLAG du fichier d'affixes."""
    if not texte:
        return []
    if mode == "long":
        # Un nombre impair de caractères laisse un demi-drapeau : on le garde
        # tel quel plutôt que de le perdre sans bruit.
        return [texte[i : i + 2] for i in range(0, len(texte), 2)]
    if mode == "num":
        return [morceau for morceau in texte.split(",") if morceau]
    return list(texte)


def condition_en_regex(condition: str, suffixe: bool) -> re.Pattern[str] | None:
    """Traduit une condition hunspell ("[^cg]er", ".", "[aeoœ]u") en regex ancrée.

    La condition d'un suffixe porte sur la fin de la racine, celle d'un préfixe
    sur son début. "." seul veut dire « toujours » : on rend None.
    """
    if condition == ".":
        return None
    morceaux = []
    i = 0
    while i < len(condition):
        c = condition[i]
        if c == "[":
            fin = condition.find("]", i + 1)
            if fin < 0:
                raise ValueError(f"condition mal formée : {condition!r}")
            interieur = condition[i + 1 : fin]
            negation = interieur.startswith("^")
            if negation:
                interieur = interieur[1:]
            classe = "".join(re.escape(x) for x in interieur)
            morceaux.append(f"[{'^' if negation else ''}{classe}]")
            i = fin + 1
        elif c == ".":
            morceaux.append(".")
            i += 1
        else:
            morceaux.append(re.escape(c))
            i += 1
    motif = "".join(morceaux)
    return re.compile(("(?:" + motif + ")\\Z") if suffixe else ("\\A(?:" + motif + ")"))


@dataclass
class Affixe:
    """Une ligne PFX ou SFX : retire `retrait`, ajoute `ajout` si la condition tient."""

    suffixe: bool
    drapeau: str
    croise: bool
    retrait: str
    ajout: str
    continuation: frozenset[str]
    condition: re.Pattern[str] | None
    morpho: tuple[str, ...]

    def elision(self) -> bool:
        return any(a in self.ajout for a in APOSTROPHES)

    def applique(self, mot: str, pleine_coupe: bool) -> str | None:
        """Rend la forme affixée de `mot`, ou None si l'affixe ne s'y applique pas."""
        n = len(self.retrait)
        # Sans FULLSTRIP, hunspell exige qu'il reste au moins une lettre de la racine.
        if len(mot) < n or (len(mot) == n and not pleine_coupe):
            return None
        if self.suffixe:
            if n and not mot.endswith(self.retrait):
                return None
            if self.condition is not None and not self.condition.search(mot):
                return None
            return mot[: len(mot) - n] + self.ajout
        if n and not mot.startswith(self.retrait):
            return None
        if self.condition is not None and not self.condition.search(mot):
            return None
        return self.ajout + mot[n:]


@dataclass
class Affixes:
    """Le contenu utile d'un fichier .aff."""

    mode: str = "char"
    besoin_affixe: str | None = None
    interdit: str | None = None
    casse_gardee: str | None = None
    pleine_coupe: bool = False
    caracteres_de_mot: str = ""
    prefixes: dict[str, list[Affixe]] = field(default_factory=dict)
    suffixes: dict[str, list[Affixe]] = field(default_factory=dict)


def lit_affixes(chemin: str) -> Affixes:
    aff = Affixes()
    entetes: dict[tuple[str, str], bool] = {}
    with open(chemin, encoding="utf-8") as fichier:
        lignes = fichier.read().splitlines()
    # Le mode FLAG doit être connu avant de lire une continuation.
    for ligne in lignes:
        champs = ligne.split()
        if len(champs) >= 2 and champs[0] == "FLAG":
            aff.mode = champs[1]
    for ligne in lignes:
        champs = ligne.split()
        if not champs or champs[0].startswith("#"):
            continue
        cle = champs[0]
        if cle == "NEEDAFFIX" and len(champs) > 1:
            aff.besoin_affixe = champs[1]
        elif cle == "FORBIDDENWORD" and len(champs) > 1:
            aff.interdit = champs[1]
        elif cle == "KEEPCASE" and len(champs) > 1:
            aff.casse_gardee = champs[1]
        elif cle == "WORDCHARS" and len(champs) > 1:
            aff.caracteres_de_mot = champs[1]
        elif cle == "FULLSTRIP":
            aff.pleine_coupe = True
        elif cle in ("PFX", "SFX") and len(champs) >= 4:
            suffixe = cle == "SFX"
            drapeau = champs[1]
            if (cle, drapeau) not in entetes:
                # Ligne d'en-tête : PFX drapeau Y|N nombre
                entetes[(cle, drapeau)] = champs[2] == "Y"
                continue
            retrait = "" if champs[2] == "0" else champs[2]
            ajout, _, cont = champs[3].partition("/")
            ajout = "" if ajout == "0" else ajout
            condition = champs[4] if len(champs) > 4 else "."
            morpho = tuple(champs[5:])
            entree = Affixe(
                suffixe=suffixe,
                drapeau=drapeau,
                croise=entetes[(cle, drapeau)],
                retrait=retrait,
                ajout=ajout,
                continuation=frozenset(decoupe_drapeaux(cont, aff.mode)),
                condition=condition_en_regex(condition, suffixe),
                morpho=morpho,
            )
            table = aff.suffixes if suffixe else aff.prefixes
            table.setdefault(drapeau, []).append(entree)
    return aff


@dataclass(frozen=True)
class Racine:
    """Une ligne du .dic : le mot, ses drapeaux et ses étiquettes."""

    mot: str
    drapeaux: frozenset[str]
    morpho: tuple[str, ...]


def lit_dictionnaire(chemin: str, mode: str) -> list[Racine]:
    racines = []
    with open(chemin, encoding="utf-8") as fichier:
        premiere = True
        for ligne in fichier:
            ligne = ligne.rstrip("\n")
            if premiere:
                premiere = False
                if ligne.strip().isdigit():
                    continue
            if not ligne.strip():
                continue
            # Le mot et ses drapeaux d'abord, puis les champs morphologiques.
            tete, _, reste = ligne.replace("\t", " ").partition(" ")
            # Une barre échappée « \/ » appartient au mot.
            tete = tete.replace("\\/", "\x00")
            mot, _, drapeaux = tete.partition("/")
            mot = mot.replace("\x00", "/")
            racines.append(
                Racine(mot, frozenset(decoupe_drapeaux(drapeaux, mode)), tuple(reste.split()))
            )
    return racines


@dataclass(frozen=True)
class Forme:
    """Une forme engendrée, avec la racine qui la porte et ses étiquettes."""

    forme: str
    racine: Racine
    morpho: tuple[str, ...]


def developpe(racine: Racine, aff: Affixes) -> Iterator[Forme]:
    """Toutes les formes d'une racine (préfixes d'élision exclus).

    Une combinaison n'est une forme que si chaque pièce porteuse de NEEDAFFIX
    (la racine ou un affixe) est accompagnée d'au moins un autre affixe.
    """
    besoin = aff.besoin_affixe
    drapeaux = racine.drapeaux
    if aff.interdit is not None and aff.interdit in drapeaux:
        return
    racine_incomplete = besoin in drapeaux if besoin else False
    plein = aff.pleine_coupe

    def suffixees(mot: str, permis: frozenset[str] | set[str], croise_requis: bool):
        """Formes suffixées (un ou deux suffixes) : (forme, morpho, continuation, complete)."""
        for drapeau in permis:
            for s in aff.suffixes.get(drapeau, ()):
                if croise_requis and not s.croise:
                    continue
                f1 = s.applique(mot, plein)
                if f1 is None:
                    continue
                incomplet = besoin in s.continuation if besoin else False
                yield f1, s.morpho, s.continuation, not incomplet
                # Suffixe double : la continuation du premier suffixe en permet un second.
                for drapeau2 in s.continuation:
                    for s2 in aff.suffixes.get(drapeau2, ()):
                        if croise_requis and not s2.croise:
                            continue
                        f2 = s2.applique(f1, plein)
                        if f2 is None:
                            continue
                        incomplet2 = besoin in s2.continuation if besoin else False
                        yield f2, s.morpho + s2.morpho, s.continuation | s2.continuation, not incomplet2

    # Racine seule.
    if not racine_incomplete:
        yield Forme(racine.mot, racine, racine.morpho)

    # Suffixes seuls (sur la racine, donc la racine n'est plus seule).
    permis_sfx = {d for d in drapeaux if d in aff.suffixes}
    formes_suffixees = list(suffixees(racine.mot, permis_sfx, False))
    for forme, morpho, _, complete in formes_suffixees:
        if complete:
            yield Forme(forme, racine, racine.morpho + morpho)

    # Préfixes : ceux de la racine, et ceux qu'autorise la continuation d'un suffixe.
    for drapeau in {d for d in drapeaux if d in aff.prefixes}:
        for p in aff.prefixes[drapeau]:
            if p.elision():
                continue
            p_incomplet = besoin in p.continuation if besoin else False
            seul = p.applique(racine.mot, plein)
            if seul is not None and not p_incomplet:
                yield Forme(seul, racine, racine.morpho + p.morpho)
            if not p.croise:
                continue
            # La continuation du préfixe peut ouvrir des suffixes que la racine n'a pas.
            permis = permis_sfx | {d for d in p.continuation if d in aff.suffixes}
            # Préfixe et suffixe ensemble : chacun complète l'autre s'il réclame un affixe.
            for forme, morpho, _, _ in suffixees(racine.mot, permis, True):
                # hunspell vérifie la condition du préfixe sur le mot déjà suffixé.
                avec = p.applique(forme, plein)
                if avec is not None:
                    yield Forme(avec, racine, racine.morpho + p.morpho + morpho)
    for forme, morpho, continuation, _ in formes_suffixees:
        for drapeau in continuation:
            if drapeau in drapeaux or drapeau not in aff.prefixes:
                continue
            for p in aff.prefixes[drapeau]:
                if p.elision() or not p.croise:
                    continue
                avec = p.applique(forme, plein)
                if avec is not None:
                    yield Forme(avec, racine, racine.morpho + p.morpho + morpho)
