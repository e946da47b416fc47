// Les définitions du Littré, une fois le tour joué : le survol d'un mot de la liste (après
// un court arrêt) ou son double-clic, et le survol des tuiles du mot posé, ouvrent une bulle
// avec l'article. Sans le paquet stardict-xmlittre, rien de tout cela n'existe.
#include "MotLong.h"

#include "BulleDefinition.h"
#include "Littre.h"

#include <QEvent>
#include <QFile>
#include <QListWidgetItem>
#include <QMouseEvent>

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <system_error>

using namespace Constantes;

namespace {

// Le survol doit s'arrêter un peu sur un mot avant que sa définition ne s'ouvre : la liste
// se parcourt sans que des bulles clignotent. La bulle attend un peu avant de se fermer,
// le temps que la souris passe du mot à la bulle pour la faire défiler.
constexpr int AttenteBulleMs = 400;
constexpr int AttenteFermetureMs = 300;
// Au-delà, l'article s'arrête en fin de ligne : ÊTRE ou FAIRE dépassent 90 Kio, et leur
// mise en page ferait attendre la bulle. Les premiers sens y sont largement.
constexpr std::size_t ArticleMontreMax = 24000;

// Les événements des éléments surveillés, rendus à la fenêtre.
class FiltreDefinitions : public QObject {
public:
    using QObject::QObject;
    std::function<bool(QObject*, QEvent*)> rappel;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        return rappel && rappel(objet, evenement);
    }
};

} // namespace

struct EtatDefinitions {
    std::unique_ptr<StarDict::Littre> littre;
    // L'index lu sur un autre fil dès que la souris approche de la liste ; déclaré après
    // `littre`, il l'attend avant que celui-ci ne soit détruit.
    std::future<void> ouverture;
    bool lance = false;
    QString attendu; // le mot à montrer quand la minuterie sonne ; vide : fermer la bulle
    QRect ancre;
    QString montre; // le mot dont la bulle montre l'article
    std::map<QString, std::optional<StarDict::ArticleLittre>> deja; // les articles déjà lus du tour

    // Le lecteur, une fois l'ouverture finie.
    StarDict::Littre& pret()
    {
        // Une faute sur l'autre fil (la mémoire, au pire) laisse le Littré fermé : la bulle
        // dira qu'elle n'a pas d'article, le jeu continue.
        if (ouverture.valid()) {
            try {
                ouverture.get();
            } catch (...) {
            }
        }
        return *littre;
    }
    std::optional<StarDict::ArticleLittre> cherche(const QString& mot)
    {
        try {
            return pret().cherche(mot.toStdString());
        } catch (...) {
            return std::nullopt;
        }
    }
};

