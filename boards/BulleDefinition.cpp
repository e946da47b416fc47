// La bulle d'une définition : mise en page, couleurs du plateau, place sur la fenêtre.
#include "BulleDefinition.h"

#include "ImagesDecor.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Les couleurs de docs/images.md : ivoire et encre des tuiles, noyer des plateaux, laiton
// des cadres. Les trois couleurs du Littré (citation, auteur, référence) deviennent des
// bruns et un rouge sourd qui se lisent sur l'ivoire.
const char* const StyleArticle = R"(
p { margin-top: 0px; margin-bottom: 3px; }
p.tete { color: #5a3a1a; margin-bottom: 6px; }
span.petit { font-size: 13px; }
p.sens { margin-top: 5px; }
p.sous-sens { margin-left: 10px; }
p.cit { margin-left: 18px; color: #4a3420; }
p.rubrique { margin-top: 10px; color: #7a5214; }
p.renvoi { margin-top: 12px; color: #5a3a1a; }
p.suite { color: #7a5214; }
span.c { font-style: italic; }
span.a { color: #8a2a14; font-variant: small-caps; }
span.r { color: #6b5a3a; }
)";

} // namespace

// The three child widgets belong to the frame. It starts at the largest height and hidden;
// montreArticle and montreAbsence resize it through ajusteHauteur.
BulleDefinition::BulleDefinition(QWidget* parent)
    : QFrame(parent)
    , titre_(new QLabel(this))
    , depuis_(new QLabel(this))
    , corps_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("bulleDefinition"));
    setFixedSize(Largeur, HauteurMax);
    setFocusPolicy(Qt::NoFocus);
    // Without this attribute, the style sheet's gradient and brass border would not be painted on
    // this QFrame subclass.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#bulleDefinition { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6b3f22,"
        " stop:1 #3a2010); border: 2px solid #d8a83c; border-radius: 7px; }"
        "QLabel { background: transparent; }"
        "QTextBrowser { background: #f6ecd2; color: #1c1410; border: 1px solid #7a5214;"
        " border-radius: 4px; padding: 2px 4px; }"
        "QScrollBar:vertical { background: #eadcb8; width: 9px; margin: 0; border: none; }"
        "QScrollBar::handle:vertical { background: #b8893a; border-radius: 4px;"
        " min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));

    titre_->setFont(policeJeu(19));
    titre_->setStyleSheet(QStringLiteral("color: #ffd25a;"));
    // Plain text shows a headword containing < or & literally instead of reading it as markup.
    titre_->setTextFormat(Qt::PlainText);
    depuis_->setFont(policeJeu(12));
    depuis_->setStyleSheet(QStringLiteral("color: #f4e3b0;"));
    depuis_->setTextFormat(Qt::PlainText);
    depuis_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QFont texte(QStringLiteral("Liberation Serif"));
    texte.setPixelSize(14);
    corps_->setFont(texte);
    corps_->setFocusPolicy(Qt::NoFocus);
    // The viewport is a separate widget, so it needs its own NoFocus as well as the browser's.
    corps_->viewport()->setFocusPolicy(Qt::NoFocus);
    // Un article n'a ni lien ni image : rien ne doit s'ouvrir ni se charger.
    corps_->setOpenLinks(false);
    corps_->setOpenExternalLinks(false);
    corps_->setTextInteractionFlags(Qt::NoTextInteraction);
    corps_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    corps_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The default style sheet applies to HTML set afterwards, so the article classes take effect
    // on every later setHtml.
    corps_->document()->setDefaultStyleSheet(QString::fromUtf8(StyleArticle));
    corps_->document()->setDocumentMargin(4);

    auto* entete = new QHBoxLayout;
    entete->setContentsMargins(4, 0, 4, 0);
    entete->addWidget(titre_, 1);
    entete->addWidget(depuis_);
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(8, 5, 8, 8);
    pile->setSpacing(5);
    pile->addLayout(entete);
    pile->addWidget(corps_, 1);
    hide();
}

void BulleDefinition::montreArticle(
    const QString& vedette, const QString& depuis, const QString& html)
{
    titre_->setText(vedette);
    // For example, depuis "chevaux" shows "pour chevaux", while an empty depuis leaves the label
    // blank.
    depuis_->setText(depuis.isEmpty() ? QString() : QStringLiteral("pour %1").arg(depuis));
    corps_->setHtml(html);
    ajusteHauteur();
    // The article scrolls back to the top after resizing, so a new article never opens where the
    // previous one was left.
    corps_->verticalScrollBar()->setValue(0);
}

void BulleDefinition::montreAbsence(const QString& mot)
{
    titre_->setText(mot);
    depuis_->clear();
    corps_->setHtml(QStringLiteral("<p class=\"tete\">Le Littré n'a pas d'article pour ce "
                                   "mot, ni pour ses formes.</p>"));
    // The absence message is sized by the same rule as an article, so it gets a short bubble near
    // HauteurMin.
    ajusteHauteur();
}

void BulleDefinition::ajusteHauteur()
{
    // Le texte mis en page à la largeur de la zone, barre de défilement comprise : un
    // article court laisse une bulle courte, un long la remplit et défile.
    const QMargins marges = layout()->contentsMargins();
    // With a 1-pixel frame, cadre is 2 + 8 = 10.
    const int cadre = 2 * corps_->frameWidth() + 2 * 4; // bordure et marges du style
    QTextDocument* document = corps_->document();
    // The scroll bar's width is always reserved, so text laid out here does not rewrap when the
    // bar appears. With a 9-pixel bar: 430 − 8 − 8 − 10 − 9 = 395 pixels of text.
    document->setTextWidth(Largeur - marges.left() - marges.right() - cadre
        - corps_->verticalScrollBar()->sizeHint().width());
    const int entete = std::max(titre_->sizeHint().height(), depuis_->sizeHint().height());
    // With margins 5 and 8, a 24-pixel header, spacing 5, cadre 10 and a 100-pixel document, the
    // height is 152, which is kept as is. A 400-pixel document gives 452, clamped to 300, and the
    // body scrolls.
    const int voulue = marges.top() + entete + layout()->spacing() + cadre
        + static_cast<int>(std::ceil(document->size().height())) + marges.bottom();
    setFixedSize(Largeur, std::clamp(voulue, HauteurMin, HauteurMax));
}

void BulleDefinition::placePres(const QRect& ancre)
{
    const QWidget* parent = parentWidget();
    // Without a parent, the bubble is kept within its own rectangle.
    const QRect zone = parent ? parent->rect() : QRect(QPoint(0, 0), size());
    constexpr int Ecart = 8;
    int x, y;
    // An anchor right of centre puts the bubble to its left, raised 24 pixels; otherwise the
    // bubble goes below the anchor, or above it if the bottom would overflow.
    if (ancre.center().x() > zone.center().x()) {
        x = ancre.left() - width() - Ecart;
        y = ancre.top() - 24;
    } else {
        x = ancre.center().x() - width() / 2;
        y = ancre.bottom() + Ecart;
        if (y + height() > zone.bottom())
            y = ancre.top() - height() - Ecart;
    }
    // std::max keeps the clamp's bounds ordered when the zone is narrower than the bubble plus
    // margins. For a 400-pixel zone, 399 − 430 − 8 is negative, so x is pinned to 8.
    x = std::clamp(
        x, zone.left() + Ecart, std::max(zone.left() + Ecart, zone.right() - width() - Ecart));
    y = std::clamp(
        y, zone.top() + Ecart, std::max(zone.top() + Ecart, zone.bottom() - height() - Ecart));
    move(x, y);
}

QString BulleDefinition::titre() const
{
    return titre_->text();
}

QString BulleDefinition::texte() const
{
    // This gives the body without its markup, as the reader sees it.
    return corps_->toPlainText();
}
