// La fenêtre du jeu : démarrage, sortie, et ce qui arrive pendant une animation.
#include "MotLong.h"

#include "AfficheForm.h"
#include "CopieImage.h"
#include "DialogueDefi.h"
#include "DialogueReglages.h"
#include "DialogueTirage.h"
#include "SacLettres.h"
#include "VueEchelle.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

using namespace Constantes;

MotLong::MotLong(Plateforme& plateforme, QWidget* parent)
    : QWidget(parent)
    , plateforme_(plateforme)
{
    setWindowTitle(QStringLiteral("Quarnel"));
    setFixedSize(enPixels(LargeurFenetre), enPixels(HauteurFenetre));
    setAttribute(Qt::WA_OpaquePaintEvent);
    fond_ = QImage(size(), QImage::Format_RGB32);
    fond_.fill(QColor(20, 40, 50));

    ChronoTimer = plateforme_.creeMinuterie();
    GifTimer = plateforme_.creeMinuterie();
    GifTimer2 = plateforme_.creeMinuterie();
    TimerMessage = plateforme_.creeMinuterie();
    CompteTimer1 = plateforme_.creeMinuterie();
    CompteTimer2 = plateforme_.creeMinuterie();
    CompteTimer3 = plateforme_.creeMinuterie();
    NonConnectéTimer = plateforme_.creeMinuterie();
    ChronoTimer->setInterval(1000);
    GifTimer->setInterval(IntervalleAnimationMs);
    GifTimer2->setInterval(IntervalleAnimationMs);
    TimerMessage->setInterval(200);
    NonConnectéTimer->setInterval(20000);

    chargeImagesDecor();
    construitPlateau();
    relieEvenements();
    // L'avis de déconnexion veille dès la création de la fenêtre, démarrage compris.
    NonConnectéTimer->setEnabled(true);
    installeClavier();
}

MotLong::~MotLong() = default;

void MotLong::Form_Load()
{
    // Le dialogue d'accord au changement de mode, s'il faut le montrer, répond par la boucle
    // d'événements : le démarrage reprend à sa réponse.
    PrépareEcran([this] { suiteDuDemarrage(); });
}

void MotLong::suiteDuDemarrage()
{
    if (enSortie_)
        return;
    plateforme_.fixeCouleurTexteGris(QColor(GrisTexte, GrisTexte, GrisTexte));
    // Le son du titre suit déjà les réglages du joueur.
    appliqueReglages();

    resize(enPixels(LargeurFenetre), enPixels(HauteurFenetre));
    QWidget* fenetre = fenetreMontree();
    if (const QScreen* ecran = fenetre->screen()) {
        // Centrée, mais jamais au-dessus ni à gauche de l'écran : sa barre de titre
        // reste à portée de la souris.
        const QRect zone = ecran->availableGeometry();
        const QPoint coin = zone.center() - fenetre->rect().center();
        fenetre->move(std::max(coin.x(), zone.left()), std::max(coin.y(), zone.top()));
    }
    Pub0Pic->setTop(Pub0Top);
    Pub1Pic->setLeft(Pub1Left);
    NonConnectéPic->Move((LargeurFenetre - NonConnectéPic->Width()) / 2,
        (HauteurFenetre - NonConnectéPic->Height()) / 2);
    chargePanneauxEnLigne();

    pave(fond_, TexturePic);
    update();
    for (BoiteImage* mur : { ChiffresMurPic, ChiffresMur2Pic, ChiffresMur3Pic, LettresMurPic })
        paveBoite(mur, TextureMur);
    paveBoite(ChiffresFondPic, TextureAccueil);

    Réserve = ReservePlaques::Réserve;
    Dictionnaire::remplitBlocs(BlocDébut, BlocFin);

    LettresFondPic->Move((ZoneTitreLargeur - LettresFondPic->Width()) / 2,
        (ZoneTitreHauteur - LettresFondPic->Height()) / 2);

    // Du titre jusqu'au mur des lettres, un clic ou une touche achève le démarrage d'un
    // coup : le dictionnaire est lu et vérifié en entier, le mur tombe avec ses bruitages.
    demarrageEnCours_ = true;
    const std::optional<QString> erreur = chargeDictionnaire();
    Chorégraphie titre = choregraphie();
    for (int k = 0; k < lettresDuTitre_; ++k)
        titre.puis(LettresFondPic->glisseAuTitre(k, &titreAbrege_).etape());
    if (erreur) {
        // Un fichier abîmé se découvre en le décodant : le titre va jusqu'où le décodage est
        // allé, puis le jeu dit pourquoi il s'arrête.
        std::move(titre).lance([this, message = *erreur] { dictionnaireFautif(message); });
        return;
    }
    std::move(titre)
        .si([this] { return !titreAbrege_; },
            [this] { return choregraphie().attend(PauseApresTitreMs); })
        .fait([this] {
            LettresMurPic->setTop(MurLeve);
            LettresMurPic->show();
        })
        .puis(LettresFondPic->baisseMur(&titreAbrege_).etape())
        .fait([this] {
            joue("Chute");
            PrésenteImg->hide();
            LettresFondPic->remetAZero();
            LettresFondPic->clignote(false);
        })
        .si([this] { return !titreAbrege_; },
            [this] { return choregraphie().attend(PauseApresMurMs); })
        .lance([this] { finDuTitre(); });
}

