// La saisie du mot du joueur : les tuiles montent dans la ligne du mot, redescendent
// à l'annulation, et le mot proposé est vérifié, classé et compté.
#include "MotLong.h"

using namespace Constantes;

Chorégraphie MotLong::monteTuile(int k, int caseMot)
{
    // Pendant qu'une tuile monte, rien d'autre ne se prend : le clic suivant attend qu'elle
    // soit posée.
    return choregraphie().puis(retenu(LettresFondPic->monteTuile(k, caseMot)));
}

void MotLong::TiragePic_Click(int Index)
{
    // Les tuiles d'un tour de lettres abandonné par « Rejouer » restent à leur place sous
    // le mur : pendant un tour de chiffres, elles ne doivent plus rien commencer. Une fois le
    // mot proposé, les tuiles ne servent plus qu'à l'écrire.
    if (!jeuLettres() || retour_.enCours() || partie.tourFini() || lettres.MotJoué())
        return;
    const std::optional<int> caseMot = lettres.placeTuile(Index);
    if (!caseMot)
        return;
    monteTuile(Index, *caseMot).lance();
    if (!lettres.MotJoué()) {
        LettresAnnulerCmd->show();
        LettresJouerCmd->show();
    }
}

void MotLong::LettresLbl_Click(int Index)
{
    TiragePic_Click(Index);
}

Chorégraphie MotLong::reprendLesTuiles()
{
    // Les tuiles du mot redescendent une à une ; pendant ce temps, aucune ne remonte.
    Chorégraphie retour = choregraphie();
    for (int k : lettres.reprendTout())
        retour.puis(LettresFondPic->redescendTuile(k).etape());
    return choregraphie().puis(retour_.etape(std::move(retour)));
}

void MotLong::LettresAnnulerCmd_Click()
{
    for (Image* bouton : { LettresAnnulerCmd, LettresJouerCmd }) {
        bouton->hide();
        bouton->Refresh();
    }
    reprendLesTuiles().lance();
}

void MotLong::LettresJouerCmd_Click()
{
    RejouerCmd->hide();
    arreteChrono();
    LettresAnnulerCmd->hide();
    LettresJouerCmd->hide();
    LettresFondPic->activeTuiles(false);

    const TourLettres::Verdict verdict = MotExiste();
    const ResultatTour résultat = resultatLettres(verdict);

    // Mot refusé : chaque tuile redescend à sa case du tirage, et sa case brûle.
    Chorégraphie verdictMontre = choregraphie();
    for (std::size_t c = 0; c < verdict.tuilesRendues.size(); ++c) {
        // Le feu brûle sans que rien d'autre ne se prenne.
        verdictMontre.puis(LettresFondPic->redescendTuile(verdict.tuilesRendues[c]).etape())
            .puis(retenu(LettresFondPic->bruleCase(static_cast<int>(c) + 1)));
    }
    if (verdict.égalité || verdict.gagné) {
        // Un mot qui bat celui de l'ordinateur reste sur les tuiles ; celui de
        // l'ordinateur se lit dans la liste.
        verdictMontre.fait([this] { joue("Applause2"); });
    } else {
        verdictMontre.fait([this] {
            for (Image* bouton : { LettresAnnulerCmd, LettresJouerCmd })
                bouton->Refresh();
        });
        verdictMontre.puis(reprendLesTuiles().etape()).fait([this] { joue("Rire2"); });
        // Le mot de l'ordinateur s'écrit avec les tuiles : pour une lettre répétée,
        // la première tuile libre qui la porte.
        for (int k : lettres.écritMotOrdinateur())
            verdictMontre.puis(monteTuile(k, lettres.caseDuMot(k)).etape());
    }
    std::move(verdictMontre)
        .puis(
            [this, résultat](const Chorégraphie::Suite& suite) { AffichePoints(résultat, suite); })
        .lance([this] { montreLesTirages(true); });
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
    // À un niveau moindre, le mot de l'ordinateur n'est plus forcément le premier : la
    // liste le marque, pour que le joueur voie ce qu'il a joué parmi tout ce qui était à
    // trouver.
    if (niveauMoindre() && lettres.placeMotOrdinateur() > 0)
        LettresList->marqueMotOrdinateur(lettres.placeMotOrdinateur() - 1,
            QString::fromUtf8(Niveaux::regle(reglages_.niveau).nom.data(),
                static_cast<qsizetype>(Niveaux::regle(reglages_.niveau).nom.size())));
    LettresList->show();

    LettresRangLbl->setCaption(QStringLiteral("%1 / %2").arg(verdict.rang).arg(lettres.NbMots()));
    LettresRangLbl->show();
    if (verdict.rang > 0) {
        LettresList->setCurrentRow(verdict.rang - 1);
        LettresList->scrollToItem(LettresList->currentItem());
        LettresList->Refresh();
        LettresRangLbl->Refresh();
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
    r.motLePlusLong = lettres.MotsTrouvés()[1];
    r.niveau = std::string(Niveaux::regle(reglages_.niveau).clé);
    if (defi_)
        r.défi = DefiDuJour::cle(defi_->date);
    r.pointsJoueur = verdict.pointsJoueur;
    r.pointsOrdinateur = verdict.pointsOrdinateur;
    r.politique = partie.horloge().politique();
    r.secondesUtilisées = partie.horloge().secondesÉcoulées();
    return r;
}
