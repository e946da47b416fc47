// Le mode d'écran : lu au démarrage et remis à la sortie.
#include "MotLong.h"

void MotLong::PrépareEcran()
{
    // Le jeu garde le mode trouvé au démarrage ; un écran de moins de 768 lignes
    // montrera la fenêtre partiellement, faute de pouvoir en changer ici.
    ModeInitial = plateforme_.modeAffichage();
}

void MotLong::RestaureEcran()
{
    // Rien n'a été changé au démarrage : le mode initial est toujours en place.
}
