// Le chargeur des panneaux en ligne. Tout ce qui touche au réseau (attente, lecture,
// examen, décodage des images) se passe sur le fil du chargeur ; le fil de la fenêtre
// ne reçoit que des pages déjà examinées et des images déjà décodées.
#include "ChargeurEnLigne.h"

#include "AdressesEnLigne.h"
#include "Controles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace ContenuEnLigne;

namespace PanneauxEnLigne {

QString indisponible()
{
    return QStringLiteral("Page indisponible pour le moment.");
}
QString horsDuSite()
{
    return QStringLiteral("Page refusée : elle renvoie hors du site.");
}
QString pasUnePage()
{
    return QStringLiteral("Page refusée : ce n'est pas une page web.");
}
QString tropLourde()
{
    return QStringLiteral("Page refusée : trop lourde pour ce panneau.");
}
QString coupeeTropLongue()
{
    return QStringLiteral("Page coupée : elle est trop longue.");
}
QString coupeeTropLente()
{
    return QStringLiteral("Page coupée : elle arrivait trop lentement.");
}

void montreMessage(PanneauWeb* panneau, const QString& message)
{
    // Rien à lire pour un message : le panneau reste fermé à toute ressource.
    panneau->setRessourcesFermees(true);
    panneau->setHtml(QStringLiteral("<body style=\"background-color:#164a52;\">"
                                    "<p align=\"center\" style=\"color:#f6ecd2; font-size:15px; "
                                    "margin-top:18px;\">%1</p></body>")
                         .arg(message.toHtmlEscaped()));
    panneau->show();
}

bool montrePageLocale(PanneauWeb* panneau, const QString& fichier)
{
    const QFileInfo info(fichier);
    QFile page(fichier);
    if (!info.isFile() || !page.open(QIODevice::ReadOnly)) {
        montreMessage(panneau, indisponible());
        return false;
    }
    // Une page posée à côté des données a pu être remplacée : elle passe le même examen
    // qu'une page du site, pour qu'aucune ne puisse figer le plateau.
    const Limites limites;
    const QByteArray octets = page.read(limites.octetsPage + 1);
    if (octets.size() > limites.octetsPage
        || examinePage(texteDePage(octets, "text/html"), limites).verdict != Verdict::Acceptee) {
        montreMessage(panneau, tropLourde());
        return false;
    }
    panneau->setRessourcesFermees(false);
    const QUrl adresse = QUrl::fromLocalFile(info.absoluteFilePath());
    // La même adresse n'est pas relue par setSource : reload() la relit, au cas où un
    // message l'aurait remplacée entre-temps.
    if (panneau->source() == adresse)
        panneau->reload();
    else
        panneau->setSource(adresse);
    panneau->show();
    return true;
}

} // namespace PanneauxEnLigne

namespace {

// Une réponse en cours de lecture.
struct Lecture {
    explicit Lecture(qint64 limite)
        : reception(limite)
    {
    }
    Reception reception;
    bool arretee = false; // abandonnée par nous : trop longue, trop lente ou hors du site
    bool horsDuSite = false;
    bool tropLente = false;
};

bool reussie(const QNetworkReply* reponse)
{
    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return statut >= 200 && statut < 300;
}

// La note qui précède une page coupée : en tête, une fin de page cassée ne peut pas
// l'avaler.
QString noteDeCoupure(const QString& note)
{
    return QStringLiteral("<p align=\"center\" style=\"background-color:#3a2010; color:#ffd25a; "
                          "font-size:12px;\">%1</p>")
        .arg(note.toHtmlEscaped());
}

} // namespace

class ChargeurEnLigne::Travailleur : public QObject {
public:
    Travailleur(const QUrl& base, const Limites& limites, ChargeurEnLigne* chargeur)
        : base_(base)
        , limites_(limites)
        , chargeur_(chargeur)
    {
    }
    // Les réponses en cours disparaissent avec le gestionnaire, pendant que les limites
    // et le chargeur qu'elles consultent sont encore là.
    ~Travailleur() override { delete reseau_; }

    void demandePage(int demande, const QUrl& adresse)
    {
        envoie(adresse, limites_.octetsPage, nullptr,
            [this, demande](QNetworkReply* reponse, const Lecture& lecture) {
                finPage(demande, reponse, lecture);
            });
    }

private:
    // Les images d'une page, livrées ensemble quand la dernière est arrivée ou a échoué.
    struct LotImages {
        int demande = 0;
        int enCours = 0;
        qint64 octets = 0;
        qint64 pixels = 0;
        Images images;
    };

    using Compteur = std::function<bool(qint64)>;
    using Fin = std::function<void(QNetworkReply*, const Lecture&)>;

    QNetworkAccessManager* reseau()
    {
        // Créé sur le fil du chargeur, à la première demande.
        if (!reseau_)
            reseau_ = new QNetworkAccessManager(this);
        return reseau_;
    }

