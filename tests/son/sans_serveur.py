"""Ce que les essais d'écoute partagent, sans rien importer d'extérieur (ce module sert même
quand le banc ne peut pas se charger) : un essai qui ne peut pas avoir lieu ici (pas de
serveur de son, pas d'écran virtuel, pas de numpy) passe en disant pourquoi (code 77 pour
CTest), sauf là où on l'exige (QUARNEL_SON_EXIGE=1, ce que fait tools/teste.sh) : c'est
alors un échec ; un essai qui échoue est repris une fois."""

import os

PASSE = 77


def passe(quoi, raison):
    if os.environ.get("QUARNEL_SON_EXIGE") == "1":
        print("Impossible d'écouter %s, alors qu'on l'exige : %s" % (quoi, raison))
        return 1
    print("Essai passé : %s" % raison)
    return PASSE


class Bilan:
    """Les fautes d'un essai, notées au fil de ses vérifications."""

    def __init__(self):
        self.fautes = []

    def exige(self, condition, message):
        if not condition:
            self.fautes.append(message)


def avec_une_reprise(essai):
    """Lance essai(bilan) ; s'il échoue, le reprend une fois, sur un serveur neuf, et ne
    garde que les fautes de la reprise. Sur une machine virtuelle chargée, le serveur de son
    perd parfois quelques millisecondes (un trou dans un bruitage) : une fois n'est pas une
    faute du moteur, deux fois de suite en est une. Les fautes du premier essai restent
    écrites, pour qu'une reprise ne passe jamais inaperçue."""
    bilan = Bilan()
    essai(bilan)
    if not bilan.fautes:
        return []
    for faute in bilan.fautes:
        print("échec au premier essai, repris : " + faute)
    bilan = Bilan()
    essai(bilan)
    return bilan.fautes
