// Rejoue des entrées de fuzzing sans libFuzzer : chaque fichier nommé, ou chaque fichier
// des dossiers nommés, passe une fois par la cible. Les corpus et les cas de régression
// tournent ainsi dans les tests ordinaires, sous les sanitizers comme ailleurs.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = argv[i];
        if (fs::is_directory(chemin)) {
            for (const auto& entree : fs::recursive_directory_iterator(chemin))
                if (entree.is_regular_file())
                    fichiers.push_back(entree.path());
        } else if (fs::is_regular_file(chemin)) {
            fichiers.push_back(chemin);
        } else {
            std::fprintf(stderr, "introuvable : %s\n", chemin.c_str());
            return 1;
        }
    }
    if (fichiers.empty()) {
        std::fprintf(stderr, "aucune entrée à rejouer\n");
        return 1;
    }
    for (const fs::path& f : fichiers) {
        std::ifstream flux(f, std::ios::binary);
        const std::string s(
            (std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    std::printf("%zu entrée(s) rejouée(s)\n", fichiers.size());
    return 0;
}
