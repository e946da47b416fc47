// La bulle d'une définition du Littré, posée sur le plateau : la vedette sur une bande de
// noyer bordée de laiton, puis l'article sur l'ivoire des tuiles, que la molette fait
// défiler. Elle ne prend jamais le clavier : le jeu garde ses touches.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QTextBrowser;

class BulleDefinition : public QFrame {
public:
    explicit BulleDefinition(QWidget* parent);

    // L'article : sa vedette, le mot qui y a mené s'il diffère (vide sinon) et le corps en
    // HTML simple (classes tete, sens, sous-sens, cit, rubrique, renvoi, suite ; c, a, r).
    void montreArticle(const QString& vedette, const QString& depuis, const QString& html);
    // Le mot sans article.
    void montreAbsence(const QString& mot);
    // Posée près de `ancre` (coordonnées du parent), sans jamais en sortir : à gauche de
    // l'ancre si elle est dans la moitié droite, sinon dessous, ou dessus faute de place.
    void placePres(const QRect& ancre);

    // Ce que la bulle montre, pour les tests et les captures.
    QString titre() const;
    QString texte() const;
    QTextBrowser* corps() const { return corps_; }

    // La largeur est fixe ; la hauteur suit l'article, de la plus petite à la plus grande,
    // au-delà de laquelle il défile.
    static constexpr int Largeur = 430;
    static constexpr int HauteurMin = 110;
    static constexpr int HauteurMax = 300;

private:
    void ajusteHauteur();

    QLabel* titre_;
    QLabel* depuis_;
    QTextBrowser* corps_;
};
