// The main window: menu bar and nine toolbars built from their designer records, the 3-D view,
// four docking panes, the status bar, and the one dispatcher every command goes through.
#pragma once

#include "mainwindow/dispatcher.h"
#include "mainwindow/finestracomandi.h"
#include "platform/services.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDockWidget;
class QToolBar;

namespace barrecomandi {
struct ControlloComando;
}
namespace OpenGL {
class VistaGL;
}
namespace platform::qt {
class QtStatusBar;
}

namespace mainwindow {

class PRINC : public QMainWindow, public FinestraComandi {
public:
    // The load sequence: bars and their stored layout, the model, the panes, the globals, the
    // work area, the decimal-separator check, the camera and the view.
    PRINC();
    ~PRINC() override;

    // Runs the command `id` as a menu or toolbar choice would, at the boundary where a failure
    // ends in a box (platform/confine.h), then repaints the view.
    void Esegui(int32_t id);

    // The full redraw of the 3-D view.
    void Graph3DPct_Paint();

    // FinestraPrincipale
    void ImpostaTitolo(const std::string& titolo) override;
    void AggiornaComboQuoteMateriali() override;
    void VerificaSeparatoreDecimale() override;
    void ApriFinestraCalcolo() override;
    void ApriMappaColori(const std::string& tipoRes) override;
    void ApriSceltaRisultati() override;
    void MostraNota(const std::string& testo) override;
    void ApriCarpenterie() override;

    // FinestraComandi
    QWidget* Genitore() override { return this; }
    // The storey manager, the active thickness, the material list and the foundation parameters.
    editing::DialoghiMancanti Mancanti() override;
    void ApriMateriali() override;
    void ApriQuote() override;
    void SalvaImmagineBMP() override;
    void ParametriVisualizzazione() override;
    void ComandoPannello(int pannello) override;
    std::string MaterialeScelto() override;
    int QuotaScelta() override;
    void SaltaRidisegno() override { dispatcher_.SaltaRidisegno(); }

    // For tests and the panes' own users.
    const Dispatcher& Comandi() const { return dispatcher_; }
    OpenGL::VistaGL& Vista() const { return *vista_; }
    platform::qt::QtStatusBar& BarraStato() const { return *barraStato_; }
    QComboBox& ListaMateriali() const { return *listaMateriali_; }
    QComboBox& ListaQuote() const { return *listaQuote_; }
    QDockWidget& Pannello(int id) const { return *pannelli_.at(static_cast<std::size_t>(id - 1)); }
    const std::vector<QAction*>& Azioni(int32_t id) const;
    QToolBar* BarraStrumenti(const std::string& titolo) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreaBarre();
    void CreaMenu();
    QAction* CreaAzione(const barrecomandi::ControlloComando& controllo);
    void CreaPannelli();
    void CreaBarraStato();
    void AggiornaSpunte();
    // Both property panes filled from the selection.
    static void AggiornaProprieta();
    void SalvaLayout();
    void SalvaPosizione();
    void MouseWheel(bool su, int yPos);
    // The end after the view's fatal error: the window closes, asking only when there are
    // changes to save.
    void FineFatale();

    Dispatcher dispatcher_;
    OpenGL::VistaGL* vista_ = nullptr;
    std::unique_ptr<platform::qt::QtStatusBar> barraStato_;
    std::unique_ptr<platform::ServicesGuard> servizi_;
    QComboBox* listaMateriali_ = nullptr;
    QComboBox* listaQuote_ = nullptr;
    std::array<QDockWidget*, 4> pannelli_{};
    std::array<bool, 4> spuntePannelli_{};  // the pane commands start unchecked
    std::map<int32_t, std::vector<QAction*>> azioni_;
    bool clicRotellina_ = false;
    bool fineFatale_ = false;
    QPointer<QDialog> carpenterie_;
};

}  // namespace mainwindow
