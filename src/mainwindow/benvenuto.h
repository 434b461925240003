// The welcome form: it loads the main window hidden, opens the project of the command line
// and, at "A lavoro", gives way to the main window.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QLabel;

namespace mainwindow {

class PRINC;

class Benvenuto : public QDialog {
public:
    // `rigaComando`: the program's arguments joined by blanks, the path of a project or "".
    explicit Benvenuto(const std::string& rigaComando);
    ~Benvenuto() override;

    PRINC& Principale() const { return *principale_; }
    QString Versione() const;

    // "A lavoro": the welcome form closes and the main window shows; the main window then
    // lives on its own.
    void CmdAlavoro();

protected:
    // Without a control box: Esc does not close the form.
    void reject() override {}

private:
    std::unique_ptr<PRINC> principale_;
    QLabel* versione_ = nullptr;
};

}  // namespace mainwindow
