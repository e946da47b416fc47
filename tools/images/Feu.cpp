// Feu : placeholder
#include "Atelier.h"
void fabriqueFeu(Atelier&) { }
