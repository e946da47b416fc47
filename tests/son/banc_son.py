"""Le banc d'écoute : un vrai serveur de son à nous, ce qu'il joue enregistré, et chaque
bruitage retrouvé dans l'enregistrement.

Le serveur est un PulseAudio lancé dans un dossier privé, avec pour seule sortie un
« tuyau » (module-pipe-sink) que ce module lit sans arrêt : le serveur le remplit à
l'heure de l'horloge du système, en blocs de 23,2 ms, et chaque bloc arrive ici à l'heure
où son premier échantillon est joué. Un échantillon se date donc sur l'horloge monotone,
la même que celle des programmes qui demandent les bruitages.

Un bruitage est retrouvé par corrélation croisée normalisée de son début (120 ms au plus
de son, sans le silence final) avec l'enregistrement ; il est entendu « en entier » quand
chaque tranche de 50 ms où il sonne se retrouve à sa place.
"""

import math
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import wave

import numpy as np
from scipy import signal as sig

TAUX = 44100
DEBUT_MS = 120
TRANCHE_MS = 50
SEUIL_DETECTION = 0.7
SEUIL_TRANCHE = 0.8
# Les rééchantillonneurs (celui du lecteur, celui du serveur, celui d'ici) ne diffèrent
# qu'au-dessus de 10 kHz ; la comparaison se fait en dessous.
COUPURE_HZ = 9000
_PASSE_BAS = sig.butter(8, COUPURE_HZ, fs=TAUX, output="sos")


def passe_bas(x):
    return sig.sosfiltfilt(_PASSE_BAS, x) if len(x) > 60 else x
BRUITAGES = ("Projector", "Descend", "Chute", "Bonus", "Laser", "Applause2", "Rire2", "Clic")


class Indisponible(Exception):
    """Le serveur ne peut pas démarrer ici ; le message dit pourquoi."""


# --- Le serveur et l'enregistreur -------------------------------------------------------

