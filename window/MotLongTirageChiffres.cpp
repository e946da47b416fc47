// Le tirage des chiffres : début du tour, six plaques et une cible, recherche de
// l'ordinateur, les plaques qui apparaissent, puis les rouleaux de la cible.
#include "MotLong.h"

#include "CopieImage.h"

using namespace Constantes;

void MotLong::TirageChiffresCmd_Click()
{
    appliqueReglages();
    partie.commenceTour(Partie::Jeu::Chiffres);
    ChiTirLbl->setCaption(
        defi_ ? legendeDuDefi() : QStringLiteral("Tirage N° %1").arg(partie.NbTiragesChiffres()));
    arreteChrono();
    chronoAZero();
    for (QWidget* element : std::initializer_list<QWidget*> { LettresList, LettresRangLbl,
             RejouerCmd, TirageChiffresCmd, TirageLettresCmd, ReglagesCmd, DefiCmd })
        element->hide();
    repaint();

    ChiffresFondPic->remetAZero();
    SolutionsCmd[0]->hide();
    SolutionsCmd[1]->hide();

    // Le tour précédent est oublié avant que les murs bougent : un clic qui arrive
    // pendant leur course trouve un calcul qui n'attend rien.
    abandonneCalcul();
    chiffres = {};
    afficheCalcul();
    GèreMur().lance([this] { TirageChiffresProc(); });
}

void MotLong::TirageChiffresProc()
{
    if (const std::optional<TirageImpose::Chiffres> imposé
        = defi_ ? chiffresDuDefi() : partie.prendChiffresImposés()) {
        // Le tirage choisi sort de la réserve par le même chemin que le hasard : les valeurs
        // qui le désignent.
        const std::vector<double> valeurs
            = ReservePlaques::hasardPourTirage(imposé->plaques, imposé->cible);
        std::size_t suivante = 0;
        ReservePlaques::tireChiffres(
            [&] { return suivante < valeurs.size() ? valeurs[suivante++] : 0.0; }, chiffres.Plaques,
            chiffres.Cible);
    } else {
        plateforme_.semeHasard();
        ReservePlaques::tireChiffres(
            [this] { return plateforme_.hasard(); }, chiffres.Plaques, chiffres.Cible);
    }

    RouleauxCible::prepareRouleaux(chiffres.rouleaux, chiffres.Cible);
    for (int k = 1; k <= 3; ++k)
        dessineRouleau(k);

    ChiffresCherche();

    montreLesPlaques().lance([this] {
        RouleauxCible::lanceRouleaux(chiffres.rouleaux);
        chiffres.departRouleaux = plateforme_.maintenantMs();
        // Les rouleaux rejouent le bruitage en attente à chaque chiffre.
        FichierBruit = cheminBruitage("Clic");
        regleMinuteriesRouleaux();
    });
}

void MotLong::ChiffresCherche()
{
    // La recherche entière tient en quelques millisecondes, bien moins que le temps d'une
    // plaque : elle se fait d'un trait, avant que les plaques paraissent. Le solveur les
    // trie en ordre décroissant, et le calcul les prend dans cet ordre.
    chiffres.calcul.commence();
    solveur_.ChiffresCherche(chiffres.Plaques, chiffres.Cible, chiffres.relevé);
    choisitCalculOrdinateur();
}

Chorégraphie MotLong::montreLesPlaques()
{
    // Une plaque après l'autre, au rythme d'une plaque ; chacune devient cliquable à son
    // apparition.
    Chorégraphie plaques = choregraphie();
    for (int position = 1; position <= 6; ++position)
        plaques.fait([this, position] { montrePlaque(position); }).attend(PausePlaqueMs);
    return plaques;
}

void MotLong::montrePlaque(int position)
{
    chiffres.calcul.montrePlaque(position, chiffres.Plaques[position]);
    ChiffresFondPic->montrePlaque(position, chiffres.Plaques[position]);
    joue("Clic");
}

void MotLong::CompteTimer1_Timer()
{
    tickRouleau(1);
}
void MotLong::CompteTimer2_Timer()
{
    tickRouleau(2);
}
void MotLong::CompteTimer3_Timer()
{
    tickRouleau(3);
}

void MotLong::tickRouleau(int k)
{
    RouleauxCible::Rouleaux& r = chiffres.rouleaux;
    if (!r.actif[k])
        return;
    // Une impulsion fait au moins un pas ; si les impulsions ont pris du retard sur les
    // intervalles (une minuterie d'une milliseconde n'en donne ici qu'environ 800 par
    // seconde), les pas dus sont rattrapés et seule la dernière position est dessinée.
    const double maintenant = plateforme_.maintenantMs() - chiffres.departRouleaux;
    bool arret = false;
    do {
        const RouleauxCible::PasRouleau pas = RouleauxCible::avanceRouleau(r, k);
        if (pas.clic)
            JoueBruit();
        arret = pas.arret;
    } while (r.actif[k] && r.echeance[k] <= maintenant);
    dessineRouleau(k);
    regleMinuteriesRouleaux();
    if (k == 3 && arret)
        finDesRouleaux();
}

void MotLong::dessineRouleau(int k)
{
    const RouleauxCible::Rouleaux& r = chiffres.rouleaux;
    ChiffresFondPic->dessineRouleau(k, r.CompteChiffre[k], r.CompteDécalage[k]);
}

void MotLong::regleMinuteriesRouleaux()
{
    const RouleauxCible::Rouleaux& r = chiffres.rouleaux;
    HiResTimer* minuteries[]
        = { nullptr, CompteTimer1.get(), CompteTimer2.get(), CompteTimer3.get() };
    for (int k = 1; k <= 3; ++k) {
        // Changer l'intervalle relance la minuterie : seulement quand il change.
        if (minuteries[k]->Interval() != r.intervalle[k])
            minuteries[k]->setInterval(r.intervalle[k]);
        if (minuteries[k]->Enabled() != r.actif[k])
            minuteries[k]->setEnabled(r.actif[k]);
    }
}

void MotLong::finDesRouleaux()
{
    ChiffresFondPic->montreOpérateurs();
    chiffres.calcul.montreOpérateurs();
    ChiffresMur3Ouvre().lance([this] {
        demarreChrono();
        RejouerCmd->show();
    });
}
