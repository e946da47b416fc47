// Le moteur des bruitages, sur SDL_mixer : un canal du mélangeur par bruitage, une sortie
// ouverte au démarrage et gardée jusqu'à la fin.
#include "MoteurSon.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

namespace Son {

namespace {

// Le format de la sortie ne change jamais, même d'une réouverture à l'autre : les
// bruitages, convertis une fois pour toutes dans ce format, restent bons.
constexpr int Frequence = 44100;
constexpr int Canaux = 2;
constexpr SDL_AudioFormat Format = AUDIO_S16SYS;

using Horloge = std::chrono::steady_clock;

// Le pilote PipeWire de SDL ne dit jamais que sa sortie a disparu : son mélangeur cesse
// seulement d'être appelé (ouverte, une sortie l'appelle sans arrêt, même sans rien à
// jouer). Avec ce pilote, une sortie dont le mélangeur n'a plus été appelé depuis
// SilenceDePerte est tenue pour perdue. Les autres pilotes disent la perte eux-mêmes ; avec
// eux, fermer une sortie qui ne répond plus (un serveur figé) attendrait sans fin son fil.
constexpr std::string_view PiloteSansAvisDePerte = "pipewire";
constexpr auto SilenceDePerte = std::chrono::milliseconds(1000);

// Sans serveur de son, SDL essaie ALSA, qui écrit chacun de ses échecs sur la sortie
// d'erreur : une dizaine de lignes techniques là où le joueur n'en attend qu'une, la nôtre.
// SDL charge la même libasound que nous : se taire ici la fait taire pour lui.
void alsaSeTait(const char* /*fichier*/, int /*ligne*/, const char* /*fonction*/, int /*erreur*/,
    const char* /*format*/, ...)
{
}

} // namespace

struct MoteurSon::Etat {
    struct Voix {
        std::filesystem::path fichier;
        std::vector<std::uint8_t> pcm; // dans le format de la sortie
        Mix_Chunk morceau {};
    };

    Avertissement avertit;
    // Les morceaux de SDL_mixer pointent dans pcm : les voix ne bougent jamais.
    std::vector<std::unique_ptr<Voix>> voix;
    bool ouverte = false;
    bool sdlPret = false;
    int volume = 100;
    int trame = MoteurSon::TrameParDefaut;
    std::chrono::milliseconds delaiNouvelEssai { MoteurSon::DelaiNouvelEssaiMs };
    std::string dernierAvertissement;
    Horloge::time_point dernierEssai {};
    // L'heure de la dernière passe du mélangeur, notée par le fil de la sortie.
    std::atomic<Horloge::rep> dernierMelange { 0 };
    bool perteSilencieuse = false;

    static void melangeFait(void* etat, Uint8* /*flux*/, int /*octets*/)
    {
        static_cast<Etat*>(etat)->dernierMelange.store(
            Horloge::now().time_since_epoch().count(), std::memory_order_relaxed);
    }

    bool sortieFigee() const
    {
        if (!perteSilencieuse)
            return false;
        const Horloge::time_point dernier { Horloge::duration(
            dernierMelange.load(std::memory_order_relaxed)) };
        return Horloge::now() - dernier > SilenceDePerte;
    }

    void dit(const std::string& ligne)
    {
        if (ligne == dernierAvertissement)
            return;
        dernierAvertissement = ligne;
        if (avertit)
            avertit(ligne);
        else
            std::cerr << ligne << '\n';
    }

    bool ouvre()
    {
        dernierEssai = Horloge::now();
        // Le jeu traite lui-même ses signaux de fin ; SDL ne doit pas les lui prendre.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_APP_NAME, "Quarnel");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Bruitages");
        snd_lib_error_set_handler(alsaSeTait);
        // La perte d'une sortie ouverte n'est dite que par un événement de SDL : la file
        // des événements est lue à chaque bruitage, sans fenêtre de SDL.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0)
            return echec();
        sdlPret = true;
        if (Mix_OpenAudioDevice(Frequence, Format, Canaux, trame, nullptr, 0) != 0)
            return echec();
        ouverte = true;
        const char* pilote = SDL_GetCurrentAudioDriver();
        perteSilencieuse = pilote != nullptr && pilote == PiloteSansAvisDePerte;
        dernierMelange.store(Horloge::now().time_since_epoch().count(), std::memory_order_relaxed);
        Mix_SetPostMix(&Etat::melangeFait, this);
        Mix_AllocateChannels(std::max<int>(1, static_cast<int>(voix.size())));
        Mix_MasterVolume(volume * MIX_MAX_VOLUME / 100);
        evenementsDeSortie();
        if (!dernierAvertissement.empty())
            dit("Quarnel : le son est revenu.");
        return true;
    }

    bool echec()
    {
        const std::string cause = SDL_GetError();
        ferme();
        dit("Quarnel : pas de sortie de son (" + cause + ") ; le jeu continue en silence.");
        return false;
    }