void MotLong::relieDefinitions()
{
    auto etat = std::make_shared<EtatDefinitions>();
    etat->littre = std::make_unique<StarDict::Littre>(StarDict::Littre::prefixeParDefaut(),
        QFile::encodeName(plateforme_.dossierApplication() + QStringLiteral("/lemmes.txt"))
            .toStdString());
    if (!etat->littre->present())
        return;
    definitions_ = etat;

    BulleDef = new BulleDefinition(this);
    DefinitionTimer = plateforme_.creeMinuterie();
    DefinitionTimer->setInterval(AttenteBulleMs);
    DefinitionTimer->surImpulsion([this] { DefinitionTimer_Timer(); });

    LettresList->setMouseTracking(true);
    LettresList->viewport()->setMouseTracking(true);
    LettresRangLbl->setToolTip(QStringLiteral(
        "Survolez un mot de la liste, ou double-cliquez-le, pour lire sa définition du "
        "Littré.\nSurvolez les tuiles du mot posé pour la sienne."));
    for (int i = 0; i < 9; ++i) {
        TiragePic[i]->setMouseTracking(true);
        LettresLbl[i]->setMouseTracking(true);
    }

    // Le mot sous la souris, ou rien : le mot d'un élément de la liste (« 7 DEBINES ») ou
    // celui que forment les tuiles de la ligne du mot, une fois le tour joué.
    const auto motDeLaListe = [this](const QPoint& position, QRect& ancre) {
        const QListWidgetItem* element = LettresList->itemAt(position);
        if (!element)
            return QString();
        const QRect r = LettresList->visualItemRect(element);
        ancre = QRect(LettresList->viewport()->mapTo(this, r.topLeft()), r.size());
        return element->text().section(QLatin1Char(' '), 1, 1);
    };
    const auto motDesTuiles = [this](QRect& ancre) {
        if (!lettres.MotJoué() || LettresList->isHidden())
            return QString();
        QString mot;
        ancre = QRect();
        for (int c = 0; c < TourLettres::NbCases; ++c) {
            const std::optional<int> j = lettres.tuileALaCase(c);
            if (!j || TiragePic[*j]->isHidden())
                break;
            mot += QLatin1Char(lettres.lettre(*j));
            ancre |= QRect(TiragePic[*j]->mapTo(this, QPoint(0, 0)), TiragePic[*j]->size());
        }
        return mot;
    };
    // Le mot survolé : la bulle l'attendra ; déjà montré, elle reste. Le joueur qui a retiré
    // la bulle ne l'a plus au survol, seulement quand il la demande d'un double-clic.
    const auto survole = [this](const QString& mot, const QRect& ancre) {
        if (!reglages_.bulle)
            return;
        EtatDefinitions& e = *definitions_;
        if (mot == e.montre && BulleDef->isVisible()) {
            e.attendu = mot;
            DefinitionTimer->setEnabled(false);
            return;
        }
        if (mot == e.attendu && DefinitionTimer->Enabled())
            return;
        e.attendu = mot;
        e.ancre = ancre;
        DefinitionTimer->setEnabled(false);
        DefinitionTimer->setInterval(AttenteBulleMs);
        DefinitionTimer->setEnabled(true);
    };
    const auto quitte = [this] {
        EtatDefinitions& e = *definitions_;
        e.attendu.clear();
        DefinitionTimer->setEnabled(false);
        if (BulleDef->isVisible()) {
            DefinitionTimer->setInterval(AttenteFermetureMs);
            DefinitionTimer->setEnabled(true);
        }
    };

    auto* filtre = new FiltreDefinitions(this);
    // La fenêtre détruit ses membres avant ses enfants, qui reçoivent encore des événements :
    // l'état expiré, le filtre ne touche plus à rien.
    filtre->rappel = [=, this, garde = std::weak_ptr<EtatDefinitions>(etat)](
                         QObject* objet, QEvent* evenement) {
        const auto vivant = garde.lock();
        if (!vivant)
            return false;
        EtatDefinitions& e = *vivant;
        const QEvent::Type type = evenement->type();
        QRect ancre;
        if (objet == LettresList->viewport()) {
            if (type == QEvent::Enter && !e.lance) {
                // La première approche de la liste lit l'index sur un autre fil : le
                // survol a le temps de s'arrêter avant qu'il ne serve.
                // Sans fil possible, la première définition ouvrira l'index elle-même.
                e.lance = true;
                try {
                    e.ouverture
                        = std::async(std::launch::async, [l = e.littre.get()] { l->prepare(); });
                } catch (const std::system_error&) {
                }
            } else if (type == QEvent::MouseMove) {
                const QString mot = motDeLaListe(
                    static_cast<QMouseEvent*>(evenement)->position().toPoint(), ancre);
                if (mot.isEmpty())
                    quitte();
                else
                    survole(mot, ancre);
            } else if (type == QEvent::MouseButtonDblClick) {
                const QString mot = motDeLaListe(
                    static_cast<QMouseEvent*>(evenement)->position().toPoint(), ancre);
                if (!mot.isEmpty()) {
                    DefinitionTimer->setEnabled(false);
                    e.attendu = mot;
                    montreDefinition(mot, ancre);
                }
            } else if (type == QEvent::Leave) {
                quitte();
            }
        } else if (objet == LettresList) {
            // La liste se cache au tour suivant : la bulle avec elle.
            if (type == QEvent::Hide)
                masqueDefinition();
        } else if (objet == BulleDef) {
            if (type == QEvent::Enter) {
                e.attendu = e.montre;
                DefinitionTimer->setEnabled(false);
            } else if (type == QEvent::Leave) {
                quitte();
            }
        } else if (type == QEvent::MouseMove || type == QEvent::Enter) {
            // Une tuile ou sa lettre : désactivées après la proposition, elles ne reçoivent
            // plus la souris, mais leurs filtres la voient encore.
            const QString mot = motDesTuiles(ancre);
            if (!mot.isEmpty())
                survole(mot, ancre);
        } else if (type == QEvent::Leave) {
            quitte();
        }
        return false;
    };
    LettresList->installEventFilter(filtre);
    LettresList->viewport()->installEventFilter(filtre);
    BulleDef->installEventFilter(filtre);
    for (int i = 0; i < 9; ++i) {
        TiragePic[i]->installEventFilter(filtre);
        LettresLbl[i]->installEventFilter(filtre);
    }
}

void MotLong::DefinitionTimer_Timer()
{
    DefinitionTimer->setEnabled(false);
    if (!definitions_)
        return;
    const EtatDefinitions& e = *definitions_;
    if (e.attendu.isEmpty())
        masqueDefinition();
    else
        montreDefinition(e.attendu, e.ancre);
}

void MotLong::montreDefinition(const QString& mot, const QRect& ancre)
{
    if (!definitions_ || mot.isEmpty())
        return;
    EtatDefinitions& e = *definitions_;
    auto trouve = e.deja.find(mot);
    if (trouve == e.deja.end())
        trouve = e.deja.emplace(mot, e.cherche(mot)).first;
    const std::optional<StarDict::ArticleLittre>& article = trouve->second;
    if (e.montre != mot || BulleDef->isHidden()) {
        if (article)
            BulleDef->montreArticle(QString::fromStdString(article->vedette),
                article->lemme.empty() ? QString() : mot,
                QString::fromStdString(
                    StarDict::balisageEnHtml(article->balisage, ArticleMontreMax)));
        else
            BulleDef->montreAbsence(mot);
    }
    e.montre = mot;
    BulleDef->placePres(ancre);
    BulleDef->raise();
    BulleDef->show();
}

void MotLong::masqueDefinition()
{
    if (!definitions_)
        return;
    definitions_->montre.clear();
    definitions_->attendu.clear();
    DefinitionTimer->setEnabled(false);
    BulleDef->hide();
    // Un tour de plus, d'autres mots : les articles lus ne resservent guère.
    if (LettresList->isHidden())
        definitions_->deja.clear();
}
