// Le décodage de Dico.txt sur un fichier abîmé : le vrai fichier, retouché octet par octet
// ou coupé, doit être refusé avec un défaut qui nomme un enregistrement existant, ou donner
// une table dont chaque enregistrement est une signature juste suivie de son mot.
//
// L'entrée se lit par groupes de quatre octets : trois pour la position (modulo la taille
// du fichier), un pour l'octet posé là. S'il reste un à trois octets, ils forment un
// nombre n (poids faible d'abord) et le fichier perd n + 1 octets à la fin.
#include "Dictionnaire.h"
#include "Exige.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const std::string& fichierDeReference()
{
    static const std::string contenu = [] {
        const char* autre = std::getenv("QUARNEL_DICO_TXT");
        std::ifstream f(autre ? autre : QUARNEL_DICO_TXT, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        exige(s.size() == Dictionnaire::TailleFichier, "Dico.txt de référence introuvable");
        return s;
    }();
    return contenu;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    std::string tampon = fichierDeReference();
    std::size_t k = 0;
    for (; k + 4 <= taille; k += 4) {
        const std::size_t position = ((std::size_t { donnees[k] } << 16)
                                         | (std::size_t { donnees[k + 1] } << 8) | donnees[k + 2])
            % tampon.size();
        tampon[position] = static_cast<char>(donnees[k + 3]);
    }
    if (k < taille) {
        std::size_t coupe = 0;
        for (std::size_t i = taille; i-- > k;)
            coupe = coupe << 8 | donnees[i];
        tampon.resize(tampon.size() - std::min(coupe + 1, tampon.size()));
    }

    Dictionnaire::TableDico Dico;
    int dernierProgres = 0;
    const auto erreur = Dictionnaire::decode(tampon, Dico, [&](int w) {
        exige(w > dernierProgres && w <= Dictionnaire::NbEnregistrements, "progression fausse");
        dernierProgres = w;
    });
    if (erreur) {
        exige(Dico.estVide(), "une table laissée à moitié remplie");
        using Nature = Dictionnaire::ErreurDico::Nature;
        if (erreur->nature == Nature::Taille)
            exige(erreur->taille == tampon.size(), "une taille mal rapportée");
        else
            exige(erreur->enregistrement >= 1
                    && erreur->enregistrement <= Dictionnaire::NbEnregistrements,
                "un défaut qui ne nomme pas un enregistrement");
        const std::string message = Dictionnaire::messageErreur(*erreur, "Dico.txt");
        exige(!message.empty() && utf8Valide(message), "un message illisible");
        return 0;
    }
    for (int w = 1; w <= Dictionnaire::NbEnregistrements; ++w) {
        const std::string_view e = Dico[w];
        const std::size_t n = e.size() / 2;
        exige(e.substr(0, n) == Dictionnaire::signature(e.substr(n)), "une signature fausse");
        for (const char c : e)
            exige(c >= 'a' && c <= 'z', "une lettre hors de a..z");
    }
    return 0;
}
