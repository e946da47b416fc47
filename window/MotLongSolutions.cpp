// Les solutions de l'ordinateur : une solution développée en lignes sur le côté
// gauche du plateau, la liste des solutions distinctes et son parcours.
#include "MotLong.h"

#include "Developpement.h"

using namespace Constantes;

namespace {

int indiceOperateur(char operateur)
{
    switch (operateur) {
    case '+':
        return 1;
    case '-':
        return 2;
    case '*':
        return 3;
    default:
        return 4;
    }
}

} // namespace

void MotLong::ChiffresDéveloppe()
{
    const RechercheChiffres::ResultatSolveur& r = chiffres.relevé;
    const std::string& texte
        = r.NbSolutions != 0 ? r.SolutionTexte[r.SolutionChoisie] : r.SolutionTexte[0];
    const std::vector<Developpement::LigneSolution> lignes
        = Developpement::developpe(texte).value_or(std::vector<Developpement::LigneSolution> {});
    const int nbLignes = std::min(static_cast<int>(lignes.size()), 5);

    // Ce qu'un dessin plus long a laissé disparaît.
    for (int j = 2 * nbLignes + 1; j <= 10; ++j)
        CerclePic[26 + j]->hide();
    for (int k = nbLignes + 1; k <= 5; ++k) {
        CerclePic[11 + k]->hide();
        OPpetit[5 + k]->setPicture(Rien);
        EGALpetit[5 + k]->setPicture(Rien);
    }

    for (int k = 1; k <= nbLignes; ++k) {
        const Developpement::LigneSolution& ligne = lignes[k - 1];
        const std::int64_t operandes[] = { ligne.gauche, ligne.droite };
        for (int cote = 0; cote < 2; ++cote) {
            const int j = 2 * k - 1 + cote;
            poseNombre(LB[10 + j], QString::number(operandes[cote]));
            CerclePic[26 + j]->show();
        }
        OPpetit[5 + k]->setPicture(OPimg[indiceOperateur(ligne.opérateur)]);
        EGALpetit[5 + k]->setPicture(EGAL);
        poseNombre(Chlbl[11 + k], QString::number(ligne.résultat));
        CerclePic[11 + k]->show();
    }
}

void MotLong::listeDesSolutions()
{
    TourChiffres& c = chiffres;
    c.solutions = Distinctes::construitSolutionsDistinctes(c.relevé);
    if (c.relevé.NbSolutions >= 1) {
        Distinctes::recopieSolutionsDistinctes(c.solutions, c.relevé);
        SolutionsLbl->setCaption(QStringLiteral("1 / %1").arg(c.solutions.NbSolutionsDistinctes));
    } else {
        SolutionsLbl->setCaption(QStringLiteral("AUCUNE SOLUTION !"));
    }
    SolutionsLbl->show();
    CerclePic[FondCompteurSolutions]->show();
    if (c.solutions.NbSolutionsDistinctes > 1) {
        SolutionsCmd[0]->show();
        SolutionsCmd[1]->show();
        c.SolutionAffichée = 1;
    }
}

void MotLong::SolutionsCmd_Click(int Index)
{
    TourChiffres& c = chiffres;
    const std::int32_t nombre = c.solutions.NbSolutionsDistinctes;
    if (Index < 0 || Index > 1 || SolutionsCmd[Index]->isHidden() || nombre < 2)
        return;
    if (Index == 0)
        c.SolutionAffichée = c.SolutionAffichée == 1 ? nombre : c.SolutionAffichée - 1;
    else
        c.SolutionAffichée = c.SolutionAffichée == nombre ? 1 : c.SolutionAffichée + 1;
    SolutionsLbl->setCaption(QStringLiteral("%1 / %2").arg(c.SolutionAffichée).arg(nombre));
    c.relevé.SolutionChoisie = c.SolutionAffichée;
    ChiffresDéveloppe();
}
