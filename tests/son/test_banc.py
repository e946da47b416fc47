"""Le banc d'écoute sur des enregistrements fabriqués ici, sans serveur : ce qu'il doit
retrouver, et ce qu'il ne doit pas inventer."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import numpy as np
    import banc_son as banc
except ImportError as absent:  # le Python du système sans numpy ni scipy
    raise unittest.SkipTest("le banc demande numpy et scipy (%s)" % absent)

DONNEES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
T0 = 1000.0  # ms monotones du premier échantillon enregistré
RETARD_MS = 30.0


class Enregistrement:
    """Un faux serveur : un seul segment, où les bruitages joués sont mêlés à la main."""

    def __init__(self, bruitages, joues, duree_ms, coupes=()):
        mono = np.zeros(int(duree_ms * banc.TAUX / 1000))
        for nom, t in joues:
            son = bruitages[nom].son
            fin = len(son)
            for coupe_nom, coupe_t, a_t in coupes:
                if coupe_nom == nom and coupe_t == t:
                    fin = int((a_t - t) * banc.TAUX / 1000)
            i = int((t + RETARD_MS - T0) * banc.TAUX / 1000)
            mono[i:i + fin] += son[:fin]
        self.mono = mono

    def enregistrements(self):
        return [(T0, self.mono)]


class TestBanc(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bruitages = banc.charge_bruitages(DONNEES)

    def ecoute(self, joues, demandes=None, superposes=True, coupes=()):
        fin = max(t for _, t in joues) + 3000
        serveur = Enregistrement(self.bruitages, joues, fin - T0, coupes)
        return banc.ecoute(serveur, self.bruitages, demandes or joues, superposes)

    def verifie_entendues(self, instances):
        for inst in instances:
            self.assertIsNotNone(inst.retard_ms, "%s à %.0f" % (inst.nom, inst.t))
            self.assertAlmostEqual(inst.retard_ms, RETARD_MS, delta=1.0)

    def test_chaque_bruitage_seul_entendu_en_entier(self):
        joues = [(nom, 2000.0 + 3000 * k) for k, nom in enumerate(banc.BRUITAGES)]
        instances = self.ecoute(joues)
        self.verifie_entendues(instances)
        for inst in instances:
            self.assertGreaterEqual(inst.entier, 0.999, inst.nom)

    def test_superposes(self):
        # Le second part pendant que le premier sonne fort : il ne ressemble plus qu'à
        # moitié à son fichier.
        for premier, second, ecart in (("Descend", "Chute", 300), ("Applause2", "Laser", 500),
                                       ("Rire2", "Clic", 200), ("Descend", "Projector", 100)):
            with self.subTest(premier=premier, second=second):
                instances = self.ecoute([(premier, 2000.0), (second, 2000.0 + ecart)])
                self.verifie_entendues(instances)
                for inst in instances:
                    self.assertGreaterEqual(inst.entier, 0.999, inst.nom)

    def test_meme_bruitage_qui_repart(self):
        joues = [("Projector", 2000.0 + 100 * k) for k in range(10)]
        coupes = [("Projector", t, t + 100) for _, t in joues[:-1]]
        self.verifie_entendues(self.ecoute(joues, coupes=coupes))

    def test_rien_d_invente(self):
        # Demandé mais jamais joué : absent, même quand un autre sonne alors.
        joues = [("Descend", 2000.0)]
        demandes = [("Descend", 2000.0), ("Chute", 2300.0), ("Clic", 6000.0)]
        instances = self.ecoute(joues, demandes)
        self.assertIsNotNone(instances[0].retard_ms)
        self.assertIsNone(instances[1].retard_ms)
        self.assertIsNone(instances[2].retard_ms)

    def test_bruitage_coupe_avant_sa_fin_pas_entier(self):
        joues = [("Descend", 2000.0)]
        instances = self.ecoute(joues, coupes=[("Descend", 2000.0, 2400.0)])
        self.verifie_entendues(instances)
        self.assertLess(instances[0].entier, 0.9)


if __name__ == "__main__":
    unittest.main()
