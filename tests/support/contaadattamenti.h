// How many times the program's text fitting ran on one window: the window is marked while its
// fitting waits for the event loop and runs, and the mark is cleared as the fitting ends.
#pragma once

#include "dialogs/testiinteri.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QWidget>

class ContaAdattamenti : public QObject {
public:
    explicit ContaAdattamenti(QWidget& finestra) : finestra_(finestra) { qApp->installEventFilter(this); }

    int volte = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &finestra_ && evento->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == dialogs::AdattamentoInAttesa &&
            !finestra_.property(dialogs::AdattamentoInAttesa).toBool())
            ++volte;
        return false;
    }

private:
    QWidget& finestra_;
};
