// Le défi du jour : quatre tours tirés de la date (lettres, chiffres, lettres, chiffres),
// joués à la durée et au niveau de toujours, gardés dans l'historique avec leur jour. Un seul
// essai par jour compte ; ensuite, « Défi du jour » montre le résultat, la série et le texte
// à partager.
#include "MotLong.h"

#include "DialogueDefi.h"

namespace {

// Turns the platform's calendar day into the year, month and day triple that `DefiDuJour` works
// with.
DefiDuJour::Date dateDe(const QDate& jour)
{
    return { jour.year(), jour.month(), jour.day() };
}

} // namespace

void MotLong::DefiCmd_Click()
{
    // A second click while a challenge is running, or a click on the hidden button, does nothing.
    if (defi_ || DefiCmd->isHidden())
        return;
    const DefiDuJour::Date date = dateDe(plateforme_.aujourdhui());
    const std::string clé = DefiDuJour::cle(date);
    // Déjà essayé : dans cette partie, ou d'après l'historique.
    std::vector<DefiDuJour::Points> points;
    // Points from this session take precedence over the history callback. The callback is
    // consulted only when it is set. Any non-empty list means today's attempt is used up, so the
    // result is shown instead of a new game.
    if (const auto joue = defisDeLaSession_.find(clé); joue != defisDeLaSession_.end())
        points = joue->second;
    else if (pointsDuDefi)
        points = pointsDuDefi(clé);
    if (!points.empty()) {
        montreResultatDefi(date, points);
        return;
    }
    // Starts with no points recorded. The count of recorded points is the index of the next round
    // everywhere below.
    defi_ = EtatDefi { date, DefiDuJour::tours(date), {} };
    commenceTourDuDefi();
}

void MotLong::commenceTourDuDefi()
{
    // Requires a running challenge with fewer points than rounds, otherwise `at` throws.
    const DefiDuJour::Tour& tour = defi_->tours.at(defi_->points.size());
    if (tour.lettres)
        TirageLettresCmd_Click();
    else
        TirageChiffresCmd_Click();
}

std::optional<TirageImpose::Lettres> MotLong::lettresDuDefi() const
{
    // Both imposed-draw getters return nothing when no challenge runs, when every round is already
    // scored, or when the current round is of the other kind.
    if (!defi_ || defi_->points.size() >= defi_->tours.size())
        return std::nullopt;
    const DefiDuJour::Tour& tour = defi_->tours.at(defi_->points.size());
    if (!tour.lettres)
        return std::nullopt;
    return TirageImpose::Lettres { tour.tirage, tour.tuiles };
}

std::optional<TirageImpose::Chiffres> MotLong::chiffresDuDefi() const
{
    if (!defi_ || defi_->points.size() >= defi_->tours.size())
        return std::nullopt;
    const DefiDuJour::Tour& tour = defi_->tours.at(defi_->points.size());
    if (tour.lettres)
        return std::nullopt;
    return TirageImpose::Chiffres { tour.plaques, tour.cible };
}

QString MotLong::legendeDuDefi() const
{
    // Assumes `defi_` is set. After one scored round of four, this reads "Défi du jour : 2 / 4".
    return QStringLiteral("Défi du jour : %1 / %2")
        .arg(defi_->points.size() + 1)
        .arg(defi_->tours.size());
}

void MotLong::compteTourDuDefi(const ResultatTour& résultat)
{
    // Results of ordinary rounds carry no challenge key and are ignored. The whole list is copied
    // into the session map after each round, so a half-played challenge still blocks a retry
    // today.
    if (!defi_ || résultat.défi.empty())
        return;
    defi_->points.push_back({ résultat.pointsJoueur, résultat.pointsOrdinateur });
    defisDeLaSession_[DefiDuJour::cle(defi_->date)] = defi_->points;
}

bool MotLong::suiteDuDefi()
{
    if (!defi_)
        return false;
    // Returns true whenever a challenge was running, so the caller skips its usual between-rounds
    // buttons.
    if (defi_->points.size() < defi_->tours.size()) {
        // Entre deux tours du défi, seul le bouton du tour suivant est là.
        const bool lettres = defi_->tours.at(defi_->points.size()).lettres;
        TirageLettresCmd->setVisible(lettres);
        TirageChiffresCmd->setVisible(!lettres);
        ReglagesCmd->hide();
        DefiCmd->hide();
        return true;
    }
    // The copy keeps date and points alive after the reset destroys the state.
    const EtatDefi fini = *defi_;
    defi_.reset();
    montreLesTirages(true);
    montreResultatDefi(fini.date, fini.points);
    return true;
}

void MotLong::abandonneDefi()
{
    // L'essai du jour est compté dès son premier tour : l'abandonner ne le rend pas.
    defi_.reset();
}

void MotLong::montreResultatDefi(
    const DefiDuJour::Date& date, const std::vector<DefiDuJour::Points>& points)
{
    // The streak is computed from today, the history days and the session keys. Unreadable day
    // strings are skipped, and the same day may appear more than once.
    std::vector<DefiDuJour::Date> jours { date };
    if (joursDeDefi) {
        std::string erreur;
        for (const std::string& jour : joursDeDefi()) {
            if (const auto d = DefiDuJour::lisDate(jour, erreur))
                jours.push_back(*d);
        }
    }
    for (const auto& [jour, _] : defisDeLaSession_) {
        std::string erreur;
        if (const auto d = DefiDuJour::lisDate(jour, erreur))
            jours.push_back(*d);
    }
    const int serie = DefiDuJour::serie(jours, date);
    QString resultat
        = QStringLiteral("Défi du %1\n\n").arg(QString::fromStdString(DefiDuJour::cle(date)));
    int joueur = 0;
    int ordinateur = 0;
    // The label comes from the position alone: even indexes read Lettres, odd ones Chiffres.
    for (std::size_t n = 0; n < points.size(); ++n) {
        joueur += points[n].joueur;
        ordinateur += points[n].ordinateur;
        resultat += QStringLiteral("%1. %2 : %3 points, l'ordinateur %4\n")
                        .arg(n + 1)
                        .arg(n % 2 == 0 ? QStringLiteral("Lettres") : QStringLiteral("Chiffres"))
                        .arg(points[n].joueur)
                        .arg(points[n].ordinateur);
    }
    // With two scored rounds this appends "(défi abandonné après 2 tours)". The plural "s" is
    // added only above one.
    if (points.size() < 4)
        resultat += QStringLiteral("(défi abandonné après %1 tour%2)\n")
                        .arg(points.size())
                        .arg(points.size() > 1 ? QStringLiteral("s") : QString());
    resultat += QStringLiteral("\nTotal : %1 points contre %2.\nSérie : %3 jour%4 de suite.")
                    .arg(joueur)
                    .arg(ordinateur)
                    .arg(serie)
                    .arg(serie > 1 ? QStringLiteral("s") : QString());
    // Replacing the member destroys any earlier dialog. `open` shows it window-modal and returns
    // at once.
    dialogueDefi_ = std::make_unique<DialogueDefi>(fenetreMontree(), resultat,
        QString::fromStdString(DefiDuJour::partage(date, points, serie)));
    dialogueDefi_->Copie = [this](const QString& texte) { plateforme_.copie(texte); };
    dialogueDefi_->open();
}
