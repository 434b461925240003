#include "mainwindow/princ.h"

#include "calculation/frmcalcolo.h"
#include "editing/formattributi.h"
#include "editing/formdistanze.h"
#include "editing/formtrasformazioni.h"
#include "editing/frmpane.h"
#include "editing/frmproprieta.h"
#include "editing/gestionepanel.h"

#include "mainwindow/avvio.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/chiusura.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/frmhelp.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/tabellacomandi.h"
#include "editing/frmquote.h"
#include "materials/frmmateriali.h"
#include "model/globals.h"
#include "model/progettoaperto.h"
#include "plans/frmcarpenterie.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/cornicefinestra.h"
#include "platform/qt/immagini.h"
#include "platform/qt/nomeaccessibile.h"
#include "platform/qt/qtgrigliaproprieta.h"
#include "platform/qt/qtposizionefinestra.h"
#include "platform/qt/qtstatusbar.h"
#include "platform/qt/qttext.h"
#include "platform/separatoredecimale.h"
#include "results/frmcolorasspessore.h"
#include "results/frmvisualizzarisultati.h"
#include "view3d/camera.h"
#include "view3d/erroriopengl.h"
#include "view3d/frmvisualizza.h"
#include "view3d/picking.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"
#include "view3d/strumenti.h"
#include "view3d/vistagl.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>
#include <utility>

using platform::qt::Connetti;
using platform::qt::ToQString;
using namespace idcomandi;

namespace {

// The settings store's names for the command-bar layout and the pane layout.
constexpr const char* SezioneBarre = "Layout";
constexpr const char* ChiaveBarre = "Lapidara";
constexpr const char* SezionePannelli = "Layout1";
constexpr const char* ChiavePannelli = "PaneLapidara";

// A command's picture by its icon id; the table has one for every button of the bars.
QIcon IconaComando(const barrecomandi::ControlloComando& controllo)
{
    const tabellacomandi::Icona* icona = tabellacomandi::IconaDi(controllo.IconaMostrata());
    return icona ? platform::qt::IconaComando(icona->Immagine, icona->Tema) : QIcon();
}

}  // namespace

namespace mainwindow {

// Whatever a command did to the selection, the panes show it with the repaint.
PRINC::PRINC() : dispatcher_([this] {
    AggiornaProprieta();
    Graph3DPct_Paint();
})
{
    setObjectName(QStringLiteral("PRINC"));
    setWindowTitle(QStringLiteral("Lapidara"));
    vista_ = new OpenGL::VistaGL(this);
    OpenGL::ImpostaFineProgramma([this] { FineFatale(); });
    cadgl::ImpostaAggiornaProprieta(AggiornaProprieta);
    using Modo = globals::ModoStrumento;
    strumentivista::ImpostaDialogoNodi([this](Modo modo, const std::string& primo, const std::string& secondo) {
        if (modo == Modo::NodiTraDue)
            editing::frmgenerannodi(primo, secondo, this).exec();
        else if (modo == Modo::NodoADistanza)
            editing::frmgenerannodo(primo, secondo, this).exec();
        else
            editing::distanzatranodi(primo, secondo, this).exec();
    });
    setCentralWidget(vista_);
    CreaBarraStato();
    CreaMenu();
    CreaBarre();
    const std::string barre = platform::SettingsService().Get(SezioneBarre, ChiaveBarre, "");
    if (!barre.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(barre)));

    globals::InizializzaModello();
    setStyleSheet(QStringLiteral("QToolBar, QMenuBar { background: rgb(214, 215, 222); }"
                                 "QToolButton:hover, QMenuBar::item:selected { border: 1px solid rgb(8, 36, 107);"
                                 " background: rgb(181, 190, 214); }"));
    CreaPannelli();

    globals::FileAperto.clear();
    globals::DistanzaMinimaNodi = 10;
    globals::TipoOperazione = globals::ModoStrumento::Nessuno;
    platform::qt::OccupaAreaDiLavoro(*this);
    VerificaSeparatoreDecimale();
    setMouseTracking(true);
    // A click outside the panes gives the keyboard back to the window's own key handling.
    setFocusPolicy(Qt::ClickFocus);
    // The keyboard starts on the view, not on a toolbar list where an arrow would change the
    // active material; a box closing gives it back to where it was.
    vista_->setFocus();
    OpenGL::ImpostaCameraIniziale();
    tabellacomandi::Registra(dispatcher_, *this);
}

PRINC::~PRINC() { OpenGL::ImpostaFineProgramma({}); }

