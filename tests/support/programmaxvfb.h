// Fixture of the tests that work the whole program under Xvfb as a user does: the main window
// shown on the X server, over the calculation fixture's project folder and a program folder
// that holds every shipped file, and the user's hands: commands chosen from the menu bar with
// the mouse, buttons clicked, boxes typed.
#pragma once

#include "ambientecalcolo.h"
#include "applicazionegl.h"
#include "finestremodali.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

class ProgrammaXvfb : public AmbienteCalcolo {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        std::filesystem::copy(std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files",
                              piattaforma.folders.programFolder / "Files",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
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

    // The calculation window from its menu: "Esegui  tutto in sequenza", then "Esci".
    void CalcolaTutto() const
    {
        AllaProssimaModale([](QWidget* calcolo) {
            Premi(calcolo, "Esegui  tutto in sequenza");
            Premi(calcolo, "Esci");
        });
        Scegli(idcomandi::ID_ELABORA_CALCOLOMODELLOFEM);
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

    // A key pressed on a control that the user has brought the focus to.
    static void Tasto(QWidget* controllo, Qt::Key tasto)
    {
        controllo->setFocus();
        QTest::keyClick(controllo, tasto);
    }

    // A click on a row of a list or a node of a tree, in its first column.
    static void Clic(QTreeWidget* albero, QTreeWidgetItem* voce)
    {
        ASSERT_NE(voce, nullptr);
        const QRect riga = albero->visualItemRect(voce);
        const QPoint punto(riga.left() + std::min(riga.width(), albero->columnWidth(0)) / 2, riga.center().y());
        ASSERT_TRUE(albero->viewport()->rect().contains(punto));
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, punto);
    }

    std::unique_ptr<mainwindow::PRINC> principale;
};
