// What the main window's pane "Parametri di Visualizzazione" shows, read by the captions of its
// controls, beside what the view settings hold.
#pragma once

#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/vista.h"

#include <QAbstractButton>
#include <QDockWidget>

#include <map>
#include <string>

// Each option and check box of the pane with whether it is selected.
inline std::map<std::string, bool> ControlliMostrati(const mainwindow::PRINC& principale)
{
    std::map<std::string, bool> controlli;
    for (const QAbstractButton* c : principale.Pannello(4).widget()->findChildren<QAbstractButton*>())
        if (c->isCheckable())
            controlli[c->text().toStdString()] = c->isChecked();
    return controlli;
}

// The same controls as the view settings would set them.
inline std::map<std::string, bool> ControlliDelleImpostazioni()
{
    const Cvista& v = *globals::OpzioniVista;
    return {{"wire frame", !v.Solido},       {"Solido", v.Solido},
            {"Vedi Nodi", v.Nodi},           {"Vedi Pannelli", v.Aste},
            {"Vedi numero Nodi", v.NumeroNodi}, {"Vedi numero Pannelli", v.NumeroAste},
            {"Griglia:", v.griglia}};
}
