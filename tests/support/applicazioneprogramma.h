// The one QApplication of a test program that works the whole program on the X server, set up by
// the function main() sets the program's up with: the tests run the program's own set-up, and a
// part dropped from it is dropped for them too.
#pragma once

#include "applicazionegl.h"

#include "mainwindow/preparaapplicazione.h"

#include <QApplication>

inline void ApplicazioneDelProgramma()
{
    static const bool preparata = [] {
        provavista::ApplicazioneGL();
        mainwindow::PreparaApplicazione(*qApp);
        return true;
    }();
    (void)preparata;
}
