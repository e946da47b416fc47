// Le dictionnaire du jeu, chargé une fois pour les mesures des lettres.
#pragma once

#include "RechercheMots.h"

#include <string>

namespace DicoBanc {

inline const std::string CheminDico = QUARNEL_SOURCE_DIR "/data/Dico.txt";

struct DicoCharge {
    Dictionnaire::TableDico Dico;
    RechercheMots::BornesBlocs BlocDébut {};
    RechercheMots::BornesBlocs BlocFin {};
    bool charge = false;

    DicoCharge()
    {
        std::string tampon;
        charge = !Dictionnaire::litFichier(CheminDico, tampon)
            && !Dictionnaire::decode(tampon, Dico, {});
        Dictionnaire::remplitBlocs(BlocDébut, BlocFin);
    }
};

inline const DicoCharge& dictionnaire()
{
    static const DicoCharge d;
    return d;
}

} // namespace DicoBanc
