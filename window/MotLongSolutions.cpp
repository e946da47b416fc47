// Les solutions de l'ordinateur : une solution développée en lignes sur le côté
// gauche du plateau, la liste des solutions distinctes et son parcours.
#include "MotLong.h"

#include "Developpement.h"

using namespace Constantes;

void MotLong::ChiffresDéveloppe()
{
    const RechercheChiffres::ResultatSolveur& r = chiffres.relevé;
    const std::string& texte
        = r.NbSolutions != 0 ? r.SolutionTexte[r.SolutionChoisie] : r.SolutionTexte[0];
    const std::vector<Developpement::LigneSolution> lignes
        = Developpement::developpe(texte).value_or(std::vector<Developpement::LigneSolution> {});
    ChiffresFondPic->afficheSolution(lignes);
}

void MotLong::listeDesSolutions()
{
    TourChiffres& c = chiffres;
    c.solutions = Distinctes::construitSolutionsDistinctes(c.relevé);
    if (c.relevé.NbSolutions >= 1) {
        Distinctes::recopieSolutionsDistinctes(c.solutions, c.relevé);
        ChiffresFondPic->montreCompteur(
            QStringLiteral("1 / %1").arg(c.solutions.NbSolutionsDistinctes));
    } else {
        ChiffresFondPic->montreCompteur(QStringLiteral("AUCUNE SOLUTION !"));
    }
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
    ChiffresFondPic->montreCompteur(QStringLiteral("%1 / %2").arg(c.SolutionAffichée).arg(nombre));
    c.relevé.SolutionChoisie = c.SolutionAffichée;
    ChiffresDéveloppe();
}
