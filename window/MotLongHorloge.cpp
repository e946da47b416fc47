// Les personnages animés du décor : construction de leurs images et impulsions.
#include "MotLong.h"

#include "CopieImage.h"

#include <algorithm>

using namespace Constantes;

void MotLong::construitImagesAnimees()
{
    // Les images sont prises sur le fond de la fenêtre tel qu'il est peint, pour
    // que la texture se voie autour des personnages.
    const auto fondSous = [this](const BoiteImage* boite, int largeur, int hauteur) {
        return fond_.copy(
            boite->Left() / TwipsParPixel, boite->Top() / TwipsParPixel, largeur, hauteur);
    };

    const QImage fondEngrenage = fondSous(GearFond, EngrenageLargeur, EngrenageHauteur);
    QImage* engrenages[] = { &GearPic1, &GearPic2, &GearPic3 };
    for (int k = 0; k < NbImagesEngrenage; ++k)
        *engrenages[k] = composeImage(fondEngrenage, GearMask[k], GearSprite[k]);
    BitBlt(GearFond->surface(), 0, 0, EngrenageLargeur, EngrenageHauteur, GearPic1, 0, 0,
        Rop::SrcCopy);

    const QImage fondDezoz = fondSous(DezozFond, DezozLargeur, DezozHauteur);
    for (int w = 0; w < NbImagesDezoz; ++w)
        DezozPic[w] = composeImage(fondDezoz, DezozMask[w], DezozSprite[w]);
    BitBlt(DezozFond->surface(), 0, 0, DezozLargeur, DezozHauteur, DezozPic[0], 0, 0, Rop::SrcCopy);
}

void MotLong::GifTimer_Timer()
{
    ImageDezoz = static_cast<std::uint8_t>((ImageDezoz + 1) % NbImagesDezoz);
    BitBlt(DezozFond->surface(), 0, 0, DezozLargeur, DezozHauteur, DezozPic[ImageDezoz], 0, 0,
        Rop::SrcCopy);
    DezozFond->Refresh();
}

void MotLong::GifTimer2_Timer()
{
    ImageEngrenage = static_cast<std::uint8_t>(ImageEngrenage % NbImagesEngrenage + 1);
    const QImage* images[] = { &GearPic1, &GearPic2, &GearPic3 };
    BitBlt(GearFond->surface(), 0, 0, EngrenageLargeur, EngrenageHauteur,
        *images[ImageEngrenage - 1], 0, 0, Rop::SrcCopy);
    GearFond->Refresh();
}

void MotLong::afficheChrono()
{
    // L'horloge montre m:ss ; seule cette image sait qu'il y a des minutes. Un tour sans
    // limite qui passe dix minutes reste à 9:59 plutôt que de montrer une heure fausse.
    const int secondes = std::min(partie.horloge().secondesMontrées(), 9 * 60 + 59);
    const int minutes = secondes / 60;
    ChronoImage[0]->setPicture(ChiffresModèle[secondes % 10]);
    ChronoImage[1]->setPicture(ChiffresModèle[secondes % 60 / 10]);
    ChronoImage[2]->setPicture(ChiffresModèle[minutes]);
}

void MotLong::appliqueReglages()
{
    // Les réglages se relisent au début de chaque tour : un changement prend effet au tour
    // suivant, jamais au milieu d'un tour.
    reglages_ = lisReglages();
    // Le défi du jour se joue pour tous de la même façon : cinq minutes, face à l'expert.
    if (defi_) {
        reglages_.durée = Reglages::Choix {}.durée;
        reglages_.niveau = Niveaux::Niveau::Expert;
    }
    partie.choisitPolitique(Reglages::politique(reglages_.durée));
    plateforme_.fixeVolume(reglages_.volume);
}

Reglages::Choix MotLong::lisReglages()
{
    return Reglages::lis(
        [this](std::string_view clé) -> std::optional<std::string> {
            if (const auto session = reglagesDeSession_.find(std::string(clé));
                session != reglagesDeSession_.end())
                return session->second;
            const std::optional<QString> écrit = plateforme_.reglage(
                QString::fromUtf8(clé.data(), static_cast<qsizetype>(clé.size())));
            if (!écrit)
                return std::nullopt;
            return écrit->toStdString();
        },
        [this](const std::string& ligne) { avertitUneFois(ligne); });
}

void MotLong::avertitUneFois(const std::string& ligne)
{
    // Une même valeur écartée ne se redit pas à chaque tour.
    if (avertis_.insert(ligne).second)
        plateforme_.avertit(QString::fromStdString(ligne));
}

void MotLong::arreteChrono()
{
    partie.horloge().arrête();
    ChronoTimer->setEnabled(false);
}

void MotLong::chronoAZero()
{
    for (int i = 0; i < 3; ++i)
        ChronoImage[i]->setPicture(ChiffresModèle[ModeleHorloge]);
}

void MotLong::demarreChrono()
{
    partie.démarreHorloge();
    afficheChrono();
    ChronoTimer->setEnabled(true);
}

void MotLong::ChronoTimer_Timer()
{
    // L'horloge compte les impulsions, pas l'heure : une animation longue la
    // retarde d'autant.
    const Temps::Horloge::Battement battement = partie.horloge().bat();
    afficheChrono();

    if (jeuLettres() && battement.tirageAutomatique && !lettres.LettresPrêtes())
        AutoCmd_Click();

    if (battement.tempsÉcoulé) {
        if (jeuChiffres())
            ChiffresJouerCmd_Click();
        else if (jeuLettres())
            LettresJouerCmd_Click();
        ChronoTimer->setEnabled(false);
    }
}
