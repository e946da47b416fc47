// Un mode d'écran écrit lisiblement dans les messages des tests.
#pragma once

#include "ModeEcran.h"

#include <QTest>

inline char* toString(const ReglesEcran::ModeAffichage& m)
{
    return QTest::toString(QStringLiteral("%1x%2, %3 bits, %4 Hz")
                               .arg(m.largeur)
                               .arg(m.hauteur)
                               .arg(m.profondeur)
                               .arg(m.frequence));
}
