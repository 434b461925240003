// The note window "Note Importanti": a text in a read-only box and the button "Chiudi".
#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;

namespace mainwindow {

class FrmHelp : public QDialog {
public:
    FrmHelp(const std::string& Testo, QWidget* parent = nullptr);
    QString TestoMostrato() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* rtf_;
};

}  // namespace mainwindow
