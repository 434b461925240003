// Fixture of the tests that work the result windows from the whole program on the X server: the
// main window shown over the sample house calculated now (by default the ultimate-limit-state
// seismic run), and the colour legends it shows.
#pragma once

#include "applicazioneprogramma.h"
#include "cartellarisultati.h"

#include "mainwindow/princ.h"
#include "results/frmcolorasspessore.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

class RisultatiNelProgramma : public CartellaRisultati {
protected:
    // `verifica` as ApriEsempioCalcolato takes it.
    explicit RisultatiNelProgramma(int16_t verifica = 1) : verifica_(verifica) {}

    void SetUp() override
    {
        CartellaRisultati::SetUp();
        ApplicazioneDelProgramma();
        principale_ = std::make_unique<mainwindow::PRINC>();
        principale_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale_.get()));
        ApriEsempioCalcolato(verifica_);
    }

    void TearDown() override
    {
        principale_.reset();
        CartellaRisultati::TearDown();
    }

    // The legends shown now.
    static std::vector<risultati::FrmColoraSpessore*> Legende()
    {
        QApplication::processEvents();
        std::vector<risultati::FrmColoraSpessore*> legende;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<risultati::FrmColoraSpessore*>(w); l && l->isVisible())
                legende.push_back(l);
        return legende;
    }

    std::unique_ptr<mainwindow::PRINC> principale_;

private:
    int16_t verifica_;
};
