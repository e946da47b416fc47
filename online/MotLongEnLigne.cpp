// Les panneaux en ligne et l'avis de déconnexion, posés sur le plateau.
#include "MotLong.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

using namespace Constantes;

void MotLong::construitPanneauxEnLigne()
{
    const QString styleVide = QStringLiteral(
        "QTextBrowser { background: #10222b; color: #d9e6ea; border: 2px solid #6b5a3c; }");

    Pub0Pic = place(new BoiteImage(this), 0, Pub0Top, 12000, 2325);
    // Each web panel is a child of its frame, placed at its origin with the frame's size, so it
    // covers the frame exactly.
    Pub0Web = place(new PanneauWeb(Pub0Pic), 0, 0, 12000, 2325);
    Pub1Pic = place(new BoiteImage(this), Pub1Left, 0, 3405, 11805);
    Pub1Web = place(new PanneauWeb(Pub1Pic), 0, 0, 3405, 11805);
    // Tant qu'aucune page n'y est chargée, un cadre montre son volet fermé.
    for (BoiteImage* cadre : { Pub0Pic, Pub1Pic })
        pave(cadre->surface(), TextureMur);
    // Panels start hidden with a plain dark style, so the frame's wall texture shows until a page
    // is loaded.
    for (PanneauWeb* panneau : { Pub0Web, Pub1Web }) {
        panneau->setStyleSheet(styleVide);
        panneau->hide();
    }

    // 7095 × 3615 is 15 times the 473 × 241 decor image copied into it.
    NonConnectéPic = place(new BoiteImage(this), 0, 0, 7095, 3615);
    BitBlt(NonConnectéPic->surface(), 0, 0, 473, 241,
        imageDecor(QStringLiteral("non-connecte"), { 473, 241 }, QColor(40, 50, 70)), 0, 0,
        Rop::SrcCopy);
    NonConnectéLbl = place(new Etiquette(NonConnectéPic), 2400, 600, 4395, 1500);
    NonConnectéLbl->setWordWrap(true);
    NonConnectéLbl->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    NonConnectéLbl->setCaption(
        QStringLiteral(" Vous devez être connecté à internet pour utiliser ce logiciel"));
    NonConnectéCmd = place(new Image(NonConnectéPic), 4005, 2610, 1500, 600);
    NonConnectéCmd->setPicture(boutonDecor(QStringLiteral("bouton-ok"), QStringLiteral("OK")));
    LogoFondPic = place(new BoiteImage(NonConnectéPic), 150, 600, 2250, 1500);
    BitBlt(LogoFondPic->surface(), 0, 0, 150, 100,
        imageDecor(QStringLiteral("logo-fond"), { 150, 100 }, QColor(30, 40, 60)), 0, 0,
        Rop::SrcCopy);
    // Inset by 75 on each side: 75 + 2100 + 75 = 2250 and 75 + 1350 + 75 = 1500. Its transparent
    // background lets the logo image show through.
    LogoWeb = place(new PanneauWeb(LogoFondPic), 75, 75, 2100, 1350);
    LogoWeb->setStyleSheet(
        QStringLiteral("QTextBrowser { background: transparent; border: none; }"));
    // The whole notice, with its label, button and logo, is built hidden.
    NonConnectéPic->hide();
}
