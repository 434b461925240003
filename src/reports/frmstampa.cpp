/*
 * Builds the report dialog and makes its bar and two labels the progress display for the code that
 * runs while it is open. The constructor depends on its order: widgets first, then the progress
 * adapter over them, then the guard holding a set of services that points to that adapter. On the
 * Ok click the tick boxes and the radio button become one SceltaStampe for stampe_, whose answer
 * decides whether the dialog closes.
 */
#include "reports/frmstampa.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/twip.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qtprogress.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using platform::qt::Connetti;

namespace {

using dialogs::Pixel;
using dialogs::Posto;

}  // namespace

FrmStampa::FrmStampa(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Stampe"));
    setFixedSize(Pixel(4680), Pixel(6480));
    // Has to come before the adapter, which dereferences xpProgressBar1_; that pointer is null
    // until the controls exist.
    CreaControlli();
    avanzamento_ = std::make_unique<platform::qt::QtProgress>(*xpProgressBar1_, xpLbl2_, xpLbl1_);
    // Starts from the current services and replaces just the progress entry, so the others carry
    // on unchanged while the dialog lives.
    platform::Services servizi = platform::CurrentServices();
    servizi.progress = avanzamento_.get();
    servizi_ = std::make_unique<platform::ServicesGuard>(servizi);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

// Defaulted here and not in the header, where QtProgress and ServicesGuard are merely declared:
// unique_ptr needs the complete types to delete them. The members go before the QDialog base
// deletes the child widgets, so the adapter never outlives its bar and labels.
FrmStampa::~FrmStampa() = default;

void FrmStampa::CreaControlli()
{
    auto* spiegazione = new QLabel(
        QStringLiteral("Tramite questa finestra è possibile stampare tutte le informazioni relative ai dati di input ed "
                       "i risultati del solutore interno. I file di stampa ha estensione .Stampa"),
        this);
    spiegazione->setObjectName(QStringLiteral("Label1"));
    spiegazione->setWordWrap(true);
    spiegazione->setGeometry(Posto(360, 360, 4095, 975));

    // The tops step by 300, the height Casella gives each box, so the four rows touch without
    // overlapping.
    Chkinput_ = Casella("Chkinput", QStringLiteral("Stampa Input Struttura"), 1500);
    ChkStatica_ = Casella("ChkStatica", QStringLiteral("Stampa Analisi Statica"), 1800);
    ChkSLU_ = Casella("ChkSLU", QStringLiteral("Stampa Risultati Analisi Sismica (SLU)"), 2100);
    ChkSLD_ = Casella("ChkSLD", QStringLiteral("Stampa Risultati Analisi Sismica (SLD)"), 2400);

    auto* cornice = new QGroupBox(QStringLiteral("Vuoi visualizzare i dati di stampa adesso?"), this);
    cornice->setObjectName(QStringLiteral("Frm1"));
    cornice->setGeometry(Posto(240, 3000, 3255, 975));
    // The group box is the parent, so these positions are relative to it: 240, 360 lies at 480,
    // 3360 in the dialog. Sharing a parent also makes the two buttons exclusive.
    Opt1_ = new QRadioButton(QStringLiteral("Si"), cornice);
    Opt1_->setObjectName(QStringLiteral("Opt1"));
    Opt1_->setGeometry(Posto(240, 360, 1200, 375));
    Opt1_->setChecked(true);
    // Not kept in a member: with two exclusive buttons, an unchecked Opt1_ already means No.
    auto* no = new QRadioButton(QStringLiteral("No"), cornice);
    no->setObjectName(QStringLiteral("Opt2"));
    no->setGeometry(Posto(1680, 360, 1200, 375));

    xpLbl2_ = Etichetta("xpLbl2", 4320, 9.75, true);
    xpLbl1_ = Etichetta("xpLbl1", 4800, 8.25, false);
    xpProgressBar1_ = new QProgressBar(this);
    xpProgressBar1_->setObjectName(QStringLiteral("xpProgressBar1"));
    xpProgressBar1_->setTextVisible(false);
    xpProgressBar1_->setGeometry(Posto(240, 5280, 4215, 375));
    xpProgressBar1_->setValue(0);

    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    annulla->setGeometry(Posto(240, 5880, 2055, 375));
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("CmdOk"));
    ok->setGeometry(Posto(2400, 5880, 2055, 375));
    dialogs::Grassetto(ok);
    Connetti(ok, &QPushButton::clicked, this, &FrmStampa::Ok);
}

QCheckBox* FrmStampa::Casella(const char* nome, const QString& testo, int alto)
{
    auto* casella = new QCheckBox(testo, this);
    casella->setObjectName(QString::fromLatin1(nome));
    casella->setGeometry(Posto(360, alto, 4095, 300));
    casella->setChecked(true);
    return casella;
}

QLabel* FrmStampa::Etichetta(const char* nome, int alto, double punti, bool grassetto)
{
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setGeometry(Posto(240, alto, 4155, 255));
    QFont carattere = etichetta->font();
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    etichetta->setFont(carattere);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::blue);
    etichetta->setPalette(tavolozza);
    return etichetta;
}

void FrmStampa::Ok()
{
    // The fields are filled by position, so this order has to match the declaration of
    // SceltaStampe; swapped booleans would still compile.
    const reports::SceltaStampe scelta{Chkinput_->isChecked(), ChkStatica_->isChecked(), ChkSLU_->isChecked(),
                                       ChkSLD_->isChecked(), Opt1_->isChecked()};
    // When stampe_ returns false the dialog stays open with its choices intact.
    if (stampe_.Ok(scelta))
        accept();
}
