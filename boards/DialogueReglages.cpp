/*
 * Builds the settings dialog from a copy of the caller's Reglages::Choix and updates that copy as
 * each control changes. The copy goes to Accepte only on OK, so Cancel, Escape or the close box
 * leave the caller's choices untouched. Each duration and level item carries its value as item
 * data, so reading a choice back never parses the displayed text. The « Tirage imposé » button
 * only calls DemandeTirage, and the settings dialog stays open.
 */
#include "DialogueReglages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// A value of 0 means no limit. A whole number of minutes is shown as minutes, plural from 120: 60
// gives « 1 minute », 120 gives « 2 minutes », and 300 also gets the classic-game note. Any other
// value stays in seconds, so 90 gives « 90 secondes ».
QString texteDuree(int secondes)
{
    if (secondes == 0)
        return QStringLiteral("Sans limite (l'horloge compte le temps passé)");
    if (secondes % 60 == 0) {
        const QString minutes = QStringLiteral("%1 minute%2")
                                    .arg(secondes / 60)
                                    .arg(secondes >= 120 ? QStringLiteral("s") : QString());
        return secondes == 300 ? minutes + QStringLiteral(" (le jeu de toujours)") : minutes;
    }
    return QStringLiteral("%1 secondes").arg(secondes);
}

QString texteNiveau(const Niveaux::Regle& r)
{
    // The name is converted from UTF-8 using its explicit size, so it need not be null-terminated.
    const QString nom = QString::fromUtf8(r.nom.data(), static_cast<qsizetype>(r.nom.size()));
    // A word count of zero or less means the level is unrestricted; otherwise the count is written
    // with French digit grouping.
    if (r.motsConnus <= 0)
        return nom + QStringLiteral(" : tous les mots, toutes les plaques");
    return nom
        + QStringLiteral(" : les %1 mots les plus courants, %2 plaques au plus")
              .arg(QLocale(QLocale::French).toString(r.motsConnus))
              .arg(r.plaquesMax);
}

} // namespace

DialogueReglages::DialogueReglages(QWidget* parent, const Reglages::Choix& choix)
    : QDialog(parent)
    , choix_(choix)
{
    setWindowTitle(QStringLiteral("Réglages"));

    Duree = new QComboBox(this);
    for (const int secondes : Reglages::DureesPermises)
        Duree->addItem(texteDuree(secondes), secondes);
    // findData gives -1 when the saved duration is not in the list, and std::max falls back to the
    // first item. The signal is connected only afterwards, so choix_ keeps the unlisted value
    // until the player picks another entry.
    Duree->setCurrentIndex(std::max(0, Duree->findData(choix.durée)));
    connect(Duree, &QComboBox::currentIndexChanged, this,
        [this] { choix_.durée = Duree->currentData().toInt(); });

    Niveau = new QComboBox(this);
    for (const Niveaux::Regle& r : Niveaux::Regles)
        Niveau->addItem(texteNiveau(r), static_cast<int>(r.niveau));
    Niveau->setCurrentIndex(std::max(0, Niveau->findData(static_cast<int>(choix.niveau))));
    connect(Niveau, &QComboBox::currentIndexChanged, this,
        [this] { choix_.niveau = static_cast<Niveaux::Niveau>(Niveau->currentData().toInt()); });

    SonActif = new QCheckBox(QStringLiteral("&Bruitages"), this);
    SonActif->setChecked(choix.sonActif);
    Volume = new QSlider(Qt::Horizontal, this);
    Volume->setRange(0, 100);
    Volume->setSingleStep(5);
    Volume->setPageStep(20);
    Volume->setValue(choix.volume);
    // The slider is usable only while sound is on; the toggled handler below keeps it in step.
    Volume->setEnabled(choix.sonActif);
    Volume->setAccessibleName(QStringLiteral("Volume des bruitages"));
    volumeLu_ = new QLabel(QStringLiteral("%1 %").arg(choix.volume), this);
    // Sized for the widest reading, so the slider does not shift as the percentage changes width.
    volumeLu_->setMinimumWidth(volumeLu_->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    connect(SonActif, &QCheckBox::toggled, this, [this](bool actif) {
        choix_.sonActif = actif;
        Volume->setEnabled(actif);
    });
    connect(Volume, &QSlider::valueChanged, this, [this](int volume) {
        choix_.volume = volume;
        volumeLu_->setText(QStringLiteral("%1 %").arg(volume));
    });

    Bulle = new QCheckBox(QStringLiteral("La &définition d'un mot s'ouvre à son survol"), this);
    Bulle->setChecked(choix.bulle);
    connect(Bulle, &QCheckBox::toggled, this, [this](bool oui) { choix_.bulle = oui; });

    PleinEcran = new QCheckBox(QStringLiteral("&Plein écran (F11)"), this);
    PleinEcran->setChecked(choix.pleinEcran);
    connect(PleinEcran, &QCheckBox::toggled, this, [this](bool oui) { choix_.pleinEcran = oui; });

    auto* formulaire = new QFormLayout;
    auto* etiquetteDuree = new QLabel(QStringLiteral("D&urée d'un tour :"), this);
    // The & in the label text makes Alt+U move focus to the combo box.
    etiquetteDuree->setBuddy(Duree);
    formulaire->addRow(etiquetteDuree, Duree);
    auto* etiquetteNiveau = new QLabel(QStringLiteral("&Ordinateur :"), this);
    etiquetteNiveau->setBuddy(Niveau);
    formulaire->addRow(etiquetteNiveau, Niveau);
    auto* son = new QHBoxLayout;
    son->addWidget(SonActif);
    // Stretch factor 1 gives the slider all the spare width of the row.
    son->addWidget(Volume, 1);
    son->addWidget(volumeLu_);
    formulaire->addRow(QStringLiteral("Son :"), son);
    formulaire->addRow(QStringLiteral("Définitions :"), Bulle);
    formulaire->addRow(QStringLiteral("Affichage :"), PleinEcran);

    auto* explication = new QLabel(
        QStringLiteral("La durée et le niveau valent dès le tour suivant ; le son et "
                       "l'affichage tout de suite. Sans réglage, c'est le jeu de toujours."),
        this);
    explication->setWordWrap(true);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* tirage
        = boutons->addButton(QStringLiteral("&Tirage imposé… (F4)"), QDialogButtonBox::ActionRole);
    // With auto-default off and OK as default, Enter accepts the dialog rather than opening the
    // draw dialog.
    tirage->setAutoDefault(false);
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(tirage, &QPushButton::clicked, this, [this] {
        if (DemandeTirage)
            DemandeTirage();
    });
    // accept() runs first, so the dialog is already closed with its result set when Accepte
    // receives the choices.
    connect(boutons, &QDialogButtonBox::accepted, this, [this] {
        accept();
        if (Accepte)
            Accepte(choix_);
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(explication);
    colonne->addWidget(boutons);
    Duree->setFocus();
}
