// Photographie le jeu joué au clavier seul, sur des tirages choisis : le titre abrégé
// d'une touche, un tour de lettres (L, C et V, puis le mot tapé), un tour de chiffres (N,
// puis le calcul tapé).
// Usage : quarnel-captures-clavier DOSSIER (sous un écran, réel ou virtuel).
#include "Captures.h"
#include "MotLong.h"
#include "SacLettres.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>

namespace {

// Le code de touche d'un caractère tapé ; le jeu lit le texte des lettres, des chiffres
// et des opérateurs, et le code d'Entrée.
int codeDe(QChar c)
{
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (c.isDigit())
        return Qt::Key_0 + (c.unicode() - '0');
    return c.unicode(); // + * / - et l'espace ont pour code leur caractère
}

void tape(QWidget& fenetre, const QString& texte, int pauseMs)
{
    for (const QChar c : texte) {
        frappe(fenetre, codeDe(c), c == QLatin1Char('\r') ? QString() : QString(c));
        attends(pauseMs);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    return joueCaptures(
        argc, argv, [](MotLong& f, PlateformeScriptee& plateforme, const Photo& photo) {
            // Une touche pendant le titre l'achève d'un coup.
            QTimer::singleShot(800, [&] { frappe(f, Qt::Key_Space, QStringLiteral(" ")); });
            demarre(f);
            attends(300);

            // M A I S O N S E T : chaque tuile tirée par C ou V selon sa nature.
            for (int tuile : { 128, 1, 49, 168, 65, 138, 169, 19, 180 })
                plateforme.prevoitTuile(tuile);
            tape(f, QStringLiteral("l"), 1500);
            tape(f, QStringLiteral("cvvcvccvc"), 350);
            attends(500);
            tape(f, QStringLiteral("maison"), 250);
            attends(400);
            photo("clavier-lettres.png");
            tape(f, QStringLiteral("s\r"), 300);
            attendsQue([&] { return !f.TirageChiffresCmd->isHidden(); });

            plateforme.prevoit({ 100, 8, 7, 6, 5, 3 }, 803);
            tape(f, QStringLiteral("n"), 100);
            attendsQue([&] { return f.ChronoTimer->Enabled(); });
            attends(300);
            tape(f, QStringLiteral("100*8+"), 300);
            attends(300);
            photo("clavier-chiffres.png");
            return 0;
        });
}
