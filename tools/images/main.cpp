// Fabricant des images du jeu : « quarnel-images <dossier> » écrit toutes les
// images dans le dossier ; « quarnel-images --planche <dossier> <planche.png>
// [maquette.png] » assemble une planche de revue (et une maquette de fenêtre).
#include "Atelier.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Les polices passent par la plateforme graphique : la plateforme hors
    // écran suffit, et évite d'exiger un affichage.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    QTextStream erreur(stderr);

    if (args.size() >= 3 && args.at(0) == QStringLiteral("--planche")) {
        bool ok = fabriquePlanche(args.at(1), args.at(2));
        if (args.size() >= 4)
            ok = fabriqueMaquette(args.at(1), args.at(3)) && ok;
        return ok ? 0 : 1;
    }
    if (args.size() != 1 || args.at(0).startsWith(QLatin1Char('-'))) {
        erreur << "usage : quarnel-images <dossier>\n"
                  "        quarnel-images --planche <dossier> <planche.png> [maquette.png]\n";
        return 2;
    }

    Atelier atelier(args.at(0));
    fabriqueTextures(atelier);
    fabriqueAfficheurs(atelier);
    fabriquePieces(atelier);
    fabriqueDecor(atelier);
    fabriqueEngrenage(atelier);
    fabriqueDezoz(atelier);
    fabriqueFeu(atelier);
    return atelier.ok() ? 0 : 1;
}