void MotLong::finDuTitre()
{
    // Une sortie demandée pendant le titre l'a emporté : rien ne démarre plus.
    if (enSortie_)
        return;
    demarrageEnCours_ = false;
    TexteDico = std::string();

    SacLettres::remplitSac(Sac);

    DoubleClicInitial = plateforme_.delaiDoubleClic();
    doubleClicSauvé_ = true;
    plateforme_.fixeDelaiDoubleClic(DoubleClicMs);

    construitImagesAnimees();

    LettresFondPic->hide();
    LettresFondPic->Move(LettresFondLeft, LettresFondTop);

    for (QWidget* element : std::initializer_list<QWidget*> { LogoPic, Chrono, GearFond, DezozFond,
             PointsAffichePic[0], PointsAffichePic[1], PointsAffichePic[2], PointsAffichePic[3],
             TitrePoints[0], TitrePoints[1], FinCmd, TirageChiffresCmd, TirageLettresCmd,
             ReglagesCmd, DefiCmd, ChiffresFondPic, LettresFondPic })
        element->show();

    GifTimer->setEnabled(true);
    GifTimer2->setEnabled(true);
}

void MotLong::FinCmd_Click()
{
    enSortie_ = true;
    if (accord_) {
        accord_->Fermeture = nullptr;
        accord_->hide();
    }
    plateforme_.fixeCouleurTexteGris(QColor(GrisTexte, GrisTexte, GrisTexte));
    // Le délai du double-clic n'est remis que s'il a été changé : une sortie
    // pendant le démarrage ne doit pas le mettre à zéro.
    if (doubleClicSauvé_)
        plateforme_.fixeDelaiDoubleClic(DoubleClicInitial);
    RestaureEcran();
    plateforme_.termine(statutSortie_);
}

void MotLong::closeEvent(QCloseEvent* evenement)
{
    // Fermer la fenêtre, quel que soit le moyen, passe par la sortie du jeu.
    if (!enSortie_)
        FinCmd_Click();
    evenement->accept();
}

void MotLong::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, fond_);
}

int MotLong::Left() const
{
    return enTwips(x());
}
int MotLong::Top() const
{
    return enTwips(y());
}

void MotLong::paveBoite(BoiteImage* boite, const QImage& texture)
{
    pave(boite->surface(), texture);
    boite->Refresh();
}

Chorégraphie::Etape MotLong::retenu(Chorégraphie&& choregraphie)
{
    return retenue_.etape(std::move(choregraphie));
}

std::function<void()> MotLong::entree(std::function<void()> traitement)
{
    // Ce qui arrive pendant une animation qui retient tout passe à sa fin, dans l'ordre.
    return [this, traitement = std::move(traitement)] {
        if (retenue_.enCours())
            retenue_.ensuite(traitement);
        else
            traitement();
    };
}
