#include "editing/formattributi.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/attributipannelli.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "platform/pannellistato.h"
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

QLineEdit* Intera(const std::string& testo, QWidget* genitore)
{
    return dialogs::CasellaNumerica(ToQString(testo), dialogs::FiltroTasti::Intero, true, genitore);
}

QPushButton* Annulla(QDialog* dialogo, const char* nome)
{
    QPushButton* pulsante = dialogs::Pulsante(nome, QStringLiteral("Annulla"), dialogo);
    QObject::connect(pulsante, &QPushButton::clicked, dialogo, &QDialog::reject);
    return pulsante;
}

}  // namespace

FrmBucature::FrmBucature(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Assegna Bucature"));
    auto* griglia = new QGridLayout(this);
    TxtL = Casella(griglia, "L(cm)=", Semplice("100", this));
    TxtB = Casella(griglia, "B(cm)=", Semplice("90", this));
    TxtHv = Casella(griglia, "Hv(cm)=", Semplice("110", this));
    TxtH = Casella(griglia, "H(cm)=", Semplice("150", this));
    Schizzo = platform::qt::FiguraModulo("bucatura", QSize(240, 160), this);
    griglia->addWidget(Schizzo, 0, 2, griglia->rowCount(), 1);
    xpCmdOk = dialogs::Pulsante("xpCmdOk", QStringLiteral("Assegna"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {xpCmdOk, Annulla(this, "xpCmdAnnulla")});
    connect(xpCmdOk, &QPushButton::clicked, this, [this] {
        const EsitoBucature esito = AssegnaBucature(ToStdString(TxtL->text()), ToStdString(TxtB->text()),
                                                    ToStdString(TxtHv->text()), ToStdString(TxtH->text()));
        dialogs::MostraEsito({TxtL, TxtB, TxtHv, TxtH}, esito.caselle);
        if (esito.assegnate)
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmDisassamenti::FrmDisassamenti(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Applicazione disassamenti Pannelli"));
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QString::fromUtf8("I disassamenti discostano il pannello di una quantità dX "
                                                    "rispetto all'asse del pannello.\nIl valore di dX è positivo se "
                                                    "concorde con il sistema locale del pannello"),
                                  this),
                       0, 0, 1, 3);
    TxtDxi = Casella(griglia, "dX = ", Intera(DisassamentoProposto(), this));
    griglia->addWidget(new QLabel(QStringLiteral("cm"), this), griglia->rowCount() - 1, 2);
    CmdApplica = dialogs::Pulsante("CmdApplica", QStringLiteral("Applica"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {CmdApplica, Annulla(this, "CmdAnnulla")});
    connect(CmdApplica, &QPushButton::clicked, this, [this] {
        const dialogs::EsitoCaselle esito = ApplicaDisassamenti(ToStdString(TxtDxi->text()));
        dialogs::MostraEsito({TxtDxi}, esito);
        if (esito.Valide())
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmSpessore::FrmSpessore(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Spessore attivo"));
    auto* griglia = new QGridLayout(this);
    LblAttivo = new QLabel(QStringLiteral("Spessore tuttora Attivo = %1 cm").arg(globals::SpessoreAttivo), this);
    griglia->addWidget(LblAttivo, 0, 0, 1, 2);
    txtspessore = Casella(griglia, "Spessore Attivo da applicare:", Semplice("30", this));
    xpCmdOK = dialogs::Pulsante("xpCmdOK", QStringLiteral("OK"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {xpCmdOK, Annulla(this, "xpCmdAnnulla")});
    connect(xpCmdOK, &QPushButton::clicked, this, [this] {
        const dialogs::EsitoCaselle esito = ImpostaSpessoreAttivo(ToStdString(txtspessore->text()));
        dialogs::MostraEsito({txtspessore}, esito);
        if (!esito.Valide())
            return;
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
    Text1 = Casella(griglia, "Nodo i =", Intera(i, this));
    Text2 = Casella(griglia, "Nodo j =", Intera(j, this));
    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {CmdOk, Annulla(this, "CmdAnnulla")});
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        dialogs::MostraEsito({Text1, Text2}, ControllaNodiIJ(ToStdString(Text1->text()), ToStdString(Text2->text())));
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmFondazione::FrmFondazione(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Parametri Fondazione"));
    auto* griglia = new QGridLayout(this);
    Text1 = Casella(griglia, "Coefficiente di Winkler attivo (daN/cm³)  = ",
                    Intera(textio::SingleToText(globals::WinklerAttivo), this));
    Text2 = Casella(griglia, "Larghezza magrone fondazione (cm)          =",
                    Intera(textio::SingleToText(globals::LarghezzaMagrone), this));
    Image1 = platform::qt::FiguraModulo("lmagrone", QSize(240, 160), this);
    Image1->setFrameShape(QFrame::Box);
    griglia->addWidget(Image1, griglia->rowCount(), 0, 1, 2);
    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoFondazione, {CmdOk, Annulla(this, "CmdAnnulla")});
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        const dialogs::EsitoCaselle esito = ImpostaFondazione(ToStdString(Text1->text()), ToStdString(Text2->text()));
        dialogs::MostraEsito({Text1, Text2}, esito);
        if (esito.Valide())
            accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

}  // namespace editing
