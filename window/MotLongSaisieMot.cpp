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

Chorégraphie MotLong::bougeTuile(int Index, int left, int top)
{
    BoiteImage* tuile = TiragePic[Index];
    return choregraphie()
        .tantQue([tuile, top] { return tuile->Top() != top; },
            [this, tuile, top] {
                tuile->setTop(tuile->Top() + (tuile->Top() < top ? PasTuile : -PasTuile));
                LettresFondPic->Refresh();
            },
            PasMinimalMs)
        .tantQue([tuile, left] { return tuile->Left() != left; },
            [this, tuile, left] {
                tuile->setLeft(tuile->Left() + (tuile->Left() < left ? PasTuile : -PasTuile));
                LettresFondPic->Refresh();
            },
            PasMinimalMs);
}

Chorégraphie MotLong::monteTuile(int k, int caseMot)
{
    // Pendant qu'une tuile monte, rien d'autre ne se prend : le clic suivant attend qu'elle
    // soit posée.
    return choregraphie()
        .fait([this, k] { TiragePic[k]->ZOrder(); })
        .puis(retenu(bougeTuile(k, caseTuile(caseMot), LigneMot)));
}

Chorégraphie MotLong::redescendTuile(int k)
{
    return choregraphie()
        .fait([this, k] { TiragePic[k]->ZOrder(); })
        .puis(bougeTuile(k, caseTuile(k), LigneTirage).etape());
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
        retour.puis(redescendTuile(k).etape());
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
    for (BoiteImage* tuile : TiragePic)
        tuile->setEnabled(false);

    const TourLettres::Verdict verdict = MotExiste();
    const ResultatTour résultat = resultatLettres(verdict);

    // Mot refusé : chaque tuile redescend à sa case du tirage, et sa case brûle.
    Chorégraphie verdictMontre = choregraphie();
    for (std::size_t c = 0; c < verdict.tuilesRendues.size(); ++c) {
        verdictMontre.puis(redescendTuile(verdict.tuilesRendues[c]).etape())
            .puis(bruleCase(static_cast<int>(c) + 1).etape());
    }
    if (verdict.égalité) {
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
        .lance([this] {
            TirageLettresCmd->show();
            TirageChiffresCmd->show();
        });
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

Chorégraphie MotLong::bruleCase(int k)
{
    const int x = (k - 1) * 72 + 10;
    const int y = 10;
    const QRect zone(x, y, FirePic1.width(), FirePic1.height());
    const auto copie = [](QImage& cible, int cx, int cy, const QImage& source, int sx, int sy,
                           const QRect& taille, Rop rop) {
        BitBlt(cible, cx, cy, taille.width(), taille.height(), source, sx, sy, rop);
    };

    Chorégraphie feu = choregraphie().fait([this, zone, copie] {
        FirePic1.fill(Qt::white);
        copie(FirePic1, 0, 0, LettresFondPic->surface(), zone.x(), zone.y(), zone, Rop::SrcAnd);
        joue("Laser");
    });
    for (int i : OrdreFeu) {
        feu.fait([this, i, zone, copie] {
               FirePic2.fill(Qt::white);
               copie(FirePic2, 0, 0, FirePic1, 0, 0, zone, Rop::SrcAnd);
               copie(FirePic2, 0, 0, FireMask[i], 0, 0, zone, Rop::SrcAnd);
               copie(FirePic2, 0, 0, FireSprite[i], 0, 0, zone, Rop::SrcInvert);
               copie(LettresFondPic->surface(), zone.x(), zone.y(), FirePic2, 0, 0, zone,
                   Rop::SrcCopy);
               LettresFondPic->repaint(zone);
           })
            .attend(PauseFeuMs);
    }
    feu.fait([this, zone, copie] {
        copie(LettresFondPic->surface(), zone.x(), zone.y(), FirePic1, 0, 0, zone, Rop::SrcCopy);
        LettresFondPic->repaint(zone);
    });
    // Le feu brûle sans que rien d'autre ne se prenne.
    return choregraphie().puis(retenu(std::move(feu)));
}
