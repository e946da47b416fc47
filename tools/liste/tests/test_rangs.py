"""Tests de l'ordre des fréquences (data/rangs.txt) et de sa fabrication.

L'ordinateur d'un niveau faible ne connaît que les premiers mots de cet ordre : un mot
rare remonté, ou un mot courant relégué derrière les mots d'une autre longueur, change
ce qu'il trouve. Le fichier livré est relu à chaque fois ; sa fabrication est rejouée
sur le petit dictionnaire de donnees/ avec des listes npm écrites ici.
Lancement : python3 -m unittest discover tools/liste/tests
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
DEPOT = os.path.dirname(os.path.dirname(os.path.dirname(ICI)))
OUTIL = os.path.join(os.path.dirname(ICI), "construit_liste.py")

AFF = os.path.join(ICI, "donnees", "mini.aff")
DIC = os.path.join(ICI, "donnees", "mini.dic")
MOTS = os.path.join(DEPOT, "data", "mots.txt")
RANGS = os.path.join(DEPOT, "data", "rangs.txt")

# Rangs dans commonWords-fr : jour 1 ; metres 2 par sa variante accentuée (5 sans
# accent) ; chevaux 4 ; petite 6, qui est aussi 2e dans wikipedia-fr. Dans wikipedia-fr
# seulement : fillettes 1, possible 5, utile 7. « de » et « la » ne sont pas demandés.
NPM = {
    "versions": {"an-array-of-french-words": "0", "@zxcvbn-ts/language-fr": "0", "nlp-js-tools-french": "0"},
    "commonWords-fr": ["jour", "mètres", "de", "chevaux", "metres", "petite"],
    "wikipedia-fr": ["fillettes", "petite", "de", "la", "possible", "jour", "utile"],
    "lexique": [["eu", "avoir", "VER"]],
    "an-array-of-french-words": ["plaçons", "aimâmes"],
}


class Fabrication(unittest.TestCase):
    def construit(self, mots):
        """Lance le constructeur sur le petit dictionnaire ; rend (code, lignes de --rangs)."""
        with tempfile.TemporaryDirectory() as dossier:
            def chemin(nom):
                return os.path.join(dossier, nom)

            with open(chemin("npm.json"), "w", encoding="utf-8") as f:
                json.dump(NPM, f, ensure_ascii=False)
            with open(chemin("mots.txt"), "w", encoding="utf-8") as f:
                f.write("".join(m + "\n" for m in mots))
            for vide in ("allow.txt", "deny.txt"):
                open(chemin(vide), "w").close()
            fin = subprocess.run(
                [sys.executable, OUTIL, "--aff", AFF, "--dic", DIC, "--npm", chemin("npm.json"),
                 "--allow", chemin("allow.txt"), "--deny", chemin("deny.txt"), "--sortie", chemin("liste.txt"),
                 "--mots", chemin("mots.txt"), "--rangs", chemin("rangs.txt")],
                capture_output=True, text=True,
            )
            if not os.path.exists(chemin("rangs.txt")):
                return fin.returncode, None
            with open(chemin("rangs.txt"), "rb") as f:
                return fin.returncode, f.read().decode("ascii").split("\n")

    def test_ordre_des_mots_donnes_toutes_longueurs_melees(self):
        # Donnés dans l'ordre des longueurs : c'est celui qu'il ne faut pas garder.
        code, lignes = self.construit(
            ["eu", "jour", "utile", "metres", "petite", "aimames", "chevaux", "placons", "travaux", "possible",
             "fillettes", "reaimames"]
        )
        self.assertEqual(code, 0)
        self.assertEqual(
            lignes,
            [
                # Les rangés des sous-titres d'abord, par leur meilleur rang, quelle que soit
                # leur longueur ; petite y garde son 6e rang malgré son 2e dans wikipedia-fr.
                "jour", "metres", "chevaux", "petite",
                # Puis ceux que seul wikipedia-fr range, par ce rang : fillettes, 1re, ne
                # passe devant aucun mot des sous-titres.
                "fillettes", "possible", "utile",
                # Puis les autres : attesté par le lexique d'abord, puis par le tableau,
                # et à chacun de ces degrés la forme verbale courante avant le pluriel
                # du passé simple.
                "eu", "placons", "aimames", "travaux", "reaimames",
                "",  # le fichier finit par un saut de ligne
            ],
        )

    def test_un_mot_que_l_ordre_ne_saurait_placer_arrete_tout(self):
        # Un mot perdu ou doublé fausserait la place de tous ceux qui le suivent.
        for mots in (["jour", "eu", "jour"], ["jour", "km"], ["jour", "inconnu"]):
            with self.subTest(mots=mots):
                code, lignes = self.construit(mots)
                self.assertNotEqual(code, 0)
                self.assertIsNone(lignes)


class OrdreLivre(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MOTS, encoding="utf-8") as fichier:
            cls.mots = [l.strip() for l in fichier if l.strip()]
        with open(RANGS, "rb") as fichier:
            cls.octets = fichier.read()
        cls.ordre = cls.octets.decode("ascii").splitlines()

    def test_chaque_mot_de_la_liste_une_fois(self):
        self.assertTrue(self.octets.endswith(b"\n"))
        self.assertNotIn(b"\r", self.octets)
        self.assertEqual(len(self.ordre), len(self.mots))
        self.assertEqual(sorted(self.ordre), sorted(self.mots))

    def test_les_mots_courants_d_abord(self):
        place = {m: i + 1 for i, m in enumerate(self.ordre)}
        # Un fichier écrit par longueur, dans l'ordre alphabétique ou à l'envers échoue ici.
        for mot in ("de", "est", "pour", "faire", "avoir", "maison"):
            with self.subTest(mot=mot):
                self.assertLessEqual(place[mot], 300)
        # Subjonctif imparfait et passé simple au pluriel : hors de portée des niveaux faibles.
        for mot in ("payassiez", "fussiez", "aimames"):
            with self.subTest(mot=mot):
                self.assertGreater(place[mot], 40000)

    def test_les_mots_d_encyclopedie_hors_du_niveau_debutant(self):
        # Bien placés dans wikipedia-fr, absents des sous-titres : l'ordinateur débutant
        # (8 000 premiers mots) qui les jouerait ne ressemblerait à aucun joueur.
        place = {m: i + 1 for i, m in enumerate(self.ordre)}
        for mot in ("voivodie", "diocese", "homonymie", "perihelie"):
            with self.subTest(mot=mot):
                self.assertGreater(place[mot], 8000)


if __name__ == "__main__":
    unittest.main()
