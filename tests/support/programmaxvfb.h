// Fixture of the tests that work the whole program under Xvfb as a user does: the main window
// shown on the X server, over the calculation fixture's program and project folders, and the
// user's hands: commands chosen from the menu bar with the mouse, buttons clicked, boxes typed.
#pragma once

#include "ambientecalcolo.h"
#include "applicazionegl.h"

#include "mainwindow/princ.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class ProgrammaXvfb : public AmbienteCalcolo {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        provavista::ApplicazioneGL();
        principale = std::make_unique<mainwindow::PRINC>();
        principale->show();
        principale->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
    }
    void TearDown() override
    {
        principale.reset();
        AmbienteCalcolo::TearDown();
    }

    // The command `id` chosen as a user does: a click on its menu in the menu bar, then on it.
    void Scegli(int32_t id) const
    {
        QMenuBar* barra = principale->menuBar();
        for (QAction* voce : barra->actions()) {
            QMenu* menu = voce->menu();
            for (QAction* azione : menu ? menu->actions() : QList<QAction*>{}) {
                if (azione->data().toInt() != id)
                    continue;
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(voce).center());
                ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << id;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(azione).center());
                return;
            }
        }
        FAIL() << "no command " << id << " in the menus";
    }

    // A click on the button of a window that reads `testo`, as the user sees it.
    static void Premi(QWidget* finestra, const char* testo)
    {
        const QString cercato = QString::fromUtf8(testo);
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>())
            if (pulsante->window() == finestra && pulsante->isVisible() &&
                pulsante->text().remove(QLatin1Char('&')) == cercato)
                return QTest::mouseClick(pulsante, Qt::LeftButton);
        FAIL() << "no button \"" << testo << "\" in " << finestra->windowTitle().toStdString();
    }

    // A box's text replaced as a user does: all of it selected and deleted, then the keys.
    static void Scrivi(QLineEdit* casella, const char* testo)
    {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Backspace);
        QTest::keyClicks(casella, QString::fromUtf8(testo));
    }

    std::unique_ptr<mainwindow::PRINC> principale;
};
