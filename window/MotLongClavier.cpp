// Le jeu au clavier : chaque touche passe par le traitement du contrôle qu'elle
// remplace, si bien que les drapeaux du jeu décident comme pour un clic. Une touche
// qui arrive pendant qu'une tuile ou un mur bouge attend la fin du mouvement.
#include "MotLong.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using namespace Constantes;

namespace {

// Un nombre tapé dont la fin peut encore venir (« 7 » quand « 75 » est là) attend ce
// temps-là, ou la touche suivante.
constexpr int AttenteNombreMs = 600;

// La lettre de base d'une touche : é, è, ê, à, ç… comptent pour leur lettre sans accent.
QChar lettreDeBase(const QString& texte)
{
    if (texte.size() != 1)
        return {};
    const QString decomposee = texte.normalized(QString::NormalizationForm_D);
    const QChar lettre = decomposee.isEmpty() ? QChar() : decomposee.front().toUpper();
    return lettre >= QLatin1Char('A') && lettre <= QLatin1Char('Z') ? lettre : QChar();
}

bool montre(const QWidget* controle)
{
    return controle && !controle->isHidden() && controle->isEnabled();
}

} // namespace

void MotLong::installeClavier()
{
    // Toutes les touches frappées dans la fenêtre passent par ici, quel que soit le
    // contrôle qui a le focus (la liste des mots en garderait sinon les lettres).
    qApp->installEventFilter(this);
    finNombre_ = new QTimer(this);
    finNombre_->setSingleShot(true);
    finNombre_->setInterval(AttenteNombreMs);
    QObject::connect(finNombre_, &QTimer::timeout, this, [this] { termineNombre(); });

    const auto bulle = [](QWidget* controle, const QString& texte) { controle->setToolTip(texte); };
    bulle(TirageLettresCmd, QStringLiteral("Un tour de lettres (touche L)"));
    bulle(TirageChiffresCmd, QStringLiteral("Un tour de chiffres (touche N)"));
    bulle(RejouerCmd, QStringLiteral("Nouvelle partie (F2)"));
    bulle(DefiCmd,
        QStringLiteral("Les quatre tours du jour, les mêmes pour tous (F5) ; déjà joué : le "
                       "résultat et la série"));
    bulle(ReglagesCmd,
        QStringLiteral("Durée, niveau, son, plein écran (F10) ; tirage imposé (F4) ; plein "
                       "écran seul : F11"));
    bulle(FinCmd, QStringLiteral("Quitter le jeu (Ctrl+Q)"));
    bulle(TirageCmd[0], QStringLiteral("Une consonne (touche C)"));
    bulle(TirageCmd[1], QStringLiteral("Une voyelle (touche V)"));
    bulle(AutoCmd, QStringLiteral("Le reste du tirage (barre d'espace)"));
    bulle(LettresAnnulerCmd,
        QStringLiteral("Tout reprendre (Échap) ; une lettre de moins : retour arrière"));
    bulle(LettresJouerCmd, QStringLiteral("Proposer le mot (Entrée)"));
    bulle(ChiffresAnnulerCmd, QStringLiteral("Tout effacer (Échap)"));
    bulle(ChiffresJouerCmd, QStringLiteral("Proposer le calcul (Entrée)"));
    bulle(SolutionsCmd[0], QStringLiteral("Solution précédente (flèche gauche)"));
    bulle(SolutionsCmd[1], QStringLiteral("Solution suivante (flèche droite)"));
    for (int k = 1; k <= 4; ++k)
        bulle(OPgrand[k], QStringLiteral("Au clavier : + - * (ou x) /"));
    for (int i = 1; i <= 11; ++i)
        bulle(Chlbl[i], QStringLiteral("Tapez le nombre au clavier"));
    for (int i = 0; i < 9; ++i)
        bulle(TiragePic[i], QStringLiteral("Tapez le mot au clavier"));
}

