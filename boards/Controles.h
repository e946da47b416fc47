// Les contrôles du plateau : boîtes à image, images cliquables, étiquettes et liste,
// tous placés en twips comme à la conception. Ils se dessinent eux-mêmes et ne
// portent aucun état du jeu.
#pragma once

#include "Constantes.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextBrowser>
#include <QWidget>

#include <functional>

// Position et taille en twips, clic et premier plan, pour tout widget.
template <class Base> class EnTwips : public Base {
public:
    explicit EnTwips(QWidget* parent)
        : Base(parent)
    {
    }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips) { Move(twips, top_); }
    void setTop(int twips) { Move(left_, twips); }
    void Move(int left, int top) { Move(left, top, width_, height_); }
    void Move(int left, int top, int width, int height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        this->setGeometry(Constantes::enPixels(left), Constantes::enPixels(top),
            Constantes::enPixels(width), Constantes::enPixels(height));
    }

    // Visible au sens du contrôle lui-même, même si son conteneur est caché.
    bool Visible() const { return !this->isHidden(); }
    void ZOrder() { this->raise(); }
    void Refresh() { this->repaint(); }

    // Le traitement du clic, appelé au relâcher du bouton gauche sur le contrôle.
    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        if (Click && evenement->button() == Qt::LeftButton
            && this->rect().contains(evenement->position().toPoint())) {
            evenement->accept();
            Click();
            return;
        }
        Base::mouseReleaseEvent(evenement);
    }
    void mousePressEvent(QMouseEvent* evenement) override
    {
        if (Click)
            evenement->accept();
        else
            Base::mousePressEvent(evenement);
    }

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Boîte à image : une surface de dessin persistante, sur laquelle on copie des
// images pixel à pixel, et qui peut contenir d'autres contrôles.
class BoiteImage : public EnTwips<QWidget> {
public:
    explicit BoiteImage(QWidget* parent);

    // La surface persistante, à la taille du contrôle en pixels.
    QImage& surface();
    // Une image posée sur la boîte, transparence comprise : elle remplace
    // l'affichage de la surface (disques, cercles).
    const QPixmap& Picture() const { return image_; }
    void setPicture(const QPixmap& image);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QImage surface_;
    QPixmap image_;
};

// Image : une image qui se clique (tous les boutons du jeu en sont).
class Image : public EnTwips<QWidget> {
public:
    explicit Image(QWidget* parent);
    const QPixmap& Picture() const { return image_; }
    void setPicture(const QPixmap& image);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPixmap image_;
};

// Étiquette : un texte sur fond transparent.
class Etiquette : public EnTwips<QLabel> {
public:
    explicit Etiquette(QWidget* parent);
    QString Caption() const { return text(); }
    void setCaption(const QString& texte) { setText(texte); }
};

class ListeMots : public EnTwips<QListWidget> {
public:
    explicit ListeMots(QWidget* parent);

    // Distingue la ligne du mot de l'ordinateur quand ce n'est pas le plus long : en gras,
    // d'une autre couleur, avec une flèche et une bulle d'aide qui nomme le niveau.
    void marqueMotOrdinateur(int ligne, const QString& niveau);
};

class PanneauWeb : public EnTwips<QTextBrowser> {
public:
    explicit PanneauWeb(QWidget* parent);

    // Une page venue du réseau ne lit rien par elle-même : seules les ressources posées
    // dans son document s'affichent, tout autre nom donne une image vide, et aucun
    // fichier de la machine n'est jamais ouvert pour elle.
    void setRessourcesFermees(bool fermees) { ressourcesFermees_ = fermees; }
    bool ressourcesFermees() const { return ressourcesFermees_; }

protected:
    QVariant loadResource(int type, const QUrl& nom) override;

private:
    bool ressourcesFermees_ = false;
};

// Crée un contrôle à sa place de conception, en twips.
template <class T> T* place(T* controle, int left, int top, int width, int height)
{
    controle->Move(left, top, width, height);
    return controle;
}
