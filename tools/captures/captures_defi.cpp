// Photographie le défi du jour : un tour en cours, puis son résultat avec la série et le
// texte à partager.
// Usage : quarnel-captures-defi DOSSIER (sous un écran, réel ou virtuel, et des dossiers de
// données et de réglages vides : XDG_DATA_HOME, XDG_CONFIG_HOME).
#include "Captures.h"
#include "DialogueDefi.h"
#include "MotLong.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

void tape(QWidget& f, const QString& texte)
{
    for (const QChar c : texte) {
        const int code = c.isLetter()
            ? Qt::Key_A + (c.toLower().unicode() - 'a')
            : (c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : c.unicode());
        frappe(f, code, QString(c));
        attends(150);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    return joueCaptures(argc, argv, [&](MotLong& f, PlateformeScriptee&, const Photo& photo) {
        const QDir dossier(QString::fromLocal8Bit(argv[1]));
        demarre(f);
        attends(300);
        frappe(f, Qt::Key_F5);
        // Chaque tour : un mot ou un calcul simple, proposé au clavier.
        for (int tour = 0; tour < 4; ++tour) {
            const QString legende = QStringLiteral("Défi du jour : %1 / 4").arg(tour + 1);
            if (tour % 2 == 0) {
                // Les lettres du tour d'avant restent en place jusqu'à leur envol.
                attendsQue([&] {
                    return f.LetTirLbl->Caption() == legende && f.lettres.LettresPrêtes()
                        && f.lettres.NbMots() > 0;
                });
                attends(800);
                tape(f,
                    QString::fromStdString(
                        f.lettres.MotsTrouvés()[std::min(3, f.lettres.NbMots())]));
                if (tour == 0)
                    photo("defi-tour.png");
                frappe(f, Qt::Key_Return);
            } else {
                attendsQue(
                    [&] { return f.ChiTirLbl->Caption() == legende && f.ChronoTimer->Enabled(); });
                attends(500);
                tape(f,
                    QStringLiteral("%1+%2").arg(f.chiffres.Plaques[1]).arg(f.chiffres.Plaques[2]));
                attends(300);
                frappe(f, Qt::Key_Return);
            }
            attendsQue([&] {
                return !f.TirageLettresCmd->isHidden() || !f.TirageChiffresCmd->isHidden();
            });
            attends(400);
            if (tour < 3) {
                if (tour % 2 == 0)
                    frappe(f, Qt::Key_N, QStringLiteral("n"));
                else
                    frappe(f, Qt::Key_L, QStringLiteral("l"));
            }
        }
        attendsQue([&] { return f.dialogueDefi() && f.dialogueDefi()->isVisible(); });
        DialogueDefi& d = *f.dialogueDefi();
        d.move(f.frameGeometry().center() - d.rect().center());
        attends(500);
        const QRect r = f.frameGeometry().adjusted(-4, -4, 4, 4);
        const QString chemin = dossier.filePath(QStringLiteral("defi-resultat.png"));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
            .save(chemin);
        std::printf("Capture écrite dans %s\n", qPrintable(chemin));
        return 0;
    });
}