bool MotLong::eventFilter(QObject* cible, QEvent* evenement)
{
    const auto type = evenement->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return QWidget::eventFilter(cible, evenement);
    auto* widget = qobject_cast<QWidget*>(cible);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QWidget::eventFilter(cible, evenement);

    // Pendant le titre, un clic ou une touche l'achève d'un coup.
    if (demarrageEnCours_) {
        titreAbrege_ = true;
        return type == QEvent::KeyPress;
    }
    if (type != QEvent::KeyPress)
        return QWidget::eventFilter(cible, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->isAutoRepeat())
        return true;
    touchesEnAttente_.push_back({ touche->key(), touche->modifiers(), touche->text() });
    traiteTouches();
    return true;
}

Mouvement* MotLong::mouvementEnCours()
{
    for (Mouvement* mouvement : { &retenue_, &glissade_, &retour_ }) {
        if (mouvement->enCours())
            return mouvement;
    }
    return nullptr;
}

void MotLong::traiteTouches()
{
    // Une touche à la fois, dans l'ordre de frappe : celles qui arrivent pendant le
    // mouvement d'une tuile, d'un mur qui retient tout ou du décompte attendent sa fin. Une
    // touche dont l'animation finit avant qu'elle rende la main laisse la suivante à cette
    // boucle.
    if (touchesEnCours_)
        return;
    touchesEnCours_ = true;
    while (!touchesEnAttente_.empty() && !enSortie_) {
        if (Mouvement* mouvement = mouvementEnCours()) {
            mouvement->ensuite([this] { traiteTouches(); });
            break;
        }
        const Touche touche = touchesEnAttente_.front();
        touchesEnAttente_.pop_front();
        toucheClavier(touche);
    }
    touchesEnCours_ = false;
}

void MotLong::toucheClavier(const Touche& touche)
{
    const int k = touche.code;
    if (k == Qt::Key_Q && touche.modifiers.testFlag(Qt::ControlModifier)) {
        if (montre(FinCmd))
            FinCmd_Click();
        return;
    }
    if (k == Qt::Key_F2) {
        if (montre(RejouerCmd))
            RejouerCmd_Click();
        return;
    }
    // Les réglages et le tirage imposé, entre deux tours ; le plein écran, à tout moment.
    if (k == Qt::Key_F10 || k == Qt::Key_F4) {
        if (montre(ReglagesCmd)) {
            if (k == Qt::Key_F10)
                ReglagesCmd_Click();
            else
                ouvreTirageImpose();
        }
        return;
    }
    if (k == Qt::Key_F5) {
        if (montre(DefiCmd))
            DefiCmd_Click();
        return;
    }
    if (k == Qt::Key_F11) {
        basculePleinEcran();
        return;
    }
    if (touche.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;

    // Un nombre en cours de frappe se termine dès qu'autre chose qu'un chiffre arrive.
    const QString texte = touche.texte;
    const bool chiffre = texte.size() == 1 && texte.front().isDigit();
    if (!chiffre)
        termineNombre();

    const QChar lettre = lettreDeBase(texte);
    if (montre(TirageLettresCmd) && lettre == QLatin1Char('L')) {
        TirageLettresCmd_Click();
        return;
    }
    if (montre(TirageChiffresCmd) && lettre == QLatin1Char('N')) {
        TirageChiffresCmd_Click();
        return;
    }
    if (jeuLettres())
        toucheLettres(k, lettre);
    else if (jeuChiffres())
        toucheChiffres(k, texte);
}

void MotLong::toucheLettres(int k, QChar lettre)
{
    // Le tirage : C, V et la barre d'espace, comme les trois boutons.
    if (montre(TirageCmd[0]) || montre(AutoCmd)) {
        if (lettre == QLatin1Char('C') && montre(TirageCmd[0]))
            TirageCmd_Click(0);
        else if (lettre == QLatin1Char('V') && montre(TirageCmd[1]))
            TirageCmd_Click(1);
        else if (k == Qt::Key_Space && montre(AutoCmd))
            AutoCmd_Click();
        return;
    }
    if (!lettres.LettresPrêtes() || lettres.MotJoué())
        return;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (montre(LettresJouerCmd))
            LettresJouerCmd_Click();
    } else if (k == Qt::Key_Escape) {
        if (montre(LettresAnnulerCmd))
            LettresAnnulerCmd_Click();
    } else if (k == Qt::Key_Backspace) {
        retireDerniereLettre();
    } else if (!lettre.isNull()) {
        // La première tuile de la ligne du tirage qui porte cette lettre.
        if (const std::optional<int> tuile = lettres.tuileLibre(lettre.toLatin1()))
            TiragePic_Click(*tuile);
    }
}

