"""Tests du développement hunspell sur un petit dictionnaire écrit à la main.

Les fautes se cachent dans les conditions, les chaînes retirées, les classes
de continuation, NEEDAFFIX et le produit croisé : chaque racine de
donnees/mini.dic en exerce une.
Lancement : python3 -m unittest discover tools/liste/tests
"""

import os
import sys
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(ICI))

import affixes  # noqa: E402
import construit_liste  # noqa: E402

AFF = os.path.join(ICI, "donnees", "mini.aff")
DIC = os.path.join(ICI, "donnees", "mini.dic")


def charge():
    aff = affixes.lit_affixes(AFF)
    racines = {r.mot: r for r in affixes.lit_dictionnaire(DIC, aff.mode)}
    return aff, racines


class Developpement(unittest.TestCase):
    def setUp(self):
        self.aff, self.racines = charge()

    def formes(self, mot):
        return {f.forme for f in affixes.developpe(self.racines[mot], self.aff)}

    def test_formes_de_chaque_racine(self):
        attendu = {
            # Racine NEEDAFFIX : l'infinitif vient d'un suffixe ; le préfixe
            # croisable s'ajoute seul et avec chaque suffixe.
            "aimer": {"aimer", "aimons", "aimâmes", "aimè", "reaimer", "reaimons", "reaimâmes", "reaimè"},
            # La condition [^cg]er écarte « placons » et « placâmes ».
            "placer": {"placer", "plaçons", "placè"},
            "manger": {"manger", "mangeons", "mangè"},
            # FULLSTRIP : « avoir » retiré en entier donne « eu ».
            "avoir": {"eu", "ai"},
            # Retrait « l » sous condition « al » ; élision l' écartée.
            "cheval": {"cheval", "chevaux"},
            # « al » ne convient pas à « travail », « ail » oui.
            "travail": {"travail", "travaux"},
            # Suffixe double : petite, puis petites.
            "petit": {"petit", "petite", "petites"},
            # La continuation du préfixe ouvre S. ; « kilo » seul n'est pas un mot.
            "mètre": {"mètre", "mètres", "kilomètre", "kilomètres"},
            # « fillett » réclame un second suffixe.
            "fill": {"fill", "fillettes"},
            # Préfixe non croisable : « déjour » mais pas « déjours ».
            "jour": {"jour", "jours", "déjour"},
            # Conditions de préfixe ; suffixe non croisable : pas d'« impossiblement ».
            "utile": {"utile", "inutile"},
            "possible": {"possible", "impossible", "possiblement"},
            "interdit": set(),
            "interdi": {"interdi", "interdit"},
            "km": {"km"},
            "a/b": {"a/b"},
        }
        self.assertEqual(set(attendu), set(self.racines))
        for mot, formes in attendu.items():
            with self.subTest(racine=mot):
                self.assertEqual(self.formes(mot), formes)

    def test_etiquettes_de_la_racine_et_des_affixes(self):
        cas = [
            ("aimer", "aimons", {("po:v1", "po:ipre", "po:1pl")}),
            ("aimer", "reaimons", {("po:v1", "is:re", "po:ipre", "po:1pl")}),
            # Deux chemins : le préfixe seul sur la racine, ou avec le suffixe d'infinitif.
            ("aimer", "reaimer", {("po:v1", "is:re"), ("po:v1", "is:re", "po:infi")}),
            ("petit", "petites", {("po:adj", "is:fem", "is:pl")}),
            ("mètre", "kilomètres", {("po:nom", "is:pl")}),
            ("avoir", "eu", {("po:v0", "po:ppas")}),
        ]
        for racine, forme, morphos in cas:
            with self.subTest(forme=forme):
                trouvees = [f for f in affixes.developpe(self.racines[racine], self.aff) if f.forme == forme]
                self.assertEqual({f.morpho for f in trouvees}, morphos)
                self.assertTrue(all(f.racine is self.racines[racine] for f in trouvees))

    def test_un_mot_interdit_l_est_aussi_quand_une_autre_racine_l_engendre(self):
        _, analyses, _, _, _, brutes = construit_liste.developpe_tout(AFF, DIC)
        self.assertIn("interdi", brutes)
        self.assertNotIn("interdit", brutes)
        self.assertNotIn("interdit", analyses)

    def test_sans_fullstrip_la_racine_entiere_ne_se_retire_pas(self):
        self.aff.pleine_coupe = False
        self.assertEqual(self.formes("avoir"), {"ai"})

    def test_drapeaux_et_lecture(self):
        self.assertEqual(self.aff.mode, "long")
        self.assertEqual(self.racines["aimer"].drapeaux, {"a0", "Re", "()"})
        self.assertEqual(self.racines["km"].drapeaux, {"||", "--"})
        self.assertEqual(self.aff.casse_gardee, "||")
        self.assertEqual(self.racines["aimer"].morpho, ("po:v1",))
        cas = [("a0p+()", "long", ["a0", "p+", "()"]), ("AB", "char", ["A", "B"]), ("12,3", "num", ["12", "3"])]
        for texte, mode, attendu in cas:
            with self.subTest(texte=texte, mode=mode):
                self.assertEqual(affixes.decoupe_drapeaux(texte, mode), attendu)

    def test_conditions(self):
        cas = [
            ("[^cg]er", True, "aimer", True),
            ("[^cg]er", True, "placer", False),
            ("[aeoœ]u", True, "bœu", True),
            (".valoir", True, "valoir", False),
            (".valoir", True, "prévaloir", True),
            ("[bmp]", False, "possible", True),
            ("[bmp]", False, "utile", False),
            ("i[le]", False, "il", True),
        ]
        for condition, suffixe, mot, attendu in cas:
            with self.subTest(condition=condition, mot=mot):
                regex = affixes.condition_en_regex(condition, suffixe)
                self.assertEqual(bool(regex.search(mot)), attendu)
        self.assertIsNone(affixes.condition_en_regex(".", True))


