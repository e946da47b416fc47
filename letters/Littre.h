// Le Littré au format StarDict (paquet Debian stardict-xmlittre, facultatif) : lecture de
// l'index, accès direct aux articles dans le fichier dictzip, et mise en forme du balisage
// de type Pango en texte ou en HTML simple. Rien n'est lu avant la première question.
//
// Les fichiers viennent d'ailleurs et peuvent être abîmés : un index tronqué, une position
// hors du fichier, un bloc compressé illisible rendent « pas d'article », jamais un plantage
// ni une allocation démesurée.
#pragma once

#include "Lemmes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StarDict {

struct ArticleLittre {
    std::string vedette; // telle que le dictionnaire l'écrit, sans numéro : « DÉBINER »
    // Le texte de l'article, balisage de type Pango compris. S'il n'est qu'un renvoi, les
    // articles où il mène le suivent, chacun après une ligne « <b><big>→ VEDETTE</big></b> ».
    std::string balisage;
    std::string mot; // le mot demandé, replié en majuscules A-Z : « DEBINES »
    std::string lemme; // vide si le mot a son propre article ; sinon le mot qui y a mené
    std::vector<std::string> renvois; // les vedettes des articles suivis, dans l'ordre
};

// Ce vers quoi un article renvoie : la vedette telle qu'il l'écrit (« fumiger », « ABÎMER »,
// « ARBRE DE JUDÉE ») et son numéro d'homographe, 0 s'il n'en donne pas.
struct Renvoi {
    std::string vedette;
    int numero = 0;
};

// La vedette vers laquelle l'article ne fait que renvoyer, s'il n'a pas de définition à lui :
// un participe ou un pluriel sans sens numéroté (« part. passé de fumiger », « pluriel de
// AIL »), ou une définition d'une seule ligne qui dit « Voy. ABÎMER. » (« Voyez », « voy »,
// après une courte mention au plus), « Le même que ALIGNETTE. », « Synonyme de jablière. ».
// Rien sinon : un « voy. » entre parenthèses, ou dans l'étymologie, n'est qu'une référence.
std::optional<Renvoi> renvoiDe(std::string_view balisage);

class Littre {
public:
    // Le préfixe des fichiers (.ifo, .idx ou .idx.gz, .dict.dz ou .dict) : celui de
    // QUARNEL_LITTRE s'il est donné, sinon celui du paquet Debian.
    static std::string prefixeParDefaut();

    // `cheminLemmes` : la table forme → lemme (data/lemmes.txt) ; vide, pas de repli.
    explicit Littre(std::string prefixe, std::string cheminLemmes = {});
    ~Littre();
    Littre(const Littre&) = delete;
    Littre& operator=(const Littre&) = delete;

    const std::string& prefixe() const { return prefixe_; }
    // Le fichier de description est là (sans rien lire d'autre).
    bool present() const;
    // Lit la description et l'index si ce n'est déjà fait ; faux si le dictionnaire est
    // absent ou abîmé (le résultat est retenu : on n'essaie qu'une fois).
    bool ouvre();
    // Tout ce que la première question paierait : l'index et la table des lemmes. La fenêtre
    // l'appelle sur un autre fil, avant que le joueur ne demande une définition.
    void prepare();
    // Nombre d'entrées de l'index, 0 s'il ne s'ouvre pas.
    std::size_t nbEntrees();

    // L'article d'un mot (lettres, accents admis, casse indifférente) : le mot tel quel,
    // accents rendus par l'index ; puis ses lemmes ; puis son pluriel, que le Littré prend
    // parfois pour vedette (« HÉMIPTÈRES »). Parmi les vedettes qui conviennent, celle qui
    // ressemble le plus au mot demandé. Un article qui n'est qu'un renvoi (renvoiDe) est
    // suivi de l'article où il mène, cherché de même, au plus RenvoisMax fois, jamais deux
    // fois le même, et tant que le tout ne dépasse pas ArticleMax.
    std::optional<ArticleLittre> cherche(std::string_view mot);

    // Le mot replié en majuscules A-Z (é → E, œ → OE) ; vide s'il porte autre chose que des
    // lettres ou dépasse LettresMax.
    static std::string replie(std::string_view mot);

    // Au-delà, une vedette n'est pas indexée et un mot n'est pas cherché.
    static constexpr std::size_t LettresMax = 24;
    // Au-delà, un article est tenu pour faux : aucun du Littré n'atteint 200 Kio.
    static constexpr std::uint32_t ArticleMax = 1u << 20;
    // Au-delà, l'index (décompressé) est tenu pour faux : celui du Littré fait 2,3 Mio.
    static constexpr std::size_t IndexMax = 64u << 20;
    // Au-delà, un renvoi n'est plus suivi : les plus longues chaînes du Littré en ont deux
    // (ALBRENÉ → HALBRENÉ → HALBRENER), une plus longue serait une faute du dictionnaire.
    static constexpr int RenvoisMax = 2;

private:
    struct Index;
    std::string prefixe_;
    Lemmes::TableLemmes lemmes_;
    std::unique_ptr<Index> index_;
    bool essaye_ = false;
};

// Le balisage d'un article en texte brut : balises ôtées, entités rendues, un sens ou une
// citation par ligne (citations en retrait), une ligne vide avant chaque rubrique et avant
// chaque article suivi.
std::string balisageEnTexte(std::string_view balisage);

// Le même en HTML simple, tout le reste échappé : un paragraphe par ligne, avec une classe
// selon sa nature (tete, sens, sous-sens, cit, rubrique, renvoi) ; b, i, big, sub, sup, u,
// s, tt gardés, small devenu la classe petit ; les couleurs du Littré deviennent les classes
// c (citation), a (auteur), r (référence). Au-delà de `limite` octets de balisage, ou de
// SortieParOctetMax fois `limite` octets de HTML, l'article s'arrête à la fin d'une ligne et
// un dernier paragraphe (classe suite) le dit.
inline constexpr std::size_t SortieParOctetMax = 4;
std::string balisageEnHtml(std::string_view balisage, std::size_t limite = std::string::npos);

} // namespace StarDict
