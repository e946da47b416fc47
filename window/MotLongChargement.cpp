// Le chargement du dictionnaire derrière l'animation du titre.
#include "MotLong.h"

#include "VueReduite.h"

#include <QFile>

using namespace Constantes;

bool MotLong::chargeDictionnaire()
{
    const QString chemin = plateforme_.dossierApplication() + QStringLiteral("/Dico.txt");
    auto erreur = Dictionnaire::litFichier(QFile::encodeName(chemin).toStdString(), TexteDico);
    if (!erreur) {
        // La fenêtre paraît entre la lecture et le décodage, pour que le titre se voie.
        show();
        if (vueReduite_ && plateforme_.placeDonneeParLeBureau())
            vueReduite_->occupeLaPlace();
        else
            fenetreMontree()->show();
        // Le joueur peut taper aussitôt, même après le dialogue d'accord.
        fenetreMontree()->activateWindow();
        repaint();
        // Une lettre du titre glisse à chaque étape du décodage.
        int lettreTitre = 0;
        erreur = Dictionnaire::decode(
            TexteDico, Dico, [this, &lettreTitre](int) { glisseTuileTitre(lettreTitre++); });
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
    statutSortie_ = 1;
    FinCmd_Click();
    return false;
}

void MotLong::glisseTuileTitre(int k)
{
    BoiteImage* tuile = TiragePic[k];
    tuile->ZOrder();
    // Un titre abrégé pose ses tuiles d'un coup, sans leur bruitage.
    if (titreAbrege_) {
        tuile->setLeft(caseTuile(k));
        return;
    }
    joue("Projector");
    while (tuile->Left() < caseTuile(k)) {
        if (titreAbrege_) {
            tuile->setLeft(caseTuile(k));
            break;
        }
        tuile->setLeft(tuile->Left() + PasTuile);
        pasVisible();
    }
}