class Filtres(unittest.TestCase):
    def setUp(self):
        self.aff, self.racines = charge()

    def test_analyses_de_rebut(self):
        nom = affixes.Racine("madame", frozenset(), ())
        cas = [
            (nom, ("po:nom", "po:titr"), False),  # un titre qui est aussi un nom reste
            (nom, ("po:titr",), True),
            (affixes.Racine("Paris", frozenset(), ()), ("po:nom",), True),
            (self.racines["km"], ("po:nom",), True),
            (nom, ("po:loc.adv",), True),
            (nom, ("po:mg", "po:loc.cj"), False),
            (nom, ("po:nom", "po:err"), True),
            (nom, ("po:v1", "po:ipre", "po:1isg"), True),
            (nom, ("po:v1", "po:ipre", "po:3pl!"), False),
        ]
        for racine, morpho, attendu in cas:
            with self.subTest(racine=racine.mot, morpho=morpho):
                self.assertEqual(construit_liste.analyse_rebut(racine, morpho, self.aff.casse_gardee), attendu)

    def test_repli_et_priorite_verbale(self):
        for forme, attendu in [("aimâmes", "aimames"), ("œuf", "oeuf"), ("Æsir", "AEsir"), ("plaçons", "placons")]:
            with self.subTest(forme=forme):
                self.assertEqual(construit_liste.replie(forme), attendu)
        cas = [
            (("po:v1", "po:ipre", "po:1pl"), 0),
            (("po:v1", "po:ipsi", "po:3sg"), 1),
            (("po:v1", "po:simp", "po:2pl"), 2),
            (("po:v1", "po:ipsi", "po:3pl!"), 1),
        ]
        for morpho, attendu in cas:
            with self.subTest(morpho=morpho):
                self.assertEqual(construit_liste.priorite_verbale(morpho), attendu)


if __name__ == "__main__":
    unittest.main()
