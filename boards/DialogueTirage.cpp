/*
 * Builds the imposed-draw dialog with fields for letters, plates and target, prefilled from any
 * draw already set, and checks them only when OK is pressed. texteDeBase reduces the letters to
 * base characters before TirageImpose::lisLettres reads them; plates and target go to
 * TirageImpose::lisChiffres as typed. A refusal shows its reason in red, focuses and selects the
 * offending field, and keeps the dialog open. A valid entry closes the dialog and passes both
 * optionals to Accepte.
 */
#include "DialogueTirage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Joins the plates with single spaces: {75, 25, 10, 9, 8, 7} gives « 75 25 10 9 8 7 », the same
// shape as the placeholder.
QString texteDesPlaques(const TirageImpose::Chiffres& t)
{
    QStringList plaques;
    for (const int p : t.plaques)
        plaques << QString::number(p);
    return plaques.join(QLatin1Char(' '));
}

} // namespace

std::string DialogueTirage::texteDeBase(const QString& saisie)
{
    QString texte = saisie;
    // The ligatures are expanded first because canonical decomposition leaves œ and æ whole: « œuf
    // » becomes « oeuf ».
    texte.replace(QStringLiteral("œ"), QStringLiteral("oe"))
        .replace(QStringLiteral("Œ"), QStringLiteral("OE"));
    texte.replace(QStringLiteral("æ"), QStringLiteral("ae"))
        .replace(QStringLiteral("Æ"), QStringLiteral("AE"));
    QString base;
    // NFD splits an accented letter into its base letter plus combining marks, and dropping the
    // non-spacing marks keeps the base: « é » becomes « e » followed by U+0301, which leaves « e
    // ».
    for (const QChar c : texte.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            base += c;
    }
    // Characters without a decomposition pass through unchanged, encoded as UTF-8.
    return base.toStdString();
}

DialogueTirage::DialogueTirage(QWidget* parent, const std::optional<TirageImpose::Lettres>& lettres,
    const std::optional<TirageImpose::Chiffres>& chiffres)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tirage imposé"));

    Lettres = new QLineEdit(this);
    Lettres->setPlaceholderText(QStringLiteral("par exemple MAISONSET"));
    Lettres->setMaxLength(40);
    if (lettres)
        Lettres->setText(QString::fromStdString(lettres->lettres));
    Plaques = new QLineEdit(this);
    Plaques->setPlaceholderText(QStringLiteral("par exemple 75 25 10 9 8 7"));
    Plaques->setMaxLength(60);
    Cible = new QLineEdit(this);
    Cible->setPlaceholderText(QStringLiteral("de 100 à 999"));
    Cible->setMaxLength(10);
    if (chiffres) {
        Plaques->setText(texteDesPlaques(*chiffres));
        Cible->setText(QString::number(chiffres->cible));
    }

    auto* groupeLettres = new QGroupBox(QStringLiteral("Lettres"), this);
    auto* formeLettres = new QFormLayout(groupeLettres);
    auto* etiquetteLettres = new QLabel(QStringLiteral("&Neuf lettres :"), this);
    etiquetteLettres->setBuddy(Lettres);
    formeLettres->addRow(etiquetteLettres, Lettres);

    auto* groupeChiffres = new QGroupBox(QStringLiteral("Chiffres"), this);
    auto* formeChiffres = new QFormLayout(groupeChiffres);
    auto* etiquettePlaques = new QLabel(QStringLiteral("&Six plaques :"), this);
    etiquettePlaques->setBuddy(Plaques);
    formeChiffres->addRow(etiquettePlaques, Plaques);
    auto* etiquetteCible = new QLabel(QStringLiteral("&Cible :"), this);
    etiquetteCible->setBuddy(Cible);
    formeChiffres->addRow(etiquetteCible, Cible);

    auto* explication = new QLabel(
        QStringLiteral("Le prochain tour de lettres, ou de chiffres, jouera ce tirage ; "
                       "puis les tirages redeviennent ceux du hasard. Laissez vide ce que "
                       "le hasard doit tirer."),
        this);
    explication->setWordWrap(true);

    Erreur = new QLabel(this);
    Erreur->setWordWrap(true);
    Erreur->setStyleSheet(QStringLiteral("color: #a01010; font-weight: bold;"));
    Erreur->hide();

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    // OK goes through valide instead of accept, so the dialog closes only when the entry is
    // accepted.
    connect(boutons, &QDialogButtonBox::accepted, this, [this] { valide(); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(groupeLettres);
    colonne->addWidget(groupeChiffres);
    colonne->addWidget(explication);
    colonne->addWidget(Erreur);
    colonne->addWidget(boutons);
    Lettres->setFocus();
}

void DialogueTirage::valide()
{
    // Les saisies sont lues au moment de « OK » : c'est ce que le joueur propose, pas un
    // état du jeu.
    const auto refuse = [this](const QString& raison, QLineEdit* fautive) {
        Erreur->setText(raison);
        Erreur->show();
        fautive->setFocus();
        fautive->selectAll();
    };
    std::optional<TirageImpose::Lettres> lettres;
    std::optional<TirageImpose::Chiffres> chiffres;
    std::string erreur;
    // A blank letters field leaves lettres empty, which leaves that draw to chance. trimmed only
    // tests emptiness; the full text is what gets read.
    if (!Lettres->text().trimmed().isEmpty()) {
        lettres = TirageImpose::lisLettres(texteDeBase(Lettres->text()), erreur);
        if (!lettres) {
            refuse(QStringLiteral("Lettres : ") + QString::fromStdString(erreur), Lettres);
            return;
        }
    }
    // Either field being filled is enough to call lisChiffres, so a target without plates is
    // judged there.
    if (!Plaques->text().trimmed().isEmpty() || !Cible->text().trimmed().isEmpty()) {
        chiffres = TirageImpose::lisChiffres(
            Plaques->text().toStdString(), Cible->text().toStdString(), erreur);
        if (!chiffres) {
            // The field to focus is picked from the wording of the error: a message containing «
            // cible » points to the target field, and any other points to the plates.
            const bool cible = erreur.find("cible") != std::string::npos;
            refuse(QStringLiteral("Chiffres : ") + QString::fromStdString(erreur),
                cible ? Cible : Plaques);
            return;
        }
    }
    // Both parts empty: the refusal focuses the letters field.
    if (!lettres && !chiffres) {
        refuse(QStringLiteral("Donnez neuf lettres, ou six plaques et une cible."), Lettres);
        return;
    }
    // The dialog is closed before Accepte receives the draws.
    accept();
    if (Accepte)
        Accepte(lettres, chiffres);
}
