// Le programme : la plateforme réelle, la fenêtre du jeu, et la sortie du jeu
// sur Ctrl-C, SIGTERM ou SIGHUP (le terminal ou la session qui se ferme) comme sur le
// bouton « Quitter ».
#include "GardeSortie.h"
#include "JournalTours.h"
#include "MotLong.h"
#include "PlateformeQt.h"

#include <QApplication>
#include <QFont>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int tubeSignaux[2] = { -1, -1 };
GardeSortie* garde = nullptr;

// Un fil principal retenu ailleurs a ce temps-là pour sortir de lui-même ; au-delà, la
// garde finit le programme. Le tout tient en trois secondes.
constexpr auto DelaiSortieForcee = std::chrono::milliseconds(2500);

// Un gestionnaire de signal ne peut presque rien faire : il se contente de
// réveiller la boucle d'événements, qui lancera la sortie du jeu, et la garde.
void surSignal(int)
{
    const char octet = 1;
    [[maybe_unused]] const auto ecrit = ::write(tubeSignaux[0], &octet, 1);
    if (garde)
        garde->signale();
}

// Les signaux sont pris dès le début du programme : un signal qui arrive avant que la
// fenêtre existe attend dans le tube, et la sortie du jeu le traite dès qu'elle peut.
void installeSignaux()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, tubeSignaux) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaction(signal, &action, nullptr);
}

void relieSignaux(MotLong& fenetre)
{
    if (tubeSignaux[1] < 0)
        return;
    auto* notificateur = new QSocketNotifier(tubeSignaux[1], QSocketNotifier::Read, &fenetre);
    QObject::connect(notificateur, &QSocketNotifier::activated, &fenetre, [&fenetre] {
        char octet = 0;
        [[maybe_unused]] const auto lu = ::read(tubeSignaux[1], &octet, 1);
        fenetre.FinCmd_Click();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // Sans session graphique, Qt s'arrêterait en anglais sur une erreur fatale.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Quarnel a besoin d'une session graphique (X11 ou Wayland) : aucun écran "
                   "n'est disponible.\n",
            stderr);
        return 1;
    }
    installeSignaux();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    QApplication::setDesktopFileName(QStringLiteral("org.quarnel.Quarnel"));
    // La police « arial » du plateau : Liberation Sans en a les mesures.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    PlateformeQt::installeTraductions();

    PlateformeQt plateforme;
    // La sortie forcée rend l'écran comme la sortie du jeu, puis s'arrête net : le fil
    // principal, retenu, ne doit plus reprendre la main.
    GardeSortie gardeSortie(DelaiSortieForcee, [&plateforme] {
        plateforme.rendLeModeDOrigine();
        std::fputs("Quarnel : le jeu ne répondait plus ; sortie forcée.\n", stderr);
        std::fflush(nullptr);
        std::_Exit(0);
    });
    garde = &gardeSortie;
    MotLong fenetre(plateforme);
    // L'historique écrit sur son fil ; il finit ses écritures avant que la fenêtre
    // disparaisse, et ses avis passent par la boucle d'événements de la fenêtre.
    Historique::JournalTours journal(
        Historique::cheminDans(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        [&fenetre](const QString& avis) {
            QMetaObject::invokeMethod(
                &fenetre, [&fenetre, avis] { fenetre.avise(avis); }, Qt::QueuedConnection);
        });
    fenetre.tourTermine = [&journal](const ResultatTour& résultat) {
        journal.garde(Historique::depuisResultat(résultat, QDateTime::currentDateTime()));
    };
    // Les défis déjà joués, lus d'une courte requête après les écritures en attente.
    const auto lecture = [&journal](const auto& lis) {
        journal.attends();
        Historique::Base base(journal.chemin(), QStringLiteral("defis"));
        QString erreur;
        if (base.ouvreEnLecture(erreur))
            lis(base);
    };
    fenetre.joursDeDefi = [lecture] {
        std::vector<std::string> jours;
        lecture([&jours](const Historique::Base& base) {
            for (const QString& jour : base.joursDeDefi())
                jours.push_back(jour.toStdString());
        });
        return jours;
    };
    fenetre.pointsDuDefi = [lecture](const std::string& jour) {
        std::vector<DefiDuJour::Points> points;
        lecture([&](const Historique::Base& base) {
            for (const auto& [joueur, ordinateur] : base.pointsDuDefi(QString::fromStdString(jour)))
                points.push_back({ joueur, ordinateur });
        });
        return points;
    };
    relieSignaux(fenetre);
    fenetre.Form_Load();
    return QApplication::exec();
}
