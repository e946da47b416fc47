// Tests du solveur de chiffres sur des milliers de tirages au hasard : chaque texte relevé est
// un calcul juste, et une recherche naïve indépendante trouve la même chose.
#include "Developpement.h"
#include "OutilsChiffres.h"
#include "Solveur.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>

namespace {

// Vrai si le texte est un calcul permis sur ces plaques et aboutit à `valeur` : chaque plaque
// au plus une fois, chaque ligne juste, entière et au moins égale à 1, autant de lignes que
// d'opérations. Sinon, `faute` dit pourquoi.
bool calculPermis(const std::string& texte, std::int64_t valeur,
    const std::array<std::int32_t, 7>& plaques, QString& faute)
{
    faute = QString::fromStdString(texte) + QStringLiteral(" : ");
    const auto lignes = Developpement::developpe(texte);
    if (!lignes) {
        faute += QStringLiteral("illisible");
        return false;
    }
    std::map<std::int64_t, int> reste;
    for (int i = 1; i <= 6; ++i)
        ++reste[plaques[i]];
    const auto nombres = nombresDuTexte(texte);
    for (const std::int64_t n : nombres) {
        if (--reste[n] < 0) {
            faute += QStringLiteral("la plaque %1 n'est pas libre").arg(n);
            return false;
        }
    }
    if (nombres.size() < 2 || lignes->size() != nombres.size() - 1) {
        faute
            += QStringLiteral("%1 lignes pour %2 plaques").arg(lignes->size()).arg(nombres.size());
        return false;
    }
    for (const Developpement::LigneSolution& l : *lignes) {
        std::int64_t juste = 0;
        switch (l.opérateur) {
        case '+':
            juste = l.gauche + l.droite;
            break;
        case '-':
            juste = l.gauche - l.droite;
            break;
        case '*':
            juste = l.gauche * l.droite;
            break;
        default:
            juste = l.droite != 0 && l.gauche % l.droite == 0 ? l.gauche / l.droite : -1;
        }
        if (juste != l.résultat || l.résultat < 1) {
            faute += QStringLiteral("ligne %1 %2 %3 = %4")
                         .arg(l.gauche)
                         .arg(l.opérateur)
                         .arg(l.droite)
                         .arg(l.résultat);
            return false;
        }
    }
    if (lignes->back().résultat != valeur) {
        faute += QStringLiteral("aboutit à %1 au lieu de %2")
                     .arg(lignes->back().résultat)
                     .arg(valeur);
        return false;
    }
    return true;
}

// Recherche naïve : pour chaque ensemble de plaques, toutes les valeurs que l'on obtient en
// joignant deux sous-ensembles disjoints par une opération dont le résultat est entier et au
// moins égal à 1. Rend le plus petit écart à la cible et, s'il n'est pas nul, le moins de
// plaques qui l'atteignent.
struct Verdict {
    std::int64_t ecart = std::numeric_limits<std::int64_t>::max();
    int plaques = 0;
};

Verdict rechercheNaive(const std::array<std::int32_t, 7>& plaques, std::int64_t cible)
{
    std::array<std::vector<std::int64_t>, 64> valeurs;
    for (int i = 0; i < 6; ++i)
        valeurs[1 << i] = { plaques[i + 1] };
    Verdict v;
    for (int ensemble = 1; ensemble < 64; ++ensemble) {
        const int nb = std::popcount(static_cast<unsigned>(ensemble));
        if (nb < 2)
            continue;
        auto& sortie = valeurs[ensemble];
        const auto ajoute = [&](std::int64_t x) {
            const std::int64_t d = x > cible ? x - cible : cible - x;
            if (d < v.ecart || (d == v.ecart && nb < v.plaques))
                v = { d, nb };
            if (ensemble != 63)
                sortie.push_back(x);
        };
        for (int a = (ensemble - 1) & ensemble; a > 0; a = (a - 1) & ensemble) {
            const int b = ensemble ^ a;
            if (a < b)
                continue;
            for (const std::int64_t x : valeurs[a]) {
                for (const std::int64_t y : valeurs[b]) {
                    ajoute(x + y);
                    ajoute(x * y);
                    if (x != y)
                        ajoute(x > y ? x - y : y - x);
                    if (x % y == 0)
                        ajoute(x / y);
                    if (y % x == 0 && x != y)
                        ajoute(y / x);
                }
            }
        }
        // Une fois la cible atteinte, seule l'existence d'une solution compte.
        if (v.ecart == 0)
            return v;
        std::sort(sortie.begin(), sortie.end());
        sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
    }
    return v;
}

// Regarde le résultat proche pendant la recherche.
class Guetteur : public RechercheChiffres::SuiviRecherche {
public:
    explicit Guetteur(const RechercheChiffres::ResultatSolveur& r)
        : r_(r)
    {
    }
    void montrePlaque(int position) override
    {
        if (position == 6)
            ecartApresChaines = r_.Écart;
    }
    void rendLaMain() override
    {
        if (r_.NbSolutions >= 1 && texteProche.empty() && !figé) {
            figé = true;
            texteProche = r_.SolutionTexte[0];
            valeurProche = r_.SolutionValeur[0];
        }
    }
    int ecartApresChaines = -1;
    bool figé = false;
    std::string texteProche;
    std::int32_t valeurProche = 0;

private:
    const RechercheChiffres::ResultatSolveur& r_;
};

// Le tirage tel qu'un joueur l'écrit, pour nommer le cas fautif.
QString texteTirage(const TirageTest& t)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 / %7")
        .arg(t.Plaques[1])
        .arg(t.Plaques[2])
        .arg(t.Plaques[3])
        .arg(t.Plaques[4])
        .arg(t.Plaques[5])
        .arg(t.Plaques[6])
        .arg(t.Cible);
}

} // namespace

