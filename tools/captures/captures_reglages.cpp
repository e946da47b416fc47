// Photographie les réglages en jeu, sur un écran de 1920 × 1080 : le dialogue « Réglages »,
// le tirage imposé, un tour sans limite dont l'horloge monte, un tour où le joueur bat
// l'ordinateur débutant, puis le plein écran.
// Usage : quarnel-captures-reglages DOSSIER (sous un écran, réel ou virtuel, et un dossier
// de réglages vide : XDG_CONFIG_HOME).
#include "Captures.h"
#include "DialogueReglages.h"
#include "DialogueTirage.h"
#include "MotLong.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

// L'écran tel que le joueur le voit, dialogues compris : tout, ou le rectangle donné.
void photographieEcran(const QDir& dossier, const char* nom, const QRect& zone = {})
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect r = zone.isNull() ? ecran->geometry() : zone;
    const QString chemin = dossier.filePath(QLatin1String(nom));
    ecran->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(chemin);
    std::printf("Capture écrite dans %s\n", qPrintable(chemin));
}

} // namespace

int main(int argc, char* argv[])
{
    return joueCaptures(argc, argv, [&](MotLong& f, PlateformeScriptee&, const Photo& photo) {
        const QDir dossier(QString::fromLocal8Bit(argv[1]));
        demarre(f);
        attends(300);
        const QRect autour = f.frameGeometry().adjusted(-4, -4, 4, 4);

        // F10 : le dialogue, réglé pour un tour sans limite face au débutant.
        frappe(f, Qt::Key_F10);
        attendsQue([&] { return f.dialogueReglages() && f.dialogueReglages()->isVisible(); });
        DialogueReglages& reglages = *f.dialogueReglages();
        reglages.move(f.frameGeometry().center() - reglages.rect().center());
        reglages.Duree->setCurrentIndex(reglages.Duree->findData(0));
        reglages.Niveau->setCurrentIndex(3);
        attends(400);
        photographieEcran(dossier, "reglages-dialogue.png", autour);
        frappe(reglages, Qt::Key_Return);
        attends(300);

        // F4 : un tirage choisi, L I N E V A M E L.
        frappe(f, Qt::Key_F4);
        attendsQue([&] { return f.dialogueTirage() && f.dialogueTirage()->isVisible(); });
        DialogueTirage& tirage = *f.dialogueTirage();
        tirage.move(f.frameGeometry().center() - tirage.rect().center());
        tirage.Lettres->setText(QStringLiteral("linevamel"));
        attends(300);
        photographieEcran(dossier, "reglages-tirage.png", autour);
        frappe(tirage, Qt::Key_Return);
        attends(300);

        // Le tour : les lettres sortent seules ; l'horloge monte.
        f.TirageLettresCmd_Click();
        attendsQue([&] { return f.lettres.LettresPrêtes(); });
        attends(6500);
        for (const QChar c : QStringLiteral("manivelle")) {
            frappe(f, Qt::Key_A + (c.unicode() - 'a'), QString(c));
            attends(200);
        }
        attends(500);
        photo("reglages-sans-limite.png");
        frappe(f, Qt::Key_Return);
        attendsQue([&] { return !f.TirageChiffresCmd->isHidden(); });
        attends(400);
        photo("reglages-debutant-battu.png");

        // F11 : tout l'écran.
        frappe(f, Qt::Key_F11);
        attends(1500);
        photographieEcran(dossier, "reglages-plein-ecran.png");
        frappe(f, Qt::Key_F11);
        attends(300);
        return 0;
    });
}
