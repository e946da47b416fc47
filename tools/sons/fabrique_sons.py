#!/usr/bin/env python3
"""Fabrique les huit bruitages du jeu (fichiers .wav de data/).

Tout est synthétisé ici, sans enregistrement ni paquet extérieur : la
bibliothèque standard suffit, et les graines fixes rendent les fichiers
identiques d'une machine à l'autre.

Usage : python3 tools/sons/fabrique_sons.py [dossier]   (par défaut : data/)

Un bruitage s'arrête avec son dernier son : le moteur du jeu joue chaque
fichier jusqu'à son dernier échantillon, sans silence de réserve à la fin.
"""

import math
import os
import random
import struct
import sys
import wave

TAUX = 22050
CRETE = 0.89  # environ -1 dBFS : fort sans écrêter
DEUX_PI = 2.0 * math.pi


def vide(duree):
    return [0.0] * int(round(duree * TAUX))


def mixe(dest, source, debut=0.0, gain=1.0):
    """Ajoute source dans dest à partir de debut (secondes), en allongeant dest."""
    i0 = int(round(debut * TAUX))
    if len(dest) < i0 + len(source):
        dest.extend([0.0] * (i0 + len(source) - len(dest)))
    for i, v in enumerate(source):
        dest[i0 + i] += gain * v
    return dest


def enveloppe(n, attaque, declin):
    """Attaque linéaire puis déclin exponentiel (constantes en secondes)."""
    na = max(1, int(attaque * TAUX))
    env = []
    for i in range(n):
        if i < na:
            env.append(i / na)
        else:
            env.append(math.exp(-(i - na) / (declin * TAUX)))
    return env


def fondu(signal, entree, sortie):
    """Adoucit début et fin pour éviter les claquements."""
    n = len(signal)
    ne = int(entree * TAUX)
    ns = int(sortie * TAUX)
    for i in range(min(ne, n)):
        signal[i] *= i / ne
    for i in range(min(ns, n)):
        signal[n - 1 - i] *= i / ns
    return signal


def passe_bas(signal, frequence):
    """Filtre passe-bas du premier ordre."""
    a = 1.0 - math.exp(-DEUX_PI * frequence / TAUX)
    y = 0.0
    sortie = []
    for x in signal:
        y += a * (x - y)
        sortie.append(y)
    return sortie


def passe_bande(signal, frequence, q):
    """Résonateur biquadratique (passe-bande, gain unitaire au centre)."""
    w0 = DEUX_PI * frequence / TAUX
    alpha = math.sin(w0) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w0), 1.0 - alpha
    x1 = x2 = y1 = y2 = 0.0
    sortie = []
    for x in signal:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        sortie.append(y)
    return sortie


def bruit(n, graine):
    alea = random.Random(graine)
    return [alea.uniform(-1.0, 1.0) for _ in range(n)]


def glissando(duree, f_debut, f_fin, forme="sinus", exponentiel=True):
    """Oscillateur dont la fréquence va de f_debut à f_fin."""
    n = int(duree * TAUX)
    phase = 0.0
    sortie = []
    for i in range(n):
        t = i / max(1, n - 1)
        if exponentiel:
            f = f_debut * (f_fin / f_debut) ** t
        else:
            f = f_debut + (f_fin - f_debut) * t
        phase += f / TAUX
        p = phase % 1.0
        if forme == "sinus":
            v = math.sin(DEUX_PI * p)
        elif forme == "carre":
            v = 1.0 if p < 0.5 else -1.0
        else:  # dent de scie
            v = 2.0 * p - 1.0
        sortie.append(v)
    return sortie


def normalise(signal, serrage=0.0):
    """Amène la crête à CRETE ; serrage > 0 tasse la dynamique (tanh) pour les
    sons faits de pics brefs, qui sonneraient sinon trop faibles."""
    crete = max(abs(v) for v in signal) or 1.0
    if serrage > 0.0:
        signal = [math.tanh(serrage * v / crete) for v in signal]
        crete = max(abs(v) for v in signal) or 1.0
    return [v * CRETE / crete for v in signal]