class TestSolveurHasard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chaqueTexteReleveEstUnCalculPermis();
    void laRechercheNaiveTrouveLaMemeChose();
};

void TestSolveurHasard::chaqueTexteReleveEstUnCalculPermis()
{
    RechercheChiffres::Solveur solveur;
    int sansSolution = 0;
    for (TirageTest t : tiragesAuHasard(1000, 314159)) {
        RechercheChiffres::ResultatSolveur r;
        r.remetAZero();
        Guetteur guetteur(r);
        solveur.ChiffresCherche(t.Plaques, t.Cible, r, &guetteur);
        const QByteArray tirage = texteTirage(t).toUtf8();
        QString faute;
        // Les soustractions non gardées ne peuvent rien relever une fois l'écart sous la cible.
        QVERIFY2(guetteur.ecartApresChaines >= 0 && guetteur.ecartApresChaines < t.Cible,
            tirage.constData());

        for (int k = 1; k <= r.NbSolutions; ++k) {
            QVERIFY2(r.SolutionValeur[k] == t.Cible, tirage.constData());
            QVERIFY2(calculPermis(r.SolutionTexte[k], t.Cible, t.Plaques, faute),
                qPrintable(tirage + " " + faute));
        }
        if (r.NbSolutions == 0) {
            ++sansSolution;
            QVERIFY2(r.PlaquesProche <= 6, tirage.constData());
            QVERIFY2(calculPermis(r.SolutionTexte[0], r.SolutionValeur[0], t.Plaques, faute),
                qPrintable(tirage + " " + faute));
            QVERIFY2(r.Écart == std::abs(r.SolutionValeur[0] - t.Cible), tirage.constData());
            QVERIFY2(plaquesDuTexte(r.SolutionTexte[0]) == r.PlaquesProche, tirage.constData());
            continue;
        }

        // Choix : la dernière à deux plaques, sinon la première au plus petit nombre de plaques.
        int attendue = 0, moins = 10;
        for (int k = 1; k <= r.NbSolutions; ++k) {
            const int n = plaquesDuTexte(r.SolutionTexte[k]);
            if (n == 2 || n < moins) {
                attendue = k;
                moins = n;
            }
        }
        QVERIFY2(r.SolutionChoisie == attendue, tirage.constData());
        QVERIFY2(r.PlaquesSolution == moins, tirage.constData());
        QVERIFY2(r.Écart == 0, tirage.constData());
        // Après la première solution exacte, plus rien ne change le résultat proche.
        QVERIFY2(r.SolutionTexte[0] == guetteur.texteProche, tirage.constData());
        QVERIFY2(r.SolutionValeur[0] == guetteur.valeurProche, tirage.constData());
    }
    // Les tirages sans solution existent et ont été vus.
    QVERIFY(sansSolution > 10);
}

void TestSolveurHasard::laRechercheNaiveTrouveLaMemeChose()
{
    RechercheChiffres::Solveur solveur;
    int sansSolution = 0;
    for (TirageTest t : tiragesAuHasard(3000, 271828)) {
        const Verdict naif = rechercheNaive(t.Plaques, t.Cible);
        const RechercheChiffres::ResultatSolveur r = cherche(solveur, t.Plaques, t.Cible);
        const QByteArray tirage = (texteTirage(t)
            + QStringLiteral(" : solveur %1, naïf %2").arg(r.Écart).arg(naif.ecart))
                                      .toUtf8();
        QVERIFY2((r.NbSolutions > 0) == (naif.ecart == 0), tirage.constData());
        QVERIFY2(r.Écart == naif.ecart, tirage.constData());
        if (r.NbSolutions == 0) {
            ++sansSolution;
            // À écart égal, le résultat gardé est celui qui use le moins de plaques.
            QVERIFY2(r.PlaquesProche == naif.plaques, tirage.constData());
        }
    }
    QVERIFY(sansSolution > 50);
}

QTEST_APPLESS_MAIN(TestSolveurHasard)
#include "test_solveur_hasard.moc"
