// L'endurance : mille tours joués au hasard par les traitements, comme un joueur qui
// cliquerait n'importe où sur ce qui est montré, taperait n'importe quoi et laisserait
// l'horloge courir. Rien ne doit casser, et l'état du jeu doit rester cohérent : après
// chaque geste, un témoin vérifie les totaux, les compteurs, les boutons du déroulement,
// l'état d'un tour qui commence et la réponse de l'ordinateur.
#include "PartieFenetre.h"
#include "RechercheMots.h"
#include "SolutionsDistinctes.h"
#include "Solveur.h"

#include <QTest>

#include <random>

using namespace Constantes;

namespace {

// Ce qu'un clic peut atteindre : un contrôle qui a un traitement, montré et actif (sauf
// « Quitter », qui finirait l'essai).
std::vector<std::function<void()>> clicsPossibles(MotLong& f)
{
    std::vector<std::function<void()>> clics;
    const auto ajoute = [&](auto* controle) {
        if (controle->Click && controle->isVisibleTo(&f) && controle->isEnabled()
            && static_cast<QWidget*>(controle) != f.FinCmd)
            clics.push_back(controle->Click);
    };
    // Les contrôles n'ont pas de méta-objet à eux : on les reconnaît par leur type.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (auto* image = dynamic_cast<Image*>(w))
            ajoute(image);
        else if (auto* boite = dynamic_cast<BoiteImage*>(w))
            ajoute(boite);
        else if (auto* etiquette = dynamic_cast<Etiquette*>(w))
            ajoute(etiquette);
    }
    return clics;
}

// Ce qui doit toujours tenir, vérifié après chaque geste. Le témoin garde ce qu'il a vu au
// geste précédent pour reconnaître un tour qui commence, un tour compté, une partie
// remise à zéro.
class Temoin {
public:
    explicit Temoin(MotLong& f)
        : f_(f)
    {
    }

    // Les tours dont les totaux ont bougé, depuis le début de l'essai.
    int toursComptes() const { return toursComptes_; }