def ecris(dossier, nom, signal, serrage=0.0):
    signal = normalise(signal, serrage)
    chemin = os.path.join(dossier, nom + ".wav")
    with wave.open(chemin, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(TAUX)
        f.writeframes(
            b"".join(struct.pack("<h", int(round(v * 32767))) for v in signal)
        )
    print(f"{chemin}: {len(signal) / TAUX:.3f} s")


# --- Les bruitages ------------------------------------------------------


def projector():
    """Une tuile glisse dans sa case : souffle bref qui monte, puis déclic."""
    duree = 0.22
    n = int(duree * TAUX)
    souffle = bruit(n, 11)
    # Le centre du filtre monte avec le glissement : impression de vitesse.
    morceaux = []
    pas = 256
    for debut in range(0, n, pas):
        t = debut / n
        f = 700.0 + 2600.0 * t
        morceaux.extend(passe_bande(souffle[debut : debut + pas], f, 1.4))
    env = [math.sin(math.pi * min(1.0, i / n)) ** 1.5 for i in range(n)]
    souffle = [v * e for v, e in zip(morceaux, env)]
    son = mixe(vide(0.0), souffle)
    # Le déclic d'arrivée : deux petits chocs secs.
    for decal, f in ((0.205, 2300.0), (0.232, 1500.0)):
        choc = glissando(0.03, f, f * 0.8)
        env = enveloppe(len(choc), 0.0008, 0.006)
        mixe(son, [c * e for c, e in zip(choc, env)], decal, 0.9)
    return fondu(son, 0.005, 0.01)


def descend():
    """Un mur se met en marche : grondement de glissière métallique."""
    duree = 0.95
    n = int(duree * TAUX)
    grave = passe_bas(passe_bas(bruit(n, 21), 180.0), 220.0)
    crete = max(abs(v) for v in grave) or 1.0
    grave = [v / crete for v in grave]
    ronron = glissando(duree, 62.0, 48.0)
    # Frottement des glissières : bruit moyen modulé par un cliquetis à 14 Hz.
    frottement = passe_bande(bruit(n, 22), 900.0, 2.0)
    son = []
    for i in range(n):
        t = i / TAUX
        cliquetis = 0.55 + 0.45 * math.sin(DEUX_PI * 14.0 * t) ** 2
        son.append(0.8 * grave[i] + 0.45 * ronron[i] + 0.9 * frottement[i] * cliquetis)
    env = []
    for i in range(n):
        t = i / n
        env.append(min(1.0, t / 0.08) * (1.0 if t < 0.7 else (1.0 - t) / 0.3))
    return fondu([v * e for v, e in zip(son, env)], 0.01, 0.02)


def chute():
    """Le mur touche le bas : coup sourd et grave, avec un peu de ferraille."""
    duree = 0.45
    coup = glissando(duree, 130.0, 42.0)
    env = enveloppe(len(coup), 0.002, 0.09)
    son = [c * e for c, e in zip(coup, env)]
    impact = passe_bas(bruit(int(0.12 * TAUX), 31), 600.0)
    env = enveloppe(len(impact), 0.001, 0.025)
    mixe(son, [v * e * 4.0 for v, e in zip(impact, env)], 0.0)
    ferraille = passe_bande(bruit(int(0.2 * TAUX), 32), 2100.0, 6.0)
    env = enveloppe(len(ferraille), 0.002, 0.04)
    mixe(son, [v * e for v, e in zip(ferraille, env)], 0.004, 1.2)
    return fondu(son, 0.0, 0.03)


def cloche(frequence, duree):
    """Note claire : fondamentale et deux partiels qui s'éteignent vite."""
    n = int(duree * TAUX)
    env = enveloppe(n, 0.004, duree / 3.5)
    sortie = []
    for i in range(n):
        t = i / TAUX
        v = (
            math.sin(DEUX_PI * frequence * t)
            + 0.35 * math.sin(DEUX_PI * 2.0 * frequence * t) * math.exp(-t * 12.0)
            + 0.15 * math.sin(DEUX_PI * 3.0 * frequence * t) * math.exp(-t * 20.0)
        )
        sortie.append(v * env[i])
    return sortie


def bonus():
    """Les lettres s'envolent : arpège majeur montant, gai et brillant."""
    notes = [523.25, 659.26, 783.99, 1046.50, 1318.51]
    son = vide(0.0)
    for k, f in enumerate(notes):
        duree = 0.45 if k == len(notes) - 1 else 0.22
        mixe(son, cloche(f, duree), 0.065 * k, 0.8)
    return fondu(son, 0.0, 0.03)


def laser():
    """Une case brûle : tir de laser qui plonge vers le grave."""
    duree = 0.32
    # Un sinus saturé plutôt qu'un carré pur : le mordant du carré sans
    # replier ses harmoniques aiguës.
    tir = [math.tanh(3.0 * v) for v in glissando(duree, 2600.0, 180.0)]
    vibre = glissando(duree, 3300.0, 260.0)
    env = enveloppe(len(tir), 0.003, 0.11)
    son = [(0.6 * a + 0.4 * b) * e for a, b, e in zip(tir, vibre, env)]
    son = passe_bas(son, 5000.0)
    return fondu(son, 0.002, 0.02)


def applause2():
    """Le joueur égale l'ordinateur : applaudissements d'une petite salle.

    Chaque claquement est une bouffée de bruit filtrée autour d'une
    fréquence propre à un « spectateur » ; la densité monte puis retombe.
    """
    duree = 1.9
    alea = random.Random(41)
    son = vide(duree + 0.1)
    spectateurs = [alea.uniform(900.0, 2600.0) for _ in range(14)]
    bouffee = bruit(int(0.03 * TAUX), 42)
    formes = {}
    for f in spectateurs:
        filtre = passe_bande(bouffee, f, 1.8)
        env = enveloppe(len(filtre), 0.0007, 0.0055)
        formes[f] = [v * e for v, e in zip(filtre, env)]
    for f in spectateurs:
        t = alea.uniform(0.0, 0.08)
        cadence = alea.uniform(0.13, 0.19)
        while t < duree:
            profil = min(1.0, t / 0.25) * (1.0 if t < 1.1 else max(0.0, (duree - t) / 0.8))
            if alea.random() < profil:
                mixe(son, formes[f], t, alea.uniform(0.5, 1.0) * (0.4 + 0.6 * profil))
            t += cadence * alea.uniform(0.85, 1.15)
    # Un souffle de salle sous les claquements.
    salle = passe_bande(bruit(len(son), 43), 1500.0, 0.7)
    for i in range(len(son)):
        t = i / TAUX
        profil = min(1.0, t / 0.3) * (1.0 if t < 1.1 else max(0.0, (duree - t) / 0.8))
        son[i] += 0.08 * salle[i] * profil
    return fondu(son, 0.005, 0.05)


def rire2():
    """Le joueur reste en dessous : « ouin-ouin » moqueur de trombone bouché.

    Quatre notes qui descendent, la dernière longue et vibrée ; un filtre
    qui s'ouvre et se ferme sur chaque note fait le « oua » de la sourdine.
    """
    notes = [(311.13, 0.26), (293.66, 0.26), (277.18, 0.26), (261.63, 0.75)]
    son = vide(0.0)
    debut = 0.0
    for k, (f, duree) in enumerate(notes):
        n = int(duree * TAUX)
        phase = 0.0
        note = []
        for i in range(n):
            t = i / TAUX
            vibrato = 1.0
            if k == 3:
                vibrato += 0.018 * math.sin(DEUX_PI * 6.0 * t) * min(1.0, t / 0.2)
            glisse = 1.0 - (0.06 * (t / duree) if k == 3 else 0.0)
            phase += f * vibrato * glisse / TAUX
            note.append(2.0 * (phase % 1.0) - 1.0)
        # Sourdine : centre du filtre qui monte (« ou ») puis redescend (« a »).
        morceaux = []
        pas = 128
        for d in range(0, n, pas):
            t = d / n
            ouverture = math.sin(math.pi * min(1.0, t * (1.6 if k < 3 else 1.1)))
            morceaux.extend(passe_bande(note[d : d + pas], 450.0 + 1100.0 * ouverture, 1.2))
        env = []
        for i in range(n):
            t = i / TAUX
            env.append(min(1.0, t / 0.02) * min(1.0, (duree - t) / 0.05))
        morceaux = passe_bas(passe_bas(morceaux, 2400.0), 3000.0)
        mixe(son, [v * e for v, e in zip(morceaux, env)], debut)
        debut += duree + 0.04
    return fondu(son, 0.002, 0.06)


def clic():
    """Un cran de compteur : tic très court et sec."""
    duree = 0.022
    tic = glissando(duree, 3200.0, 2400.0)
    env = enveloppe(len(tic), 0.0003, 0.0035)
    son = [t * e for t, e in zip(tic, env)]
    choc = passe_bande(bruit(len(son), 51), 4500.0, 1.5)
    env = enveloppe(len(choc), 0.0002, 0.002)
    son = [s + 0.8 * c * e for s, c, e in zip(son, choc, env)]
    return fondu(son, 0.0, 0.003)


# Nom du fichier, fabrique, serrage de la dynamique.
BRUITAGES = [
    ("Projector", projector, 0.0),
    ("Descend", descend, 0.0),
    ("Chute", chute, 2.0),
    ("Bonus", bonus, 0.0),
    ("Laser", laser, 0.0),
    ("Applause2", applause2, 2.5),
    ("Rire2", rire2, 0.0),
    ("Clic", clic, 1.5),
]


def main():
    racine = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join(racine, "data")
    os.makedirs(dossier, exist_ok=True)
    for nom, fabrique, serrage in BRUITAGES:
        ecris(dossier, nom, fabrique(), serrage)


if __name__ == "__main__":
    main()
