// Ce que partagent les programmes de captures : une plateforme réelle dont le hasard suit
// un tirage écrit d'avance et dont le réseau est choisi, des attentes qui laissent tourner
// la boucle d'événements, et la photo d'une fenêtre.
#pragma once

#include "MotLong.h"
#include "Plaques.h"
#include "PlateformeQt.h"
#include "SacLettres.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

class PlateformeScriptee final : public PlateformeQt {
public:
    std::vector<double> tirages;
    bool enLigne = true;

    double hasard() override
    {
        if (tirages.empty())
            return PlateformeQt::hasard();
        const double x = tirages.front();
        tirages.erase(tirages.begin());
        return x;
    }
    bool connecte() const override { return enLigne; }
    // Les panneaux montrent toujours les pages livrées avec le jeu, quel que soit le
    // réglage de qui lance les captures.
    QString siteEnLigne() const override { return {}; }

    // Le tirage de cette tuile du sac, par le bouton de son genre.
    void prevoitTuile(int tuile)
    {
        tirages.push_back(tuile <= SacLettres::DerniereVoyelle ? (tuile - 1 + 0.5) / 89.0
                                                               : (tuile - 90 + 0.5) / 109.0);
    }

    // Le tirage de ces plaques, puis de cette cible.
    void prevoit(const std::vector<int>& plaques, int cible)
    {
        const std::vector<double> valeurs = ReservePlaques::hasardPourTirage(plaques, cible);
        tirages.insert(tirages.end(), valeurs.begin(), valeurs.end());
    }
};

inline void attends(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

inline void attendsQue(const std::function<bool()>& condition)
{
    while (!condition())
        attends(20);
}

// Le démarrage mené par la boucle d'événements, jusqu'au plateau prêt.
inline void demarre(MotLong& f)
{
    f.Form_Load();
    attendsQue([&] { return f.GifTimer->Enabled(); });
}

// Une touche frappée dans une fenêtre, comme au clavier.
inline void frappe(QWidget& cible, int code, const QString& texte = {})
{
    QKeyEvent appui(QEvent::KeyPress, code, Qt::NoModifier, texte);
    QApplication::sendEvent(&cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, code, Qt::NoModifier, texte);
    QApplication::sendEvent(&cible, &relache);
}

inline void photographie(QWidget& fenetre, const QDir& dossier, const char* nom)
{
    const QString chemin = dossier.filePath(QLatin1String(nom));
    fenetre.grab().save(chemin);
    std::printf("Capture écrite dans %s\n", qPrintable(chemin));
}

// Le début commun des programmes : la police du plateau, le dossier des images donné en
// argument, la fenêtre sur la plateforme scriptée. `scenario` joue la partie et la
// photographie ; son statut est celui du programme (2 quand le dossier manque).
using Photo = std::function<void(const char* nom)>;
using Scenario = std::function<int(MotLong& f, PlateformeScriptee& plateforme, const Photo& photo)>;

inline int joueCaptures(int argc, char* argv[], const Scenario& scenario)
{
    QApplication application(argc, argv);
    // Comme le jeu : les réglages sous « Quarnel », les boutons des dialogues en français.
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    PlateformeQt::installeTraductions();
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    if (argc < 2) {
        std::fprintf(stderr, "Usage : %s DOSSIER\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    PlateformeScriptee plateforme;
    MotLong f(plateforme);
    return scenario(f, plateforme, [&](const char* nom) { photographie(f, dossier, nom); });
}