    // Rend une description du premier écart trouvé, ou une chaîne vide.
    QString verifie()
    {
        const int tirages = f_.partie.NbTiragesLettres() + f_.partie.NbTiragesChiffres();
        // Entre deux tours du défi du jour, seul le bouton du tour suivant est là.
        const bool entreDeuxTours
            = f_.TirageLettresCmd->isVisibleTo(&f_) || f_.TirageChiffresCmd->isVisibleTo(&f_);
        QString ecart;
        const auto exige = [&](bool vrai, const QString& quoi) {
            if (!vrai && ecart.isEmpty())
                ecart = QStringLiteral("tour %1 : %2").arg(tirages).arg(quoi);
        };

        if (tirages == 0) {
            // Une nouvelle partie (« Rejouer ») : tout repart de zéro.
            exige(f_.partie.TotalJoueur() == 0 && f_.partie.TotalOrdinateur() == 0,
                "totaux d'une partie neuve");
            sommeJoueur_ = sommeOrdinateur_ = 0;
            dernierTourCompte_ = 0;
        } else if (tirages != tirages_) {
            exige(tirages == tirages_ + 1, "deux tirages d'un coup");
            verifieTourNeuf(exige);
        }

        // Les totaux ne bougent qu'une fois par tour, des points de ce tour.
        if (f_.partie.TotalJoueur() != sommeJoueur_
            || f_.partie.TotalOrdinateur() != sommeOrdinateur_) {
            exige(dernierTourCompte_ != tirages, "un tour compté deux fois");
            dernierTourCompte_ = tirages;
            ++toursComptes_;
            sommeJoueur_ += f_.partie.PointsJoueur();
            sommeOrdinateur_ += f_.partie.PointsOrdinateur();
            exige(f_.partie.TotalJoueur() == sommeJoueur_
                    && f_.partie.TotalOrdinateur() == sommeOrdinateur_,
                QStringLiteral("totaux %1/%2 pour une somme des points de %3/%4")
                    .arg(f_.partie.TotalJoueur())
                    .arg(f_.partie.TotalOrdinateur())
                    .arg(sommeJoueur_)
                    .arg(sommeOrdinateur_));
            verifiePoints(exige);
        }

        // Entre deux tours, rien du tour fini ne reste à jouer.
        if (entreDeuxTours) {
            const std::pair<const char*, QWidget*> boutonsDuTour[] = {
                { "LettresJouerCmd", f_.LettresJouerCmd },
                { "LettresAnnulerCmd", f_.LettresAnnulerCmd },
                { "AutoCmd", f_.AutoCmd },
                { "TirageCmd(0)", f_.TirageCmd[0] },
                { "TirageCmd(1)", f_.TirageCmd[1] },
                { "ChiffresJouerCmd", f_.ChiffresJouerCmd },
                { "ChiffresAnnulerCmd", f_.ChiffresAnnulerCmd },
            };
            for (const auto& [nom, bouton] : boutonsDuTour)
                exige(!bouton->isVisibleTo(&f_),
                    QStringLiteral("%1 montré entre deux tours").arg(QLatin1String(nom)));
            exige(!f_.ChronoTimer->Enabled(), "l'horloge tourne entre deux tours");
            exige(f_.defiEnCours() || f_.TirageChiffresCmd->isVisibleTo(&f_),
                "« Chiffres » caché entre deux tours");
            if (tirages > 0 && !entreDeuxTours_)
                verifieReponse(exige);
        }

        tirages_ = tirages;
        entreDeuxTours_ = entreDeuxTours;
        return ecart;
    }

private:
    // Un tour qui commence part d'un état neuf, et son compteur est celui qu'on montre ; un
    // tour du défi du jour montre sa place dans le défi.
    template <typename Exige> void verifieTourNeuf(const Exige& exige)
    {
        const auto bonneLegende = [this](const QString& legende, int numero) {
            if (f_.defiEnCours())
                return legende.startsWith(QStringLiteral("Défi du jour : "));
            return legende == QStringLiteral("Tirage N° %1").arg(numero);
        };
        if (f_.partie.jeu() == Partie::Jeu::Lettres) {
            // Un tirage imposé (le défi du jour) sort et se cherche d'un coup : ses mots sont
            // déjà là, mais rien du mot du joueur.
            exige(f_.lettres.MotJoueur().empty() && f_.lettres.NbLettresMot() == 0
                    && !f_.lettres.MotJoué()
                    && (f_.lettres.NbMots() == 0 || f_.lettres.LettresPrêtes()),
                "un tour de lettres qui garde le mot du tour d'avant");
            exige(bonneLegende(f_.LetTirLbl->Caption(), f_.partie.NbTiragesLettres()),
                "compteur des tirages de lettres");
        } else {
            exige(f_.partie.jeu() == Partie::Jeu::Chiffres, "un tirage sans jeu");
            const TourChiffres& c = f_.chiffres;
            exige(c.calcul.CaseCalcul() == 1 && c.calcul.LigneCalcul() == 1 && !c.calcul.fini()
                    && c.CompteClignote == 0 && c.SolutionAffichée == 0,
                "un tour de chiffres qui garde le calcul du tour d'avant");
            exige(bonneLegende(f_.ChiTirLbl->Caption(), f_.partie.NbTiragesChiffres()),
                "compteur des tirages de chiffres");
        }
    }

    // Les points du tour suivent la règle de leur jeu.
    template <typename Exige> void verifiePoints(const Exige& exige)
    {
        if (f_.partie.jeu() == Partie::Jeu::Lettres) {
            const TourLettres& l = f_.lettres;
            exige(f_.partie.PointsOrdinateur() == l.MotsTrouvés()[1].size(),
                "points de l'ordinateur");
            // Le mot du joueur n'est plus là (sa ligne est vidée avant le compte) : ses points
            // sont la longueur d'un mot de la liste, ou rien.
            const auto fin = l.MotsTrouvés().begin() + 1 + l.NbMots();
            const bool longueurDUnMot = std::any_of(l.MotsTrouvés().begin() + 1, fin,
                [&](const std::string& mot) { return mot.size() == f_.partie.PointsJoueur(); });
            exige(f_.partie.PointsJoueur() == 0 || longueurDUnMot, "points du joueur");
        } else {
            const int j = f_.partie.PointsJoueur(), o = f_.partie.PointsOrdinateur();
            exige((j == 8 && o == 8) || (j == 6 && o == 6) || (j == 4 && (o == 8 || o == 6)),
                QStringLiteral("points %1/%2 hors de la règle").arg(j).arg(o));
            exige(o == 8 || f_.chiffres.relevé.NbSolutions == 0,
                "6 points à l'ordinateur qui avait une solution");
        }
    }

