// Ce que les cibles de fuzzing vérifient au-delà de l'absence de plantage : une propriété
// fausse arrête tout, comme un plantage, pour que libFuzzer garde l'entrée fautive.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void exige(bool vrai, const char* quoi)
{
    if (!vrai) {
        std::fprintf(stderr, "propriété fausse : %s\n", quoi);
        std::abort();
    }
}

// Vrai si le texte est de l'UTF-8 valide (ni suite coupée, ni forme trop longue, ni
// surrogat) : ce qu'un message à l'utilisateur doit toujours être.
inline bool utf8Valide(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::size_t n = 0;
        unsigned char min = 0x80, max = 0xBF;
        if (c < 0x80)
            n = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            n = 1;
        else if (c == 0xE0)
            n = 2, min = 0xA0;
        else if (c == 0xED)
            n = 2, max = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF)
            n = 2;
        else if (c == 0xF0)
            n = 3, min = 0x90;
        else if (c == 0xF4)
            n = 3, max = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3)
            n = 3;
        else
            return false;
        if (i + n >= t.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto s = static_cast<unsigned char>(t[i + k]);
            if (s < (k == 1 ? min : 0x80) || s > (k == 1 ? max : 0xBF))
                return false;
        }
        i += n + 1;
    }
    return true;
}
