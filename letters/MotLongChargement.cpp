// Le chargement du dictionnaire derrière l'animation du titre.
#include "MotLong.h"

#include <QFile>

using namespace Constantes;

bool MotLong::chargeDictionnaire()
{
    const QString chemin = plateforme_.dossierApplication() + QStringLiteral("/Dico.txt");
    auto erreur = Dictionnaire::litFichier(QFile::encodeName(chemin).toStdString(), TexteDico);
    if (!erreur) {
        // La fenêtre paraît entre la lecture et le décodage, pour que le titre se voie.
        show();
        fenetreMontree()->show();
        repaint();
        erreur = Dictionnaire::decode(TexteDico, Dico, [this](int) {
            glisseTuileTitre(NbLettres);
            ++NbLettres;
        });
    }
    if (!erreur)
        return true;

    // Sans dictionnaire, pas de partie possible : le joueur sait pourquoi, puis
    // la sortie habituelle remet chaque réglage en place.
    TexteDico = std::string();
    const QString message = QString::fromStdString(
        Dictionnaire::messageErreur(*erreur, QFile::encodeName(chemin).toStdString()));
    plateforme_.signaleErreur(QStringLiteral("Quarnel"),
        message
            + QStringLiteral(
                "\n\nRéinstallez le jeu pour retrouver ce fichier. Le jeu va se fermer."));
    FinCmd_Click();
    return false;
}

void MotLong::glisseTuileTitre(int k)
{
    joue("Projector");
    BoiteImage* tuile = TiragePic[k];
    tuile->ZOrder();
    while (tuile->Left() < caseTuile(k)) {
        tuile->setLeft(tuile->Left() + PasTuile);
        pasVisible();
    }
}
