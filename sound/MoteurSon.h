// Le moteur des bruitages : une seule sortie ouverte pour toute la partie, où les
// bruitages, décodés une fois, sont mêlés voix par voix.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Son {

// Ce que devient ce qui sonne déjà quand un autre bruitage part.
enum class Melange {
    Superpose, // les autres bruitages continuent
    Seul, // le nouveau coupe tous les autres
};

// Un bruitage demandé alors qu'il sonne encore repart toujours du début : chaque bruitage
// a sa voix. Sans sortie de son, le moteur se tait sans gêner le jeu, et retente d'ouvrir
// la sortie à un bruitage suivant (au plus une fois par délai de nouvel essai) : un serveur
// de son parti puis revenu rend le son.
class MoteurSon {
public:
    // Une ligne pour le joueur (par défaut sur la sortie d'erreur) : sortie de son
    // introuvable au démarrage, ou perdue en cours de partie. Jamais deux de suite.
    using Avertissement = std::function<void(const std::string&)>;

    static constexpr int DelaiNouvelEssaiMs = 2000;
    // Échantillons par canal et par passe du mélangeur, que la sortie garde d'avance :
    // assez pour ne jamais manquer de données quand la machine est chargée, assez peu pour
    // qu'un bruitage parte avec sa touche.
    static constexpr int TrameParDefaut = 1024;

    explicit MoteurSon(Avertissement avertit = {}, int trame = TrameParDefaut,
        int delaiNouvelEssaiMs = DelaiNouvelEssaiMs);
    ~MoteurSon();
    MoteurSon(const MoteurSon&) = delete;
    MoteurSon& operator=(const MoteurSon&) = delete;

    // Décode un fichier WAV une fois pour toutes ; rend le numéro de sa voix, ou -1 pour
    // un fichier absent ou illisible (qu'on ne relira pas).
    int charge(const std::filesystem::path& fichier);

    // Fait partir une voix, sans attendre. Sans effet sur une voix -1.
    void joue(int voix, Melange melange = Melange::Superpose);
    void coupeTout();

    // Volume de tout le moteur, de 0 (muet) à 100 (les échantillons tels quels).
    void fixeVolume(int volume);
    int volume() const;

    // Vrai tant qu'une sortie de son est ouverte.
    bool sortieOuverte() const;

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace Son
