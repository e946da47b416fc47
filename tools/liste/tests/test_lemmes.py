"""Tests de la table forme → lemme (data/lemmes.txt) et de sa fabrication.

La table livrée est relue à chaque fois ; quand hunspell-fr 7.0 est installé, elle est
refaite depuis ses sources et doit sortir identique : chaque mot de la liste dont un lemme
diffère y est, et rien d'autre.
Lancement : python3 -m unittest discover tools/liste/tests
"""

import os
import re
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
DEPOT = os.path.dirname(os.path.dirname(os.path.dirname(ICI)))
sys.path.insert(0, os.path.dirname(ICI))

import affixes  # noqa: E402
import construit_liste  # noqa: E402

AFF = os.path.join(ICI, "donnees", "mini.aff")
DIC = os.path.join(ICI, "donnees", "mini.dic")
MOTS = os.path.join(DEPOT, "data", "mots.txt")
LEMMES = os.path.join(DEPOT, "data", "lemmes.txt")
HUNSPELL_AFF = "/usr/share/hunspell/fr.aff"
HUNSPELL_DIC = "/usr/share/hunspell/fr.dic"


def hunspell_fr_7():
    """Vrai si le hunspell-fr installé est celui dont la liste dérive (v7.0)."""
    try:
        with open(HUNSPELL_AFF, encoding="utf-8") as fichier:
            tete = fichier.read(2000)
    except OSError:
        return False
    return os.path.exists(HUNSPELL_DIC) and "TOUTES VARIANTES” v7.0" in tete


class Fabrication(unittest.TestCase):
    def test_lemmes_du_petit_dictionnaire(self):
        aff, analyses, *_ = construit_liste.developpe_tout(AFF, DIC)
        mots = ["aimons", "aime", "chevaux", "cheval", "metres", "metre", "petites", "eu", "km", "inconnu"]
        table = construit_liste.table_des_lemmes(analyses, aff.casse_gardee, mots)
        # « cheval » et « metre » (mètre replié) sont leur propre lemme ; « aime » n'a
        # qu'une analyse de rebut (1isg), « km » une racine KEEPCASE ; « inconnu » rien.
        self.assertEqual(
            table,
            {"aimons": ["aimer"], "chevaux": ["cheval"], "metres": ["metre"], "petites": ["petit"], "eu": ["avoir"]},
        )

    def test_le_lemme_le_plus_analyse_vient_d_abord(self):
        def racine(mot):
            return affixes.Racine(mot, frozenset(), ())

        debine, debiner, lance, lancer = racine("débine"), racine("débiner"), racine("lance"), racine("lancer")
        analyses = {
            "debines": [
                (debine, ("po:nom", "is:fem", "is:pl")),
                (debiner, ("po:v1", "po:ipre", "po:2sg")),
                (debiner, ("po:v1", "po:spre", "po:2sg")),
                # La même analyse venue par deux chemins ne compte qu'une fois.
                (debiner, ("po:v1", "po:spre", "po:2sg")),
            ],
            # À égalité, l'ordre du dictionnaire.
            "lances": [(lance, ("po:nom", "is:pl")), (lancer, ("po:v1", "po:ipre", "po:2sg"))],
            # Une forme dont un lemme est elle-même garde les autres.
            "lance": [(lance, ("po:nom",)), (lancer, ("po:v1", "po:ipre", "po:3sg"))],
        }
        table = construit_liste.table_des_lemmes(analyses, None, ["debines", "lances", "lance"])
        self.assertEqual(table, {"debines": ["debiner", "debine"], "lances": ["lance", "lancer"], "lance": ["lancer"]})

    def test_ecriture_dans_l_ordre_des_octets(self):
        with tempfile.TemporaryDirectory() as dossier:
            chemin = os.path.join(dossier, "lemmes.txt")
            construit_liste.ecris_lemmes(chemin, {"suis": ["suivre", "etre"], "chevaux": ["cheval"]})
            with open(chemin, "rb") as fichier:
                self.assertEqual(fichier.read(), b"chevaux cheval\nsuis suivre etre\n")


class TableLivree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MOTS, encoding="utf-8") as fichier:
            cls.mots = [l.strip() for l in fichier if l.strip()]
        with open(LEMMES, "rb") as fichier:
            cls.octets = fichier.read()

    def test_forme_de_chaque_ligne(self):
        self.assertTrue(self.octets.endswith(b"\n"))
        lignes = self.octets.decode("ascii").splitlines()
        mots = set(self.mots)
        formes = []
        for ligne in lignes:
            with self.subTest(ligne=ligne):
                self.assertRegex(ligne, r"\A[a-z]+( [a-z]+)+\Z")
                forme, *lemmes = ligne.split(" ")
                self.assertIn(forme, mots)
                self.assertNotIn(forme, lemmes)
                self.assertEqual(len(set(lemmes)), len(lemmes))
                formes.append(forme)
        # Strictement dans l'ordre des octets : le jeu y cherche par dichotomie.
        self.assertTrue(all(a < b for a, b in zip(formes, formes[1:])))

    @unittest.skipUnless(hunspell_fr_7(), "hunspell-fr 7.0 absent (paquet hunspell-fr-comprehensive)")
    def test_refaite_depuis_hunspell_elle_sort_identique(self):
        aff, analyses, *_ = construit_liste.developpe_tout(HUNSPELL_AFF, HUNSPELL_DIC)
        table = construit_liste.table_des_lemmes(analyses, aff.casse_gardee, self.mots)
        attendu = "".join(f"{m} {' '.join(table[m])}\n" for m in sorted(table))
        self.assertEqual(self.octets.decode("ascii"), attendu)
        # Quelques formes que le jeu trouve et que le Littré ne connaît que par leur lemme.
        for forme, lemme in [("debines", "debiner"), ("chevaux", "cheval"), ("belles", "beau"), ("fumige", "fumiger")]:
            with self.subTest(forme=forme):
                self.assertEqual(table[forme][0], lemme)

if __name__ == "__main__":
    unittest.main()
