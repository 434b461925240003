// The calculation window "Calcolo della struttura ": four run buttons, the exit button, the
// step label, the progress bar and the status of the calculation. The decisions are
// FinestraCalcolo's; the form shows them and installs its bar and step label as the
// platform's progress service while it lives.
#pragma once

#include "calculation/finestracalcolo.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class ServicesGuard;
namespace qt {
class QtProgress;
}
}  // namespace platform

class FrmCalcolo : public QDialog {
    Q_OBJECT

public:
    // Runs the opening work (checks and status) before the caller shows the window.
    explicit FrmCalcolo(QWidget* parent = nullptr);
    ~FrmCalcolo() override;

    // The model checks, with their boxes.
    Analisi::EsitoVerificaDati VerificaDatiStruttura() const;

private:
    void CreaControlli();
    QPushButton* Pulsante(const char* nome, const QString& testo, const QRect& posto, bool grassetto);
    void Linea(const char* nome, const QRect& posto);
    void Centra();
    void Esegui(Analisi::Esecuzione esecuzione);
    void MostraStato();

    Analisi::FinestraCalcolo finestra_;
    QLabel* xpLbl1_ = nullptr;
    QPushButton* CmdCalcoloStatico_ = nullptr;
    QPushButton* CmdSlU_ = nullptr;
    QPushButton* CmdSld_ = nullptr;
    QPushButton* CmdCascata_ = nullptr;
    QPushButton* CmdEsci_ = nullptr;
    QProgressBar* xpProgressBar1_ = nullptr;
    QLabel* Label5_ = nullptr;
    std::unique_ptr<platform::qt::QtProgress> avanzamento_;
    std::unique_ptr<platform::ServicesGuard> servizi_;  // after the bar: released first
};
