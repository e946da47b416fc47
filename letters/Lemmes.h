// La table forme → lemme de la liste de mots (data/lemmes.txt) : pour chaque mot fléchi
// de la liste, le ou les lemmes dont hunspell-fr le tire. Le Littré n'a d'article que pour
// les lemmes ; c'est par eux qu'un pluriel ou une conjugaison y retrouve sa définition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lemmes {

class TableLemmes {
public:
    // Une ligne par forme, dans l'ordre des octets : « forme lemme [lemme…] », tout en
    // minuscules a-z. La table n'est lue qu'à la première question.
    explicit TableLemmes(std::string chemin);

    // Les lemmes de la forme, dans l'ordre de la table (le plus probable d'abord) ; rien si
    // la forme est son propre lemme, si elle est inconnue ou si la table ne se lit pas.
    std::vector<std::string> lemmes(std::string_view forme);

    // Vrai si la table a été lue et compte au moins une forme.
    bool chargee();

    // Au-delà, le fichier n'est pas une table de lemmes : on ne le lit pas.
    static constexpr std::size_t TailleMax = 16u << 20;
    // Un mot plus long que la plus longue vedette qu'on sache chercher rend sa ligne fautive.
    static constexpr std::size_t LettresMax = 24;

private:
    void charge();

    struct Ligne {
        std::string_view forme;
        std::string_view lemmes; // séparés par des espaces
    };
    std::string chemin_;
    std::string texte_;
    std::vector<Ligne> lignes_;
    bool essayee_ = false;
};

} // namespace Lemmes
