// "Form1": the list of the seismic walls of every storey. No command opens it yet.
#pragma once

#include <QDialog>

namespace risultati {

class FrmSetti : public QDialog {
public:
    explicit FrmSetti(QWidget* parent = nullptr);
};

}  // namespace risultati
