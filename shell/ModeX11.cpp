// Le changement de mode d'écran sous X11, par l'extension XRandR : la sortie principale
// prend le mode demandé, et l'écran X s'agrandit ou se resserre autour de ses sorties.
#include "ModeX11.h"

#ifdef QUARNEL_XRANDR

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Une erreur du serveur X ne doit jamais arrêter le jeu : elle fait seulement échouer
// le changement.
bool erreurX = false;
int noteErreur(Display*, XErrorEvent*)
{
    erreurX = true;
    return 0;
}

double frequenceDe(const XRRModeInfo& mode)
{
    if (mode.hTotal == 0 || mode.vTotal == 0)
        return 0;
    return double(mode.dotClock) / (double(mode.hTotal) * double(mode.vTotal));
}

const XRRModeInfo* infoMode(const XRRScreenResources* ressources, RRMode id)
{
    for (int j = 0; j < ressources->nmode; ++j)
        if (ressources->modes[j].id == id)
            return &ressources->modes[j];
    return nullptr;
}

// La sortie qui montre le jeu : la principale, sinon la première allumée.
RROutput sortieDuJeu(Display* affichage, Window racine, XRRScreenResources* ressources)
{
    const RROutput principale = XRRGetOutputPrimary(affichage, racine);
    if (principale != None)
        return principale;
    for (int i = 0; i < ressources->noutput; ++i) {
        XRROutputInfo* info = XRRGetOutputInfo(affichage, ressources, ressources->outputs[i]);
        const bool allumee = info && info->crtc != None;
        XRRFreeOutputInfo(info);
        if (allumee)
            return ressources->outputs[i];
    }
    return None;
}

struct Connexion {
    Display* affichage = XOpenDisplay(nullptr);
    ~Connexion()
    {
        if (affichage)
            XCloseDisplay(affichage);
    }
};

// Parmi les modes de la sortie à la bonne taille, celui dont la fréquence est la plus
// proche ; None s'il n'y en a pas.
RRMode modeDeLaSortie(const XRRScreenResources* ressources, const XRROutputInfo* infoSortie,
    const ReglesEcran::ModeAffichage& voulu)
{
    RRMode choisi = None;
    double meilleur = 1e9;
    for (int i = 0; i < infoSortie->nmode; ++i) {
        const XRRModeInfo* mode = infoMode(ressources, infoSortie->modes[i]);
        if (!mode || int(mode->width) != voulu.largeur || int(mode->height) != voulu.hauteur)
            continue;
        const double ecart
            = voulu.frequence > 0 ? std::fabs(frequenceDe(*mode) - voulu.frequence) : 0;
        if (ecart < meilleur) {
            meilleur = ecart;
            choisi = mode->id;
        }
    }
    return choisi;
}

} // namespace

namespace {

// La connexion au serveur X, ses ressources XRandR et la sortie qui montre le jeu, allumée ;
// `affichage` reste nul quand l'une manque.
struct SortieOuverte {
    Connexion connexion;
    std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> ressources { nullptr,
        XRRFreeScreenResources };
    std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> infoSortie { nullptr,
        XRRFreeOutputInfo };
    Display* affichage = nullptr;
    Window racine = None;

    SortieOuverte()
    {
        Display* x = connexion.affichage;
        int evenement = 0, erreur = 0;
        if (!x || !XRRQueryExtension(x, &evenement, &erreur))
            return;
        racine = DefaultRootWindow(x);
        ressources.reset(XRRGetScreenResourcesCurrent(x, racine));
        if (!ressources)
            return;
        const RROutput sortie = sortieDuJeu(x, racine, ressources.get());
        if (sortie == None)
            return;
        infoSortie.reset(XRRGetOutputInfo(x, ressources.get(), sortie));
        if (infoSortie && infoSortie->crtc != None)
            affichage = x;
    }
};

} // namespace

bool modeOffertX11(const ReglesEcran::ModeAffichage& voulu)
{
    const SortieOuverte ouverte;
    return ouverte.affichage
        && modeDeLaSortie(ouverte.ressources.get(), ouverte.infoSortie.get(), voulu) != None;
}

bool appliqueModeX11(const ReglesEcran::ModeAffichage& voulu)
{
    const SortieOuverte ouverte;
    Display* affichage = ouverte.affichage;
    if (!affichage)
        return false;
    const Window racine = ouverte.racine;
    const int ecran = DefaultScreen(affichage);
    const auto& ressources = ouverte.ressources;
    const auto& infoSortie = ouverte.infoSortie;
    std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)> crtc(
        XRRGetCrtcInfo(affichage, ressources.get(), infoSortie->crtc), XRRFreeCrtcInfo);
    if (!crtc)
        return false;

    // La profondeur des couleurs ne change pas sous X.
    const RRMode choisi = modeDeLaSortie(ressources.get(), infoSortie.get(), voulu);
    if (choisi == None)
        return false;

    // L'écran X doit contenir toutes les sorties allumées, celle-ci dans son nouveau mode.
    int largeur = crtc->x + voulu.largeur;
    int hauteur = crtc->y + voulu.hauteur;
    for (int i = 0; i < ressources->ncrtc; ++i) {
        if (ressources->crtcs[i] == infoSortie->crtc)
            continue;
        XRRCrtcInfo* autre = XRRGetCrtcInfo(affichage, ressources.get(), ressources->crtcs[i]);
        if (autre && autre->mode != None) {
            largeur = std::max(largeur, autre->x + int(autre->width));
            hauteur = std::max(hauteur, autre->y + int(autre->height));
        }
        XRRFreeCrtcInfo(autre);
    }
    const int largeurEcran = DisplayWidth(affichage, ecran);
    const int hauteurEcran = DisplayHeight(affichage, ecran);
    const auto fixeTaille = [&](int l, int h) {
        // Les millimètres suivent les pixels, pour garder la résolution de l'écran.
        const int mmL
            = std::max(1, DisplayWidthMM(affichage, ecran) * l / std::max(1, largeurEcran));
        const int mmH
            = std::max(1, DisplayHeightMM(affichage, ecran) * h / std::max(1, hauteurEcran));
        XRRSetScreenSize(affichage, racine, l, h, mmL, mmH);
    };

    erreurX = false;
    XSync(affichage, False);
    const auto ancien = XSetErrorHandler(noteErreur);
    if (largeur > largeurEcran || hauteur > hauteurEcran)
        fixeTaille(std::max(largeur, largeurEcran), std::max(hauteur, hauteurEcran));
    const Status etat = XRRSetCrtcConfig(affichage, ressources.get(), infoSortie->crtc, CurrentTime,
        crtc->x, crtc->y, choisi, crtc->rotation, crtc->outputs, crtc->noutput);
    if (etat == RRSetConfigSuccess && !erreurX
        && (largeur < largeurEcran || hauteur < hauteurEcran))
        fixeTaille(largeur, hauteur);
    XSync(affichage, False);
    XSetErrorHandler(ancien);
    return etat == RRSetConfigSuccess && !erreurX;
}

#else

bool modeOffertX11(const ReglesEcran::ModeAffichage&)
{
    return false;
}

bool appliqueModeX11(const ReglesEcran::ModeAffichage&)
{
    return false;
}

#endif
