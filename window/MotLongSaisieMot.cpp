// La saisie du mot du joueur : les tuiles montent dans la ligne du mot, redescendent
// à l'annulation, et le mot proposé est vérifié, classé et compté.
#include "MotLong.h"

#include "CopieImage.h"

using namespace Constantes;

namespace {

constexpr int PauseFeuMs = 20;
// Les images du feu d'une case vidée : la flamme monte (8 à 16), puis retombe (0 à 7).
constexpr int OrdreFeu[NbImagesFeu] = { 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 1, 2, 3, 4, 5, 6, 7 };

} // namespace

void MotLong::bougeTuile(int Index, int left, int top, bool laissePasserChaquePas)
{
    BoiteImage* tuile = TiragePic[Index];
    const auto pas = [&] {
        if (laissePasserChaquePas) {
            pasVisible();
        } else {
            // Pendant qu'une tuile monte, aucun autre clic n'est traité.
            LettresFondPic->Refresh();
            attends(PasMinimalMs);
        }
    };
    while (tuile->Top() != top) {
        tuile->setTop(tuile->Top() + (tuile->Top() < top ? PasTuile : -PasTuile));
        pas();
    }
    while (tuile->Left() != left) {
        tuile->setLeft(tuile->Left() + (tuile->Left() < left ? PasTuile : -PasTuile));
        pas();
    }
}

void MotLong::monteTuile(int k, int caseMot)
{
    TiragePic[k]->ZOrder();
    bougeTuile(k, caseTuile(caseMot), LigneMot, false);
}

void MotLong::TiragePic_Click(int Index)
{
    // Les tuiles d'un tour de lettres abandonné par « Rejouer » restent à leur place sous
    // le mur : pendant un tour de chiffres, elles ne doivent plus rien commencer.
    if (!jeuLettres() || RetourEnCours || partie.tourFini())
        return;
    const std::optional<int> caseMot = lettres.placeTuile(Index);
    if (!caseMot)
        return;
    monteTuile(Index, *caseMot);
    if (!lettres.MotJoué()) {
        LettresAnnulerCmd->show();
        LettresJouerCmd->show();
    }
}

void MotLong::LettresLbl_Click(int Index)
{
    TiragePic_Click(Index);
}

void MotLong::LettresAnnulerCmd_Click()
{
    for (Image* bouton : { LettresAnnulerCmd, LettresJouerCmd }) {
        bouton->hide();
        bouton->Refresh();
    }
    RetourEnCours = true;
    for (int k : lettres.reprendTout()) {
        TiragePic[k]->ZOrder();
        bougeTuile(k, caseTuile(k), LigneTirage, true);
    }
    RetourEnCours = false;
}

void MotLong::LettresJouerCmd_Click()
{
    RejouerCmd->hide();
    arreteChrono();
    LettresAnnulerCmd->hide();
    LettresJouerCmd->hide();
    for (BoiteImage* tuile : TiragePic)
        tuile->setEnabled(false);

    const TourLettres::Verdict verdict = MotExiste();
    const ResultatTour résultat = resultatLettres(verdict);

    if (verdict.égalité) {
        joue("Applause2");
        AffichePoints(résultat);
    } else {
        LettresAnnulerCmd_Click();
        joue("Rire2");
        // Le mot de l'ordinateur s'écrit avec les tuiles : pour une lettre répétée,
        // la première tuile libre qui la porte.
        for (int k : lettres.écritMotOrdinateur())
            monteTuile(k, lettres.caseDuMot(k));
        AffichePoints(résultat);
    }
    TirageLettresCmd->show();
    TirageChiffresCmd->show();
}

TourLettres::Verdict MotLong::MotExiste()
{
    TourLettres::Verdict verdict = lettres.proposeMot();
    LettresList->clear();
    for (int i = 1; i <= lettres.NbMots(); ++i) {
        const std::string& mot = lettres.MotsTrouvés()[static_cast<std::size_t>(i)];
        LettresList->addItem(
            QStringLiteral("%1 %2").arg(mot.size()).arg(QString::fromStdString(mot).toUpper()));
    }
    LettresList->show();

    LettresRangLbl->setCaption(QStringLiteral("%1 / %2").arg(verdict.rang).arg(lettres.NbMots()));
    LettresRangLbl->show();
    if (verdict.rang > 0) {
        LettresList->setCurrentRow(verdict.rang - 1);
        LettresList->scrollToItem(LettresList->currentItem());
        LettresList->Refresh();
        LettresRangLbl->Refresh();
        return verdict;
    }

    // Mot refusé : chaque tuile redescend à sa case du tirage, et sa case brûle.
    for (std::size_t c = 0; c < verdict.tuilesRendues.size(); ++c) {
        const int k = verdict.tuilesRendues[c];
        TiragePic[k]->ZOrder();
        bougeTuile(k, caseTuile(k), LigneTirage, true);
        bruleCase(static_cast<int>(c) + 1);
    }
    return verdict;
}

ResultatTour MotLong::resultatLettres(const TourLettres::Verdict& verdict) const
{
    ResultatTour r;
    r.genre = ResultatTour::Genre::Lettres;
    r.numéro = partie.NbTiragesLettres();
    r.tirage = lettres.LettresTirées();
    r.rangMotJoueur = verdict.rang;
    if (verdict.rang > 0)
        r.motJoueur = lettres.MotsTrouvés()[static_cast<std::size_t>(verdict.rang)];
    r.motOrdinateur = lettres.motOrdinateur();
    r.pointsJoueur = verdict.pointsJoueur;
    r.pointsOrdinateur = verdict.pointsOrdinateur;
    r.politique = partie.horloge().politique();
    r.secondesUtilisées = partie.horloge().secondesÉcoulées();
    return r;
}

void MotLong::bruleCase(int k)
{
    const int x = (k - 1) * 72 + 10;
    const int y = 10;
    const int largeur = FirePic1.width();
    const int hauteur = FirePic1.height();
    QImage& plateau = LettresFondPic->surface();
    const QRect zone(x, y, largeur, hauteur);

    FirePic1.fill(Qt::white);
    BitBlt(FirePic1, 0, 0, largeur, hauteur, plateau, x, y, Rop::SrcAnd);
    joue("Laser");
    for (int i : OrdreFeu) {
        FirePic2.fill(Qt::white);
        BitBlt(FirePic2, 0, 0, largeur, hauteur, FirePic1, 0, 0, Rop::SrcAnd);
        BitBlt(FirePic2, 0, 0, largeur, hauteur, FireMask[i], 0, 0, Rop::SrcAnd);
        BitBlt(FirePic2, 0, 0, largeur, hauteur, FireSprite[i], 0, 0, Rop::SrcInvert);
        BitBlt(plateau, x, y, largeur, hauteur, FirePic2, 0, 0, Rop::SrcCopy);
        LettresFondPic->repaint(zone);
        attends(PauseFeuMs);
    }
    BitBlt(plateau, x, y, largeur, hauteur, FirePic1, 0, 0, Rop::SrcCopy);
    LettresFondPic->repaint(zone);
}