    void ferme()
    {
        if (ouverte)
            Mix_CloseAudio();
        ouverte = false;
        // Repartir de zéro : un serveur de son revenu n'est vu que par un SDL neuf, qui
        // choisit de nouveau son pilote.
        if (sdlPret)
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
        sdlPret = false;
    }

    // Vide la file des événements de sortie de son ; vrai si la sortie ouverte a disparu
    // (SDL ne dit une disparition que pour une sortie ouverte).
    bool evenementsDeSortie()
    {
        bool perdue = false;
        SDL_Event evenement;
        while (SDL_PeepEvents(
                   &evenement, 1, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)
            > 0) {
            if (evenement.type == SDL_AUDIODEVICEREMOVED && evenement.adevice.iscapture == 0)
                perdue = true;
        }
        return perdue;
    }

    // Avant chaque bruitage : la sortie est-elle là, et sinon est-il temps de la rouvrir ?
    bool pretAJouer()
    {
        if (ouverte && (evenementsDeSortie() || sortieFigee())) {
            ferme();
            dit("Quarnel : la sortie de son s'est fermée ; le jeu continue en silence.");
        }
        if (ouverte)
            return true;
        if (Horloge::now() - dernierEssai < delaiNouvelEssai)
            return false;
        return ouvre();
    }
};

MoteurSon::MoteurSon(Avertissement avertit, int trame, int delaiNouvelEssaiMs)
    : etat_(std::make_unique<Etat>())
{
    etat_->avertit = std::move(avertit);
    etat_->trame = trame;
    etat_->delaiNouvelEssai = std::chrono::milliseconds(delaiNouvelEssaiMs);
    etat_->ouvre();
}

MoteurSon::~MoteurSon()
{
    etat_->ferme();
}

int MoteurSon::charge(const std::filesystem::path& fichier)
{
    for (std::size_t i = 0; i < etat_->voix.size(); ++i)
        if (etat_->voix[i]->fichier == fichier)
            return etat_->voix[i]->pcm.empty() ? -1 : static_cast<int>(i);

    auto voix = std::make_unique<Etat::Voix>();
    voix->fichier = fichier;
    // Le décodage et la conversion ne demandent pas de sortie ouverte : un bruitage est
    // prêt même si le son ne vient qu'en cours de partie.
    SDL_AudioSpec formatLu {};
    Uint8* brut = nullptr;
    Uint32 longueur = 0;
    if (SDL_LoadWAV(fichier.c_str(), &formatLu, &brut, &longueur) != nullptr) {
        SDL_AudioCVT conversion;
        if (SDL_BuildAudioCVT(&conversion, formatLu.format, formatLu.channels, formatLu.freq,
                Format, Canaux, Frequence)
            >= 0) {
            voix->pcm.resize(static_cast<std::size_t>(longueur) * std::max(1, conversion.len_mult));
            std::copy_n(brut, longueur, voix->pcm.begin());
            conversion.len = static_cast<int>(longueur);
            conversion.buf = voix->pcm.data();
            if (conversion.needed == 0 || SDL_ConvertAudio(&conversion) == 0)
                voix->pcm.resize(static_cast<std::size_t>(
                    conversion.needed ? conversion.len_cvt : conversion.len));
            else
                voix->pcm.clear();
        }
        SDL_FreeWAV(brut);
    }
    voix->morceau.abuf = voix->pcm.data();
    voix->morceau.alen = static_cast<Uint32>(voix->pcm.size());
    voix->morceau.volume = MIX_MAX_VOLUME;
    const bool lisible = !voix->pcm.empty();
    etat_->voix.push_back(std::move(voix));
    if (etat_->ouverte)
        Mix_AllocateChannels(static_cast<int>(etat_->voix.size()));
    return lisible ? static_cast<int>(etat_->voix.size()) - 1 : -1;
}

void MoteurSon::joue(int voix, Melange melange)
{
    if (voix < 0 || voix >= static_cast<int>(etat_->voix.size()) || etat_->voix[voix]->pcm.empty())
        return;
    if (!etat_->pretAJouer())
        return;
    if (melange == Melange::Seul)
        Mix_HaltChannel(-1);
    // Sur son propre canal, un bruitage qui sonne encore repart du début.
    Mix_PlayChannel(voix, &etat_->voix[voix]->morceau, 0);
}

void MoteurSon::coupeTout()
{
    if (etat_->ouverte)
        Mix_HaltChannel(-1);
}

void MoteurSon::fixeVolume(int volume)
{
    etat_->volume = std::clamp(volume, 0, 100);
    if (etat_->ouverte)
        Mix_MasterVolume(etat_->volume * MIX_MAX_VOLUME / 100);
}

int MoteurSon::volume() const
{
    return etat_->volume;
}

bool MoteurSon::sortieOuverte() const
{
    return etat_->ouverte;
}

} // namespace Son
