// Les panneaux en ligne et l'avis de déconnexion, posés sur le plateau.
#include "MotLong.h"

#include "AdressesEnLigne.h"
#include "ChargeurEnLigne.h"
#include "CopieImage.h"
#include "ImagesDecor.h"

#include <QPainter>
#include <QPainterPath>

using namespace Constantes;

void MotLong::construitPanneauxEnLigne()
{
    const QString styleVide = QStringLiteral(
        "QTextBrowser { background: #10222b; color: #d9e6ea; border: 2px solid #6b5a3c; }");

    // Le panneau du bas s'arrête où commence celui de droite.
    Pub0Pic = place(new BoiteImage(this), 0, Pub0Top, Pub1Left, 2325);
    Pub0Web = place(new PanneauWeb(Pub0Pic), 0, 0, Pub1Left, 2325);
    Pub1Pic = place(new BoiteImage(this), Pub1Left, 0, 3405, 11805);
    Pub1Web = place(new PanneauWeb(Pub1Pic), 0, 0, 3405, 11805);
    // Tant qu'aucune page n'y est chargée, un cadre montre son volet fermé.
    for (BoiteImage* cadre : { Pub0Pic, Pub1Pic })
        pave(cadre->surface(), TextureMur);
    for (PanneauWeb* panneau : { Pub0Web, Pub1Web }) {
        panneau->setStyleSheet(styleVide);
        // Un clic dans un panneau ne prend pas le clavier au jeu.
        panneau->setFocusPolicy(Qt::NoFocus);
        panneau->hide();
    }

    NonConnectéPic = place(new BoiteImage(this), 0, 0, 7095, 3615);
    BitBlt(NonConnectéPic->surface(), 0, 0, 473, 241,
        imageDecor(QStringLiteral("non-connecte"), { 473, 241 }, QColor(40, 50, 70)), 0, 0,
        Rop::SrcCopy);
    {
        // Les coins arrondis du papier sont peints sur le feutre ; l'avis s'ouvre aussi
        // au-dessus des murs, où ils feraient des taches : ils deviennent transparents.
        QPixmap papier(NonConnectéPic->surface().size());
        papier.fill(Qt::transparent);
        QPainter p(&papier);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath contour;
        contour.addRoundedRect(QRectF(papier.rect()), 8, 8);
        p.setClipPath(contour);
        p.drawImage(0, 0, NonConnectéPic->surface());
        p.end();
        NonConnectéPic->setPicture(papier);
    }
    // Chaque élément à la place que lui réserve le papier de l'avis : le texte à l'encre
    // au-dessus du filet, le logo dans l'encart creusé, OK en bas à droite.
    NonConnectéLbl = place(new Etiquette(NonConnectéPic), 1440, 300, 5340, 1260);
    NonConnectéLbl->setWordWrap(true);
    NonConnectéLbl->setFont(policeJeu(17));
    NonConnectéLbl->setStyleSheet(QStringLiteral("color: #1c1410;"));
    NonConnectéLbl->setCaption(
        QStringLiteral(" Vous devez être connecté à internet pour utiliser ce logiciel"));
    NonConnectéCmd = place(new Image(NonConnectéPic), 5130, 2700, 1500, 600);
    NonConnectéCmd->setPicture(boutonDecor(QStringLiteral("bouton-ok"), QStringLiteral("OK")));
    NonConnectéCmd->setCursor(Qt::PointingHandCursor);
    LogoFondPic = place(new BoiteImage(NonConnectéPic), 360, 1770, 2250, 1500);
    BitBlt(LogoFondPic->surface(), 0, 0, 150, 100,
        imageDecor(QStringLiteral("logo-fond"), { 150, 100 }, QColor(30, 40, 60)), 0, 0,
        Rop::SrcCopy);
    LogoWeb = place(new PanneauWeb(LogoFondPic), 75, 75, 2100, 1350);
    LogoWeb->setStyleSheet(
        QStringLiteral("QTextBrowser { background: transparent; border: none; }"));
    LogoWeb->setFocusPolicy(Qt::NoFocus);
    LogoWeb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogoWeb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NonConnectéPic->hide();
}

void MotLong::chargePanneauxEnLigne()
{
    // Le démarrage n'attend rien ici : une page du jeu se lit sur le disque, une page du
    // site part sur le fil du chargeur et s'affichera quand elle pourra.
    const QString reglage = plateforme_.siteEnLigne();
    if (reglage.trimmed().isEmpty()) {
        const QString dossier = plateforme_.dossierApplication();
        PanneauxEnLigne::montrePageLocale(Pub0Web, dossier + QStringLiteral("/pub0.htm"));
        PanneauxEnLigne::montrePageLocale(Pub1Web, dossier + QStringLiteral("/pub1.htm"));
        return;
    }
    const std::optional<QUrl> base = AdressesEnLigne::baseDuSite(reglage);
    if (!base) {
        // Celui qui a réglé le site doit voir pourquoi ses pages ne viennent pas ; un
        // réglage démesuré n'y paraît que par son début.
        QString lu = reglage.trimmed();
        if (lu.size() > 120)
            lu = lu.left(120) + QStringLiteral("…");
        const QString message
            = QStringLiteral("Adresse du site refusée : « %1 ». Réglez enLigne/site sur une "
                             "adresse http ou https, ou videz-le pour les pages du jeu.")
                  .arg(lu);
        PanneauxEnLigne::montreMessage(Pub0Web, message);
        PanneauxEnLigne::montreMessage(Pub1Web, message);
        return;
    }
    // Enfant de la fenêtre : il part avec elle, et son fil avec lui.
    auto* chargeur = new ChargeurEnLigne(*base, {}, this);
    chargeur->charge(Pub0Web, QStringLiteral("/pub0.htm"));
    chargeur->charge(Pub1Web, QStringLiteral("/pub1.htm"));
}

bool MotLong::NetworkStatus()
{
    return plateforme_.connecte();
}

void MotLong::NonConnectéTimer_Timer()
{
    // Connecté, rien ne change : un avis ouvert le reste jusqu'au clic sur OK.
    if (NetworkStatus())
        return;
    PanneauxEnLigne::montrePageLocale(
        LogoWeb, plateforme_.dossierApplication() + QStringLiteral("/logovel200.htm"));
    NonConnectéPic->show();
    NonConnectéPic->ZOrder();
}

void MotLong::NonConnectéCmd_Click()
{
    NonConnectéPic->hide();
}
