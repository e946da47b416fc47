#!/usr/bin/python3
"""Le moteur des bruitages devant un vrai serveur de son : le temps de chaque bruitage, de
sa demande à son premier échantillon joué (médiane, 99e centile, pire), puis le temps de
calcul du moteur au repos, sortie ouverte et rien à jouer.

Usage : latence_son.py JOUEUR DONNEES [--fois N] [--repos S]
JOUEUR : joue_bruitages (tests/son). Les huit bruitages tour à tour, un toutes les 300 ms,
chacun coupant le précédent comme dans le jeu.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "son"))
import banc_son as banc  # noqa: E402

ECART_MS = 300


def centile(valeurs, p):
    return valeurs[max(0, math.ceil(p * len(valeurs)) - 1)]


def main():
    parseur = argparse.ArgumentParser()
    parseur.add_argument("joueur")
    parseur.add_argument("donnees")
    parseur.add_argument("--fois", type=int, default=200)
    parseur.add_argument("--repos", type=float, default=10.0)
    args = parseur.parse_args()
    bruitages = banc.charge_bruitages(args.donnees)
    evenements = ["%d:%s" % (i * ECART_MS, banc.BRUITAGES[i % len(banc.BRUITAGES)])
                  for i in range(args.fois)]
    with banc.Serveur() as serveur:
        code, sortie, erreurs = banc.lance(
            [args.joueur, args.donnees, "--seul", "--inactif", str(args.repos)] + evenements,
            serveur, attente=args.fois * ECART_MS / 1000 + args.repos + 60)
        if code != 0:
            print("le joueur a échoué (%d) : %s" % (code, erreurs.strip()))
            return 1
        instances = banc.ecoute(serveur, bruitages, banc.lit_demandes(sortie),
                                superposes=False)
    retards = sorted(i.retard_ms for i in instances if i.retard_ms is not None)
    print("%d/%d bruitages entendus" % (len(retards), len(instances)))
    absents = [i for i in instances if i.retard_ms is None]
    if absents:
        print(banc.detail(absents))
    if retards:
        print("demande → premier échantillon : médiane %.1f ms, 99e centile %.1f ms, "
              "pire %.1f ms" % (centile(retards, 0.5), centile(retards, 0.99), retards[-1]))
    for ligne in sortie.splitlines():
        if ligne.startswith("INACTIF "):
            calcul_ms = float(ligne.split()[1])
            print("au repos : %.1f ms de calcul en %.0f s (%.2f %% d'un cœur)"
                  % (calcul_ms, args.repos, 100 * calcul_ms / (args.repos * 1000)))
    return 0 if len(retards) == len(instances) else 1


if __name__ == "__main__":
    sys.exit(main())