class Serveur:
    """Un PulseAudio privé dont la seule sortie est enregistrée. S'utilise avec « with »."""

    def __init__(self):
        self.dossier = tempfile.mkdtemp(prefix="quarnel-son-")
        os.chmod(self.dossier, 0o700)
        self.env = dict(os.environ)
        # Le serveur et ses clients ne voient que ce dossier : ni la session du
        # développeur, ni un autre banc lancé en même temps.
        self.env.update(XDG_RUNTIME_DIR=self.dossier, HOME=self.dossier,
                        PULSE_RUNTIME_PATH=os.path.join(self.dossier, "pulse"),
                        PULSE_SERVER="unix:" + os.path.join(self.dossier, "pulse", "native"))
        self.env.pop("PULSE_SINK", None)
        self.tuyau = os.path.join(self.dossier, "tuyau")
        os.mkfifo(self.tuyau)
        self.segments = []  # un par vie du serveur : [t0, liste de blocs]
        self._verrou = threading.Lock()
        self._lecteur = None
        self.en_marche = False

    def __enter__(self):
        self.demarre()
        return self

    def __exit__(self, *exc):
        self.ferme()

    def ferme(self):
        """Arrête le serveur et efface son dossier."""
        self.arrete()
        shutil.rmtree(self.dossier, ignore_errors=True)

    def _commande(self, *args, attente=10):
        return subprocess.run(args, env=self.env, capture_output=True, text=True,
                              timeout=attente)

    def demarre(self):
        if not shutil.which("pulseaudio") or not shutil.which("pactl"):
            raise Indisponible("pulseaudio et pactl absents (paquets pulseaudio, "
                               "pulseaudio-utils)")
        r = self._commande("pulseaudio", "-D", "--exit-idle-time=-1", "--system=false",
                           "--disallow-exit", "-n", "--log-target=stderr",
                           "--load=module-native-protocol-unix")
        if r.returncode != 0:
            raise Indisponible("pulseaudio ne démarre pas : " + r.stderr.strip()[-300:])
        for _ in range(100):
            if self._commande("pactl", "info").returncode == 0:
                break
            time.sleep(0.05)
        else:
            raise Indisponible("pulseaudio ne répond pas")
        segment = [None, []]
        self.segments.append(segment)
        self._lecteur = threading.Thread(target=self._lit, args=(segment,), daemon=True)
        self._lecteur.start()
        r = self._commande("pactl", "load-module", "module-pipe-sink", "sink_name=tuyau",
                           "file=" + self.tuyau, "format=s16le", "rate=%d" % TAUX,
                           "channels=2", "use_system_clock_for_timing=yes")
        if r.returncode != 0:
            raise Indisponible("module-pipe-sink refusé : " + r.stderr.strip())
        self._commande("pactl", "set-default-sink", "tuyau")
        self.en_marche = True
        # Laisse le tuyau se remplir un peu : la datation en a besoin.
        time.sleep(0.3)

    def _lit(self, segment):
        # Ouvrir une FIFO en lecture attend son écrivain : le serveur, au chargement du
        # module. Le serveur s'arrête quand personne ne lit : on lit sans relâche.
        fd = os.open(self.tuyau, os.O_RDONLY)
        total = 0
        try:
            while True:
                bloc = os.read(fd, 65536)
                if not bloc:
                    return
                t = time.monotonic() * 1000.0
                with self._verrou:
                    segment[1].append((t, total, bloc))
                total += len(bloc)
        finally:
            os.close(fd)

    def arrete(self):
        if self.en_marche:
            self._commande("pulseaudio", "--kill")
            self.en_marche = False
            for _ in range(100):
                if self._commande("pactl", "info", attente=2).returncode != 0:
                    break
                time.sleep(0.05)
        if self._lecteur:
            self._lecteur.join(timeout=5)
            self._lecteur = None

    def enregistrements(self):
        """Chaque vie du serveur : (t0 en ms monotones du premier échantillon, signal mono
        en flottants de -1 à 1)."""
        resultat = []
        with self._verrou:
            copies = [list(s[1]) for s in self.segments]
        for blocs in copies:
            if not blocs:
                continue
            octets = b"".join(b for _, _, b in blocs)
            octets = octets[:len(octets) // 4 * 4]
            stereo = np.frombuffer(octets, dtype="<i2").reshape(-1, 2).astype(np.float64)
            mono = passe_bas(stereo.mean(axis=1) / 32768.0)
            # Un bloc arrive au plus tôt à l'heure de son premier échantillon ; les retards
            # de ce fil ne font que l'éloigner : la plus petite avance date tout le segment.
            t0 = min(t - (debut / 4) * 1000.0 / TAUX for t, debut, _ in blocs)
            resultat.append((t0, mono))
        return resultat


# --- Les bruitages et leur recherche ----------------------------------------------------

class Bruitage:
    def __init__(self, nom, chemin):
        self.nom = nom
        with wave.open(chemin) as w:
            canaux, largeur, taux = w.getnchannels(), w.getsampwidth(), w.getframerate()
            brut = w.readframes(w.getnframes())
        if largeur != 2:
            raise ValueError("%s : seul le PCM 16 bits est lu ici" % chemin)
        x = np.frombuffer(brut, dtype="<i2").astype(np.float64) / 32768.0
        x = x.reshape(-1, canaux).mean(axis=1)
        if taux != TAUX:
            g = math.gcd(taux, TAUX)
            x = sig.resample_poly(x, TAUX // g, taux // g)
        x = passe_bas(x)
        self.duree_fichier_ms = len(x) * 1000.0 / TAUX
        # Le silence final ne se retrouve pas : on ne cherche que ce qui sonne.
        seuil = 1e-3 * np.max(np.abs(x))
        fin = int(np.nonzero(np.abs(x) > seuil)[0][-1]) + 1
        self.son = x[:fin]
        self.duree_ms = fin * 1000.0 / TAUX


def charge_bruitages(dossier):
    return {n: Bruitage(n, os.path.join(dossier, n + ".wav")) for n in BRUITAGES}


def _energie_glissante(x, n):
    c = np.concatenate(([0.0], np.cumsum(x * x)))
    return c[n:] - c[:-n]


def correlation(signal_, gabarit):
    """Corrélation normalisée de gabarit à chaque position de signal_ (0 dans le silence)."""
    n = len(gabarit)
    if len(signal_) < n:
        return np.zeros(0)
    brute = sig.correlate(signal_, gabarit, mode="valid", method="fft")
    energie = _energie_glissante(signal_, n)
    norme = np.sqrt(np.maximum(energie, 0.0)) * np.linalg.norm(gabarit)
    silence = energie < 1e-9 * n
    c = np.where(silence, 0.0, brute / np.where(norme > 0, norme, 1.0))
    return c


def detections(signal_, bruitage, seuil=SEUIL_DETECTION, ecart_ms=15, debut_ms=DEBUT_MS):
    """Les débuts du bruitage dans le signal : (indice, score), pics au-dessus du seuil.
    debut_ms : la longueur du début cherché, plus courte quand le bruitage repart vite."""
    c = correlation(signal_, bruitage.son[:int(TAUX * debut_ms / 1000)])
    if len(c) == 0:
        return []
    ecart = max(1, int(TAUX * ecart_ms / 1000))
    pics, _ = sig.find_peaks(c, height=seuil, distance=ecart)
    return [(int(i), float(c[i])) for i in pics]


def tranches_entendues(signal_, instances, cible):
    """Pour l'instance cible (indice dans instances), la part de ses tranches de 50 ms qui
    sonnent (plus de -40 dB sous sa crête) et se retrouvent à leur place. instances :
    [(bruitage, indice de début)] de tout ce qui sonne en même temps ; chaque tranche est
    ajustée sur leur somme, par moindres carrés, et doit garder le gain de la cible."""
    bruitage, debut = instances[cible]
    n = min(int(TAUX * TRANCHE_MS / 1000), len(bruitage.son))
    crete = np.max(np.abs(bruitage.son))
    total = entendues = 0
    for a in range(0, len(bruitage.son) - n // 2, n):
        morceau = bruitage.son[a:a + n]
        if np.max(np.abs(morceau)) < 0.01 * crete:
            continue
        total += 1
        i0 = debut + a
        i1 = i0 + len(morceau)
        if i1 > len(signal_):
            continue
        y = signal_[i0:i1]
        colonnes = []
        for autre, d in instances:
            k0 = i0 - d
            col = np.zeros(len(y))
            lo, hi = max(0, k0), min(len(autre.son), k0 + len(y))
            if hi > lo:
                col[lo - k0:hi - k0] = autre.son[lo:hi]
            colonnes.append(col)
        m = np.stack(colonnes, axis=1)
        gains, *_ = np.linalg.lstsq(m, y, rcond=None)
        modele = m @ gains
        reste = y - modele
        ressemblance = 1.0 - np.dot(reste, reste) / max(np.dot(y, y), 1e-12)
        if ressemblance >= SEUIL_TRANCHE and 0.7 <= gains[cible] <= 1.3:
            entendues += 1
    return entendues / total if total else 0.0


def reste_apres(signal_, coupe, debut_coupe, decalage, suivant, debut_suivant, marge_ms=30):
    """Le gain qui reste au bruitage coupe après sa coupure (decalage échantillons après
    son début, plus une marge), ajusté avec le suivant qui sonne alors : près de 0 quand
    il s'est bien tu, près de 1 quand il sonne encore."""
    a = decalage + int(TAUX * marge_ms / 1000)
    longueur = min(len(coupe.son) - a, int(TAUX * 0.3))
    if longueur <= 0:
        return 0.0
    i0 = debut_coupe + a
    y = signal_[i0:i0 + longueur]
    col_coupe = coupe.son[a:a + len(y)]
    col_suivant = np.zeros(len(y))
    k0 = i0 - debut_suivant
    lo, hi = max(0, k0), min(len(suivant.son), k0 + len(y))
    if hi > lo:
        col_suivant[lo - k0:hi - k0] = suivant.son[lo:hi]
    gains, *_ = np.linalg.lstsq(np.stack([col_coupe, col_suivant], axis=1), y, rcond=None)
    return abs(float(gains[0]))


# --- Un programme qui demande des bruitages ---------------------------------------------

def lit_demandes(sortie):
    """Les lignes « DEMANDE nom t » d'un programme : [(nom, t en ms monotones)]."""
    demandes = []
    for ligne in sortie.splitlines():
        morceaux = ligne.split()
        if len(morceaux) == 3 and morceaux[0] == "DEMANDE":
            demandes.append((morceaux[1], float(morceaux[2])))
    return demandes


class Instance:
    """Une demande et ce qu'on en a entendu."""

    def __init__(self, nom, t):
        self.nom, self.t = nom, t
        self.retard_ms = None  # du moment de la demande au premier échantillon
        self.score = 0.0
        self.entier = None  # part des tranches entendues, si l'instance n'est pas coupée
        self.coupee = False


def _cherche(enregistrements, bruitages, debuts, noms, retire=()):
    """Les débuts des bruitages noms dans chaque segment : {nom: [(t, segment, indice,
    score)]}. retire : [(segment, bruitage, indice, longueur)], des bruitages déjà reconnus,
    ôtés de l'enregistrement avant la recherche."""
    trouvees = {}
    for s, (t0, mono) in enumerate(enregistrements):
        signal_ = mono
        for segment, bruitage, debut, longueur in retire:
            if segment != s:
                continue
            if signal_ is mono:
                signal_ = mono.copy()
            fin = min(len(signal_), debut + longueur)
            signal_[debut:fin] -= bruitage.son[:fin - debut]
        for nom in noms:
            for i, score in detections(signal_, bruitages[nom], debut_ms=debuts[nom]):
                trouvees.setdefault(nom, []).append((t0 + i * 1000.0 / TAUX, s, i, score))
    return trouvees


def _attribue(instances, suivantes, trouvees, prises, bruitages, avance_ms, fenetre_ms):
    """À chaque instance, le début trouvé qui lui revient : le premier après sa demande,
    avant la suivante qui le ferait taire."""
    for inst, suivante in zip(instances, suivantes):
        limite = inst.t + fenetre_ms
        if suivante is not None:
            limite = min(limite, suivante + avance_ms)
        candidats = sorted(c for c in trouvees.get(inst.nom, [])
                           if inst.t - avance_ms <= c[0] <= limite
                           and (inst.nom, c[0]) not in prises)
        if not candidats:
            continue
        # Un son tenu ressemble à lui-même une période plus loin : le vrai début est le
        # meilleur pic de la première grappe, pas forcément son premier.
        grappe = [c for c in candidats if c[0] <= candidats[0][0] + 40]
        t, s, i, score = max(grappe, key=lambda c: c[3])
        prises.add((inst.nom, t))
        inst.retard_ms, inst.score = t - inst.t, score
        inst.segment, inst.indice = s, i
        duree = bruitages[inst.nom].duree_ms
        inst.coupee = suivante is not None and suivante < inst.t + duree + 20


def ecoute(serveur, bruitages, demandes, superposes=True, avance_ms=5, fenetre_ms=250):
    """Retrouve chaque demande dans l'enregistrement. superposes : faux quand un bruitage
    coupe tous les autres (un seul joue à la fois)."""
    enregistrements = serveur.enregistrements()
    instances = [Instance(n, t) for n, t in demandes]
    # Un bruitage qui repart vite n'a que le temps d'un court début : on cherche celui-là.
    suivantes = []
    for k, inst in enumerate(instances):
        suivante = None
        for autre in instances[k + 1:]:
            if autre.nom == inst.nom or not superposes:
                suivante = autre.t
                break
        suivantes.append(suivante)
    debuts = {}
    for inst, suivante in zip(instances, suivantes):
        d = DEBUT_MS if suivante is None else max(25, min(DEBUT_MS, suivante - inst.t - 40))
        debuts[inst.nom] = min(debuts.get(inst.nom, DEBUT_MS), d)
    prises = set()
    trouvees = _cherche(enregistrements, bruitages, debuts, debuts.keys())
    _attribue(instances, suivantes, trouvees, prises, bruitages, avance_ms, fenetre_ms)
    # Un bruitage qui part par-dessus un autre ne ressemble à son fichier qu'à moitié : il
    # se cherche encore dans ce qui reste une fois ôtés ceux déjà reconnus, chacun jusqu'à
    # ce que sa propre reprise le coupe.
    manquantes = [k for k, inst in enumerate(instances) if inst.retard_ms is None]
    if superposes and manquantes:
        retire = []
        for k, inst in enumerate(instances):
            if inst.retard_ms is None:
                continue
            longueur = len(bruitages[inst.nom].son)
            for autre in instances[k + 1:]:
                if autre.nom == inst.nom and autre.retard_ms is not None \
                        and autre.segment == inst.segment:
                    longueur = min(longueur, autre.indice - inst.indice)
                    break
            retire.append((inst.segment, bruitages[inst.nom], inst.indice, longueur))
        noms = {instances[k].nom for k in manquantes}
        trouvees = _cherche(enregistrements, bruitages, debuts, noms, retire)
        _attribue([instances[k] for k in manquantes], [suivantes[k] for k in manquantes],
                  trouvees, prises, bruitages, avance_ms, fenetre_ms)
    # En entier : chaque instance entendue et non coupée, ajustée avec ce qui sonne en même
    # temps qu'elle.
    for inst in instances:
        if inst.retard_ms is None or inst.coupee:
            continue
        mono = enregistrements[inst.segment][1]
        voisines = [(bruitages[inst.nom], inst.indice)]
        for autre in instances:
            if autre is inst or autre.retard_ms is None or autre.segment != inst.segment:
                continue
            a0, a1 = autre.indice, autre.indice + len(bruitages[autre.nom].son)
            b0, b1 = inst.indice, inst.indice + len(bruitages[inst.nom].son)
            if a0 < b1 and b0 < a1 and not autre.coupee:
                voisines.append((bruitages[autre.nom], autre.indice))
        inst.entier = tranches_entendues(mono, voisines, 0)
    return instances


def resume(instances):
    entendues = [i for i in instances if i.retard_ms is not None]
    retards = sorted(i.retard_ms for i in entendues)
    entiers = [i for i in instances if i.entier is not None]
    ligne = "%d/%d entendus" % (len(entendues), len(instances))
    if retards:
        ligne += ", retard médian %.0f ms, max %.0f ms" % (
            retards[len(retards) // 2], retards[-1])
    if entiers:
        ligne += ", %d/%d en entier" % (sum(1 for i in entiers if i.entier >= 0.999),
                                         len(entiers))
    return ligne


def detail(instances):
    lignes = []
    for i in instances:
        if i.retard_ms is None:
            lignes.append("  %-10s à %10.1f : absent" % (i.nom, i.t))
        else:
            entier = "" if i.entier is None else ", %3.0f %% des tranches" % (100 * i.entier)
            lignes.append("  %-10s à %10.1f : +%5.1f ms (corrélation %.2f%s%s)" % (
                i.nom, i.t, i.retard_ms, i.score, entier, ", coupé" if i.coupee else ""))
    return "\n".join(lignes)


def lance(commande, serveur, attente=60, **kw):
    """Lance un programme client du serveur ; rend (code, sortie, erreurs)."""
    p = subprocess.run(commande, env=kw.pop("env", serveur.env), capture_output=True,
                       text=True, timeout=attente, **kw)
    return p.returncode, p.stdout, p.stderr


def arrete_groupe(p):
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