void MotLong::retireDerniereLettre()
{
    // La tuile de la dernière case remplie de la ligne du mot redescend à sa case ; rien ne
    // se prend avant qu'elle y soit.
    Chorégraphie retour = choregraphie();
    if (const std::optional<int> tuile = lettres.reprendDerniere())
        retour.puis(retenu(LettresFondPic->redescendTuile(*tuile)));
    std::move(retour).lance([this] {
        if (lettres.NbLettresMot() == 0) {
            LettresAnnulerCmd->hide();
            LettresJouerCmd->hide();
        }
    });
}

void MotLong::toucheChiffres(int k, const QString& texte)
{
    if (texte.size() == 1 && texte.front().isDigit()) {
        nombreTape_ += texte;
        choisitNombre(false);
        return;
    }
    static const QString operateurs = QStringLiteral("+-*/");
    int operateur = texte.size() == 1 ? int(operateurs.indexOf(texte.front())) + 1 : 0;
    if (texte == QLatin1String("x") || texte == QLatin1String("X") || texte == QStringLiteral("×"))
        operateur = 3;
    if (texte == QStringLiteral("÷"))
        operateur = 4;
    if (operateur > 0) {
        if (montre(OPgrand[operateur]))
            OPgrand_Click(operateur);
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (montre(ChiffresJouerCmd))
            ChiffresJouerCmd_Click();
    } else if (k == Qt::Key_Escape) {
        if (montre(ChiffresAnnulerCmd))
            ChiffresAnnulerCmd_Click();
    } else if (k == Qt::Key_Backspace) {
        const int ligne = chiffres.calcul.ligneAnnulable();
        if (ligne > 0)
            Annule_Click(ligne);
    } else if (k == Qt::Key_Left || k == Qt::Key_Right) {
        const int sens = k == Qt::Key_Left ? 0 : 1;
        if (montre(SolutionsCmd[sens]))
            SolutionsCmd_Click(sens);
    }
}

int MotLong::nombrePour(const QString& tape, bool exact) const
{
    const CalculChiffres& c = chiffres.calcul;
    for (int i = 1; i <= 10; ++i) {
        if (!c.montré(i) || c.pris(i))
            continue;
        const QString legende = PlateauChiffres::texteNombre(c.valeur(i));
        if (exact ? legende == tape : legende.startsWith(tape) && legende != tape)
            return i;
    }
    return 0;
}

void MotLong::choisitNombre(bool auBout)
{
    finNombre_->stop();
    while (!nombreTape_.isEmpty()) {
        const int exact = nombrePour(nombreTape_, true);
        const int plusLong = nombrePour(nombreTape_, false);
        if (exact && (!plusLong || auBout)) {
            // Le nombre tapé est là, et rien de plus long ne peut le prolonger.
            nombreTape_.clear();
            Chlbl_Click(exact);
            return;
        }
        if (plusLong) {
            // « 7 » alors que « 75 » existe : la suite décide, ou l'attente. Au bout, un
            // début qui n'est aucun nombre s'oublie.
            if (auBout)
                nombreTape_.clear();
            else
                finNombre_->start();
            return;
        }
        // Rien ne commence ainsi : le début tapé valait peut-être un nombre entier, et le
        // dernier chiffre en commence un autre.
        const QString debut = nombreTape_.left(nombreTape_.size() - 1);
        const QString dernier = nombreTape_.right(1);
        const int avant = debut.isEmpty() ? 0 : nombrePour(debut, true);
        nombreTape_ = dernier;
        if (avant)
            Chlbl_Click(avant);
        else if (debut.isEmpty())
            nombreTape_.clear();
    }
}

void MotLong::termineNombre()
{
    if (!nombreTape_.isEmpty())
        choisitNombre(true);
}