void PRINC::CreaBarraStato()
{
    // Widths from twips at 15 twips a pixel.
    constexpr std::array<int, 6> larghezze{265, 265, 512, 212, 212, 228};
    std::vector<platform::qt::StatusPanel> pannelli;
    for (std::size_t i = 0; i < larghezze.size(); ++i)
        pannelli.push_back({steelgenerale::TestiIniziali[i], larghezze[i]});
    barraStato_ = std::make_unique<platform::qt::QtStatusBar>(*statusBar(), pannelli);
    platform::Services servizi = platform::CurrentServices();
    servizi.statusBar = barraStato_.get();
    servizi_ = std::make_unique<platform::ServicesGuard>(servizi);
}

QAction* PRINC::CreaAzione(const barrecomandi::ControlloComando& controllo)
{
    auto* azione = new QAction(IconaComando(controllo), ToQString(controllo.Caption), this);
    azione->setToolTip(ToQString(controllo.TooltipMostrato()));
    azione->setStatusTip(ToQString(controllo.Description));
    azione->setData(controllo.Id);
    azione->setCheckable(tabellacomandi::ComandoDi(controllo.Id)->Spuntabile);
    const int32_t id = controllo.Id;
    // The key goes on the first action of a command only (the menu's): two actions with one
    // key would make it ambiguous and neither would run.
    if (azioni_[id].empty())
        azione->setShortcut(
            QKeySequence(ToQString(std::string(tabellacomandi::ScorciatoiaDi(id))), QKeySequence::PortableText));
    Connetti(azione, &QAction::triggered, this, [this, id] { Esegui(id); });
    azioni_[id].push_back(azione);
    return azione;
}

void PRINC::CreaMenu()
{
    for (const barrecomandi::Barra& barra : barrecomandi::Menu()) {
        QMenu* menu = menuBar()->addMenu(ToQString(barra.Titolo));
        Connetti(menu, &QMenu::aboutToShow, this, [this] { AggiornaSpunte(); });
        for (const auto& controllo : barra.Controlli) {
            if (controllo.InizioGruppo)
                menu->addSeparator();
            menu->addAction(CreaAzione(controllo));
        }
    }
}

void PRINC::CreaBarre()
{
    int numero = 0;
    for (const barrecomandi::Barra& barra : barrecomandi::BarreStrumenti()) {
        if (numero++ == 5)
            addToolBarBreak();
        QToolBar* strumenti = addToolBar(ToQString(barra.Titolo));
        strumenti->setObjectName(ToQString(barra.Titolo));
        strumenti->setIconSize(QSize(24, 24));
        for (const auto& controllo : barra.Controlli) {
            if (controllo.InizioGruppo)
                strumenti->addSeparator();
            if (controllo.Tipo == barrecomandi::TipoControllo::Pulsante) {
                strumenti->addAction(CreaAzione(controllo));
                continue;
            }
            auto* lista = new QComboBox(strumenti);
            lista->setToolTip(ToQString(controllo.TooltipMostrato()));
            lista->setMinimumContentsLength(16);
            const int32_t id = controllo.Id;
            Connetti(lista, &QComboBox::activated, this, [this, id] { Esegui(id); });
            strumenti->addWidget(lista);
            platform::qt::NomeAccessibile(lista, ToQString(controllo.Caption));
            (id == ID_LISTA_MATERIALEATTIVO ? listaMateriali_ : listaQuote_) = lista;
        }
    }
}

void PRINC::CreaPannelli()
{
    const char* titoli[] = {"Informazioni Elementi", "Pannelli", "Nodi", "Visualizza"};
    for (int i = 0; i < 4; ++i) {
        auto* pannello = new QDockWidget(QString::fromUtf8(titoli[i]), this);
        pannello->setObjectName(QStringLiteral("Pane%1").arg(i + 1));
        // A pane behind another tab, or closed, takes its form out of the Tab chain: disabled, as
        // hiding it would shrink the panes that share its place.
        Connetti(pannello, &QDockWidget::visibilityChanged, pannello, [pannello](bool visibile) {
            if (QWidget* forma = pannello->widget())
                forma->setEnabled(visibile);
        });
        pannelli_[static_cast<std::size_t>(i)] = pannello;
    }
    pannelli_[0]->setWidget(editing::NuovoFrmPane(pannelli_[0]));
    pannelli_[1]->setWidget(&editing::frmPropertyGrid());
    pannelli_[2]->setWidget(&editing::frmPropertyGridNodi());
    // A screen reader names the text and the property lists by the captions of their panes.
    pannelli_[0]->widget()->setAccessibleName(QString::fromUtf8(titoli[0]));
    editing::frmPropertyGrid().Griglia().Albero().setAccessibleName(QString::fromUtf8(titoli[1]));
    editing::frmPropertyGridNodi().Griglia().Albero().setAccessibleName(QString::fromUtf8(titoli[2]));
    auto* visualizza = new FrmVisualizza::Pannello(pannelli_[3]);
    pannelli_[3]->setWidget(visualizza);
    Connetti(vista_, &QOpenGLWidget::frameSwapped, visualizza, [visualizza] { visualizza->MostraImpostazioni(); });
    // The three panes of the right share its 340 pixels, room for the property panes' captions
    // beside their values; their tabs run down its side, where their captions have room.
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::East);
    addDockWidget(Qt::RightDockWidgetArea, pannelli_[0]);
    tabifyDockWidget(pannelli_[0], pannelli_[1]);
    tabifyDockWidget(pannelli_[0], pannelli_[2]);
    addDockWidget(Qt::LeftDockWidgetArea, pannelli_[3]);
    pannelli_[0]->raise();
    resizeDocks({pannelli_[0], pannelli_[3]}, {340, 170}, Qt::Horizontal);
    const std::string layout = platform::SettingsService().Get(SezionePannelli, ChiavePannelli, "");
    if (!layout.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(layout)));
}

