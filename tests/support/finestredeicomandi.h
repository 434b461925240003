// The windows a command of the main window opens, each handed to a test as it opens.
#pragma once

#include "mainwindow/princ.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <set>

// Runs the command `id`; every window it opens, modal or not, is handed to `visita` and then
// closed, a modal one from inside its own loop.
inline void FinestreDelComando(mainwindow::PRINC& principale, int32_t id, const std::function<void(QWidget&)>& visita)
{
    std::set<QWidget*> prima;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            prima.insert(w);
    QTimer custode;
    std::set<QWidget*> viste;
    QObject::connect(&custode, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || viste.count(modale))
            return;
        viste.insert(modale);
        visita(*modale);
        if (auto* dialogo = qobject_cast<QDialog*>(modale))
            dialogo->reject();
        else
            modale->close();
    });
    custode.start(40);
    principale.Esegui(id);
    custode.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !prima.count(w) && !viste.count(w)) {
            QPointer<QWidget> aperta(w);
            visita(*w);
            if (aperta)
                aperta->close();
        }
    QApplication::processEvents();
}
