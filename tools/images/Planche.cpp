#include "Atelier.h"
bool fabriquePlanche(const QString&, const QString&) { return true; }
bool fabriqueMaquette(const QString&, const QString&) { return true; }
