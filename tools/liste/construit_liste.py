"""Construit la liste de mots français du jeu à partir de ses sources publiques.

Étapes : développement de hunspell-fr (fr.dic + fr.aff), filtres dans l'ordre
(forme a-z de 2 à 9 lettres, analyses de rebut, mot sans voyelle, refus puis
ajouts à la main), classement par fréquence et attestations, coupe de chaque
longueur à la taille de sa tranche, puis comparaison avec la liste de référence.

Elle écrit aussi, sur demande, la table forme → lemme des mots d'une liste (--lemmes) :
le Littré n'a d'article que pour les lemmes ; et les mots de la liste livrée dans l'ordre
de leur fréquence, toutes longueurs mêlées (--rangs) : l'ordinateur, à un niveau plus
faible, ne connaît que les premiers.

Usage : python3 construit_liste.py --npm donnees.json [--sortie liste.txt]
        [--reference words.txt] [--details classement.tsv] [--verifie-hunspell]
        [--lemmes lemmes.txt] [--rangs rangs.txt] [--mots mots.txt]
        python3 construit_liste.py --mots mots.txt --lemmes lemmes.txt   (la table seule)
"""

from __future__ import annotations

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import unicodedata
from collections import Counter, defaultdict
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import affixes  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))

# Taille de chaque tranche, de 2 à 9 lettres : le jeu en dépend.
TRANCHES = {2: 72, 3: 519, 4: 1942, 5: 5340, 6: 10696, 7: 16972, 8: 21948, 9: 23472}

# Les listes de rangs de fréquence, la plus proche de la langue parlée d'abord : l'ordre
# des fréquences (--rangs) les consulte dans cet ordre.
LISTES_DE_RANGS = ("commonWords-fr", "wikipedia-fr")

MOT_PROPRE = re.compile(r"[a-z]{2,9}")
VOYELLES = set("aeiouy")

# Étiquettes qui ne désignent qu'un nom propre, un titre ou un élément de mot.
SEULEMENT_PROPRES = {"npr", "prn", "patr", "titr", "pfx"}
# Étiquettes qui condamnent l'analyse à elles seules.
REBUT = {"err", "nbro", "sfx", "sign"}


def replie(forme: str) -> str:
    """Replie les accents et les ligatures : é→e, ç→c, œ→oe, æ→ae (la casse reste)."""
    forme = forme.replace("œ", "oe").replace("æ", "ae").replace("Œ", "OE").replace("Æ", "AE")
    decompose = unicodedata.normalize("NFD", forme)
    return "".join(c for c in decompose if not unicodedata.combining(c))


def parties_du_discours(morpho: tuple[str, ...]) -> list[str]:
    return [m[3:] for m in morpho if m.startswith("po:")]


def analyse_rebut(racine: affixes.Racine, morpho: tuple[str, ...], garde_casse: str | None) -> bool:
    """Vrai si l'analyse ne décrit pas un mot du jeu (nom propre, symbole, sigle, fragment…)."""
    if any(c.isupper() for c in racine.mot):
        return True
    if garde_casse is not None and garde_casse in racine.drapeaux:
        return True
    # « 3pl! » et consorts : le point d'exclamation n'est qu'une marque d'usage.
    po = [p.rstrip("!") for p in parties_du_discours(morpho)]
    if any(p in REBUT for p in po):
        return True
    if po and all(p in SEULEMENT_PROPRES for p in po):
        return True
    if po and all(p.startswith("loc.") for p in po):
        return True
    if "1isg" in po:
        return True
    return False


def priorite_verbale(morpho: tuple[str, ...]) -> int:
    """0 : forme courante ; 1 : passé simple ou subjonctif imparfait ; 2 : leurs 1re et 2e du pluriel."""
    po = {p.rstrip("!") for p in parties_du_discours(morpho)}
    if not po & {"ipsi", "simp"}:
        return 0
    return 2 if po & {"1pl", "2pl"} else 1


def lit_decisions(chemin: str) -> dict[str, str]:
    """Lit allow.txt ou deny.txt : « mot<TAB>raison », commentaires en « # »."""
    decisions = {}
    with open(chemin, encoding="utf-8") as fichier:
        for ligne in fichier:
            ligne = ligne.rstrip("\n")
            if not ligne.strip() or ligne.startswith("#"):
                continue
            mot, _, raison = ligne.partition("\t")
            decisions[mot.strip()] = raison.strip()
    return decisions


