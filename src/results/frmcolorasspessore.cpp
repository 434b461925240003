#include "results/frmcolorasspessore.h"

#include "model/globals.h"
#include "model/vista.h"
#include "platform/qt/connetti.h"
#include "platform/qt/larghezzatitolo.h"
#include "platform/qt/qttext.h"
#include "platform/qt/tastoesc.h"
#include "results/caricamappa.h"
#include "view3d/schermovista.h"

#include <QLabel>
#include <QPushButton>

namespace risultati {

using platform::qt::Connetti;

namespace {

QColor ColoreQt(int32_t colore) { return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF); }

}  // namespace

// No minimise and no maximise. The close button comes with the title: a title asked for without
// any button leaves the frame to the window manager's defaults, all buttons included; closing is
// "Esci".
FrmColoraSpessore::FrmColoraSpessore(std::string tipoRes, QWidget* principale)
    : QWidget(principale, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      tipoRes_(std::move(tipoRes)),
      esci_(new QPushButton(QStringLiteral("Esci"), this)),
      progetto_([this] { close(); })
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Vedi Spessori"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    setPalette(sfondo);
    esci_->setObjectName(QStringLiteral("CmdEsci"));
    esci_->setGeometry(8, 64, 94, 25);
    Connetti(esci_, &QPushButton::clicked, this, &QWidget::close);
    platform::qt::EscEsce(*this, [this] { esci_->click(); });
}

bool FrmColoraSpessore::Carica()
{
    auto mappa = CaricaMappa(tipoRes_);
    OpenGL::DisegnaScena();
    if (!mappa)
        return false;
    mappa_ = std::move(*mappa);
    ComponiLegenda();
    return true;
}

// Row k at 30 pixels below row k - 1: the box at 8, the text at 56 in the room up to the window's
// edge, on two lines when one does not hold it; "Esci" below the last.
void FrmColoraSpessore::ComponiLegenda()
{
    if (!mappa_.titolo.empty())
        setWindowTitle(platform::qt::ToQString(mappa_.titolo));
    const int larghezza = LarghezzaLegenda(platform::qt::LarghezzaTitolo(*this));
    int top = 8;
    for (const RigaLegenda& riga : mappa_.legenda) {
        auto* box = new QLabel(this);
        box->setGeometry(8, top, 41, 17);
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, ColoreQt(riga.colore));
        box->setPalette(p);
        auto* testo = new QLabel(platform::qt::ToQString(riga.testo), this);
        testo->setWordWrap(true);
        testo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        testo->setGeometry(56, top - 6, larghezza - 56 - 4, 29);
        top += 30;
    }
    esci_->move(8, top + 3);
    setFixedSize(larghezza, AltezzaLegenda(mappa_.legenda.size()));
}

void FrmColoraSpessore::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    platform::EseguiAlConfine([] {
        Cvista& vista = globals::Required(globals::OpzioniVista);
        vista.deformata = false;
        vista.Risultati = false;
        OpenGL::DisegnaScena();
    });
}

}  // namespace risultati
