// La disposition du plateau : à chaque moment d'une partie, deux éléments montrés côte à
// côte ne se chevauchent pas. Les murs, qui couvrent exprès ce qu'ils cachent, sont à part.
#include "PartieFenetre.h"

#include <QTest>

#include <map>
#include <set>
#include <vector>

using namespace Constantes;

namespace {

// Les tuiles M A I S O N S E T, puis les plaques 75 25 10 9 8 7 et la cible 100, qui a
// plusieurs solutions : les boutons du parcours se montrent.
const std::vector<int> TirageMaisons { 128, 1, 49, 168, 65, 138, 169, 19, 180 };
const std::vector<int> PlaquesCent { 75, 25, 10, 9, 8, 7 };

struct Essai : PartieFenetre {
    std::map<const QWidget*, QString> noms;

    Essai()
    {
        MotLong& m = f();
        const auto nomme = [this](const QWidget* w, const QString& nom) { noms[w] = nom; };
        nomme(m.FinCmd, QStringLiteral("FinCmd"));
        nomme(m.RejouerCmd, QStringLiteral("RejouerCmd"));
        nomme(m.ChiffresAnnulerCmd, QStringLiteral("ChiffresAnnulerCmd"));
        nomme(m.ChiffresJouerCmd, QStringLiteral("ChiffresJouerCmd"));
        nomme(m.SolutionsCmd[0], QStringLiteral("SolutionsCmd(0)"));
        nomme(m.SolutionsCmd[1], QStringLiteral("SolutionsCmd(1)"));
        nomme(m.TirageChiffresCmd, QStringLiteral("TirageChiffresCmd"));
        nomme(m.TirageLettresCmd, QStringLiteral("TirageLettresCmd"));
        nomme(m.LettresAnnulerCmd, QStringLiteral("LettresAnnulerCmd"));
        nomme(m.LettresJouerCmd, QStringLiteral("LettresJouerCmd"));
        nomme(m.AutoCmd, QStringLiteral("AutoCmd"));
        nomme(m.TirageCmd[0], QStringLiteral("TirageCmd(0)"));
        nomme(m.TirageCmd[1], QStringLiteral("TirageCmd(1)"));
        nomme(m.LettresRangLbl, QStringLiteral("LettresRangLbl"));
        nomme(m.LettresList, QStringLiteral("LettresList"));
        nomme(m.ChiffresFondPic, QStringLiteral("ChiffresFondPic"));
        nomme(m.LettresFondPic, QStringLiteral("LettresFondPic"));
        for (int i = 1; i <= 100; ++i)
            if (m.CerclePic[i])
                nomme(m.CerclePic[i], QStringLiteral("CerclePic(%1)").arg(i));
        for (int k = 1; k <= 10; ++k) {
            nomme(m.OPpetit[k], QStringLiteral("OPpetit(%1)").arg(k));
            nomme(m.EGALpetit[k], QStringLiteral("EGALpetit(%1)").arg(k));
        }
        for (int k = 1; k <= 5; ++k)
            nomme(m.Annule[k], QStringLiteral("Annule(%1)").arg(k));
        for (int k = 1; k <= 4; ++k)
            nomme(m.OPgrand[k], QStringLiteral("OPgrand(%1)").arg(k));
        for (int k = 0; k < 9; ++k)
            nomme(m.TiragePic[k], QStringLiteral("TiragePic(%1)").arg(k));
    }

    QString nom(const QWidget* w) const
    {
        const auto it = noms.find(w);
        if (it != noms.end())
            return it->second;
        const QRect g = w->geometry();
        return QStringLiteral("%1 %2,%3 %4×%5")
            .arg(QLatin1String(w->metaObject()->className()))
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height());
    }

    // Les paires d'éléments montrés, de même parent, qui se couvrent : sur la fenêtre et
    // dans chacun des deux plateaux.
    QStringList chevauchements() const
    {
        MotLong& m = *fenetre;
        const std::set<const QWidget*> murs { m.ChiffresMurPic, m.ChiffresMur2Pic,
            m.ChiffresMur3Pic, m.LettresMurPic };
        QStringList trouves;
        for (QWidget* parent :
            { static_cast<QWidget*>(&m), static_cast<QWidget*>(m.ChiffresFondPic),
                static_cast<QWidget*>(m.LettresFondPic) }) {
            std::vector<const QWidget*> montres;
            for (const QWidget* enfant :
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (enfant->isVisibleTo(&m) && !murs.count(enfant) && !enfant->isWindow())
                    montres.push_back(enfant);
            }
            // Seule compte la part qu'on voit : les tuiles qui attendent hors du plateau
            // s'empilent là sans se montrer.
            const auto vue = [parent](const QWidget* w) { return w->geometry() & parent->rect(); };
            for (std::size_t i = 0; i < montres.size(); ++i)
                for (std::size_t j = i + 1; j < montres.size(); ++j)
                    if (vue(montres[i]).intersects(vue(montres[j])))
                        trouves << nom(montres[i]) + QStringLiteral(" / ") + nom(montres[j]);
        }
        return trouves;
    }
};

} // namespace

class TestDisposition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Chaque moment d'une partie, du premier écran à la fin d'un tour de chaque jeu.
    void aucunChevauchementAAucunMoment()
    {
        Essai e;
        MotLong& f = e.f();
        const auto verifie = [&e](const char* moment) {
            const QStringList trouves = e.chevauchements();
            QVERIFY2(trouves.isEmpty(),
                qPrintable(QStringLiteral("%1 : %2").arg(
                    QLatin1String(moment), trouves.join(QStringLiteral(" ; ")))));
        };

        verifie("entre deux tours");
        // Les titres des scores tiennent dans leur place.
        for (const Etiquette* titre : f.TitrePoints)
            QVERIFY(titre->fontMetrics().horizontalAdvance(titre->Caption()) <= titre->width());

        f.TirageLettresCmd_Click();
        e.tire({ TirageMaisons.begin(), TirageMaisons.begin() + 4 });
        verifie("pendant le tirage des lettres");
        e.tire({ TirageMaisons.begin() + 4, TirageMaisons.end() });
        for (int k : { 0, 1, 2 })
            f.TiragePic_Click(k);
        verifie("pendant la saisie du mot");
        f.LettresJouerCmd_Click();
        verifie("après un tour de lettres");

        const std::vector<double> hasards = ReservePlaques::hasardPourTirage(PlaquesCent, 100);
        QVERIFY(!hasards.empty());
        e.plateforme.tirages.assign(hasards.begin(), hasards.end());
        f.TirageChiffresCmd_Click();
        verifie("pendant les rouleaux");
        e.finitRouleaux();
        // Une ligne acceptée et le premier nombre de la suivante.
        f.Chlbl_Click(3);
        f.OPgrand_Click(1);
        f.Chlbl_Click(4);
        f.Chlbl_Click(5);
        verifie("pendant le calcul");
        f.ChiffresJouerCmd_Click();
        QVERIFY(!f.SolutionsCmd[0]->isHidden() && !f.SolutionsCmd[1]->isHidden());
        verifie("après un tour de chiffres");
    }
};

QTEST_MAIN(TestDisposition)
#include "test_disposition.moc"
