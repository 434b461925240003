// The take-off window "Computo Aste che compongono la strutttura": the member list, its three
// summary lines, and the RTF and spreadsheet exports. No command opens it yet and nothing fills
// its list; the decisions are those of reports/computoaste.h.
#pragma once

#include "reports/computoaste.h"

#include <QDialog>

class FrmComputoAste : public QDialog {
public:
    explicit FrmComputoAste(QWidget* parent = nullptr);

private:
    reports::ComputoAste computo_;
};
