// Les niveaux de l'ordinateur : sa réponse quand il ne joue pas en expert. Elle se décide
// dès la recherche finie, comme celle de l'expert, et le tour se compte face à elle.
#include "MotLong.h"

#include "CalculBorne.h"

#include <QFile>

const RangsMots::TableRangs* MotLong::rangs()
{
    if (!rangsLus_) {
        // Lue une fois, au premier tour d'un niveau moindre : l'expert n'en a pas besoin.
        rangsLus_ = true;
        const QString chemin = plateforme_.dossierApplication() + QStringLiteral("/rangs.txt");
        QFile fichier(chemin);
        std::string erreur;
        if (!fichier.open(QIODevice::ReadOnly)) {
            erreur = fichier.errorString().toStdString();
        } else if (fichier.size() > static_cast<qint64>(RangsMots::TableRangs::TailleMax)) {
            erreur = "le fichier est trop grand pour être une table de rangs";
        } else {
            const QByteArray texte = fichier.readAll();
            rangs_ = RangsMots::TableRangs::lis(
                std::string_view(texte.constData(), static_cast<std::size_t>(texte.size())),
                erreur);
        }
        if (!rangs_) {
            avertitUneFois("Quarnel : " + QFile::encodeName(chemin).toStdString() + " : " + erreur
                + " ; aux lettres, l'ordinateur connaît tous les mots.");
        }
    }
    return rangs_ ? &*rangs_ : nullptr;
}

void MotLong::choisitMotOrdinateur()
{
    const int motsConnus = Niveaux::regle(reglages_.niveau).motsConnus;
    if (motsConnus <= 0)
        return;
    const RangsMots::TableRangs* table = rangs();
    if (table == nullptr)
        return;
    lettres.choisitMotOrdinateur(
        RangsMots::placeMotConnu(lettres.MotsTrouvés(), lettres.NbMots(), *table, motsConnus));
}

void MotLong::choisitCalculOrdinateur()
{
    TourChiffres& t = chiffres;
    const int plaquesMax = Niveaux::regle(reglages_.niveau).plaquesMax;
    t.ordinateur = plaquesMax >= 6
        ? RechercheChiffres::reponseDuReleve(t.relevé, t.Cible)
        : RechercheChiffres::meilleurCalcul(t.Plaques, t.Cible, plaquesMax);
}
