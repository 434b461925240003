// The window of any result table: the labels, the grids with their headings, "OK" and, when the
// table has a note, "?". It draws a table built by the core and changes nothing.
#pragma once

#include "results/tabella.h"

#include <QDialog>

#include <functional>
#include <string>

namespace risultati {

using MostraNota = std::function<void(const std::string&)>;

class FrmTabella : public QDialog {
public:
    FrmTabella(const Tabella& tabella, MostraNota mostraNota, QWidget* parent = nullptr);
};

}  // namespace risultati
