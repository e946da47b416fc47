// Les règles des scores.
#include "Points.h"

#include <algorithm>
#include <limits>

namespace Points {

std::int16_t ajoute(std::int16_t total, int points)
{
    // The sum is taken in int and then clamped to the int16_t range, so 32760 + 9 gives 32769,
    // which is stored as 32767, and a sum below −32768 stays at −32768.
    const int somme = std::clamp(total + points, int(std::numeric_limits<std::int16_t>::min()),
        int(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(somme);
}

std::int32_t pourcentage(std::int16_t TotalJoueur, std::int16_t TotalOrdinateur)
{
    if (TotalOrdinateur == 0)
        return 0;
    // En entiers : 29 sur 100 donne bien 29, là où 29 / 100 × 100 en virgule
    // flottante donne 28,999… et s'afficherait 28.
    return static_cast<std::int32_t>(100 * TotalJoueur / TotalOrdinateur);
}

int intervalleAnimation(std::int32_t Pourcentage)
{
    // At 67 the formula would give 0, so the test keeps the interval at 1 up to 67. Above that it
    // grows by 3 per point: 68 gives 3, and 100 gives 99.
    return Pourcentage > 67 ? 3 * Pourcentage - 201 : 1;
}

std::vector<int> chiffres(int nombre, int places)
{
    int plafond = 1;
    for (int i = 0; i < places; ++i)
        plafond *= 10;
    // With 4 places the ceiling is 10000, so 12345 shows as 9999 and a negative number shows as 0.
    nombre = std::clamp(nombre, 0, plafond - 1);
    std::vector<int> resultat;
    // The do-while gives 0 a single digit, [0], instead of an empty list.
    do {
        resultat.push_back(nombre % 10);
        nombre /= 10;
    } while (nombre > 0);
    return resultat;
}

} // namespace Points