@dataclass
class Candidat:
    mot: str
    bonnes: list[tuple[str, tuple[str, ...]]] = field(default_factory=list)  # (lemme, morpho)


def developpe_tout(chemin_aff: str, chemin_dic: str):
    """Développe tout le dictionnaire.

    Rend : les analyses par mot replié a-z de 2 à 9 lettres, les formes repliées
    de chaque lemme, les lemmes de chaque forme repliée, le nombre de formes,
    et l'ensemble des formes brutes (pour la vérification par hunspell).
    """
    aff = affixes.lit_affixes(chemin_aff)
    racines = affixes.lit_dictionnaire(chemin_dic, aff.mode)
    analyses: dict[str, list[tuple[affixes.Racine, tuple[str, ...]]]] = defaultdict(list)
    formes_du_lemme: dict[str, set[str]] = defaultdict(set)
    lemmes_de_forme: dict[str, set[str]] = defaultdict(set)
    brutes: set[str] = set()
    total = 0
    # Un mot marqué FORBIDDENWORD est refusé même si une autre racine l'engendre.
    interdits = {r.mot for r in racines if aff.interdit is not None and aff.interdit in r.drapeaux}
    for racine in racines:
        for f in affixes.developpe(racine, aff):
            if f.forme in interdits:
                continue
            total += 1
            brutes.add(f.forme)
            repliee = replie(f.forme)
            if MOT_PROPRE.fullmatch(repliee):
                analyses[repliee].append((racine, f.morpho))
                # Seules les formes jouables comptent pour la popularité du lemme,
                # repliées comme les mots de la liste. Les lemmes aussi sont repliés
                # pour dire si une forme n'en a qu'un : « verre » appartient à verre
                # et à verré, qui ne font qu'un une fois repliés.
                formes_du_lemme[racine.mot].add(repliee)
                lemmes_de_forme[repliee].add(replie(racine.mot))
    return aff, analyses, formes_du_lemme, lemmes_de_forme, total, brutes


def table_des_lemmes(analyses, garde_casse: str | None, mots) -> dict[str, list[str]]:
    """La table forme → lemmes des mots donnés.

    Pour chaque mot, les lemmes (racines hunspell repliées) de ses bonnes analyses qui
    diffèrent de lui ; le lemme qui porte le plus d'analyses distinctes vient d'abord, à
    égalité l'ordre de fr.dic : « debines » est deux fois une forme de débiner (indicatif
    et subjonctif) avant d'être le pluriel de débine. Un mot qui n'a que lui-même pour
    lemme, ou aucune analyse, n'y est pas ; un lemme qui ne se replie pas en a-z non plus.
    """
    table = {}
    for mot in mots:
        analyses_du_lemme: dict[str, set[tuple[str, ...]]] = {}
        for racine, morpho in analyses.get(mot, ()):
            if analyse_rebut(racine, morpho, garde_casse):
                continue
            lemme = replie(racine.mot)
            if lemme != mot and re.fullmatch("[a-z]+", lemme):
                analyses_du_lemme.setdefault(lemme, set()).add(morpho)
        if analyses_du_lemme:
            ordre = list(analyses_du_lemme)
            table[mot] = sorted(ordre, key=lambda l: (-len(analyses_du_lemme[l]), ordre.index(l)))
    return table


def ecris_lemmes(chemin: str, table: dict[str, list[str]]) -> None:
    """Une ligne par forme, dans l'ordre des octets : « forme lemme [lemme…] »."""
    with open(chemin, "w", encoding="ascii", newline="\n") as sortie:
        for mot in sorted(table):
            sortie.write(mot + " " + " ".join(table[mot]) + "\n")


def verifie_hunspell(formes: set[str], caracteres_de_mot: str, dictionnaire: str = "fr"):
    """Fait juger toutes les formes par `hunspell -d fr -l` (qui rend les mots refusés).

    hunspell découpe chaque ligne en mots : une forme qui porte un caractère
    hors des lettres et de WORDCHARS (indices des formules chimiques…)
    lui arrive en morceaux, qu'il juge séparément. On rend donc les formes
    refusées d'un bloc et le nombre de formes qu'il n'a pu voir qu'en morceaux.
    """
    toutes = sorted(formes)
    sortie = subprocess.run(
        ["hunspell", "-d", dictionnaire, "-l"],
        input="\n".join(toutes) + "\n",
        capture_output=True,
        text=True,
        check=True,
    ).stdout
    refusees = sorted(set(sortie.split("\n")) & formes)
    en_morceaux = sum(1 for f in toutes if any(not c.isalpha() and c not in caracteres_de_mot for c in f))
    return refusees, en_morceaux


