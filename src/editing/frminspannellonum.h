// "Inserimento Pannello Singolo": panels on the active storey by the keys of their end nodes;
// the decisions are in editing/pannellonumerico.h.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace editing {

class FrmInsPannelloNum : public QDialog {
public:
    // `apriMateriali` opens the project material list when no material is active.
    explicit FrmInsPannelloNum(std::function<void()> apriMateriali, QWidget* genitore = nullptr);

    QLineEdit* Quota() const { return quota_; }
    QLineEdit* Spessore() const { return spessore_; }
    QLineEdit* Ini() const { return ini_; }
    QLineEdit* Fin() const { return fin_; }
    QLabel* Schizzo() const { return schizzo_; }  // the wall from "Ini" to "Fin"

private:
    void Inserisci();

    std::function<void()> apriMateriali_;
    QLineEdit* quota_ = nullptr;
    QLineEdit* spessore_ = nullptr;
    QLineEdit* ini_ = nullptr;
    QLineEdit* fin_ = nullptr;
    QCheckBox* aggiorna_ = nullptr;
    QLabel* schizzo_ = nullptr;
};

}  // namespace editing
