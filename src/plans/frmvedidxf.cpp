/*
 * Shows one DXF drawing in a dialog that holds a main window as a plain child, which gives it a
 * menu bar, a toolbar and a layout that can be saved. One command table feeds both the buttons and
 * the menu items; each action passes its identifier to Comando, which acts on the view of the
 * drawing board and then refreshes it. The constructor restores placement and toolbar layout, and
 * done() stores them again under the same settings names.
 */
#include "plans/frmvedidxf.h"

#include "plans/letturadxf.h"
#include "plans/tavoladxf.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qtposizionefinestra.h"
#include "platform/qt/qttext.h"
#include "platform/services.h"
#include "textio/files.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace plans {

using platform::qt::Connetti;

namespace {

// Shared by the constructor, which reads, and done(), which writes: renaming one abandons what
// users have stored under it.
constexpr const char* SezionePosizione = "Settings";
constexpr const char* SezioneBarre = "LayoutDXF";
constexpr const char* ChiaveBarre = "VediDxf";

// One row for each command. The caption is UTF-8 and also becomes the object name of the toolbar
// action; `immagine` and `tema` go together to IconaComando.
struct VoceComando {
    int32_t id;
    const char* caption;
    const char* immagine;
    const char* tema;
};

// The order here is the order of the toolbar buttons, and of the items inside the "Visualizza"
// menu.
const VoceComando Voci[] = {
    {FrmVediDxf::ZoomEstendi, "Zoom Estendi", "zoom-estendi", "zoom-fit-best"},
    {FrmVediDxf::ZoomFinestra, "Zoom Finestra", "zoom-finestra", ""},
    {FrmVediDxf::Pan, "Pan", "pan", ""},
    {FrmVediDxf::ZoomPiu, "Zoom più", "zoom-piu", "zoom-in"},
    {FrmVediDxf::ZoomMeno, "Zoom meno", "zoom-meno", "zoom-out"},
    {FrmVediDxf::ZoomPrecedente, "Zoom Precedente", "zoom-precedente", ""},
    {FrmVediDxf::Help, "Help", "informazioni", "help-about"},
    {FrmVediDxf::Esci, "Esci", "esci", "application-exit"},
};

// A file that cannot be read becomes an empty drawing after the box, so the viewer still opens.
// Only textio::FileError is handled; another exception leaves the constructor.
DisegnoDxf Leggi(const std::string& file)
{
    try {
        return LeggiDxf(file);
    } catch (const textio::FileError& errore) {
        platform::ShowMessage(errore.what(), platform::ButtonSet::Ok, platform::Icon::Critical);
        return {};
    }
}

}  // namespace

FrmVediDxf::FrmVediDxf(const std::string& NomeFile, QWidget* parent) : QDialog(parent), NomeFile(NomeFile)
{
    setObjectName(QStringLiteral("FrmVediDxf"));
    setWindowFlags(Qt::Window);
    // At 15 twips a pixel, 10725 / 15 = 715 and 8235 / 15 = 549. The stored placement is read
    // after this, so that it can replace the default size.
    resize(715, 549);  // 10725 x 8235 twips
    platform::qt::LeggiPosizioneFinestra(*this, SezionePosizione);
    barre_ = new QMainWindow(this);
    barre_->setWindowFlags(Qt::Widget);  // a main window is a window of its own unless told
    tavola_ = new TavolaDxf(barre_);
    barre_->setCentralWidget(tavola_);
    // The keyboard starts on the drawing, which leaves Escape to the window: it closes as "Esci".
    tavola_->setFocusPolicy(Qt::StrongFocus);
    tavola_->setFocus();
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(barre_);
    // Must come before restoreState, which finds the toolbars by object name and can only place
    // those that already exist.
    CreaComandi();
    const std::string layout = platform::SettingsService().Get(SezioneBarre, ChiaveBarre, "");
    // The state is binary, so the settings keep it as Base64 text. If Qt does not recognise the
    // data, restoreState returns false and the toolbar stays as CreaComandi placed it.
    barre_->restoreState(QByteArray::fromBase64(QByteArray::fromStdString(layout)));
    tavola_->Vista().ImpostaDisegno(Leggi(NomeFile));
    setWindowTitle(platform::qt::ToQString("Visualizzatore DXF -  " + NomeFile));
    // Fitting follows ImpostaDisegno, since it is the loaded drawing that has to be fitted.
    tavola_->Vista().Estendi();
    setWindowState(Qt::WindowMaximized);
}

