/*
 * Builds the daily-challenge result dialog: the result as a plain label, the share text in a
 * read-only box about four lines high, and Close and « Copier » buttons. « Copier » is the default
 * button; it passes the share text to the Copie callback when one is set, then relabels itself «
 * Copié ». Close rejects the dialog.
 */
#include "DialogueDefi.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogueDefi::DialogueDefi(QWidget* parent, const QString& resultat, const QString& partage)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Défi du jour"));
    Resultat = new QLabel(resultat, this);
    // Plain text, so markup characters in the result are shown as typed rather than interpreted.
    Resultat->setTextFormat(Qt::PlainText);
    Partage = new QPlainTextEdit(partage, this);
    Partage->setReadOnly(true);
    Partage->setAccessibleName(QStringLiteral("Texte à partager"));
    Partage->setFixedHeight(Partage->fontMetrics().lineSpacing() * 4 + 12);
    auto* etiquette
        = new QLabel(QStringLiteral("À partager, sans rien dévoiler des tirages :"), this);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copier
        = boutons->addButton(QStringLiteral("&Copier"), QDialogButtonBox::ActionRole);
    copier->setDefault(true);
    // The string captured at construction is what gets copied.
    connect(copier, &QPushButton::clicked, this, [this, partage, copier] {
        if (Copie)
            Copie(partage);
        copier->setText(QStringLiteral("Copié"));
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Resultat);
    colonne->addWidget(etiquette);
    colonne->addWidget(Partage);
    colonne->addWidget(boutons);
    copier->setFocus();
}
