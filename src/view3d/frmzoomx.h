// The dialog "Zoom fattore X": frames the whole model at a zoom factor chosen from a list.
#pragma once

#include <QDialog>

class QComboBox;

namespace FrmZoomX {

class Dialogo : public QDialog {
public:
    explicit Dialogo(QWidget* genitore = nullptr);

    QComboBox& Lista() const { return *lista_; }
    // "Ok": the model framed at the factor of the chosen item; the dialog closes.
    void Conferma();

private:
    QComboBox* lista_ = nullptr;
};

}  // namespace FrmZoomX
