/*
 * Draws the window and passes clicks on, keeping no calculation state of its own. The
 * constructor's order is binding: the controls must exist before the progress service that refers
 * to them, the service is installed before the opening checks, and the first refresh comes after
 * those checks. From then on each click runs a calculation through finestra_, and MostraStato
 * copies the resulting state back onto the widgets.
 */
#include "calculation/frmcalcolo.h"

#include "platform/qt/connetti.h"
#include "platform/qt/qtprogress.h"
#include "platform/services.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using platform::qt::Connetti;

namespace {

// Places are given in twips, 15 to a pixel at 96 dots per inch.
constexpr int Twip = 15;

QRect Posto(int left, int top, int width, int height)
{
    // The divisions are integer ones and drop any remainder, so places should be multiples of 15.
    // The step label's 240, 120, 3795, 255 becomes 16, 8, 253, 17 pixels.
    return {left / Twip, top / Twip, width / Twip, height / Twip};
}

// &HBBGGRR: blue, green and red bytes.
QColor ColoreBGR(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void ColoreTesto(QWidget& widget, int32_t bgr)
{
    // Works on a copy of the palette, so the widget's other colours stay as they are and the
    // change takes effect only through setPalette.
    QPalette tavolozza = widget.palette();
    tavolozza.setColor(QPalette::WindowText, ColoreBGR(bgr));
    widget.setPalette(tavolozza);
}

constexpr int32_t ColoreSfondo = 0xE0E0E0;
// In this byte order 0xFF0000 has 255 in the blue byte and 0 in the other two, so it is blue and
// not red.
constexpr int32_t ColoreBlu = 0xFF0000;

}  // namespace

FrmCalcolo::FrmCalcolo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Calcolo della struttura "));
    // CustomizeWindowHint turns off the default title bar hints, so the title, system menu and
    // close button must each be asked for. Minimize and maximize are left out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // 4620 by 4905 twips make a window of 308 by 327 pixels.
    setFixedSize(4620 / Twip, 4905 / Twip);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, ColoreBGR(ColoreSfondo));
    setPalette(tavolozza);
    setAutoFillBackground(true);
    CreaControlli();
    avanzamento_ = std::make_unique<platform::qt::QtProgress>(*xpProgressBar1_, nullptr, xpLbl1_);
    // Starts from the services now in force and replaces only the progress entry, so message boxes
    // and the rest keep working as before. The entry is a bare pointer to an object this form
    // owns.
    platform::Services servizi = platform::CurrentServices();
    servizi.progress = avanzamento_.get();
    servizi_ = std::make_unique<platform::ServicesGuard>(servizi);
    Centra();
    finestra_.Apertura();
    // Needed even when Apertura stops early, because the buttons get their enabled state and icons
    // only here.
    MostraStato();
}

// Defined here because the header only declares the types held by the two unique_ptr members, and
// deleting them needs the full definitions. The members go before the QDialog base deletes its
// child widgets, so the progress object never outlives its bar and label.
FrmCalcolo::~FrmCalcolo() = default;

Analisi::EsitoVerificaDati FrmCalcolo::VerificaDatiStruttura() const
{
    return finestra_.VerificaDatiStruttura();
}

