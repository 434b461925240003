/*
 * Small modal-style forms that collect a few values for panels and foundation and leave the
 * judging to functions outside the forms. Each constructor lays out the grid from top to bottom,
 * connects its confirming button and calls PreparaCornice last. On a press the texts go out as
 * std::string, the answer colours the boxes through MostraEsito, and accept is called only after a
 * good answer. The list given to MostraEsito must keep the order in which the texts were passed,
 * as its boxes are matched by position.
 */
#include "editing/formattributi.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/attributipannelli.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "platform/pannellistato.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"
#include "platform/services.h"
#include "textio/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

namespace {

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

// A labelled box on the next row of the grid.
QLineEdit* Casella(QGridLayout* griglia, const char* etichetta, QLineEdit* box)
{
    dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
    return box;
}

// A box that filters no keys and takes a whole number.
QLineEdit* Semplice(const char* testo, QWidget* genitore)
{
    auto* casella = new QLineEdit(QString::fromUtf8(testo), genitore);
    dialogs::ApplicaFiltro(casella, dialogs::FiltroTasti::LiberoIntero);
    return casella;
}

// Unlike Semplice, this box is made by CasellaNumerica with the Intero filter, and starts from a
// computed text instead of a fixed one.
QLineEdit* Intera(const std::string& testo, QWidget* genitore)
{
    return dialogs::CasellaNumerica(ToQString(testo), dialogs::FiltroTasti::Intero, genitore);
}

// Closes through reject, so the function that would apply the values is not called and the texts
// typed are dropped with the form.
QPushButton* Annulla(QDialog* dialogo, const char* nome)
{
    QPushButton* pulsante = dialogs::Pulsante(nome, QStringLiteral("Annulla"), dialogo);
    Connetti(pulsante, &QPushButton::clicked, dialogo, &QDialog::reject);
    return pulsante;
}

}  // namespace

