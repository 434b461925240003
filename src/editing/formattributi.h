// The small panel dialogs: "Assegna Bucature", "Applicazione disassamenti Pannelli",
// "Spessore attivo", "Cambia i valori di i e j" and "Parametri Fondazione"; the decisions are in editing/attributipannelli.h.
#pragma once

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace editing {

class FrmBucature : public QDialog {
public:
    explicit FrmBucature(QWidget* genitore = nullptr);
    std::array<QLineEdit*, 4> Misure() const { return misure_; }  // L, B, Hv, H
    QLabel* Schizzo() const { return schizzo_; }                    // the wall, its opening and the four sizes

private:
    std::array<QLineEdit*, 4> misure_{};
    QLabel* schizzo_ = nullptr;
};

class FrmDisassamenti : public QDialog {
public:
    explicit FrmDisassamenti(QWidget* genitore = nullptr);
    QLineEdit* Disassamento() const { return disassamento_; }

private:
    QLineEdit* disassamento_ = nullptr;
};

class FrmSpessore : public QDialog {
public:
    explicit FrmSpessore(QWidget* genitore = nullptr);
    QLineEdit* Spessore() const { return spessore_; }

private:
    QLineEdit* spessore_ = nullptr;
};

// "Cambia i valori di i e j": the end nodes of a panel, checked on Ok and changed nowhere.
class FrmCambiaij : public QDialog {
public:
    FrmCambiaij(const std::string& i, const std::string& j, QWidget* genitore = nullptr);
    QLineEdit* NodoI() const { return nodoI_; }
    QLineEdit* NodoJ() const { return nodoJ_; }

private:
    QLineEdit* nodoI_ = nullptr;
    QLineEdit* nodoJ_ = nullptr;
};

class FrmFondazione : public QDialog {
public:
    explicit FrmFondazione(QWidget* genitore = nullptr);
    QLineEdit* Winkler() const { return winkler_; }
    QLineEdit* Magrone() const { return magrone_; }
    QLabel* Figura() const { return figura_; }

private:
    QLineEdit* winkler_ = nullptr;
    QLineEdit* magrone_ = nullptr;
    QLabel* figura_ = nullptr;
};

}  // namespace editing
