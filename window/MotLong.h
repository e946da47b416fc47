// La fenêtre du jeu : le déroulement de la partie, les éléments des plateaux et la liaison
// des clics et des touches aux règles (la partie, le tour de lettres, le calcul). Ses
// méthodes sont rangées par sujet dans les fichiers MotLong*.cpp de ce dossier.
#pragma once

#include "Choregraphie.h"
#include "Controles.h"
#include "DefiDuJour.h"
#include "Dictionnaire.h"
#include "Partie.h"
#include "Plaques.h"
#include "PlateauChiffres.h"
#include "PlateauLettres.h"
#include "Plateforme.h"
#include "PointsChiffres.h"
#include "RangsMots.h"
#include "Reglages.h"
#include "SacLettres.h"
#include "TourChiffres.h"
#include "TourLettres.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Les boutons et la liste du jeu de lettres, dans la colonne de droite de la fenêtre.
struct CommandesLettres {
    std::array<Image*, 2> TirageCmd {};
    Image* AutoCmd = nullptr;
    Image* LettresJouerCmd = nullptr;
    Image* LettresAnnulerCmd = nullptr;
    ListeMots* LettresList = nullptr;
    Etiquette* LettresRangLbl = nullptr;
    Etiquette* LetTirLbl = nullptr;
};

// Les boutons du jeu de chiffres, dans la colonne de droite, et le numéro du tirage.
struct CommandesChiffres {
    Image* ChiffresJouerCmd = nullptr;
    Image* ChiffresAnnulerCmd = nullptr;
    std::array<Image*, 2> SolutionsCmd {};
    Etiquette* ChiTirLbl = nullptr;
};

class AfficheForm;
class VueEchelle;
class DialogueReglages;
class DialogueTirage;
class DialogueDefi;
class BulleDefinition;
struct EtatDefinitions;