def charge_npm(chemin: str):
    with open(chemin, encoding="utf-8") as fichier:
        donnees = json.load(fichier)
    rang_par_liste: dict[str, dict[str, int]] = {}
    for cle in LISTES_DE_RANGS:
        rangs_de_la_liste: dict[str, int] = {}
        for i, mot in enumerate(donnees[cle], start=1):
            r = replie(mot)
            # Les variantes accentuées se replient ensemble et gardent le meilleur rang.
            if r not in rangs_de_la_liste or i < rangs_de_la_liste[r]:
                rangs_de_la_liste[r] = i
        rang_par_liste[cle] = rangs_de_la_liste
    # Le classement de la liste met les deux listes sur une seule échelle : le meilleur
    # rang de l'une ou de l'autre.
    rang: dict[str, int] = {}
    for rangs_de_la_liste in rang_par_liste.values():
        for r, i in rangs_de_la_liste.items():
            if r not in rang or i < rang[r]:
                rang[r] = i
    lexique = {replie(e[0]) for e in donnees["lexique"]}
    tableau = {replie(m) for m in donnees["an-array-of-french-words"]}
    return donnees["versions"], rang, lexique, tableau, rang_par_liste


def popularite_des_lemmes(formes_du_lemme, lemmes_de_forme, lexique, rang):
    """Par lemme : (formes attestées par le lexique, somme des 1/rang).

    Une forme partagée par plusieurs lemmes ne compte pour aucun.
    """
    popularite = {}
    for lemme, formes in formes_du_lemme.items():
        attestees = 0
        somme = 0.0
        for f in formes:
            if f in lexique:
                attestees += 1
            if f in rang and len(lemmes_de_forme[f]) == 1:
                somme += 1.0 / rang[f]
        popularite[lemme] = (attestees, somme)
    return popularite


def cle_de_classement(mot, candidat, rang, lexique, tableau, popularite):
    r = rang.get(mot)
    if candidat.bonnes:
        prior = min(priorite_verbale(m) for _, m in candidat.bonnes)
        pop = max(popularite.get(lemme, (0, 0.0)) for lemme, _ in candidat.bonnes)
    else:
        prior, pop = 0, (0, 0.0)
    return (
        0 if r is not None else 1,
        r if r is not None else 0,
        0 if mot in lexique else 1,
        0 if mot in tableau else 1,
        prior,
        -pop[0],
        -pop[1],
        hashlib.md5(mot.encode("ascii")).hexdigest(),
    )


def cle_des_rangs(mot, cle, rang_par_liste):
    """Clé de l'ordre des fréquences d'un mot, bâtie sur sa clé de classement `cle`.

    wikipedia-fr compte les mots des articles, pas ceux de la langue de tous les jours :
    « de » et « maison » n'y sont pas, « doc » y est 9e, et « voivodie » ou « homonymie »
    y sont bien placés. Sur l'échelle commune de la coupe, ces mots passeraient devant
    des mots courants et l'ordinateur d'un niveau faible les jouerait. Les rangs des
    sous-titres (commonWords-fr) passent donc d'abord, ceux de wikipedia-fr ensuite,
    pour les seuls mots que les sous-titres ignorent ; les autres gardent la suite de
    la clé de classement (lexique, tableau, priorité verbale, popularité, md5).
    """
    for degre, liste in enumerate(LISTES_DE_RANGS):
        r = rang_par_liste[liste].get(mot)
        if r is not None:
            return (degre, r) + cle[2:]
    return (len(LISTES_DE_RANGS), 0) + cle[2:]


def ordre_des_frequences(mots, cles) -> list[str]:
    """Les mots du plus fréquent au moins fréquent, toutes longueurs mêlées.

    Un mot rangé passe avant tout mot non rangé, quelle que soit sa longueur. La clé
    finit par le md5 du mot : deux mots ne sont jamais à égalité, l'ordre ne dépend pas
    de celui de la liste reçue.
    """
    compte = Counter(mots)
    doubles = sorted(m for m, n in compte.items() if n > 1)
    if doubles:
        raise ValueError("mots en double : " + " ".join(doubles[:20]))
    # Un mot sans clé n'est pas un candidat du constructeur : la liste reçue n'est pas
    # celle qu'il bâtit, et le ranger n'importe où mentirait au jeu.
    sans_cle = sorted(m for m in compte if m not in cles)
    if sans_cle:
        raise ValueError(f"{len(sans_cle)} mot(s) hors des candidats : " + " ".join(sans_cle[:20]))
    return sorted(compte, key=cles.__getitem__)


