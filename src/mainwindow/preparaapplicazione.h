// What the program sets on its application object before its first window, one function for
// main(), the manual's picture tool and the tests that run the whole program: numbers that keep
// their point, Qt's own texts in Italian, every window's texts fitted as it shows, every list's
// entries whole in its drop-down, Return on the focused button pressing that button, and every
// box selecting its whole text when it gets the focus.
#pragma once

class QApplication;

namespace mainwindow {

void PreparaApplicazione(QApplication& applicazione);

}  // namespace mainwindow
