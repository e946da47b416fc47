// Le chargement du dictionnaire derrière l'animation du titre.
#include "MotLong.h"

#include "VueEchelle.h"

#include <QFile>

using namespace Constantes;

std::optional<QString> MotLong::chargeDictionnaire()
{
    const QString chemin = plateforme_.dossierApplication() + QStringLiteral("/Dico.txt");
    auto erreur = Dictionnaire::litFichier(QFile::encodeName(chemin).toStdString(), TexteDico);
    lettresDuTitre_ = 0;
    if (!erreur) {
        // La fenêtre paraît entre la lecture et le décodage, pour que le titre se voie.
        show();
        if (vueEchelle_ && plateforme_.placeDonneeParLeBureau())
            vueEchelle_->occupeLaPlace();
        else
            fenetreMontree()->show();
        if (reglages_.pleinEcran)
            appliquePleinEcran(true);
        // Le joueur peut taper aussitôt, même après le dialogue d'accord.
        fenetreMontree()->activateWindow();
        repaint();
        // Le décodage entier tient en quelques dizaines de millisecondes : il se fait d'un
        // trait, et une lettre du titre glissera pour chacune de ses étapes franchies.
        erreur = Dictionnaire::decode(TexteDico, Dico, [this](int) { ++lettresDuTitre_; });
    }
    if (!erreur)
        return std::nullopt;
    TexteDico = std::string();
    return QString::fromStdString(
        Dictionnaire::messageErreur(*erreur, QFile::encodeName(chemin).toStdString()));
}

void MotLong::dictionnaireFautif(const QString& message)
{
    // Sans dictionnaire, pas de partie possible : le joueur sait pourquoi, puis
    // la sortie habituelle remet chaque réglage en place.
    plateforme_.signaleErreur(QStringLiteral("Quarnel"),
        message
            + QStringLiteral(
                "\n\nRéinstallez le jeu pour retrouver ce fichier. Le jeu va se fermer."));
    statutSortie_ = 1;
    FinCmd_Click();
}
