// Les solutions de l'ordinateur : une solution développée en lignes sur le côté
// gauche du plateau, la liste des solutions distinctes et son parcours.
#include "MotLong.h"

#include "Developpement.h"

using namespace Constantes;

void MotLong::ChiffresDéveloppe()
{
    const RechercheChiffres::ResultatSolveur& r = chiffres.relevé;
    if (niveauMoindre() && chiffres.SolutionAffichée == 0) {
        développeSolution(chiffres.ordinateur.texte);
        return;
    }
    développeSolution(r.NbSolutions != 0 ? r.SolutionTexte[r.SolutionChoisie] : r.SolutionTexte[0]);
}

void MotLong::développeSolution(const std::string& texte)
{
    const std::vector<Developpement::LigneSolution> lignes
        = Developpement::developpe(texte).value_or(std::vector<Developpement::LigneSolution> {});
    ChiffresFondPic->afficheSolution(lignes);
}

namespace {

// Le compteur des solutions : à un niveau moindre, la réponse de l'ordinateur vient
// avant les solutions exactes, à la place 0.
QString compteur(std::int32_t affichée, std::int32_t nombre)
{
    if (affichée == 0)
        return QStringLiteral("ORDINATEUR");
    return QStringLiteral("%1 / %2").arg(affichée).arg(nombre);
}

} // namespace

void MotLong::listeDesSolutions()
{
    TourChiffres& c = chiffres;
    c.solutions = Distinctes::construitSolutionsDistinctes(c.relevé);
    if (c.relevé.NbSolutions >= 1)
        Distinctes::recopieSolutionsDistinctes(c.solutions, c.relevé);
    const std::int32_t nombre = c.solutions.NbSolutionsDistinctes;
    if (niveauMoindre()) {
        // La réponse de l'ordinateur d'abord ; toutes les solutions exactes ensuite, pour
        // apprendre ce qu'il n'a pas vu.
        c.SolutionAffichée = 0;
        ChiffresFondPic->montreCompteur(compteur(0, nombre));
        if (nombre >= 1) {
            SolutionsCmd[0]->show();
            SolutionsCmd[1]->show();
        }
        return;
    }
    ChiffresFondPic->montreCompteur(c.relevé.NbSolutions >= 1
            ? QStringLiteral("1 / %1").arg(nombre)
            : QStringLiteral("AUCUNE SOLUTION !"));
    if (nombre > 1) {
        SolutionsCmd[0]->show();
        SolutionsCmd[1]->show();
        c.SolutionAffichée = 1;
    }
}

void MotLong::SolutionsCmd_Click(int Index)
{
    TourChiffres& c = chiffres;
    const std::int32_t nombre = c.solutions.NbSolutionsDistinctes;
    // À un niveau moindre, on parcourt aussi la place 0, la réponse de l'ordinateur.
    const std::int32_t premiere = niveauMoindre() ? 0 : 1;
    if (Index < 0 || Index > 1 || SolutionsCmd[Index]->isHidden() || nombre + 1 - premiere < 2)
        return;
    if (Index == 0)
        c.SolutionAffichée = c.SolutionAffichée == premiere ? nombre : c.SolutionAffichée - 1;
    else
        c.SolutionAffichée = c.SolutionAffichée == nombre ? premiere : c.SolutionAffichée + 1;
    ChiffresFondPic->montreCompteur(compteur(c.SolutionAffichée, nombre));
    if (c.SolutionAffichée >= 1)
        c.relevé.SolutionChoisie = c.SolutionAffichée;
    ChiffresDéveloppe();
}
