// The command bars: the menus of the menu bar and the nine toolbars, each control with its
// identifier, caption, tool tip, description, picture and separator. The menus are the command
// table's; the toolbars repeat menus or list their own, with the table's texts and pictures save
// where a bar gives a control its own.
#pragma once

#include "mainwindow/tabellacomandi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace barrecomandi {

using tabellacomandi::TipoControllo;

struct ControlloComando {
    int32_t Id = 0;
    std::string Caption;      // "&" marks the access key
    std::string Tooltip;      // empty: the caption
    std::string Description;
    bool InizioGruppo = false;  // a separator stands before the control
    TipoControllo Tipo = TipoControllo::Pulsante;
    int32_t IconId = 0;       // 0: the control's own identifier

    std::string TooltipMostrato() const { return Tooltip.empty() ? Caption : Tooltip; }
    int32_t IconaMostrata() const { return IconId ? IconId : Id; }
};

struct Barra {
    std::string Titolo;
    std::vector<ControlloComando> Controlli;
};

// "&File" to "?", in order.
const std::vector<Barra>& Menu();
// "Standard" to "Risultati", in the order of the designer records.
const std::vector<Barra>& BarreStrumenti();

}  // namespace barrecomandi
