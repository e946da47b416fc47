// La plateforme réelle, sur Qt.
#include "PlateformeQt.h"

#include "Constantes.h"
#include "DossierDonnees.h"
#include "ModeX11.h"
#include "MoteurSon.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class MinuterieQt final : public HiResTimer {
public:
    MinuterieQt()
    {
        minuterie_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { impulsion(); });
    }
    bool Enabled() const override { return minuterie_.isActive(); }
    void setEnabled(bool actif) override
    {
        if (actif && !minuterie_.isActive())
            minuterie_.start();
        else if (!actif)
            minuterie_.stop();
    }
    int Interval() const override { return minuterie_.interval(); }
    // Changer l'intervalle d'une minuterie active repart de zéro, comme attendu.
    void setInterval(int ms) override { minuterie_.setInterval(ms); }

private:
    QTimer minuterie_;
};

} // namespace

PlateformeQt::PlateformeQt()
    : son_(std::make_unique<Son::MoteurSon>())
{
    horloge_.start();
    // Pour qui cherche pourquoi un bruitage ne s'entend pas : chaque demande, notée avec
    // son heure dans le fichier que nomme QUARNEL_JOURNAL_SONS.
    if (const QByteArray journal = qgetenv("QUARNEL_JOURNAL_SONS"); !journal.isEmpty()) {
        journalSons_ = std::fopen(journal.constData(), "a");
        if (!journalSons_)
            std::fprintf(stderr, "Quarnel : impossible d'écrire le journal des sons %s\n",
                journal.constData());
    }
    // Les bruitages sont décodés une fois pour toutes : les rouleaux cliquent
    // toutes les millisecondes et ne doivent jamais attendre un chargement. L'appel est
    // écrit direct : pendant la construction, seule cette version-ci existe.
    for (const char* nom : Constantes::Bruitages)
        voix(PlateformeQt::dossierApplication() + QLatin1Char('/') + QLatin1String(nom)
            + QStringLiteral(".wav"));
}

PlateformeQt::~PlateformeQt()
{
    if (journalSons_)
        std::fclose(journalSons_);
}

QString PlateformeQt::dossierApplication() const
{
    // À côté du programme dans l'arbre de construction, dans share/quarnel/ une fois
    // installé. Le programme ne change pas de place : un seul examen suffit.
    static const QString dossier
        = QFile::decodeName(QByteArray::fromStdString(DossierDonnees::dossierDonnees(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())
                                                          .native()));
    return dossier;
}

std::unique_ptr<HiResTimer> PlateformeQt::creeMinuterie()
{
    return std::make_unique<MinuterieQt>();
}

void PlateformeQt::apres(int ms, std::function<void()> suite)
{
    // Une minuterie précise : les pas de quelques millisecondes des animations tiennent leur
    // rythme.
    QTimer::singleShot(ms, Qt::PreciseTimer, &contexte_, std::move(suite));
}

double PlateformeQt::maintenantMs() const
{
    return static_cast<double>(horloge_.nsecsElapsed()) / 1e6;
}

int PlateformeQt::voix(const QString& fichier)
{
    if (auto it = voix_.constFind(fichier); it != voix_.cend())
        return it.value();
    const int numero
        = son_->charge(std::filesystem::path(QFile::encodeName(fichier).toStdString()));
    voix_.insert(fichier, numero);
    return numero;
}

void PlateformeQt::joueSon(const QString& fichier)
{
    if (journalSons_)
        noteSon(fichier);
    // Un bruitage à la fois : le nouveau coupe celui qui sonne encore, et le même
    // bruitage redemandé repart du début.
    son_->joue(voix(fichier), Son::Melange::Seul);
}

void PlateformeQt::installeTraductions()
{
    // Une seule fois, pour toute la vie du programme.
    static QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduction);
}

void PlateformeQt::fixeVolume(int volume)
{
    son_->fixeVolume(volume);
}

void PlateformeQt::noteSon(const QString& fichier)
{
    // L'horloge monotone du système, celle que lit aussi l'enregistreur d'un serveur de
    // son : les deux se comparent sans recalage.
    const double ms = std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    std::fprintf(journalSons_, "DEMANDE %s %.3f\n", qPrintable(QFileInfo(fichier).baseName()), ms);
    std::fflush(journalSons_);
}

void PlateformeQt::fixeCouleurTexteGris(QColor couleur)
{
    // Sous Linux, le réglage du bureau n'est ni accessible ni souhaitable :
    // seule la palette de l'application change.
    QPalette palette = QApplication::palette();
    for (auto role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, couleur);
    QApplication::setPalette(palette);
}

int PlateformeQt::delaiDoubleClic() const
{
    return QApplication::doubleClickInterval();
}

void PlateformeQt::fixeDelaiDoubleClic(int ms)
{
    QApplication::setDoubleClickInterval(ms);
}

ReglesEcran::ModeAffichage PlateformeQt::modeAffichage() const
{
    ReglesEcran::ModeAffichage mode;
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        // La taille que voient les fenêtres : sur un écran mis à l'échelle, la fenêtre de
        // 768 lignes en occupe plus de 768 pixels.
        const QSize taille = ecran->size();
        mode.largeur = static_cast<std::int16_t>(taille.width());
        mode.hauteur = static_cast<std::int16_t>(taille.height());
        mode.profondeur = static_cast<std::int16_t>(ecran->depth());
        mode.frequence = static_cast<std::int16_t>(ecran->refreshRate());
    }
    return mode;
}

