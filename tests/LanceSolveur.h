// Lance le vrai « quarnel-solveur » de l'arbre de construction et recueille ce qu'il rend.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct Sortie {
    int code = -1; // -1 si le processus n'a pas fini normalement
    QString sortie;
    QString erreurs;
};

inline Sortie lance(const QStringList& arguments, const QByteArray& entree = {})
{
    QProcess outil;
    outil.start(QStringLiteral(QUARNEL_BIN_DIR "/quarnel-solveur"), arguments);
    if (!outil.waitForStarted())
        return {};
    outil.write(entree);
    outil.closeWriteChannel();
    outil.waitForFinished(60000);
    return { outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1,
        QString::fromUtf8(outil.readAllStandardOutput()),
        QString::fromUtf8(outil.readAllStandardError()) };
}