def ecris_rangs(chemin: str, ordre: list[str]) -> None:
    """Un mot par ligne, le plus fréquent d'abord, sans en-tête : la place est le rang."""
    with open(chemin, "w", encoding="ascii", newline="\n") as sortie:
        for mot in ordre:
            sortie.write(mot + "\n")


def compare(liste: dict[int, list[str]], chemin_reference: str) -> str:
    with open(chemin_reference, encoding="utf-8") as fichier:
        reference = {l.strip() for l in fichier if l.strip()}
    lignes = ["longueur  référence  construits  communs  manquants  en trop"]
    tot = [0, 0, 0, 0, 0]
    for n in sorted(TRANCHES):
        ref = {m for m in reference if len(m) == n}
        nous = set(liste.get(n, []))
        valeurs = [len(ref), len(nous), len(ref & nous), len(ref - nous), len(nous - ref)]
        tot = [a + b for a, b in zip(tot, valeurs)]
        lignes.append("{:>8}  {:>10}  {:>10}  {:>7}  {:>9}  {:>7}".format(n, *valeurs))
    lignes.append("{:>8}  {:>10}  {:>10}  {:>7}  {:>9}  {:>7}".format("total", *tot))
    if tot[0]:
        lignes.append(f"accord : {100.0 * tot[2] / tot[0]:.2f} % des mots de la référence")
    # Quand il reste peu d'écarts, on les nomme : c'est ce qu'on relit.
    for n in sorted(TRANCHES):
        ref = {m for m in reference if len(m) == n}
        nous = set(liste.get(n, []))
        if 0 < len(ref ^ nous) <= 40:
            lignes.append(f"{n} lettres, manquants : {' '.join(sorted(ref - nous))}")
            lignes.append(f"{n} lettres, en trop : {' '.join(sorted(nous - ref))}")
    return "\n".join(lignes)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--aff", default="/usr/share/hunspell/fr.aff")
    parser.add_argument("--dic", default="/usr/share/hunspell/fr.dic")
    parser.add_argument("--npm", help="JSON écrit par exporte_npm.js (sans lui, seulement --lemmes)")
    parser.add_argument("--allow", default=os.path.join(ICI, "allow.txt"))
    parser.add_argument("--deny", default=os.path.join(ICI, "deny.txt"))
    parser.add_argument("--sortie", default="liste.txt")
    parser.add_argument("--reference", help="liste à laquelle comparer le résultat")
    parser.add_argument("--details", help="écrit le classement complet (TSV) pour la relecture")
    parser.add_argument("--verifie-hunspell", action="store_true", help="fait juger chaque forme par hunspell")
    parser.add_argument("--lemmes", help="écrit la table forme → lemme des mots de --mots (ou de la liste construite)")
    parser.add_argument(
        "--rangs", help="écrit les mots de --mots (ou de la liste construite), du plus fréquent au moins fréquent"
    )
    parser.add_argument("--mots", help="la liste que --lemmes et --rangs traitent (défaut : la liste construite)")
    args = parser.parse_args()
    if not args.npm and (args.rangs or not (args.lemmes and args.mots)):
        parser.error("--npm est nécessaire pour construire la liste et pour --rangs (sans lui : --mots et --lemmes)")
    mots_donnes = None
    if args.mots:
        with open(args.mots, encoding="utf-8") as fichier:
            mots_donnes = [l.strip() for l in fichier if l.strip()]

    aff, analyses, formes_du_lemme, lemmes_de_forme, total, brutes = developpe_tout(args.aff, args.dic)
    print(f"développement : {total} formes, {len(brutes)} distinctes, {len(analyses)} mots a-z de 2 à 9 lettres")
    if args.verifie_hunspell:
        refus, en_morceaux = verifie_hunspell(brutes, aff.caracteres_de_mot)
        print(
            f"hunspell : {len(brutes)} formes soumises, {len(refus)} refusée(s), "
            f"{en_morceaux} jugée(s) seulement en morceaux" + (" ; refus : " + " ".join(refus[:20]) if refus else "")
        )
        if refus:
            return 1

    def ecris_table(mots) -> None:
        table = table_des_lemmes(analyses, aff.casse_gardee, mots)
        ecris_lemmes(args.lemmes, table)
        print(f"lemmes : {len(table)} formes sur {len(mots)} mots ont un autre lemme ; table écrite dans {args.lemmes}")

    if args.lemmes and mots_donnes is not None:
        ecris_table(mots_donnes)
        if not args.npm:
            return 0

    # Filtres, dans l'ordre.
    candidats: dict[str, Candidat] = {}
    rebut = sans_voyelle = 0
    for mot, liste in analyses.items():
        bonnes = [(r.mot, m) for r, m in liste if not analyse_rebut(r, m, aff.casse_gardee)]
        if not bonnes:
            rebut += 1
            continue
        if not VOYELLES & set(mot):
            sans_voyelle += 1
            continue
        candidats[mot] = Candidat(mot, bonnes)
    refuses = lit_decisions(args.deny)
    admis = lit_decisions(args.allow)
    retires = [m for m in refuses if m in candidats]
    for m in retires:
        del candidats[m]
    ajoutes = []
    for m in admis:
        if m in refuses:
            raise SystemExit(f"{m} est à la fois refusé et admis")
        if m not in candidats:
            candidats[m] = Candidat(m)
            ajoutes.append(m)
    print(
        f"filtres : {rebut} mots aux analyses toutes de rebut, {sans_voyelle} sans voyelle, "
        f"{len(retires)} refusés à la main, {len(ajoutes)} admis à la main ; {len(candidats)} candidats"
    )

    versions, rang, lexique, tableau, rang_par_liste = charge_npm(args.npm)
    print("paquets npm : " + ", ".join(f"{k}@{v}" for k, v in versions.items()))
    popularite = popularite_des_lemmes(formes_du_lemme, lemmes_de_forme, lexique, rang)

    par_longueur: dict[int, list[str]] = defaultdict(list)
    for mot in candidats:
        par_longueur[len(mot)].append(mot)
    cles = {m: cle_de_classement(m, c, rang, lexique, tableau, popularite) for m, c in candidats.items()}
    liste: dict[int, list[str]] = {}
    details = []
    for n, taille in sorted(TRANCHES.items()):
        classes = sorted(par_longueur[n], key=cles.__getitem__)
        if len(classes) < taille:
            print(f"attention : {len(classes)} candidats de {n} lettres pour une tranche de {taille}")
        liste[n] = sorted(classes[:taille])
        print(f"{n} lettres : {len(classes)} candidats, {min(taille, len(classes))} gardés")
        for i, m in enumerate(classes):
            details.append((n, i + 1, m, i < taille, cles[m]))

    with open(args.sortie, "w", encoding="utf-8") as sortie:
        for n in sorted(liste):
            for m in liste[n]:
                sortie.write(m + "\n")
    print(f"liste écrite dans {args.sortie} ({sum(len(v) for v in liste.values())} mots)")
    if args.lemmes and mots_donnes is None:
        ecris_table([m for n in sorted(liste) for m in liste[n]])
    if args.rangs:
        cles_des_rangs = {m: cle_des_rangs(m, cle, rang_par_liste) for m, cle in cles.items()}
        try:
            ordre = ordre_des_frequences(
                mots_donnes if mots_donnes is not None else [m for n in sorted(liste) for m in liste[n]],
                cles_des_rangs,
            )
        except ValueError as erreur:
            raise SystemExit(f"rangs : {erreur}")
        ecris_rangs(args.rangs, ordre)
        par_degre = Counter(cles_des_rangs[m][0] for m in ordre)
        print(
            f"rangs : {len(ordre)} mots, dont {par_degre[0]} rangés par {LISTES_DE_RANGS[0]} et "
            f"{par_degre[1]} par {LISTES_DE_RANGS[1]} seule ; écrits dans {args.rangs}"
        )

    reference = set()
    if args.reference:
        print(compare(liste, args.reference))
        with open(args.reference, encoding="utf-8") as fichier:
            reference = {l.strip() for l in fichier}
    if args.details:
        with open(args.details, "w", encoding="utf-8") as fichier:
            fichier.write("longueur\tplace\tmot\tgardé\tréférence\trang\tlexique\ttableau\tverbe\tattestées\tsomme\tmd5\n")
            for n, place, m, garde, cle in details:
                rg = str(cle[1]) if cle[0] == 0 else ""
                fichier.write(
                    f"{n}\t{place}\t{m}\t{int(garde)}\t{int(m in reference) if reference else ''}\t{rg}\t"
                    f"{1 - cle[2]}\t{1 - cle[3]}\t{cle[4]}\t{-cle[5]}\t{-cle[6]:.6f}\t{cle[7]}\n"
                )
    return 0


if __name__ == "__main__":
    sys.exit(main())
