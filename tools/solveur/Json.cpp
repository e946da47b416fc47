// L'écriture JSON commune aux sous-commandes du solveur.
#include "Json.h"

namespace Json {

void ecrisChaineJson(std::string_view texte, std::string& s)
{
    s += '"';
    for (const char c : texte) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            s += "\\u00";
            s += hex[(c >> 4) & 0xF];
            s += hex[c & 0xF];
        } else {
            s += c;
        }
    }
    s += '"';
}

} // namespace Json