const std::vector<QAction*>& PRINC::Azioni(int32_t id) const
{
    static const std::vector<QAction*> nessuna;
    const auto trovate = azioni_.find(id);
    return trovate == azioni_.end() ? nessuna : trovate->second;
}

QToolBar* PRINC::BarraStrumenti(const std::string& titolo) const
{
    return findChild<QToolBar*>(ToQString(titolo), Qt::FindDirectChildrenOnly);
}

void PRINC::Esegui(int32_t id)
{
    platform::EseguiAlConfine([&] { dispatcher_.Esegui(id); });
    AggiornaSpunte();
}

void PRINC::AggiornaSpunte()
{
    for (auto& [id, azioni] : azioni_) {
        const tabellacomandi::Comando& comando = *tabellacomandi::ComandoDi(id);
        if (!comando.Spuntabile)
            continue;
        // A check mark the table does not read is a pane's, kept here.
        const bool spuntato = comando.Spuntato ? comando.Spuntato()
                                               : spuntePannelli_[static_cast<std::size_t>(id - ID_PANE_INFORMAZIONI)];
        for (QAction* azione : azioni)
            azione->setChecked(spuntato);
    }
}

void PRINC::ComandoPannello(int pannello)
{
    bool& spuntato = spuntePannelli_[static_cast<std::size_t>(pannello - 1)];
    spuntato = !spuntato;
    Pannello(pannello).setVisible(spuntato);
}

std::string PRINC::MaterialeScelto() { return platform::qt::ToStdString(listaMateriali_->currentText()); }

int PRINC::QuotaScelta() { return listaQuote_->currentIndex() + 1; }

editing::DialoghiMancanti PRINC::Mancanti()
{
    editing::DialoghiMancanti mancanti;
    mancanti.quote = [this] { ApriQuote(); };
    mancanti.spessore = [this] { editing::FrmSpessore(this).exec(); };
    mancanti.fondazione = [this] { editing::FrmFondazione(this).exec(); };
    mancanti.materiali = [this] { ApriMateriali(); };
    return mancanti;
}

void PRINC::Graph3DPct_Paint() { vista_->Ridisegna(); }

void PRINC::AggiornaProprieta()
{
    GestionePanel::AggiornaProprietaNodo();
    GestionePanel::AggiornaProprietaPannello();
}

void PRINC::ImpostaTitolo(const std::string& titolo) { setWindowTitle(ToQString(titolo)); }

void PRINC::AggiornaComboQuoteMateriali()
{
    const auto liste = steelgenerale::ContenutoListeBarra();
    const auto riempi = [](QComboBox& lista, const std::vector<std::string>& righe, std::optional<int> scelta) {
        const QSignalBlocker blocco(&lista);
        lista.clear();
        for (const std::string& riga : righe)
            lista.addItem(ToQString(riga));
        lista.setCurrentIndex(scelta.value_or(-1));
    };
    riempi(*listaQuote_, liste.Quote, liste.QuotaSelezionata);
    riempi(*listaMateriali_, liste.Materiali, liste.MaterialeSelezionato);
}

void PRINC::VerificaSeparatoreDecimale() { steelgenerale::VerificaSeparatoreDecimale(); }

void PRINC::ApriFinestraCalcolo()
{
    FrmCalcolo(this).exec();
    // A run writes or removes the results-valid marker: the status bar follows it.
    steelgenerale::AggiornaBarraStato();
}

// Modeless and topmost over the top left of the view; nothing shown when no map was drawn.
void PRINC::ApriMappaColori(const std::string& tipoRes)
{
    auto* legenda = new risultati::FrmColoraSpessore(tipoRes, this);
    if (!legenda->Carica()) {
        delete legenda;
        return;
    }
    legenda->move(vista_->mapToGlobal(QPoint(5, 30)));
    legenda->show();
}