void FrmCalcolo::CreaControlli()
{
    using Analisi::Esecuzione;
    // The controls are children of the dialog, which deletes them; the member pointers do not own
    // them.
    xpLbl1_ = new QLabel(this);
    xpLbl1_->setObjectName(QStringLiteral("xpLbl1"));
    xpLbl1_->setGeometry(Posto(240, 120, 3795, 255));
    ColoreTesto(*xpLbl1_, ColoreBlu);

    CmdCalcoloStatico_ = Pulsante("CmdCalcoloStatico", QStringLiteral(" Esegui Calcolo Statico             "),
                                  Posto(240, 600, 3375, 495), false);
    CmdSlU_ = Pulsante("CmdSlU", QStringLiteral("Esegui Calcoli Sismici SLU       "),
                       Posto(240, 1320, 3375, 495), false);
    CmdSld_ = Pulsante("CmdSld", QStringLiteral("Esegui Calcoli Sismici SLD      "),
                       Posto(240, 2040, 3375, 495), false);
    CmdCascata_ = Pulsante("CmdCascata", QStringLiteral("Esegui  tutto in sequenza"),
                           Posto(360, 2760, 3135, 495), true);
    CmdEsci_ = Pulsante("CmdEsci", QStringLiteral("Esci"), Posto(240, 4200, 4155, 495), true);
    // The run is carried out inside the click handler, which returns only when the run has ended.
    Connetti(CmdCalcoloStatico_, &QPushButton::clicked, this, [this] { Esegui(Esecuzione::Statica); });
    Connetti(CmdSlU_, &QPushButton::clicked, this, [this] { Esegui(Esecuzione::SLU); });
    Connetti(CmdSld_, &QPushButton::clicked, this, [this] { Esegui(Esecuzione::SLD); });
    Connetti(CmdCascata_, &QPushButton::clicked, this, [this] { Esegui(Esecuzione::Sequenza); });
    Connetti(CmdEsci_, &QPushButton::clicked, this, &QDialog::close);

    xpProgressBar1_ = new QProgressBar(this);
    xpProgressBar1_->setObjectName(QStringLiteral("xpProgressBar1"));
    xpProgressBar1_->setOrientation(Qt::Vertical);
    xpProgressBar1_->setTextVisible(false);
    xpProgressBar1_->setGeometry(Posto(4080, 600, 375, 2655));

    Label5_ = new QLabel(this);
    Label5_->setObjectName(QStringLiteral("Label5"));
    // Only the position is fixed; the size follows the text and is set by MostraStato.
    Label5_->move(240 / Twip, 3600 / Twip);

    // The rule above the exit button, and the bracket from the static button's height down to
    // the sequence button, which runs the three runs it encloses.
    Linea("Line1", Posto(120, 3960, 3960 - 120, Twip));
    Linea("Line2", Posto(120, 840, Twip, 3000 - 840));
    Linea("Line3", Posto(3720, 840, Twip, 3000 - 840));
    Linea("Line4", Posto(120, 3000, 360 - 120, Twip));
    // Starts at the right edge of the sequence button, pixel 233, and is 16 pixels wide. The added
    // Twip makes it reach pixel 248, where Line3 stands, and so closes the corner.
    Linea("Line5", Posto(360 + 3135, 3000, 3720 - 360 - 3135 + Twip, Twip));
}

QPushButton* FrmCalcolo::Pulsante(const char* nome, const QString& testo, const QRect& posto, bool grassetto)
{
    auto* pulsante = new QPushButton(testo, this);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setGeometry(posto);
    if (grassetto) {
        QFont carattere = pulsante->font();
        carattere.setBold(true);
        pulsante->setFont(carattere);
    }
    return pulsante;
}

void FrmCalcolo::Linea(const char* nome, const QRect& posto)
{
    auto* linea = new QFrame(this);
    linea->setObjectName(QString::fromLatin1(nome));
    // The longer side decides the direction: Line1 at 256 by 1 pixels is horizontal, Line2 at 1 by
    // 144 is vertical.
    linea->setFrameShape(posto.width() > posto.height() ? QFrame::HLine : QFrame::VLine);
    linea->setGeometry(posto);
}

void FrmCalcolo::Centra()
{
    if (QScreen* schermo = screen()) {
        const QRect area = schermo->geometry();
        // The screen's own origin is added so that the window is centred on the right monitor.
        // With a screen 1920 wide that starts at x = 1920, the 308 pixel window goes to 1920 + 806
        // = 2726.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FrmCalcolo::Esegui(Analisi::Esecuzione esecuzione)
{
    // The result is not needed, since a refused, failed or completed run is already reflected in
    // the state read next.
    finestra_.Esegui(esecuzione);
    MostraStato();
}

void FrmCalcolo::MostraStato()
{
    using Analisi::Pulsante;
    const std::pair<QPushButton*, Pulsante> pulsanti[] = {
        {CmdCalcoloStatico_, Pulsante::CalcoloStatico}, {CmdSlU_, Pulsante::SLU},
        {CmdSld_, Pulsante::SLD}, {CmdCascata_, Pulsante::Cascata}, {CmdEsci_, Pulsante::Esci}};
    for (const auto& [pulsante, quale] : pulsanti) {
        const Analisi::StatoPulsante& stato = finestra_.Stato(quale);
        pulsante->setEnabled(stato.abilitato);
        pulsante->setProperty("icosem", stato.icosem);
        if (stato.icosem == Analisi::IconaEseguito)
            pulsante->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        else if (stato.icosem == Analisi::IconaPronto)
            pulsante->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        else
            pulsante->setIcon(QIcon());
    }
    Label5_->setText(QString::fromStdString(finestra_.Label5().testo));
    ColoreTesto(*Label5_, finestra_.Label5().colore);
    // Must follow setText, as the status texts differ in length and a longer one would be cut off
    // at the old size.
    Label5_->adjustSize();
}
