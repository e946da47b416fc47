#!/usr/bin/env python3
"""Un petit site pour les tests des panneaux en ligne : des pages sages sous /site/, et
toutes les réponses qu'un serveur malveillant ou en panne peut faire.

Usage : serveur_panneaux.py DOSSIER_LOCAL
Écrit son port sur la première ligne de sa sortie, puis une ligne « DEMANDE chemin » par
requête reçue. DOSSIER_LOCAL contient rouge.png et rouge.css, que la page locale.htm
désigne par des adresses file: (elles ne doivent jamais s'afficher).
"""

import base64
import http.server
import struct
import sys
import time
import zlib


def png(largeur, hauteur, couleur):
    """Une image PNG unie, écrite à la main (la bibliothèque standard seule)."""
    ligne = b"\x00" + bytes(couleur) * largeur
    donnees = zlib.compress(ligne * hauteur)
    return entete_png(largeur, hauteur) + morceau(b"IDAT", donnees) + morceau(b"IEND", b"")


def morceau(genre, donnees):
    corps = genre + donnees
    return struct.pack(">I", len(donnees)) + corps + struct.pack(">I", zlib.crc32(corps))


def entete_png(largeur, hauteur):
    return b"\x89PNG\r\n\x1a\n" + morceau(
        b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0))


def bombe(cote):
    """Quelques centaines de kilo-octets qui se décompressent en cote × cote pixels."""
    compresseur = zlib.compressobj(9)
    ligne = b"\x00" + b"\x00" * (3 * cote)
    donnees = b"".join(compresseur.compress(ligne) for _ in range(cote)) + compresseur.flush()
    return entete_png(cote, cote) + morceau(b"IDAT", donnees) + morceau(b"IEND", b"")


CARRE = png(40, 20, (255, 0, 255))  # magenta
ROND = png(30, 30, (0, 255, 255))  # cyan
SECRET = png(30, 30, (255, 0, 0))
BOMBE = None  # fabriquée à la première demande


def page(corps):
    return ("<html><head><meta charset=\"utf-8\"></head><body>" + corps
            + "</body></html>").encode("utf-8")


class Site(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    dossier_local = ""

    def log_message(self, format, *args):
        pass

    def envoie(self, statut, genre, corps, entetes=()):
        self.send_response(statut)
        self.send_header("Content-Type", genre)
        self.send_header("Content-Length", str(len(corps)))
        for nom, valeur in entetes:
            self.send_header(nom, valeur)
        self.end_headers()
        self.wfile.write(corps)

    def redirige(self, vers):
        self.send_response(302)
        self.send_header("Location", vers)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def debut(self, genre="text/html; charset=utf-8"):
        self.send_response(200)
        self.send_header("Content-Type", genre)
        self.end_headers()

    def do_GET(self):
        sys.stdout.write("DEMANDE " + self.path + "\n")
        sys.stdout.flush()
        try:
            self.repond()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def repond(self):
        global BOMBE
        chemin = self.path
        html = "text/html; charset=utf-8"
        if chemin == "/site/pub0.htm":
            self.envoie(200, html, page(
                "<p>Bandeau servi par le site</p><img src=\"carre.png\">"
                "<img src=\"/hors/secret.png\"><img src=\"../hors/secret.png\">"))
        elif chemin == "/site/pub1.htm":
            # Une redirection dans le site : les images se lisent depuis la page finale.
            self.redirige("/site/pages/pub1.htm")
        elif chemin == "/site/pages/pub1.htm":
            self.envoie(200, html, page("<p>Colonne servie</p><img src=\"rond.png\">"))
        elif chemin == "/site/carre.png":
            self.envoie(200, "image/png", CARRE)
        elif chemin == "/site/pages/rond.png":
            self.envoie(200, "image/png", ROND)
        elif chemin.startswith("/hors/"):
            self.envoie(200, "image/png", SECRET)
        elif chemin == "/site/bombe.htm":
            self.envoie(200, html, page(
                "<p>Page piégée</p><img src=\"bombe.png\"><img src=\"carre.png\">"))
        elif chemin == "/site/bombe.png":
            if BOMBE is None:
                BOMBE = bombe(5000)
            self.envoie(200, "image/png", BOMBE)
        elif chemin == "/site/locale.htm":
            local = self.dossier_local
            self.envoie(200, html, (
                "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"file://"
                + local + "/rouge.css\"></head><body>"
                "<p>Page qui vise la machine</p>"
                "<img src=\"file://" + local + "/rouge.png\">"
                "<img src=\"" + local + "/rouge.png\">"
                "<img src=\"data:image/png;base64,"
                + base64.b64encode(SECRET).decode() + "\">"
                "<img src=\"carre.png\"></body></html>").encode("utf-8"))
        elif chemin == "/site/sans-fin.htm":
            self.debut()
            self.wfile.write(b"<html><body>")
            while True:
                self.wfile.write(b"<p>encore une ligne</p>" * 64)
        elif chemin == "/site/enorme.htm":
            taille = 3 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Type", html)
            self.send_header("Content-Length", str(taille))
            self.end_headers()
            bloc = b"<p>beaucoup trop</p>\n" * 1000
            envoye = 0
            while envoye < taille:
                morceau_ = bloc[:taille - envoye]
                self.wfile.write(morceau_)
                envoye += len(morceau_)
        elif chemin == "/site/boucle.htm":
            self.redirige("/site/boucle.htm")
        elif chemin == "/site/ailleurs.htm":
            self.redirige("/hors/page.htm")
        elif chemin == "/site/encodage.htm":
            self.envoie(200, "text/html; charset=x-nimporte",
                        b"<p>Caf\xe9 \xff\xfe\x00\x81 fin</p>")
        elif chemin == "/site/muet.htm" or chemin.startswith("/muet/"):
            time.sleep(30)
        elif chemin == "/site/lent.htm":
            self.debut()
            self.wfile.write("<html><body><p>début de la page".encode("utf-8"))
            self.wfile.flush()
            time.sleep(30)
        elif chemin == "/site/goutte.htm":
            self.debut()
            self.wfile.write(b"<p>une goutte")
            while True:
                self.wfile.write(b".")
                self.wfile.flush()
                time.sleep(0.2)
        elif chemin == "/site/tables.htm":
            self.envoie(200, html, page("<table><tr><td>" * 40 + "au fond"))
        elif chemin == "/site/binaire.htm":
            self.envoie(200, "application/octet-stream", bytes(range(256)) * 4)
        else:
            self.envoie(404, html, page("<p>Rien ici</p>"))


def main():
    Site.dossier_local = sys.argv[1] if len(sys.argv) > 1 else "/nulle-part"
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
    serveur.daemon_threads = True
    sys.stdout.write("%d\n" % serveur.server_address[1])
    sys.stdout.flush()
    serveur.serve_forever()


if __name__ == "__main__":
    main()
