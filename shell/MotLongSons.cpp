// Les bruitages : un nom de fichier posé dans FichierBruit, puis joué sans attendre.
#include "MotLong.h"

void MotLong::JoueBruit()
{
    plateforme_.joueSon(FichierBruit + QStringLiteral(".wav"));
}

void MotLong::joue(const char* bruitage)
{
    FichierBruit = plateforme_.dossierApplication() + QLatin1Char('/') + QLatin1String(bruitage);
    JoueBruit();
}