// The toolbar's buttons show the pictures; the items of the menu bar itself have none, since a
// menu bar draws an item's picture in place of its caption.
void FrmVediDxf::CreaComandi()
{
    QMenuBar* menu = barre_->menuBar();
    QMenu* visualizza = nullptr;
    QToolBar* barra = barre_->addToolBar(QStringLiteral("Visualizza"));
    barra->setObjectName(QStringLiteral("Visualizza"));
    // Makes a fresh action at each call, owned by the dialog. The identifier is captured by value
    // because the slot runs long after the `voce` reference has gone.
    const auto azione = [this](const VoceComando& voce, const QIcon& immagine) {
        auto* nuova = new QAction(immagine, QString::fromUtf8(voce.caption), this);
        const int32_t id = voce.id;
        Connetti(nuova, &QAction::triggered, this, [this, id] { Comando(id); });
        return nuova;
    };
    for (const VoceComando& voce : Voci) {
        QAction* pulsante = azione(voce, platform::qt::IconaComando(voce.immagine, voce.tema));
        pulsante->setObjectName(QString::fromUtf8(voce.caption));
        barra->addAction(pulsante);
        // "Esci" goes in front of the "Visualizza" menu. With the table as it stands, that menu
        // already exists when "Esci" is reached, so the bar reads Esci, Visualizza, Help; a null
        // position would append instead.
        if (voce.id == Esci) {
            menu->insertAction(visualizza ? visualizza->menuAction() : nullptr, azione(voce, QIcon()));
        } else if (voce.id == Help) {
            menu->addAction(azione(voce, QIcon()));
        } else {
            if (!visualizza)
                visualizza = menu->addMenu(QStringLiteral("Visualizza"));
            // The view commands share one action between toolbar and menu, while "Help" and "Esci"
            // get a second one without a picture for the bar.
            visualizza->addAction(pulsante);
        }
    }
}

std::vector<std::string> FrmVediDxf::Immagini()
{
    std::vector<std::string> immagini;
    for (const VoceComando& voce : Voci)
        immagini.push_back(voce.immagine);
    return immagini;
}

// The view commands and "Help" end in the refresh below; "Esci" and unknown identifiers return
// before it.
void FrmVediDxf::Comando(int32_t id)
{
    try {
        VistaDxf& vista = tavola_->Vista();
        switch (id) {
        case ZoomEstendi: vista.Estendi(); break;
        case ZoomFinestra: vista.ArmaZoomFinestra(); break;
        case Pan: vista.ArmaPan(); break;
        case ZoomPiu: vista.ZoomPiu(); break;
        case ZoomMeno: vista.ZoomMeno(); break;
        case ZoomPrecedente: vista.Precedente(); break;
        case Help:
            platform::ShowMessage("Visualizzatore DXF di Lapidara: mostra i disegni LINE, TEXT, CIRCLE e ARC "
                                  "con i colori dei loro layer.",
                                  platform::ButtonSet::Ok, platform::Icon::Information, "Visualizzatore DXF");
            break;
        case Esci: close(); return;
        default: return;
        }
        tavola_->Aggiorna();
    } catch (...) {
        // A command that fails leaves the view as it is.
    }
}

// Closing the window, "Esci" and Escape arrive here through QDialog's reject(). The settings are
// saved first, because QDialog::done hides the window.
void FrmVediDxf::done(int risultato)
{
    platform::SettingsService().Save(SezioneBarre, ChiaveBarre, barre_->saveState().toBase64().toStdString());
    // When minimised, the placement stored earlier is kept.
    if (!isMinimized())
        platform::qt::SalvaPosizioneFinestra(*this, SezionePosizione);
    QDialog::done(risultato);
}

}  // namespace plans
