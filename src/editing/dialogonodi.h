// The frame the node dialogs share: boxes with their captions on a grid, a row of buttons
// (the last one "?", help context 19), placed at a quarter of the screen or centred.
#pragma once

#include "dialogs/collocazione.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/filtritasti.h"
#include "dialogs/letturacaselle.h"

#include <QDialog>

#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editing {

class DialogoNodi : public QDialog {
public:
    DialogoNodi(const QString& titolo, QWidget* genitore);

    // The picture of the orientation of the axes; none in a dialog that does not show it.
    QLabel* Assi() const { return assi_; }

protected:
    // A caption and its numeric box, which the caption names to a screen reader, on the next row
    // of `griglia`, a frame's grid; `unita` after the box when not empty.
    QLineEdit* Casella(QGridLayout& griglia, const QString& etichetta, const QString& testo,
                       dialogs::FiltroTasti filtro, const QString& unita = {});
    // The same on the dialog's own grid.
    QLineEdit* Casella(const QString& etichetta, const QString& testo, dialogs::FiltroTasti filtro,
                       const QString& unita = {})
    {
        return Casella(*griglia_, etichetta, testo, filtro, unita);
    }
    // A button of the bottom row, `nome` its object name.
    QPushButton* Pulsante(const char* nome, const QString& testo);
    // The picture of the axes, on the row under the boxes.
    void MostraAssi();
    // The "?" button, the frame and the placement: call last.
    void Completa(dialogs::Collocazione collocazione = dialogs::Collocazione::AlQuarto, bool aiuto = true);
    // Colours the boxes as the reading found them; true when all were right.
    bool Mostra(const dialogs::EsitoCaselle& esito) const;

    dialogs::Pulsanti cornice_ = dialogs::Pulsanti::Chiusura;  // window buttons
    QGridLayout* griglia_ = nullptr;
    QHBoxLayout* pulsanti_ = nullptr;
    std::vector<QLineEdit*> caselle_;  // in reading order

private:
    QLabel* assi_ = nullptr;
};

}  // namespace editing
