#!/usr/bin/python3
"""Le moteur des bruitages devant un vrai serveur de son : chaque bruitage entendu, en
entier, à temps ; le même bruitage vingt fois de suite, vite puis lentement ; deux
bruitages l'un sur l'autre ; un bruitage qui coupe les autres ; un serveur qui s'en va
puis revient.

Usage : essai_moteur.py JOUEUR DONNEES [--sans-seul] [--sans-retour] [--trame N]
JOUEUR suit le contrat de joue_bruitages (PRET, DEMANDE, FIN sur sa sortie). Code 77
quand aucun serveur ne peut démarrer ici, sauf si QUARNEL_SON_EXIGE=1 : alors c'est un
échec.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sans_serveur  # noqa: E402
try:
    import banc_son as banc  # noqa: E402
except ImportError as absent:
    banc, MANQUE = None, "le banc d'écoute demande numpy et scipy (%s)" % absent

RETARD_MAX_MS = 50


def programme_seul(bruitages):
    """Chaque bruitage seul, bien séparé du suivant."""
    evenements, t = [], 0
    for nom in banc.BRUITAGES:
        evenements.append((t, nom))
        t += int(bruitages[nom].duree_ms) + 400
    return evenements, t


def decale(evenements, debut):
    return [(t + debut, nom) for t, nom in evenements]


def examine(bilan, titre, instances, entiers=True):
    print("%s : %s" % (titre, banc.resume(instances)))
    for i in instances:
        if i.retard_ms is None:
            bilan.exige(False, "%s : %s demandé à %.0f jamais entendu" % (titre, i.nom, i.t))
            continue
        bilan.exige(i.retard_ms <= RETARD_MAX_MS, "%s : %s parti %.0f ms après sa demande"
                    % (titre, i.nom, i.retard_ms))
        if entiers and i.entier is not None:
            bilan.exige(i.entier >= 0.999, "%s : %s entendu à %.0f %% seulement"
                        % (titre, i.nom, 100 * i.entier))
    if bilan.fautes:
        print(banc.detail(instances))


def joue(serveur, joueur, donnees, evenements, options=(), attente=120):
    commande = [joueur, donnees] + list(options) + ["%d:%s" % e for e in evenements]
    code, sortie, erreurs = banc.lance(commande, serveur, attente=attente)
    if code != 0:
        raise RuntimeError("%s a échoué (%d) : %s" % (joueur, code, erreurs.strip()))
    time.sleep(0.2)
    return banc.lit_demandes(sortie), sortie, erreurs


def essai_principal(bilan, serveur, args, bruitages, options):
    seuls, fin = programme_seul(bruitages)
    vite = [(i * 100, "Projector") for i in range(20)]
    lent = [(i * 1500, "Projector") for i in range(20)]
    dessus = [(0, "Descend"), (300, "Chute")]
    debut_vite = fin + 500
    debut_lent = debut_vite + 2000 + 1000
    debut_dessus = debut_lent + 20 * 1500 + 500
    evenements = (seuls + decale(vite, debut_vite) + decale(lent, debut_lent)
                  + decale(dessus, debut_dessus))
    demandes, _, _ = joue(serveur, args.joueur, args.donnees, evenements, options)
    instances = banc.ecoute(serveur, bruitages, demandes)
    n1, n2, n3 = len(seuls), len(seuls) + 20, len(seuls) + 40
    examine(bilan, "chaque bruitage seul", instances[:n1])
    examine(bilan, "Projector toutes les 100 ms", instances[n1:n2])
    examine(bilan, "Projector toutes les 1,5 s", instances[n2:n3])
    examine(bilan, "Chute par-dessus Descend", instances[n3:])


def essai_seul(bilan, serveur, args, bruitages, options):
    """Un bruitage qui coupe les autres : Descend se tait quand Chute part."""
    evenements = [(0, "Descend"), (300, "Chute"), (1500, "Laser"), (1700, "Projector")]
    demandes, _, _ = joue(serveur, args.joueur, args.donnees, evenements,
                          list(options) + ["--seul"])
    instances = banc.ecoute(serveur, bruitages, demandes, superposes=False)
    examine(bilan, "un bruitage coupe les autres", instances)
    (t0, mono), = serveur.enregistrements()[-1:]
    for coupe, suivant in ((instances[0], instances[1]), (instances[2], instances[3])):
        if coupe.retard_ms is None or suivant.retard_ms is None:
            continue
        reste = banc.reste_apres(mono, bruitages[coupe.nom], coupe.indice,
                                 suivant.indice - coupe.indice, bruitages[suivant.nom],
                                 suivant.indice)
        bilan.exige(reste < 0.2, "un bruitage coupe les autres : %s sonne encore (gain %.2f) "
                    "après %s" % (coupe.nom, reste, suivant.nom))


def essai_retour(bilan, args, bruitages, options):
    """Le serveur s'arrête en pleine partie puis revient : pas de blocage, pas de chute,
    et le son revient à un bruitage suivant."""
    with banc.Serveur() as serveur:
        evenements = [(i * 400, "Clic") for i in range(40)]
        commande = [args.joueur, args.donnees] + list(options) + \
            ["%d:%s" % e for e in evenements]
        p = subprocess.Popen(commande, env=serveur.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        time.sleep(1.0 + 3.0)
        serveur.arrete()  # pendant que les Clic s'enchaînent
        time.sleep(4.0)
        serveur.demarre()
        try:
            sortie, erreurs = p.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            p.kill()
            bilan.exige(False, "serveur parti : le joueur est resté bloqué")
            return
        bilan.exige(p.returncode == 0, "serveur parti : le joueur finit avec le code %d (%s)"
                    % (p.returncode, erreurs.strip()))
        time.sleep(0.2)
        demandes = banc.lit_demandes(sortie)
        instances = banc.ecoute(serveur, bruitages, demandes)
        avant = [i for i in instances if i.retard_ms is not None and i.segment == 0]
        apres = [i for i in instances if i.retard_ms is not None and i.segment == 1]
        print("serveur parti puis revenu : %d Clic entendus avant l'arrêt, %d après le retour"
              % (len(avant), len(apres)))
        print("  ce que le joueur a dit : " + " | ".join(erreurs.strip().splitlines()))
        bilan.exige(len(avant) >= 5, "serveur parti : les Clic d'avant l'arrêt manquent")
        bilan.exige(len(apres) >= 5, "serveur revenu : le son n'est pas revenu")


def main():
    parseur = argparse.ArgumentParser()
    parseur.add_argument("joueur")
    parseur.add_argument("donnees")
    parseur.add_argument("--sans-seul", action="store_true")
    parseur.add_argument("--sans-retour", action="store_true")
    parseur.add_argument("--trame", type=int)
    args = parseur.parse_args()
    options = ["--trame", str(args.trame)] if args.trame else []
    if banc is None:
        return sans_serveur.passe("le moteur", MANQUE)
    bruitages = banc.charge_bruitages(args.donnees)

    def principal(bilan):
        with banc.Serveur() as serveur:
            essai_principal(bilan, serveur, args, bruitages, options)

    def seul(bilan):
        with banc.Serveur() as serveur:
            essai_seul(bilan, serveur, args, bruitages, options)

    essais = [principal]
    if not args.sans_seul:
        essais.append(seul)
    if not args.sans_retour:
        essais.append(lambda bilan: essai_retour(bilan, args, bruitages, options))
    fautes = []
    try:
        for essai in essais:
            fautes += sans_serveur.avec_une_reprise(essai)
    except banc.Indisponible as raison:
        return sans_serveur.passe("le moteur", str(raison))
    for faute in fautes:
        print("ÉCHEC : " + faute)
    return 1 if fautes else 0

if __name__ == "__main__":
    sys.exit(main())