    // Une demande bornée de toutes parts : silence, durée, taille, redirections, et
    // chaque redirection vérifiée avant d'être suivie. Les redirections sont suivies ici, une
    // demande à la fois : Qt, chargé de les suivre, en dépasse le nombre permis.
    void envoie(const QUrl& adresse, qint64 limite, const Compteur& compte, const Fin& fin,
        int redirections = 0)
    {
        QNetworkRequest requete(adresse);
        requete.setTransferTimeout(limites_.delaiMs);
        requete.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quarnel"));
        QNetworkReply* reponse = reseau()->get(requete);
        // La réponse ne s'accumule pas en mémoire plus vite qu'on ne la lit.
        reponse->setReadBufferSize(64 * 1024);
        auto lecture = std::make_shared<Lecture>(limite);

        const auto lit = [reponse, lecture, compte] {
            while (!lecture->arretee && reponse->bytesAvailable() > 0) {
                const QByteArray morceau = reponse->read(
                    std::min(reponse->bytesAvailable(), lecture->reception.place()));
                const bool encore
                    = lecture->reception.ajoute(morceau) && (!compte || compte(morceau.size()));
                if (!encore) {
                    lecture->arretee = true;
                    reponse->abort();
                }
            }
        };
        QObject::connect(reponse, &QNetworkReply::readyRead, reponse, lit);
        QTimer::singleShot(limites_.dureeMaxMs, reponse, [reponse, lecture] {
            if (reponse->isFinished())
                return;
            lecture->tropLente = true;
            lecture->arretee = true;
            reponse->abort();
        });
        QObject::connect(reponse, &QNetworkReply::finished, reponse,
            [this, reponse, lecture, lit, limite, compte, fin, redirections] {
                reponse->deleteLater();
                if (reponse->error() == QNetworkReply::NoError)
                    lit();
                const QUrl vers
                    = reponse->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
                if (lecture->arretee || reponse->error() != QNetworkReply::NoError || vers.isEmpty()
                    || redirections >= limites_.redirections) {
                    // Une redirection de trop finit comme une page qui n'est pas venue.
                    fin(reponse, *lecture);
                    return;
                }
                const std::optional<QUrl> suite = AdressesEnLigne::adresseSousLaBase(
                    base_, reponse->url(), vers.toString(QUrl::FullyEncoded));
                if (!suite) {
                    lecture->horsDuSite = true;
                    fin(reponse, *lecture);
                    return;
                }
                envoie(*suite, limite, compte, fin, redirections + 1);
            });
    }

    void finPage(int demande, QNetworkReply* reponse, const Lecture& lecture)
    {
        using namespace PanneauxEnLigne;
        if (lecture.horsDuSite)
            return livreMessage(demande, horsDuSite());
        const QByteArray& octets = lecture.reception.octets();
        QString note;
        if (lecture.reception.coupee()) {
            note = coupeeTropLongue();
        } else if (reponse->error() != QNetworkReply::NoError) {
            // Une page qui arrive au compte-gouttes se montre jusqu'où elle est venue.
            const bool delaiEcoule = lecture.tropLente
                || reponse->error() == QNetworkReply::OperationCanceledError
                || reponse->error() == QNetworkReply::TimeoutError;
            if (!delaiEcoule || octets.isEmpty())
                return livreMessage(demande, indisponible());
            note = coupeeTropLente();
        }
        if (!reussie(reponse))
            return livreMessage(demande, indisponible());

        const QByteArray type = reponse->rawHeader("Content-Type");
        QString html;
        switch (genrePage(type)) {
        case GenrePage::Refusee:
            return livreMessage(demande, pasUnePage());
        case GenrePage::Texte:
            html = QStringLiteral("<p>")
                + texteDePage(octets, type)
                      .toHtmlEscaped()
                      .replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                + QStringLiteral("</p>");
            break;
        case GenrePage::Html:
            html = texteDePage(octets, type);
            break;
        }
        const Examen examen = examinePage(html, limites_);
        if (examen.verdict != Verdict::Acceptee)
            return livreMessage(demande, tropLourde());
        if (!note.isEmpty())
            html.prepend(noteDeCoupure(note));

        const QUrl adresse = reponse->url();
        livre([demande, html, adresse](
                  ChargeurEnLigne* chargeur) { chargeur->recoitPage(demande, html, adresse); });
        demandeImages(demande, adresse, examen.images);
    }

    void demandeImages(int demande, const QUrl& page, const QStringList& references)
    {
        auto lot = std::make_shared<LotImages>();
        lot->demande = demande;
        QSet<QUrl> vues;
        for (const QString& reference : references) {
            const std::optional<QUrl> adresse
                = AdressesEnLigne::adresseSousLaBase(base_, page, reference);
            // Le nom sous lequel le document de la page cherchera l'image.
            const QUrl cle = page.resolved(QUrl(reference.trimmed()));
            if (!adresse || vues.contains(cle))
                continue;
            vues.insert(cle);
            ++lot->enCours;
            envoie(
                *adresse, limites_.octetsImage,
                [this, lot](qint64 octets) {
                    lot->octets += octets;
                    return lot->octets <= limites_.octetsImages;
                },
                [this, lot, cle](QNetworkReply* reponse, const Lecture& lecture) {
                    finImage(*lot, cle, reponse, lecture);
                });
        }
    }