FrmBucature::FrmBucature(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Assegna Bucature"));
    auto* griglia = new QGridLayout(this);
    // A braced list is evaluated from left to right, so the rows appear as L, B, Hv, H. The lambda
    // below unpacks misure_ in this same order, so a change here must be made there too.
    misure_ = {Casella(griglia, "L(cm)=", Semplice("100", this)), Casella(griglia, "B(cm)=", Semplice("90", this)),
               Casella(griglia, "Hv(cm)=", Semplice("110", this)), Casella(griglia, "H(cm)=", Semplice("150", this))};
    schizzo_ = platform::qt::FiguraModulo("bucatura", QSize(240, 160), this);
    // The sketch stands in column 2 beside the boxes and spans the rows present so far. It must
    // therefore be placed after the four boxes, and before the buttons so that it does not reach
    // down into their row.
    griglia->addWidget(schizzo_, 0, 2, griglia->rowCount(), 1);
    QPushButton* assegna = dialogs::Pulsante("xpCmdOk", QStringLiteral("Assegna"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {assegna, Annulla(this, "xpCmdAnnulla")});
    Connetti(assegna, &QPushButton::clicked, this, [this] {
        const auto& [l, b, hv, h] = misure_;
        const EsitoBucature esito = AssegnaBucature(ToStdString(l->text()), ToStdString(b->text()),
                                                    ToStdString(hv->text()), ToStdString(h->text()));
        dialogs::MostraEsito({l, b, hv, h}, esito.caselle);
        // The form closes on assegnate, the answer about the assignment itself, and not on the
        // validity of the boxes.
        if (esito.assegnate)
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmDisassamenti::FrmDisassamenti(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Applicazione disassamenti Pannelli"));
    auto* griglia = new QGridLayout(this);
    // Spans all three columns, caption, box and unit, so that the long text does not widen the
    // caption column alone.
    griglia->addWidget(new QLabel(QString::fromUtf8("I disassamenti discostano il pannello di una quantità dX "
                                                    "rispetto all'asse del pannello.\nIl valore di dX è positivo se "
                                                    "concorde con il sistema locale del pannello"),
                                  this),
                       0, 0, 1, 3);
    disassamento_ = Casella(griglia, "dX = ", Intera(DisassamentoProposto(), this));
    // Casella does not return its row, so it is found as the last one: with the text on row 0 and
    // the box on row 1, rowCount is 2 and the unit goes on row 1. Nothing may be added to the grid
    // between the two calls.
    griglia->addWidget(new QLabel(QStringLiteral("cm"), this), griglia->rowCount() - 1, 2);
    QPushButton* applica = dialogs::Pulsante("CmdApplica", QStringLiteral("Applica"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {applica, Annulla(this, "CmdAnnulla")});
    Connetti(applica, &QPushButton::clicked, this, [this] {
        const dialogs::EsitoCaselle esito = ApplicaDisassamenti(ToStdString(disassamento_->text()));
        dialogs::MostraEsito({disassamento_}, esito);
        if (esito.Valide())
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmSpessore::FrmSpessore(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Spessore attivo"));
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QStringLiteral("Spessore tuttora Attivo = %1 cm").arg(globals::SpessoreAttivo), this),
                       0, 0, 1, 2);
    // The box starts from a fixed 30, whatever thickness is active; the active one is shown only
    // in the line above, as it was when the form opened.
    spessore_ = Casella(griglia, "Spessore Attivo da applicare:", Semplice("30", this));
    QPushButton* ok = dialogs::Pulsante("xpCmdOK", QStringLiteral("OK"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {ok, Annulla(this, "xpCmdAnnulla")});
    Connetti(ok, &QPushButton::clicked, this, [this] {
        const dialogs::EsitoCaselle esito = ImpostaSpessoreAttivo(ToStdString(spessore_->text()));
        dialogs::MostraEsito({spessore_}, esito);
        if (!esito.Valide())
            return;
        // Written after ImpostaSpessoreAttivo has accepted the text, and taken from the global
        // rather than from the box, so the status bar shows the thickness the program holds. A
        // wrong text returns earlier and leaves the bar as it was.
        platform::StatusBarService().SetText(steelgenerale::PannelloSpessore,
                                             "Spessore attivo=" + std::to_string(globals::SpessoreAttivo) + " cm");
        accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmCambiaij::FrmCambiaij(const std::string& i, const std::string& j, QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Cambia i valori di i e j"));
    auto* griglia = new QGridLayout(this);
    nodoI_ = Casella(griglia, "Nodo i =", Intera(i, this));
    nodoJ_ = Casella(griglia, "Nodo j =", Intera(j, this));
    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {ok, Annulla(this, "CmdAnnulla")});
    Connetti(ok, &QPushButton::clicked, this, [this] {
        // Both keys go to ControllaNodiIJ in one call, so each press colours the two boxes afresh
        // from the texts they hold at that moment.
        dialogs::MostraEsito({nodoI_, nodoJ_},
                             ControllaNodiIJ(ToStdString(nodoI_->text()), ToStdString(nodoJ_->text())));
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmFondazione::FrmFondazione(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Parametri Fondazione"));
    auto* griglia = new QGridLayout(this);
    // Both boxes open on the values now in force, turned to text by SingleToText, so confirming
    // without typing passes those same texts back.
    winkler_ = Casella(griglia, "Coefficiente di Winkler attivo (daN/cm³)  = ",
                       Intera(textio::SingleToText(globals::WinklerAttivo), this));
    magrone_ = Casella(griglia, "Larghezza magrone fondazione (cm)          =",
                       Intera(textio::SingleToText(globals::LarghezzaMagrone), this));
    figura_ = platform::qt::FiguraModulo("lmagrone", QSize(240, 160), this);
    figura_->setFrameShape(QFrame::Box);
    // rowCount is the first row under the two boxes; the figure spans the caption and box columns,
    // and the buttons are added after it.
    griglia->addWidget(figura_, griglia->rowCount(), 0, 1, 2);
    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoFondazione, {ok, Annulla(this, "CmdAnnulla")});
    Connetti(ok, &QPushButton::clicked, this, [this] {
        // The two texts are passed together, and one wrong box is enough to keep the form open.
        const dialogs::EsitoCaselle esito =
            ImpostaFondazione(ToStdString(winkler_->text()), ToStdString(magrone_->text()));
        dialogs::MostraEsito({winkler_, magrone_}, esito);
        if (esito.Valide())
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

}  // namespace editing
