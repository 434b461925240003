/*
 * Builds the three help dialogs from shared pieces: a header with logo and titles, a clickable
 * label that opens a web page, and a closing button. The widgets get a Qt parent, which deletes
 * them, so the dialogs need no destructor of their own. Addresses, version texts and the sending
 * of mail come from comandiaiuto; the dialogs contribute the layout and, in the support window,
 * the choice of recipient, the date and the body of the message.
 */
#include "mainwindow/finestreaiuto.h"

#include "dialogs/cornicedialogo.h"
#include "mainwindow/comandiaiuto.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/larghezzatitolo.h"
#include "platform/qt/qttext.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mainwindow {
namespace {

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

// The length is passed because a string_view need not end in a null character.
QString Testo(std::string_view testo) { return QString::fromUtf8(testo.data(), static_cast<int>(testo.size())); }

// The program's name, its subject and the code it follows, under its picture.
void Intestazione(QVBoxLayout* layout, QWidget* genitore)
{
    auto* logo = new QLabel(genitore);
    logo->setPixmap(platform::qt::IconaProgramma().pixmap(64, 64));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    for (const char* riga : {"VERIFICA  STRUTTURE IN MURATURA", "IN ZONA SISMICA", "Con il metodo degli Stati limite",
                             "\"Norme Tecniche per le Costruzioni\"  -  D.M. 14 Settembre 2005"}) {
        auto* etichetta = new QLabel(QString::fromUtf8(riga), genitore);
        etichetta->setAlignment(Qt::AlignCenter);
        layout->addWidget(etichetta);
    }
}

// The text is escaped before it goes into the rich-text label, so characters such as & or < in it
// show as they are. The href is a placeholder that makes the label clickable: Qt then emits
// linkActivated, and the real address comes from the lambda.
QLabel* Collegamento(const QString& testo, std::string_view indirizzo, const char* errore, QWidget* genitore)
{
    auto* link = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#2b6cb8\">%1</a>").arg(testo.toHtmlEscaped()),
                            genitore);
    link->setCursor(Qt::PointingHandCursor);
    // The lambda keeps a view and a pointer, not copies of the characters, so indirizzo and errore
    // must outlive the label, as string literals do.
    Connetti(link, &QLabel::linkActivated, genitore,
             [indirizzo, errore] { comandiaiuto::ApriSito(indirizzo, errore); });
    return link;
}

QPushButton* Chiusura(const char* testo, QDialog* dialogo)
{
    auto* pulsante = new QPushButton(QString::fromUtf8(testo), dialogo);
    Connetti(pulsante, &QPushButton::clicked, dialogo, &QDialog::accept);
    return pulsante;
}

}  // namespace

FrmAssistenza::FrmAssistenza(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Modulo di Assistenza"));
    auto* layout = new QVBoxLayout(this);
    Intestazione(layout, this);
    auto* cornice = new QGroupBox(QStringLiteral("MODULO DI SPEDIZIONE E-MAIL ASSISTENZA e/o INFORMAZIONI:"), this);
    auto* opzioni = new QVBoxLayout(cornice);
    // Both buttons share cornice as parent, which makes Qt treat them as exclusive: checking one
    // unchecks the other.
    OptAutore_[0] = new QRadioButton(
        QStringLiteral("Per quesiti legati all'input, verifiche numeriche e risultati: Ing. Responsabile del calcolo"), cornice);
    OptAutore_[1] = new QRadioButton(
        QStringLiteral("Per quesiti legati al motore grafico OPENGL ed interfaccia: Ing. Responsabile della grafica"), cornice);
    Label3_ = new QLabel(cornice);
    txtcorpo_ = new QPlainTextEdit(
        QStringLiteral("Inserisci le tue considerazioni, critiche, proposte, etc..............\n"), cornice);
    // Tab moves to the next control instead of being typed into the message.
    txtcorpo_->setTabChangesFocus(true);
    for (int i = 0; i < 2; ++i) {
        opzioni->addWidget(OptAutore_[i]);
        Connetti(OptAutore_[i], &QRadioButton::toggled, this, [this, i](bool scelto) {
            // A change of choice toggles both buttons, one off and one on; the test lets just the
            // newly chosen one write the label.
            if (scelto) Label3_->setText(QStringLiteral("E-mail destinatario: ") + Testo(comandiaiuto::Destinatario(i)));
        });
    }
    opzioni->addWidget(Label3_);
    opzioni->addWidget(txtcorpo_);
    layout->addWidget(cornice);
    auto* spedisci = new QPushButton(QStringLiteral("Spedisci messaggio di posta"), this);
    Connetti(spedisci, &QPushButton::clicked, this, &FrmAssistenza::Spedisci);
    layout->addWidget(spedisci);
    layout->addWidget(Chiusura("Esci", this));
    // Checked last: with the handlers connected and Label3_ made, this first toggle writes the
    // recipient of option 0 into the label. Checked before the loop, the button would leave the
    // label empty until the user changed the choice.
    OptAutore_[0]->setChecked(true);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro, dialogs::Pulsanti::Nessuno);
}