// La fenêtre nomme les éléments des plateaux comme les plateaux les nomment ; chaque plateau
// les possède, les dessine et les anime.
class MotLong : public QWidget,
                public ElementsLettres,
                public CommandesLettres,
                public ElementsChiffres,
                public CommandesChiffres {
    Q_OBJECT

public:
    explicit MotLong(Plateforme& plateforme, QWidget* parent = nullptr);
    ~MotLong() override;

    // Démarrage (une seule fois) et sortie.
    void Form_Load();
    void FinCmd_Click();

    // Déroulement : nouvelle partie, horloge du tour, animations du décor.
    void RejouerCmd_Click();
    // Réglages (F10, ou le bouton entre deux tours), tirage imposé (F4), plein écran (F11).
    void ReglagesCmd_Click();
    void ouvreTirageImpose(QWidget* parent = nullptr);
    void basculePleinEcran();
    bool pleinEcran() const { return pleinEcran_; }
    // Le défi du jour (F5, ou son bouton entre deux tours) : ses quatre tours, ou son résultat
    // s'il a déjà été essayé aujourd'hui.
    void DefiCmd_Click();
    bool defiEnCours() const { return defi_.has_value(); }
    DialogueDefi* dialogueDefi() const { return dialogueDefi_.get(); }
    // Ce que l'historique sait des défis : les jours où un défi a été joué, et les points des
    // tours du défi d'un jour. Sans historique, ils restent vides.
    std::function<std::vector<std::string>()> joursDeDefi;
    std::function<std::vector<DefiDuJour::Points>(const std::string& jour)> pointsDuDefi;
    // Les dialogues ouverts, nuls avant la première ouverture.
    DialogueReglages* dialogueReglages() const { return dialogueReglages_.get(); }
    DialogueTirage* dialogueTirage() const { return dialogueTirage_.get(); }
    void ChronoTimer_Timer();
    void GifTimer_Timer();
    void GifTimer2_Timer();

    // Tirage des lettres, recherche des mots, saisie du mot et vérification.
    void TirageLettresCmd_Click();
    void TirageCmd_Click(int Index);
    void glisseLaLettre(int k);
    std::optional<TirageImpose::Lettres> lettresImposées_; // le tirage choisi de ce tour
    void AutoCmd_Click();
    void LettresCherche();
    void TiragePic_Click(int Index);
    void LettresLbl_Click(int Index);
    void LettresAnnulerCmd_Click();
    void LettresJouerCmd_Click();
    TourLettres::Verdict MotExiste();
    // Définitions du Littré sur les mots du tour joué (MotLongDefinitions.cpp) : la
    // bulle, sa minuterie (arrêt du survol, puis fermeture) et leurs traitements.
    BulleDefinition* BulleDef = nullptr;
    std::unique_ptr<HiResTimer> DefinitionTimer;
    void DefinitionTimer_Timer();
    void montreDefinition(const QString& mot, const QRect& ancre);
    void masqueDefinition();

    // Tirage des chiffres, recherche et rouleaux de la cible.
    void TirageChiffresCmd_Click();
    void TirageChiffresProc();
    void ChiffresCherche();
    void CompteTimer1_Timer();
    void CompteTimer2_Timer();
    void CompteTimer3_Timer();

    // Calcul du joueur, proposition et points.
    void Chlbl_Click(int Index);
    void OPgrand_Click(int Index);
    void Annule_Click(int Index);
    void ChiffresAnnulerCmd_Click();
    void ChiffresJouerCmd_Click();
    void TimerMessage_Timer();
    PointsChiffres::PointsTour ChiffresPoints() const;

    // Solutions de l'ordinateur : la solution choisie, ou un texte de solution.
    void ChiffresDéveloppe();
    void développeSolution(const std::string& texte);
    void SolutionsCmd_Click(int Index);

    // Scores : la partie compte le tour, les totaux montent point par point jusqu'aux siens,
    // puis la suite.
    void AffichePoints(const ResultatTour& résultat, const std::function<void()>& suite = {});
    // Chaque tour fini, compté par la partie, passe ici : le programme le garde dans son
    // historique. Rien ne l'attend.
    std::function<void(const ResultatTour&)> tourTermine;
    // Un avis pour le joueur, dans une boîte qu'il ferme quand il veut ; le jeu continue.
    void avise(const QString& message);
    void LettresClignote();
    void ChiffresClignote();

    // Murs et secousses : les chorégraphies, à lancer ou à enchaîner.
    Chorégraphie GèreMur();
    Chorégraphie ChiffresMursDescend();
    Chorégraphie ChiffresMur2Ouvre();
    Chorégraphie ChiffresMur3Ouvre();

    // Vrai pendant qu'une tuile glisse ou remonte, qu'elle redescend au tirage, ou qu'une
    // animation retient tout (secousse, envol, feu, décompte) : ce qui arrive attend.
    bool animationEnCours() const
    {
        return retenue_.enCours() || glissade_.enCours() || retour_.enCours();
    }

    // Bruitages : le chemin du bruitage à jouer, sans extension, puis la lecture.
    void JoueBruit();

    // Écran : le mode lu au démarrage, changé avec l'accord du joueur, ou le plateau réduit.
    void PrépareEcran(const std::function<void()>& suite);
    void RestaureEcran();

    // --- État de la partie ---------------------------------------------------
    // Le tour en cours, les totaux, les points du tour, les compteurs de tirages et
    // l'horloge du tour.
    Partie partie;
    bool jeuLettres() const { return partie.jeu() == Partie::Jeu::Lettres; }
    bool jeuChiffres() const { return partie.jeu() == Partie::Jeu::Chiffres; }
    std::uint8_t ImageDezoz = 0;
    std::uint8_t ImageEngrenage = 0;

    // Bruitages et réglages du système.
    QString FichierBruit;
    std::int32_t DoubleClicInitial = 0;

    // Dictionnaire et son index de blocs.
    Dictionnaire::TableDico Dico;
    std::array<std::int32_t, Dictionnaire::NbBlocs> BlocDébut {};
    std::array<std::int32_t, Dictionnaire::NbBlocs> BlocFin {};
    std::string TexteDico; // le fichier tel que lu, libéré après le démarrage

    // Le tour de lettres en cours.
    TourLettres lettres;

    // Le tour de chiffres en cours.
    TourChiffres chiffres;

    // Affichage des scores.
    std::int16_t FondClignote = 0;

    // Sac des lettres et réserve des plaques.
    std::array<std::uint8_t, SacLettres::NbTuiles + 1> Sac {};
    std::array<std::uint8_t, 28> Réserve {};

    // Mode d'écran : l'enregistrement passé au système, le mode trouvé au démarrage, le
    // dernier mode appliqué.
    ReglesEcran::ModChangeRes modChangeRes;

    // --- Éléments du plateau ---------------------------------------------------
    // Les plateaux des deux jeux.
    PlateauLettres* LettresFondPic = nullptr;
    PlateauChiffres* ChiffresFondPic = nullptr;

    // Textures et images du décor (magasins cachés).
    QImage TexturePic, TextureMur, TextureAccueil, TextureAccueil2;
    Image* PrésenteImg = nullptr;
    BoiteImage* LogoPic = nullptr;

    // Horloge et scores.
    BoiteImage* Chrono = nullptr;
    std::array<Image*, 4> ChronoImage {};
    std::array<QPixmap, 30> ChiffresModèle;
    std::array<BoiteImage*, 4> PointsAffichePic {};
    std::array<Image*, 16> PointsImage {}; // 0..3 joueur, 4..7 ordinateur, 13..15 pourcentage
    std::array<Etiquette*, 2> TitrePoints {};

    // Boutons des tours.
    Image* TirageLettresCmd = nullptr;
    Image* TirageChiffresCmd = nullptr;
    Image* RejouerCmd = nullptr;
    Image* ReglagesCmd = nullptr;
    Image* DefiCmd = nullptr;
    Image* FinCmd = nullptr;

    // Personnages animés : fonds d'affichage, images composées, masques et dessins.
    BoiteImage* DezozFond = nullptr;
    std::array<QImage, Constantes::NbImagesDezoz> DezozPic, DezozMask, DezozSprite;
    BoiteImage* GearFond = nullptr;
    QImage GearPic1, GearPic2, GearPic3;
    std::array<QImage, Constantes::NbImagesEngrenage> GearMask, GearSprite;

    // Panneaux en ligne et avis de déconnexion.
    BoiteImage* Pub0Pic = nullptr;
    PanneauWeb* Pub0Web = nullptr;
    BoiteImage* Pub1Pic = nullptr;
    PanneauWeb* Pub1Web = nullptr;
    BoiteImage* NonConnectéPic = nullptr;
    Etiquette* NonConnectéLbl = nullptr;
    Image* NonConnectéCmd = nullptr;
    BoiteImage* LogoFondPic = nullptr;
    PanneauWeb* LogoWeb = nullptr;
    // Leurs traitements : l'état du réseau, l'avis à chaque impulsion, le bouton OK.
    bool NetworkStatus();
    void NonConnectéTimer_Timer();
    void NonConnectéCmd_Click();

    // Minuteries.
    std::unique_ptr<HiResTimer> ChronoTimer, GifTimer, GifTimer2, TimerMessage;
    std::unique_ptr<HiResTimer> CompteTimer1, CompteTimer2, CompteTimer3;
    std::unique_ptr<HiResTimer> NonConnectéTimer;

    // L'échelle du plateau : 1, sauf sur un petit écran dont le mode n'a pas pu changer.
    double echelle() const;

    // La fenêtre elle-même : son fond peint, sa position en twips.
    QImage& fond() { return fond_; }
    int Left() const;
    int Top() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    // Le clavier, et le clic qui abrège le titre.
    bool eventFilter(QObject* cible, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // Construction du plateau, par sous-système.
    void construitPlateau();
    void construitHorlogeEtScores();
    void construitPanneauxEnLigne();
    void chargePanneauxEnLigne();
    void relieEvenements();
    void relieDefinitions();
    std::shared_ptr<EtatDefinitions> definitions_; // nul sans le Littré
    void chargeImagesDecor();

    // Démarrage.
    std::optional<QString> chargeDictionnaire();
    void dictionnaireFautif(const QString& message);
    int lettresDuTitre_ = 0; // une par étape du décodage
    void construitImagesAnimees();
    void paveBoite(BoiteImage* boite, const QImage& texture);

    // Les réglages du joueur, relus au début de chaque tour ; une valeur écartée ne se dit
    // qu'une fois.
    void appliqueReglages();
    Reglages::Choix lisReglages();
    void avertitUneFois(const std::string& ligne);
    // Les choix du dialogue : écrits dans le fichier de réglages ; s'il ne les garde pas,
    // ils valent pour la session (`reglagesDeSession_`, lu avant le fichier).
    void retientReglages(const Reglages::Choix& choix);
    std::map<std::string, std::string> reglagesDeSession_;
    std::unique_ptr<DialogueReglages> dialogueReglages_;
    std::unique_ptr<DialogueTirage> dialogueTirage_;
    // Les boutons des tirages et des réglages, montrés ensemble entre deux tours.
    void montreLesTirages(bool montrés);

    // Le défi en cours : sa date, ses tours, les points de ceux qui sont joués.
    struct EtatDefi {
        DefiDuJour::Date date;
        std::array<DefiDuJour::Tour, 4> tours;
        std::vector<DefiDuJour::Points> points;
    };
    std::optional<EtatDefi> defi_;
    // Les défis essayés depuis l'ouverture du jeu, par jour : l'historique peut ne pas en
    // avoir encore écrit le dernier tour, ou manquer.
    std::map<std::string, std::vector<DefiDuJour::Points>> defisDeLaSession_;
    std::unique_ptr<DialogueDefi> dialogueDefi_;
    void commenceTourDuDefi();
    std::optional<TirageImpose::Lettres> lettresDuDefi() const;
    std::optional<TirageImpose::Chiffres> chiffresDuDefi() const;
    QString legendeDuDefi() const;
    void compteTourDuDefi(const ResultatTour& résultat);
    // Après un tour : vrai si le défi décide des boutons (tour suivant, ou résultat).
    bool suiteDuDefi();
    void abandonneDefi();
    void montreResultatDefi(
        const DefiDuJour::Date& date, const std::vector<DefiDuJour::Points>& points);
    void appliquePleinEcran(bool plein);
    bool pleinEcran_ = false;
    bool vuePourPleinEcran_ = false; // la vue n'existe que pour le plein écran
    QPoint placeAvantPleinEcran_;
    std::set<std::string> avertis_;
    Reglages::Choix reglages_; // ceux du tour en cours
    bool niveauMoindre() const { return reglages_.niveau != Niveaux::Niveau::Expert; }

    // Ce que l'ordinateur d'un niveau moindre répond : aux lettres, le premier mot qu'il
    // connaît ; aux chiffres, son meilleur calcul sur les plaques qu'il sait combiner.
    void choisitMotOrdinateur();
    void choisitCalculOrdinateur();
    const RangsMots::TableRangs* rangs();
    std::optional<RangsMots::TableRangs> rangs_; // lus au premier tour qui en a besoin
    bool rangsLus_ = false;

    // Horloge du tour : arrêt, remise à zéro de l'affichage, départ sous la politique du tour.
    void arreteChrono();
    void chronoAZero();
    void demarreChrono();
    void afficheChrono();

    // Tirage des chiffres et rouleaux.
    void montrePlaque(int position);
    Chorégraphie montreLesPlaques();
    void tickRouleau(int k);
    void dessineRouleau(int k);
    void regleMinuteriesRouleaux();
    void finDesRouleaux();

    // Calcul du joueur : légendes des nombres, le calcul tel que le modèle le dit.
    void afficheCalcul();
    void effaceLigneRefusee();
    void arreteClignotement();
    void abandonneCalcul();
    void listeDesSolutions();
    ResultatTour resultatChiffres() const;

    // Lettres : le tour fini en une valeur, et la montée d'une tuile vers le mot.
    ResultatTour resultatLettres(const TourLettres::Verdict& verdict) const;
    Chorégraphie monteTuile(int k, int caseMot);

    // Tuiles et scores.
    Chorégraphie reprendLesTuiles();
    void afficheNombre(int nombre, int premierePlace, int places, int modele);

    Chorégraphie secoue(int fois, int amplitude, const std::function<int(int)>& pause);
    Chorégraphie pauseAvantMur();

    // Les animations, menées par la boucle d'événements. Pendant les unes, le jeu ne prend
    // rien : clics, touches et battements de l'horloge attendent leur fin (`retenue_`),
    // comme pendant une secousse ou le décompte des points. La glissade d'une lettre tirée et
    // le retour des tuiles vers le tirage laissent passer les clics, que leurs traitements
    // jugent ; les touches, elles, attendent que les tuiles soient posées.
    Chorégraphie choregraphie() { return Chorégraphie(plateforme_); }
    Chorégraphie::Etape retenu(Chorégraphie&& choregraphie);
    std::function<void()> entree(std::function<void()> traitement);
    Mouvement retenue_;
    Mouvement glissade_;
    Mouvement retour_;
    void joue(const char* bruitage);

    // Le clavier : chaque touche passe par le traitement du contrôle qu'elle remplace.
    struct Touche {
        int code;
        Qt::KeyboardModifiers modifiers;
        QString texte;
    };
    void installeClavier();
    Mouvement* mouvementEnCours();
    void traiteTouches();
    void toucheClavier(const Touche& touche);
    void toucheLettres(int code, QChar lettre);
    void retireDerniereLettre();
    void toucheChiffres(int code, const QString& texte);
    int nombrePour(const QString& tape, bool exact) const;
    void choisitNombre(bool auBout);
    void termineNombre();
    std::deque<Touche> touchesEnAttente_;
    bool touchesEnCours_ = false;
    QTimer* finNombre_ = nullptr;
    QString nombreTape_;
    bool demarrageEnCours_ = false;
    bool titreAbrege_ = false;
    QString cheminBruitage(const char* bruitage) const;

    Plateforme& plateforme_;
    RechercheChiffres::Solveur solveur_; // ses tables de travail servent d'un tirage à l'autre
    QImage fond_;
    bool enSortie_ = false;
    int statutSortie_ = 0; // 1 quand le jeu n'a pas pu démarrer
    bool modeChangé_ = false; // le jeu a changé le mode d'écran : à remettre en sortant
    // Le dialogue d'accord au changement de mode, puis le changement : refusé, le jeu finit ;
    // inchangé (le système n'a pas pu), le plateau se réduit. La réponse arrive par la
    // boucle d'événements, puis la suite du démarrage.
    enum class AccordMode { Refusé, Changé, Inchangé };
    void demandeLeMode(const std::function<void(AccordMode)>& reponse);
    std::unique_ptr<AfficheForm> accord_;
    void suiteDuDemarrage();
    void finDuTitre();
    void reduitLePlateau(const ReglesEcran::ModeAffichage& lu);
    // Sur un petit écran figé, la vue réduite qui montre la fenêtre.
    std::unique_ptr<VueEchelle> vueEchelle_;
    QWidget* fenetreMontree();
    bool doubleClicSauvé_ = false;
};
