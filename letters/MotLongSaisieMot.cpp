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

void MotLong::TiragePic_Click(int Index)
{
    // Les tuiles d'un tour de lettres abandonné par « Rejouer » restent à leur place sous
    // le mur : pendant un tour de chiffres, elles ne doivent plus rien commencer.
    if (Jeu != JeuLettres || lettres.RetourEnCours == Vrai || LettresPrêtes == Faux
        || TirageLettresCmd->Visible() || TiragePic[Index]->Top() != LigneTirage)
        return;
    TiragePic[Index]->ZOrder();
    bougeTuile(Index, caseTuile(lettres.NbLettresMot), LigneMot, false);
    lettres.MotJoueur += LettresLbl[Index]->Caption().toLower().toStdString();
    ++lettres.NbLettresMot;
    if (lettres.MotJoué != Vrai) {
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
    lettres.RetourEnCours = Vrai;
    for (int i = 0; i < 9; ++i) {
        if (TiragePic[i]->Top() != LigneMot)
            continue;
        TiragePic[i]->ZOrder();
        bougeTuile(i, caseTuile(i), LigneTirage, true);
    }
    lettres.NbLettresMot = 0;
    lettres.MotJoueur.clear();
    lettres.RetourEnCours = Faux;
}

void MotLong::LettresJouerCmd_Click()
{
    RejouerCmd->hide();
    arreteChrono();
    LettresAnnulerCmd->hide();
    LettresJouerCmd->hide();
    lettres.MotJoué = Vrai;
    for (BoiteImage* tuile : TiragePic)
        tuile->setEnabled(false);

    MotExiste();

    if (lettres.MotJoueur.size() == lettres.MotsTrouvés[1].size()) {
        joue("Applause2");
        AffichePoints();
    } else {
        LettresAnnulerCmd_Click();
        std::string plusLong = lettres.MotsTrouvés[1];
        for (char& c : plusLong)
            c = static_cast<char>(c - 'a' + 'A');
        lettres.MotsTrouvés[1] = plusLong;
        joue("Rire2");
        // Le mot de l'ordinateur s'écrit avec les tuiles : pour une lettre répétée,
        // la première tuile libre qui la porte.
        for (char lettre : plusLong) {
            for (int j = 0; j < 9; ++j) {
                if (TiragePic[j]->Top() == LigneTirage
                    && LettresLbl[j]->Caption() == QString(QLatin1Char(lettre))) {
                    TiragePic_Click(j);
                    break;
                }
            }
        }
        AffichePoints();
    }
    TirageLettresCmd->show();
    TirageChiffresCmd->show();
}

void MotLong::MotExiste()
{
    LettresList->clear();
    for (int i = 1; i <= lettres.NbMots; ++i) {
        const std::string& mot = lettres.MotsTrouvés[i];
        LettresList->addItem(
            QStringLiteral("%1 %2").arg(mot.size()).arg(QString::fromStdString(mot).toUpper()));
    }
    LettresList->show();

    PointsJoueur = 0;
    PointsOrdinateur = static_cast<std::uint8_t>(lettres.MotsTrouvés[1].size());
    for (int i = 1; i <= lettres.NbMots; ++i) {
        if (lettres.MotsTrouvés[i] != lettres.MotJoueur)
            continue;
        LettresList->setCurrentRow(i - 1);
        LettresList->scrollToItem(LettresList->currentItem());
        LettresList->Refresh();
        LettresRangLbl->setCaption(QStringLiteral("%1 / %2").arg(i).arg(lettres.NbMots));
        LettresRangLbl->show();
        LettresRangLbl->Refresh();
        PointsJoueur = static_cast<std::uint8_t>(lettres.MotJoueur.size());
        return;
    }

    // Mot refusé : chaque tuile redescend à sa case du tirage, et sa case brûle.
    LettresRangLbl->setCaption(QStringLiteral("0 / %1").arg(lettres.NbMots));
    LettresRangLbl->show();
    for (int k = 1; k <= lettres.NbLettresMot; ++k) {
        for (int j = 0; j < 9; ++j) {
            if (TiragePic[j]->Top() != LigneMot || TiragePic[j]->Left() != caseTuile(k - 1))
                continue;
            TiragePic[j]->ZOrder();
            bougeTuile(j, caseTuile(j), LigneTirage, true);
            break;
        }
        bruleCase(k);
    }
    lettres.NbLettresMot = 0;
    lettres.MotJoueur.clear();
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
