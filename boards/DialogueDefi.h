// Le résultat du défi du jour : les points de chaque tour, le total, la série de jours, et
// un texte à partager, sans rien des tirages, que « Copier » met dans le presse-papiers.
#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QLabel;

class DialogueDefi : public QDialog {
public:
    DialogueDefi(QWidget* parent, const QString& resultat, const QString& partage);

    // « Copier » : le texte à partager.
    std::function<void(const QString&)> Copie;

    QLabel* Resultat = nullptr;
    QPlainTextEdit* Partage = nullptr;
};
