// Le temps d'un tour : sa durée et l'instant du tirage automatique des lettres, choisis
// au début du tour ; puis l'horloge qui en compte les secondes.
#pragma once

namespace Temps {

struct PolitiqueTemps {
    // Secondes par tour ; 0 : sans limite, l'horloge compte alors le temps passé.
    int durée = 300;
    // Les lettres qui manquent se tirent seules quand il reste ce temps ; 0 : jamais.
    int tirageAutomatique = 60;

    bool limitée() const { return durée > 0; }
    bool operator==(const PolitiqueTemps&) const = default;
};

// Cinq minutes par tour, les lettres tirées d'office à une minute de la fin.
inline constexpr PolitiqueTemps Classique { 300, 60 };

// L'horloge d'un tour, en secondes entières, battue de l'extérieur une fois par seconde :
// elle compte les battements, pas l'heure.
class Horloge {
public:
    void démarre(const PolitiqueTemps& politique);
    void arrête() { enMarche_ = false; }
    bool enMarche() const { return enMarche_; }
    const PolitiqueTemps& politique() const { return politique_; }

    // Ce qu'une seconde de plus déclenche.
    struct Battement {
        bool tirageAutomatique = false;
        bool tempsÉcoulé = false; // l'horloge s'arrête d'elle-même
    };
    Battement bat();

    int secondesÉcoulées() const { return écoulées_; }
    // Le temps qui reste, ou pour un tour sans limite le temps passé : ce que l'horloge montre.
    int secondesMontrées() const;

private:
    PolitiqueTemps politique_ = Classique;
    int écoulées_ = 0;
    bool enMarche_ = false;
};

} // namespace Temps
