"""Ce que fait un essai d'écoute qui ne peut pas avoir lieu ici (pas de serveur de son,
pas d'écran virtuel, pas de numpy) : il passe en disant pourquoi (code 77 pour CTest),
sauf là où on l'exige (QUARNEL_SON_EXIGE=1, ce que fait tools/teste.sh) : c'est alors un
échec. Ce module n'importe rien d'extérieur : il sert même quand le banc ne peut pas se
charger."""

import os

PASSE = 77


def passe(quoi, raison):
    if os.environ.get("QUARNEL_SON_EXIGE") == "1":
        print("Impossible d'écouter %s, alors qu'on l'exige : %s" % (quoi, raison))
        return 1
    print("Essai passé : %s" % raison)
    return PASSE
