// What the keyboard tests of the whole program share over the windows of the menus: the commands
// whose windows they try, and the buttons a user reaches with Tab in a window.
#pragma once

#include "mainwindow/barrecomandi.h"
#include "mainwindow/idcomandi.h"

#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <set>
#include <vector>

// Every command of the menus but those whose boxes are the platform's or that would end the
// test's project.
inline std::vector<int32_t> ComandiDeiMenu()
{
    using namespace idcomandi;
    const std::set<int32_t> esclusi = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_APP_EXIT};
    std::vector<int32_t> comandi;
    for (const barrecomandi::Barra& menu : barrecomandi::Menu())
        for (const barrecomandi::ControlloComando& controllo : menu.Controlli)
            if (!esclusi.count(controllo.Id))
                comandi.push_back(controllo.Id);
    return comandi;
}

// The push buttons of `finestra` a user reaches with Tab, in the order they were made.
inline std::vector<QPushButton*> PulsantiRaggiungibili(QWidget& finestra)
{
    std::vector<QPushButton*> pulsanti;
    for (QPushButton* pulsante : finestra.findChildren<QPushButton*>())
        if (pulsante->window() == &finestra && pulsante->isVisible() && pulsante->isEnabled() &&
            (pulsante->focusPolicy() & Qt::TabFocus))
            pulsanti.push_back(pulsante);
    return pulsanti;
}