void PRINC::ApriSceltaRisultati()
{
    risultati::FrmVisualizzaRisultati(
        [this](const std::string& testo) { MostraNota(testo); }, this)
        .exec();
}

void PRINC::ApriMateriali()
{
    materials::FrmMateriali(
        [this] { AggiornaComboQuoteMateriali(); }, this).exec();
}

void PRINC::ApriCarpenterie()
{
    if (!carpenterie_) {
        carpenterie_ = new plans::FrmCarpenterie(this);
        carpenterie_->setAttribute(Qt::WA_DeleteOnClose);
    }
    carpenterie_->show();
    carpenterie_->raise();
}

void PRINC::ApriQuote()
{
    editing::FrmQuote([this] { AggiornaComboQuoteMateriali(); }, this).exec();
}

void PRINC::MostraNota(const std::string& testo)
{
    FrmHelp nota(testo, this);
    nota.exec();
}

void PRINC::SalvaImmagineBMP()
{
    const auto percorso = comandifile::SceltaImmagineBmp();
    if (!percorso)
        return;
    platform::MousePointerService().Set(platform::Pointer::Hourglass);
    vista_->SalvaBMP(*percorso);
    platform::MousePointerService().Set(platform::Pointer::Arrow);
}

void PRINC::ParametriVisualizzazione()
{
    // The pane's own form, lent to a modal window and given back to its pane; it works there
    // also when its pane, closed, has taken it out of the Tab chain.
    QDockWidget& pannello = *pannelli_[3];
    QWidget* forma = pannello.widget();
    const bool nelGiro = forma->isEnabled();
    QDialog dialogo(this);
    dialogo.setWindowTitle(QStringLiteral("Parametri di Visualizzazione"));
    auto* colonna = new QVBoxLayout(&dialogo);
    colonna->addWidget(forma);
    forma->setEnabled(true);
    forma->show();
    dialogo.exec();
    colonna->removeWidget(forma);
    pannello.setWidget(forma);
    forma->setEnabled(nelGiro);
}

void PRINC::FineFatale()
{
    fineFatale_ = true;
    close();
}

void PRINC::closeEvent(QCloseEvent* event)
{
    // A failure on the way out keeps the program open, with the user's work.
    event->ignore();
    platform::EseguiAlConfine([&] {
        const bool fatale = std::exchange(fineFatale_, false);
        if (!(fatale ? avvio::ConfermaFineFatale(*this) : avvio::ConfermaChiusura(*this)))
            return;
        if (!fatale) {
            SalvaLayout();
            if (!isMinimized())
                SalvaPosizione();
        }
        // The windows open beside this one go with the project: the program ends with them.
        globals::ChiudiProgetto();
        event->accept();
    });
}

void PRINC::SalvaLayout()
{
    // The pane layout is never stored: take the panes out before the bars' state is saved.
    for (QDockWidget* pannello : pannelli_)
        removeDockWidget(pannello);
    platform::SettingsService().Save(SezioneBarre, ChiaveBarre, saveState().toBase64().toStdString());
}

void PRINC::SalvaPosizione()
{
    platform::qt::SalvaPosizioneFinestra(*this, "Settings");
}

void PRINC::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control && globals::TipoOperazione == globals::ModoStrumento::Nessuno)
        vista_->ImpostaPuntatore(OpenGL::PuntatoreVista::Scopa);
    if (event->text().isEmpty())
        return;
    platform::EseguiAlConfine([&] {
        if (event->text().front() == QChar(27))
            cadgl::AnnullaSelezione();
        // Any character key ends the current tool.
        cad::NessunoStrumento();
        AggiornaProprieta();
    });
}

void PRINC::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control && globals::TipoOperazione == globals::ModoStrumento::Nessuno)
        vista_->ImpostaPuntatore(OpenGL::PuntatoreVista::Croce);
}

void PRINC::wheelEvent(QWheelEvent* event)
{
    const int verticale = event->angleDelta().y();
    if (verticale == 0)
        return;
    MouseWheel(verticale > 0, static_cast<int>(event->globalPosition().y()));
}

void PRINC::MouseWheel(bool su, int yPos)
{
    OpenGL::DistanzaVista = avvio::ZoomRotella(OpenGL::DistanzaVista, su, yPos);
    Graph3DPct_Paint();
}

void PRINC::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        clicRotellina_ = true;
    QMainWindow::mousePressEvent(event);
}

void PRINC::mouseMoveEvent(QMouseEvent* event)
{
    if (clicRotellina_) {
        clicRotellina_ = false;
        platform::ShowMessage("E' stato fatto clic con la rotellina del mouse.", platform::ButtonSet::Ok,
                              platform::Icon::Information);
    }
    QMainWindow::mouseMoveEvent(event);
}

}  // namespace mainwindow
