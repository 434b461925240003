// The user's hands in the tests that work the windows as a user does: commands chosen from the
// menu bar with the mouse, buttons clicked, boxes typed, keys pressed, the mouse moved, rows of
// trees clicked.
#pragma once

#include "finestremodali.h"

#include "mainwindow/idcomandi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

// The command `id` chosen as a user does: a click on its menu in the menu bar, then on it. With
// `menu`, the command must be in the menu of that title.
inline void Scegli(QMainWindow& finestra, int32_t id, const char* menu = nullptr)
{
    QMenuBar* barra = finestra.menuBar();
    for (QAction* voce : barra->actions()) {
        QMenu* tendina = voce->menu();
        if (!tendina || (menu && voce->text() != QString::fromUtf8(menu)))
            continue;
        for (QAction* azione : tendina->actions()) {
            if (azione->data().toInt() != id)
                continue;
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(voce).center());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(tendina)) << id;
            QTest::mouseClick(tendina, Qt::LeftButton, {}, tendina->actionGeometry(azione).center());
            return;
        }
    }
    FAIL() << "no command " << id << " in the menus" << (menu ? " of " : "") << (menu ? menu : "");
}

// A click on the button of a window that reads `testo`, as the user sees it.
inline void Premi(QWidget* finestra, const char* testo)
{
    const QString cercato = QString::fromUtf8(testo);
    for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>())
        if (pulsante->window() == finestra && pulsante->isVisible() &&
            pulsante->text().remove(QLatin1Char('&')) == cercato)
            return QTest::mouseClick(pulsante, Qt::LeftButton);
    FAIL() << "no button \"" << testo << "\" in " << finestra->windowTitle().toStdString();
}

// A click on the push button of a window whose object name is `nome`.
inline void PremiPerNome(QWidget* finestra, const char* nome)
{
    auto* pulsante = finestra->findChild<QPushButton*>(nome);
    ASSERT_NE(pulsante, nullptr) << nome;
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// The calculation window from its menu: "Esegui  tutto in sequenza", then "Esci".
inline void CalcolaTutto(QMainWindow& finestra)
{
    AllaProssimaModale([](QWidget* calcolo) {
        Premi(calcolo, "Esegui  tutto in sequenza");
        Premi(calcolo, "Esci");
    });
    Scegli(finestra, idcomandi::ID_ELABORA_CALCOLOMODELLOFEM);
}

// A box's text replaced as a user does: all of it selected and deleted, then the keys.
inline void Scrivi(QLineEdit* casella, const QString& testo)
{
    ASSERT_NE(casella, nullptr);
    casella->setFocus();
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Backspace);
    QTest::keyClicks(casella, testo);
}

// A key pressed on a control that the user has brought the focus to.
inline void Tasto(QWidget* controllo, Qt::Key tasto)
{
    controllo->setFocus();
    QTest::keyClick(controllo, tasto);
}

// The mouse moved over `controllo` to `punto` with no button held, sent to it as QTest sends
// clicks. (QTest moves the screen's pointer for such a move, and Qt drops the move when it saw
// the pointer there last, which is where the same gesture of an earlier test left it.)
inline void Muovi(QWidget* controllo, QPoint punto)
{
    QMouseEvent mossa(QEvent::MouseMove, punto, controllo->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(controllo, &mossa);
}

// A click on a row of a list or a node of a tree, in its first column, scrolled into view first.
inline void Clic(QTreeWidget* albero, QTreeWidgetItem* voce)
{
    ASSERT_NE(voce, nullptr);
    albero->scrollToItem(voce);
    const QRect riga = albero->visualItemRect(voce);
    const QPoint punto(riga.left() + std::min(riga.width(), albero->columnWidth(0)) / 2, riga.center().y());
    ASSERT_TRUE(albero->viewport()->rect().contains(punto));
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, punto);
}
