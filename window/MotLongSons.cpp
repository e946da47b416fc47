// Les bruitages : un nom de fichier posé dans FichierBruit, puis joué sans attendre.
#include "MotLong.h"

void MotLong::JoueBruit()
{
    // Les bruitages coupés ne partent pas du tout : rien ne sonne, même un instant.
    if (!reglages_.sonActif)
        return;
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
