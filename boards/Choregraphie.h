// Une animation menée par la boucle d'événements : une suite d'étapes, chacune suivie de sa
// pause, sans qu'aucun traitement n'attende. Entre deux pas, la fenêtre traite ce qui arrive
// (clics, touches, minuteries) comme à tout autre moment ; le pas suivant part d'une
// minuterie de la plateforme.
//
//     Chorégraphie(plateforme)
//         .fait([&] { joue("Descend"); })
//         .tantQue([&] { return mur->Top() < MurBaisse; }, [&] { descendUnPas(); }, PauseMurMs)
//         .attend(300)
//         .lance(suite);
//
// Une étape peut être elle-même une chorégraphie (`puis`) : elle reçoit la suite à appeler
// quand elle a fini, si bien que les murs, les secousses et les glissades s'emboîtent.
#pragma once

#include "Plateforme.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Chorégraphie {
public:
    using Suite = std::function<void()>;
    using Etape = std::function<void(Suite)>;

    explicit Chorégraphie(Plateforme& plateforme)
        : plateforme_(&plateforme)
    {
    }

    // Une action, sans pause après elle.
    Chorégraphie& fait(std::function<void()> action) &
    {
        etapes_.emplace_back([action = std::move(action)](const Suite& suite) {
            action();
            suite();
        });
        return *this;
    }

    // Une pause : la suite part d'une minuterie.
    Chorégraphie& attend(int ms) &
    {
        etapes_.emplace_back([plateforme = plateforme_, ms](
                                 Suite suite) { plateforme->apres(ms, std::move(suite)); });
        return *this;
    }

    // Tant que la condition tient : l'action, puis la pause. La condition est lue avant chaque
    // pas, si bien qu'un état changé entre deux pas (un titre abrégé) arrête la boucle.
    Chorégraphie& tantQue(std::function<bool()> condition, std::function<void()> action, int ms) &
    {
        etapes_.emplace_back([plateforme = plateforme_, condition = std::move(condition),
                                 action = std::move(action), ms](Suite suite) {
            auto boucle = std::make_shared<Boucle>(
                Boucle { plateforme, condition, action, ms, std::move(suite) });
            Boucle::pas(std::move(boucle));
        });
        return *this;
    }

    // Une étape qui mène sa propre animation et appelle la suite quand elle a fini.
    Chorégraphie& puis(Etape etape) &
    {
        etapes_.emplace_back(std::move(etape));
        return *this;
    }

    // Une autre chorégraphie, faite au moment où on l'atteint si la condition tient alors
    // (sinon `sinon`, s'il est donné) : ce qui a changé pendant les pas d'avant compte.
    Chorégraphie& si(std::function<bool()> condition, std::function<Chorégraphie()> alors,
        std::function<Chorégraphie()> sinon = {}) &
    {
        etapes_.emplace_back([condition = std::move(condition), alors = std::move(alors),
                                 sinon = std::move(sinon)](Suite suite) {
            if (condition())
                alors().lance(std::move(suite));
            else if (sinon)
                sinon().lance(std::move(suite));
            else
                suite();
        });
        return *this;
    }

    // Les mêmes sur une chorégraphie qu'on est en train d'écrire d'un trait.
    Chorégraphie&& fait(std::function<void()> action) &&
    {
        return std::move(fait(std::move(action)));
    }
    Chorégraphie&& attend(int ms) && { return std::move(attend(ms)); }
    Chorégraphie&& tantQue(std::function<bool()> condition, std::function<void()> action, int ms) &&
    {
        return std::move(tantQue(std::move(condition), std::move(action), ms));
    }
    Chorégraphie&& puis(Etape etape) && { return std::move(puis(std::move(etape))); }
    Chorégraphie&& si(std::function<bool()> condition, std::function<Chorégraphie()> alors,
        std::function<Chorégraphie()> sinon = {}) &&
    {
        return std::move(si(std::move(condition), std::move(alors), std::move(sinon)));
    }

    // La chorégraphie entière comme une étape d'une autre.
    Etape etape() &&
    {
        return [etapes = std::move(etapes_)](
                   Suite suite) { Course::demarre(etapes, std::move(suite)); };
    }

    // Lance la chorégraphie ; `fin` est appelée après sa dernière étape. Les premières
    // étapes sans pause se font tout de suite, avant le retour.
    void lance(Suite fin = {}) && { Course::demarre(std::move(etapes_), std::move(fin)); }

private:
    // Une chorégraphie en cours : elle vit tant qu'une minuterie tient sa suite.
    struct Course : std::enable_shared_from_this<Course> {
        std::vector<Etape> etapes;
        Suite fin;
        std::size_t prochaine = 0;

        static void demarre(std::vector<Etape> etapes, Suite fin)
        {
            auto course = std::make_shared<Course>();
            course->etapes = std::move(etapes);
            course->fin = std::move(fin);
            course->avance();
        }

        void avance()
        {
            if (prochaine == etapes.size()) {
                if (Suite derniere = std::exchange(fin, nullptr))
                    derniere();
                return;
            }
            const Etape& etape = etapes[prochaine++];
            etape([moi = shared_from_this()] { moi->avance(); });
        }
    };

    struct Boucle {
        Plateforme* plateforme;
        std::function<bool()> condition;
        std::function<void()> action;
        int ms;
        Suite suite;

        static void pas(std::shared_ptr<Boucle> boucle)
        {
            if (!boucle->condition()) {
                boucle->suite();
                return;
            }
            boucle->action();
            Plateforme* plateforme = boucle->plateforme;
            const int ms = boucle->ms;
            plateforme->apres(
                ms, [boucle = std::move(boucle)]() mutable { pas(std::move(boucle)); });
        }
    };

    Plateforme* plateforme_;
    std::vector<Etape> etapes_;
};

// Une animation que le déroulement interroge : en cours ou non, et ce qui attend qu'elle
// finisse. Un clic ou une touche qui arrive pendant qu'elle court est ainsi pris, remis à sa
// fin, ou ignoré, selon ce que le déroulement décide ; plusieurs chorégraphies peuvent courir
// sous le même mouvement, et ce qui attend passe quand la dernière a fini.
class Mouvement {
public:
    bool enCours() const { return actives_ > 0; }

    // La chorégraphie comme étape d'une autre, courant sous ce mouvement : à son terme, la
    // suite de l'autre, puis ce qui attendait.
    Chorégraphie::Etape etape(Chorégraphie&& choregraphie)
    {
        return [this, etape = std::move(choregraphie).etape()](Chorégraphie::Suite suite) {
            ++actives_;
            etape([this, suite = std::move(suite)] {
                --actives_;
                if (suite)
                    suite();
                libere();
            });
        };
    }

    // Lance la chorégraphie sous ce mouvement ; à son terme, `fin`, puis ce qui attendait.
    void lance(Chorégraphie&& choregraphie, std::function<void()> fin = {})
    {
        etape(std::move(choregraphie))(std::move(fin));
    }

    // Une action pour la fin du mouvement ; tout de suite s'il ne court pas.
    void ensuite(std::function<void()> action)
    {
        attente_.push_back(std::move(action));
        libere();
    }

private:
    // Ce qui attendait passe dans l'ordre ; si l'une de ces actions relance le mouvement, les
    // suivantes attendent encore sa fin.
    void libere()
    {
        while (!enCours() && !attente_.empty()) {
            const std::function<void()> action = std::move(attente_.front());
            attente_.pop_front();
            action();
        }
    }

    int actives_ = 0;
    std::deque<std::function<void()>> attente_;
};
