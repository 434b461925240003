// The report dialog "Stampe": which reports to write, whether to open them, and the progress of
// the report being written. The decisions are reports::Stampe's; the form holds the widgets,
// forwards the Ok click and lends its bar and labels to the platform's progress service while
// it lives.
#pragma once

#include "reports/stampe.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace platform {
class ServicesGuard;
namespace qt {
class QtProgress;
}
}  // namespace platform

class FrmStampa : public QDialog {
    Q_OBJECT

public:
    explicit FrmStampa(QWidget* parent = nullptr);
    ~FrmStampa() override;

private:
    void CreaControlli();
    QCheckBox* Casella(const char* nome, const QString& testo, int alto);
    QLabel* Etichetta(const char* nome, int alto, double punti, bool grassetto);
    void Ok();

    reports::Stampe stampe_;
    QCheckBox* Chkinput_ = nullptr;
    QCheckBox* ChkStatica_ = nullptr;
    QCheckBox* ChkSLU_ = nullptr;
    QCheckBox* ChkSLD_ = nullptr;
    QRadioButton* Opt1_ = nullptr;
    QLabel* xpLbl1_ = nullptr;
    QLabel* xpLbl2_ = nullptr;
    QProgressBar* xpProgressBar1_ = nullptr;
    std::unique_ptr<platform::qt::QtProgress> avanzamento_;
    std::unique_ptr<platform::ServicesGuard> servizi_;  // after the bar: released first
};
