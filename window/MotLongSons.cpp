// Les bruitages : un nom de fichier posé dans FichierBruit, puis joué sans attendre.
#include "MotLong.h"

void MotLong::JoueBruit()
{
    plateforme_.joueSon(FichierBruit + QStringLiteral(".wav"));
}

QString MotLong::cheminBruitage(const char* bruitage) const
{
    return plateforme_.dossierApplication() + QLatin1Char('/') + QLatin1String(bruitage);
}

void MotLong::joue(const char* bruitage)
{
    FichierBruit = cheminBruitage(bruitage);
    JoueBruit();
}