bool PlateformeQt::appliqueMode(const ReglesEcran::ModeAffichage& mode)
{
    // Seul X11 laisse une application changer le mode de l'écran.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const ReglesEcran::ModeAffichage avant = modeAffichage();
    if (!appliqueModeX11(mode))
        return false;
    // Le mode d'avant le premier changement est celui qu'une sortie forcée doit rendre ;
    // revenu à lui, il n'y a plus rien à rendre.
    const std::lock_guard verrou(modeARendreVerrou_);
    if (!modeARendre_)
        modeARendre_ = avant;
    else if (mode.largeur == modeARendre_->largeur && mode.hauteur == modeARendre_->hauteur)
        modeARendre_.reset();
    return true;
}

void PlateformeQt::rendLeModeDOrigine()
{
    std::optional<ReglesEcran::ModeAffichage> mode;
    {
        const std::lock_guard verrou(modeARendreVerrou_);
        mode.swap(modeARendre_);
    }
    // Sans passer par Qt : l'appel vient d'un autre fil que celui de l'application, et
    // appliqueModeX11 ouvre sa propre connexion au serveur X.
    if (mode)
        appliqueModeX11(*mode);
}

bool PlateformeQt::modePossible(const ReglesEcran::ModeAffichage& mode) const
{
    // Seul X11 laisse une application changer le mode ; sur un écran mis à l'échelle, un
    // mode de 1024 × 768 pixels réels ne montrerait pas 768 lignes de la fenêtre.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QLatin1String("xcb") && ecran
        && ecran->devicePixelRatio() == 1.0 && modeOffertX11(mode);
}

int PlateformeQt::hauteurDisponible() const
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return 0;
    // Les panneaux du bureau sont hors de la zone disponible ; la barre de titre, que le
    // gestionnaire de fenêtres ajoute, s'estime d'après le style.
    const int titre = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return std::max(0, ecran->availableGeometry().height() - titre);
}

bool PlateformeQt::placeDonneeParLeBureau() const
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool PlateformeQt::connecte() const
{
    // Connecté : une interface en service, qui n'est pas la boucle locale et qui a une
    // adresse.
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto etat = interface.flags();
        if (etat.testFlag(QNetworkInterface::IsUp) && etat.testFlag(QNetworkInterface::IsRunning)
            && !etat.testFlag(QNetworkInterface::IsLoopBack)
            && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

QString PlateformeQt::texteDuReglage(const QVariant& valeur)
{
    if (valeur.typeId() == QMetaType::QStringList)
        return valeur.toStringList().join(QStringLiteral(", "));
    return valeur.toString();
}

std::optional<QString> PlateformeQt::reglage(const QString& clé) const
{
    const QSettings reglages;
    if (!reglages.contains(clé))
        return std::nullopt;
    return texteDuReglage(reglages.value(clé));
}

bool PlateformeQt::ecritReglages(const std::vector<std::pair<QString, QString>>& valeurs)
{
    QSettings reglages;
    for (const auto& [clé, valeur] : valeurs)
        reglages.setValue(clé, valeur);
    reglages.sync();
    return reglages.status() == QSettings::NoError && reglages.isWritable();
}

QDate PlateformeQt::aujourdhui() const
{
    return QDate::currentDate();
}

void PlateformeQt::copie(const QString& texte)
{
    if (QClipboard* presse = QGuiApplication::clipboard())
        presse->setText(texte);
}

void PlateformeQt::avertit(const QString& ligne)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(ligne));
    std::fflush(stderr);
}

QString PlateformeQt::siteEnLigne() const
{
    // La variable d'environnement l'emporte sur le réglage de l'utilisateur.
    QString variable = qEnvironmentVariable("QUARNEL_SITE");
    if (!variable.isEmpty())
        return variable;
    return texteDuReglage(QSettings().value(QStringLiteral("enLigne/site")));
}

void PlateformeQt::semeHasard()
{
    // L'heure du jour à la microseconde : deux tirages rapprochés, comme un
    // nouveau tirage après une tuile déjà sortie, ont des graines différentes.
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    const auto jour = std::chrono::duration_cast<std::chrono::microseconds>(maintenant)
        % std::chrono::microseconds(std::chrono::hours(24));
    hasard_.seed(static_cast<std::uint64_t>(jour.count()));
}

double PlateformeQt::hasard()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(hasard_);
}

void PlateformeQt::signaleErreur(const QString& titre, const QString& message)
{
    std::fprintf(stderr, "%s : %s\n", qPrintable(titre), qPrintable(message));
    std::fflush(stderr);
    // Sans écran visible, une boîte attendrait pour toujours un clic que personne ne
    // peut donner.
    const QString ecran = QGuiApplication::platformName();
    if (ecran == QLatin1String("offscreen") || ecran == QLatin1String("minimal"))
        return;
    QMessageBox::critical(nullptr, titre, message);
}

void PlateformeQt::termine(int statut)
{
    // Le programme s'arrête sur-le-champ, même au milieu d'une animation
    // synchrone : aucune boucle en cours ne doit reprendre la main. Rien n'est
    // conservé entre deux parties, et les réglages ont été remis juste avant.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        fenetre->hide();
    std::fflush(nullptr);
    std::_Exit(statut);
}
