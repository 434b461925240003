// The load-set name dialog "Descrizione Set carico": empty for a new set, the set's
// description for a rename. Any text is accepted, an empty one included.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

class FrmSetCarico : public QDialog {
    Q_OBJECT

public:
    FrmSetCarico(const std::string& descrizione, QWidget* parent = nullptr);
    QLineEdit* Descrizione() const { return Txtdescr_; }

    // The text confirmed with "OK"; none after "Annulla" or the close box.
    static std::optional<std::string> Chiedi(const std::string& descrizione, QWidget* parent);

private:
    QLineEdit* Txtdescr_ = nullptr;
};
