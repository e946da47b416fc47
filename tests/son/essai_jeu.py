#!/usr/bin/python3
"""Le vrai jeu devant un vrai serveur de son, sur un écran virtuel : le titre, deux tours de
lettres joués au clavier (neuf tirages un à un, puis le reste du tirage d'un coup ; un mot,
la réponse), puis un tour de chiffres (plaques, rouleaux de la cible). Chaque bruitage que
le jeu demande (il les note dans son journal des sons) doit s'entendre dans ce que le
serveur joue, à temps.

Usage : essai_jeu.py JEU DONNEES
Code 77 quand le serveur ou l'écran virtuel manquent ici, sauf si QUARNEL_SON_EXIGE=1 :
alors c'est un échec.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sans_serveur  # noqa: E402

RETARD_MAX_MS = 50
# Les rouleaux qui filent demandent leurs clics à quelques millisecondes l'un de l'autre,
# parfois les trois ensemble : un clic que le suivant coupe plus tôt que ça n'a pas un
# début assez long pour être reconnu à coup sûr, et n'est pas exigé. Tout autre bruitage
# l'est.
DEBUT_EXIGE_MS = 60


class Ecran:
    """Un Xvfb de 1024 × 768 à nous."""

    def __init__(self):
        self.processus = None
        self.nom = None

    def __enter__(self):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            raise RuntimeError("Xvfb ou xdotool absents (paquets xvfb, xdotool)")
        for numero in range(150, 250):
            if os.path.exists("/tmp/.X11-unix/X%d" % numero) or \
                    os.path.exists("/tmp/.X%d-lock" % numero):
                continue
            self.nom = ":%d" % numero
            self.processus = subprocess.Popen(
                ["Xvfb", self.nom, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(50):
                if os.path.exists("/tmp/.X11-unix/X%d" % numero):
                    return self
                if self.processus.poll() is not None:
                    break
                time.sleep(0.1)
            self.processus.kill()
            self.processus.wait()
        raise RuntimeError("Xvfb ne démarre pas")

    def __exit__(self, *exc):
        self.processus.terminate()
        self.processus.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    jeu, donnees = sys.argv[1], sys.argv[2]
    try:
        import banc_son as banc
    except ImportError as e:
        return sans_serveur.passe("le jeu", "le banc d'écoute demande numpy et scipy (%s)"
                                  % e)
    bruitages = banc.charge_bruitages(donnees)

    def partie(bilan):
        with banc.Serveur() as serveur, Ecran() as ecran:
            demandes, erreurs = joue_une_partie(jeu, serveur, ecran)
            time.sleep(0.3)
            instances = banc.ecoute(serveur, bruitages, demandes, superposes=False)
        bilan.fautes += juge(instances, erreurs, banc)

    try:
        fautes = sans_serveur.avec_une_reprise(partie)
    except (banc.Indisponible, RuntimeError) as raison:
        return sans_serveur.passe("le jeu", str(raison))
    for faute in fautes:
        print("ÉCHEC : " + faute)
    return 1 if fautes else 0


def propose_un_mot(touches):
    """Les voyelles du tirage, dans l'ordre : un mot, bon ou refusé, et le tour compté."""
    time.sleep(2.0)
    touches("a", "e", "i", "o", "u", pause=0.4)
    touches("Return", pause=10.0)


def joue_une_partie(jeu, serveur, ecran):
    journal = tempfile.NamedTemporaryFile(prefix="quarnel-sons-", suffix=".txt", delete=False)
    journal.close()
    env = dict(serveur.env, DISPLAY=ecran.nom, QUARNEL_JOURNAL_SONS=journal.name)
    env.pop("QT_QPA_PLATFORM", None)
    jeu_p = subprocess.Popen([jeu], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)

    def touches(*noms, pause=0.0):
        for nom in noms:
            subprocess.run(["xdotool", "key", nom], env=env, check=True)
            time.sleep(pause)

    try:
        # Sans gestionnaire de fenêtres, le clavier va à la fenêtre sous la souris.
        time.sleep(1.0)
        subprocess.run(["xdotool", "mousemove", "512", "100"], env=env, check=True)
        time.sleep(9.0)  # le titre entier, ses tuiles et ses murs
        touches("l", pause=5.0)  # un tour de lettres : les murs bougent
        # Neuf tirages un à un, trois voyelles pour que le mot ait de quoi se faire.
        touches("c", "v", "c", "v", "c", "c", "v", "c", "c", pause=0.8)
        propose_un_mot(touches)
        # Un deuxième tour de lettres : celles du premier s'envolent, puis une consonne et
        # le reste du tirage d'un coup.
        touches("l", pause=6.0)
        touches("v", pause=0.8)
        touches("space", pause=6.0)
        propose_un_mot(touches)
        touches("n", pause=14.0)  # un tour de chiffres : murs, plaques, rouleaux
        if jeu_p.poll() is not None:
            raise AssertionError("le jeu s'est arrêté en pleine partie (code %d)"
                                 % jeu_p.returncode)
    finally:
        if jeu_p.poll() is None:
            jeu_p.terminate()
        try:
            _, erreurs = jeu_p.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            jeu_p.kill()
            _, erreurs = jeu_p.communicate()
    with open(journal.name) as f:
        demandes = [(nom, t) for nom, t in
                    ((m[1], float(m[2])) for m in (l.split() for l in f) if len(m) == 3)]
    os.unlink(journal.name)
    return demandes, erreurs


def juge(instances, erreurs, banc):
    fautes = []
    exigees = []
    for k, inst in enumerate(instances):
        suivante = instances[k + 1].t if k + 1 < len(instances) else None
        if inst.nom != "Clic" or suivante is None or suivante - inst.t >= DEBUT_EXIGE_MS:
            exigees.append(inst)
    print("ce que le jeu a demandé : " + ", ".join(
        "%s × %d" % (nom, sum(1 for i in instances if i.nom == nom))
        for nom in banc.BRUITAGES if any(i.nom == nom for i in instances)))
    print("tout ce qui a été demandé : " + banc.resume(instances))
    print("ce qui a le temps d'être reconnu : " + banc.resume(exigees))
    for inst in exigees:
        if inst.retard_ms is None:
            fautes.append("%s demandé à %.0f jamais entendu" % (inst.nom, inst.t))
        elif inst.retard_ms > RETARD_MAX_MS:
            fautes.append("%s parti %.0f ms après sa demande" % (inst.nom, inst.retard_ms))
    compte = {nom: sum(1 for i in exigees if i.nom == nom and i.retard_ms is not None)
              for nom in banc.BRUITAGES}
    # Ce que la partie jouée doit avoir fait entendre, au moins : sans cela, c'est le jeu
    # au clavier qui n'a pas suivi, et l'essai n'a rien prouvé.
    for nom, minimum, quoi in (("Projector", 18, "les tirages des deux tours"),
                               ("Chute", 2, "les murs qui tombent"),
                               ("Clic", 8, "les six plaques et les rouleaux")):
        if compte[nom] < minimum:
            fautes.append("%s : %d %s entendus, %d attendus au moins"
                          % (quoi, compte[nom], nom, minimum))
    bavard = [l for l in erreurs.splitlines() if l.strip()]
    if bavard:
        print("le jeu a écrit sur sa sortie d'erreur :\n  " + "\n  ".join(bavard[:20]))
    if fautes:
        print(banc.detail(instances))
    return fautes


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as e:
        print("ÉCHEC : %s" % e)
        sys.exit(1)
