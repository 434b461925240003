// Fixture of the tests that work the whole program under Xvfb as a user does: the main window
// shown on the X server, over the calculation fixture's project folder and a program folder
// that holds every shipped file; the user's hands are those of gesti.h.
#pragma once

#include "ambientecalcolo.h"
#include "applicazioneprogramma.h"
#include "finestremodali.h"
#include "gesti.h"

#include "mainwindow/princ.h"

#include <QTest>

#include <gtest/gtest.h>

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
        ApplicazioneDelProgramma();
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

    // The command `id` chosen from the menu bar of the main window; the whole calculation.
    void Scegli(int32_t id) const { ::Scegli(*principale, id); }
    void CalcolaTutto() const { ::CalcolaTutto(*principale); }

    std::unique_ptr<mainwindow::PRINC> principale;
};