    void finImage(LotImages& lot, const QUrl& cle, QNetworkReply* reponse, const Lecture& lecture)
    {
        if (reponse->error() == QNetworkReply::NoError && !lecture.arretee && reussie(reponse))
            if (std::optional<QImage> image = decode(lecture.reception.octets(), lot.pixels))
                lot.images.emplace_back(cle, std::move(*image));
        if (--lot.enCours > 0 || lot.images.isEmpty())
            return;
        const int demande = lot.demande;
        livre([demande, images = lot.images](
                  ChargeurEnLigne* chargeur) { chargeur->recoitImages(demande, images); });
    }

    // Une image n'est décodée qu'une fois son format et sa taille annoncée acceptés :
    // un petit fichier qui promet 100 000 × 100 000 pixels n'alloue rien.
    std::optional<QImage> decode(const QByteArray& octets, qint64& pixels) const
    {
        QBuffer tampon;
        tampon.setData(octets);
        tampon.open(QIODevice::ReadOnly);
        QImageReader lecteur(&tampon);
        lecteur.setDecideFormatFromContent(true);
        if (!formatImageAccepte(lecteur.format()))
            return std::nullopt;
        const QSize taille = lecteur.size();
        if (!dimensionsAcceptees(taille, limites_)
            || pixels + qint64(taille.width()) * taille.height() > limites_.pixelsImages)
            return std::nullopt;
        QImage image = lecteur.read();
        if (image.isNull() || !dimensionsAcceptees(image.size(), limites_))
            return std::nullopt;
        pixels += qint64(image.width()) * image.height();
        return image;
    }

    void livreMessage(int demande, const QString& message)
    {
        livre([demande, message](
                  ChargeurEnLigne* chargeur) { chargeur->recoitMessage(demande, message); });
    }

    // Le chargeur vit sur le fil de la fenêtre et survit au fil du travailleur : c'est
    // lui qui reçoit, jamais un panneau qui pourrait avoir disparu entre-temps.
    template <class Action> void livre(Action action)
    {
        ChargeurEnLigne* chargeur = chargeur_;
        QMetaObject::invokeMethod(
            chargeur, [chargeur, action = std::move(action)] { action(chargeur); },
            Qt::QueuedConnection);
    }

    const QUrl base_;
    const Limites limites_;
    ChargeurEnLigne* const chargeur_;
    QNetworkAccessManager* reseau_ = nullptr;
};

ChargeurEnLigne::ChargeurEnLigne(const QUrl& base, const Limites& limites, QObject* parent)
    : QObject(parent)
    , base_(base)
    , travailleur_(new Travailleur(base, limites, this))
{
    fil_.setObjectName(QStringLiteral("Panneaux en ligne"));
    travailleur_->moveToThread(&fil_);
    QObject::connect(&fil_, &QThread::finished, travailleur_, &QObject::deleteLater);
    fil_.start();
}

ChargeurEnLigne::~ChargeurEnLigne()
{
    fil_.quit();
    fil_.wait();
}

void ChargeurEnLigne::charge(PanneauWeb* panneau, const QString& page)
{
    // Une nouvelle demande pour ce panneau rend caduques les précédentes.
    for (auto it = panneaux_.begin(); it != panneaux_.end();)
        it = it.value() == panneau ? panneaux_.erase(it) : std::next(it);
    const std::optional<QUrl> adresse = AdressesEnLigne::pageDuSite(base_, page);
    if (!adresse) {
        PanneauxEnLigne::montreMessage(panneau, PanneauxEnLigne::indisponible());
        return;
    }
    const int demande = ++derniereDemande_;
    panneaux_.insert(demande, panneau);
    Travailleur* travailleur = travailleur_;
    QMetaObject::invokeMethod(
        travailleur,
        [travailleur, demande, url = *adresse] { travailleur->demandePage(demande, url); },
        Qt::QueuedConnection);
}

PanneauWeb* ChargeurEnLigne::panneau(int demande) const
{
    return panneaux_.value(demande).data();
}

void ChargeurEnLigne::recoitMessage(int demande, const QString& message)
{
    if (PanneauWeb* p = panneau(demande))
        PanneauxEnLigne::montreMessage(p, message);
}

void ChargeurEnLigne::recoitPage(int demande, const QString& html, const QUrl& adresse)
{
    PanneauWeb* p = panneau(demande);
    if (!p)
        return;
    // Les noms relatifs de la page se lisent depuis son adresse finale, redirections
    // comprises : c'est sous ces noms que ses images arriveront.
    p->setRessourcesFermees(true);
    p->document()->setBaseUrl(adresse);
    p->setHtml(html);
    p->show();
}

void ChargeurEnLigne::recoitImages(int demande, const Images& images)
{
    PanneauWeb* p = panneau(demande);
    if (!p)
        return;
    QTextDocument* document = p->document();
    for (const auto& [cle, image] : images)
        document->addResource(QTextDocument::ImageResource, cle, image);
    document->markContentsDirty(0, document->characterCount());
}