// The recipient is read from the buttons at the moment of sending: option 0 if checked, otherwise
// 1. The subject gets today's date in the short format of the system locale, so its look varies
// with the machine. Nothing here closes the dialog.
void FrmAssistenza::Spedisci()
{
    const QString data = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    comandiaiuto::SpedisciPosta(comandiaiuto::Destinatario(OptAutore_[0]->isChecked() ? 0 : 1),
                                comandiaiuto::OggettoAssistenza(ToStdString(data)), ToStdString(txtcorpo_->toPlainText()));
}

FrmAggiornamento::FrmAggiornamento(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Verifica aggiornamento software"));
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setPixmap(platform::qt::IconaProgramma().pixmap(64, 64));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("LA VERSIONE DI QUESTO SOFTWARE E':"), this));
    auto* versione = new QLabel(ToQString(comandiaiuto::VersioneAggiornamento()), this);
    versione->setStyleSheet(QStringLiteral("color: #d63a2f"));
    layout->addWidget(versione);
    for (const char* riga :
         {"Il software, grazie anche alle segnalazioni dei colleghi è in continuo aggiornamento.",
          "Pertanto è consigliabile avere sempre la versione più aggiornata del software. Per fare ciò, se si è "
          "collegati ad internet, è possibile verificare l'ultima versione disponibile cliccando sul Link seguente."}) {
        auto* etichetta = new QLabel(QString::fromUtf8(riga), this);
        // Without wrapping, the long sentence would stretch the dialog to hold it on one line.
        etichetta->setWordWrap(true);
        layout->addWidget(etichetta);
    }
    layout->addWidget(Collegamento(QStringLiteral("Verifica Versione Aggiornamento"), comandiaiuto::PaginaVersione,
                                   "Non è possibile accedere al sito di Orvanti Software.", this));
    layout->addWidget(Chiusura("Esci", this));
    platform::qt::AllargaPerIlTitolo(*layout, *this);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

FrmInforma::FrmInforma(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Informazioni"));
    auto* layout = new QVBoxLayout(this);
    Intestazione(layout, this);
    layout->addWidget(new QLabel(ToQString(comandiaiuto::VersioneInformazioni()), this));
    auto* autore = new QLabel(QStringLiteral("Lapidara è sviluppato da ingegneri strutturisti per il calcolo "
                                             "degli edifici in muratura."), this);
    autore->setWordWrap(true);
    autore->setFrameShape(QFrame::Box);
    autore->setMargin(4);  // the text clear of its frame, descenders too
    layout->addWidget(autore);
    // Here the visible text is the address itself, so Testo converts it for display while the link
    // gets the original view.
    layout->addWidget(Collegamento(Testo(comandiaiuto::SitoAutore), comandiaiuto::SitoAutore,
                                   "Non è possibile accedere al sito di Orvanti.", this));
    layout->addWidget(Chiusura("Ritorna a lavoro", this));
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro, dialogs::Pulsanti::Nessuno);
}

}  // namespace mainwindow
