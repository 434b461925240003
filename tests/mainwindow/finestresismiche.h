// The windows "Parametri sismici" on the screen, and the one the menu command opens.
#pragma once

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "seismic/frmdatisismici.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <vector>

inline std::vector<QWidget*> FinestreSismiche()
{
    std::vector<QWidget*> finestre;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (dynamic_cast<FrmDatiSismici*>(finestra) && finestra->isVisible())
            finestre.push_back(finestra);
    return finestre;
}

// "Parametri sismici" from the menu; the window it opened.
inline QPointer<QWidget> ApriParametriSismici(mainwindow::PRINC& principale)
{
    const auto prima = FinestreSismiche();
    principale.Esegui(idcomandi::ID_DATI_PARAMETRISISMICI);
    for (QWidget* finestra : FinestreSismiche())
        if (std::find(prima.begin(), prima.end(), finestra) == prima.end())
            return finestra;
    return nullptr;
}