    // La réponse de l'ordinateur est celle des recherches pures sur le même tirage.
    template <typename Exige> void verifieReponse(const Exige& exige)
    {
        if (f_.partie.jeu() == Partie::Jeu::Lettres) {
            const TourLettres& l = f_.lettres;
            if (l.LettresTirées().size() != 9)
                return; // tour abandonné avant la neuvième lettre
            RechercheMots::ResultatRecherche r;
            RechercheMots::LettresCherche(l.LettresTirées(), f_.Dico, f_.BlocDébut, f_.BlocFin, r);
            exige(r.NbMots == l.NbMots()
                    && std::equal(r.MotsTrouvés.begin() + 1, r.MotsTrouvés.begin() + 1 + r.NbMots,
                        l.MotsTrouvés().begin() + 1),
                QStringLiteral("mots de %1").arg(QString::fromStdString(l.LettresTirées())));
        } else {
            const TourChiffres& c = f_.chiffres;
            if (c.Cible == 0)
                return;
            std::array<std::int32_t, 7> plaques = c.Plaques;
            RechercheChiffres::ResultatSolveur r;
            solveur_.ChiffresCherche(plaques, c.Cible, r);
            const Distinctes::ListeSolutions liste = Distinctes::construitSolutionsDistinctes(r);
            exige(r.Écart == c.relevé.Écart && r.NbSolutions == c.relevé.NbSolutions
                    && liste.SolutionsDistinctes == c.solutions.SolutionsDistinctes,
                QStringLiteral("solutions de %1").arg(c.Cible));
        }
    }

    MotLong& f_;
    RechercheChiffres::Solveur solveur_;
    int tirages_ = 0;
    bool entreDeuxTours_ = true;
    int sommeJoueur_ = 0;
    int sommeOrdinateur_ = 0;
    int dernierTourCompte_ = 0;
    int toursComptes_ = 0;
};

} // namespace

class TestEndurance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void milleToursAuHasard()
    {
        PartieFenetre partie;
        MotLong& f = partie.f();
        Temoin temoin(f);
        // Une autre graine se donne par QUARNEL_GRAINE, pour chercher plus loin à la main.
        bool graineDonnee = false;
        const unsigned graine = qEnvironmentVariableIntValue("QUARNEL_GRAINE", &graineDonnee);
        std::mt19937 hasard(graineDonnee ? graine : 20261212);
        const auto tire = [&](int n) { return int(hasard() % unsigned(n)); };
        const QString touches = QStringLiteral("lncvLN 0123456789+-*/xEAISTRUO");
        int tours = 0;
        long actions = 0;
        while (tours < 1000) {
            QVERIFY2(++actions < 5'000'000, "la partie n'avance plus");
            // Les rouleaux tournent seuls jusqu'à leur arrêt.
            while (
                f.CompteTimer1->Enabled() || f.CompteTimer2->Enabled() || f.CompteTimer3->Enabled())
                for (auto* m : { &f.CompteTimer1, &f.CompteTimer2, &f.CompteTimer3 })
                    if ((*m)->Enabled())
                        factice(*m).declenche();

            const int choix = tire(100);
            if (choix < 55) {
                const auto clics = clicsPossibles(f);
                if (!clics.empty()) {
                    const bool debut = f.TirageLettresCmd->isVisibleTo(&f);
                    const int avant = f.partie.NbTiragesLettres() + f.partie.NbTiragesChiffres();
                    clics[std::size_t(tire(int(clics.size())))]();
                    if (debut
                        && f.partie.NbTiragesLettres() + f.partie.NbTiragesChiffres() != avant)
                        ++tours;
                }
            } else if (choix < 90) {
                for (auto* m : { &f.ChronoTimer, &f.TimerMessage })
                    if ((*m)->Enabled() && tire(2) == 0)
                        factice(*m).declenche();
            } else if (choix < 97) {
                const QChar c = touches[tire(int(touches.size()))];
                QTest::keyClicks(&f, QString(c));
            } else {
                const Qt::Key speciales[] = { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
                    Qt::Key_Left, Qt::Key_Right, Qt::Key_Space };
                QTest::keyClick(&f, speciales[tire(6)]);
            }

            // L'état reste celui d'une partie possible.
            const QString ecart = temoin.verifie();
            QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
            QVERIFY(f.partie.TotalJoueur() <= f.partie.TotalOrdinateur());
            QVERIFY(f.chiffres.calcul.CaseCalcul() >= 1 && f.chiffres.calcul.CaseCalcul() <= 11);
            QVERIFY(f.chiffres.calcul.LigneCalcul() >= 1 && f.chiffres.calcul.LigneCalcul() <= 6);
            QVERIFY(f.lettres.NbLettres() <= 9);
            QVERIFY(f.lettres.NbLettresMot() <= 9);
            QCOMPARE(partie.plateforme.fins, 0);
        }
        // Le hasard a bien joué des tours jusqu'au compte, pas seulement des débuts.
        QVERIFY(temoin.toursComptes() > 100);
    }
};

QTEST_MAIN(TestEndurance)
#include "test_endurance.moc"
