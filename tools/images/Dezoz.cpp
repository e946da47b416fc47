// Dezoz : placeholder
#include "Atelier.h"
void fabriqueDezoz(Atelier&) { }
