// "Dati generali struttura" offscreen, worked with the mouse and the keys: a key typed in the
// edition box warns and drops the results at once, "Annulla" or not; the other edition chosen
// from the list drops them only on OK.
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "nomicasi.h"

#include "mainwindow/frmgenerali.h"
#include "model/globals.h"
#include "model/sisma.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class Gesto { SceltaDallElenco, TastoNellaCasella };

struct CasoNormativa {
    std::string nome;
    Gesto gesto;
    const char* pulsante;
    bool avvisoSubito;      // "Avvertenza" shown and results dropped before a button is pressed
    bool calcoloAllaFine;   // the results still there once the window is closed
    Normativa decreto;      // the edition in force afterwards
};

class NormativaDatiGenerali : public AmbienteProgetto, public ::testing::WithParamInterface<CasoNormativa> {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteProgetto::SetUp();
        ConRisultati();
        globals::Required(globals::ParametriSismici).Decreto = Normativa::NTC2008;
    }
};

// The edition of 2005, as the user picks it: the list opened, a click on its entry.
void ScegliDallElenco(QComboBox& elenco)
{
    elenco.showPopup();
    QAbstractItemView& voci = *elenco.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(voci.window()));
    const QModelIndex voce = voci.model()->index(0, 0);
    QTest::mouseClick(voci.viewport(), Qt::LeftButton, {}, voci.visualRect(voce).center());
    ASSERT_EQ(elenco.currentIndex(), 0);
}

TEST_P(NormativaDatiGenerali, TypingWarnsAtOnceAChoiceFromTheListCountsOnOk)
{
    const CasoNormativa& caso = GetParam();
    mainwindow::FrmGenerali finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    if (caso.gesto == Gesto::SceltaDallElenco)
        ScegliDallElenco(*finestra.Decreto());
    else
        QTest::keyClick(finestra.Decreto()->lineEdit(), Qt::Key_X);
    EXPECT_EQ(NuoviMessaggi(), caso.avvisoSubito
                                   ? std::vector<std::string>{"Il cambio della normativa di riferimento, obbliga a "
                                                              "verificare le combinazioni di carico."}
                                   : std::vector<std::string>{});
    EXPECT_EQ(CalcoloValido(), !caso.avvisoSubito);
    for (QPushButton* pulsante : finestra.findChildren<QPushButton*>())
        if (pulsante->text() == QString::fromLatin1(caso.pulsante))
            QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(CalcoloValido(), caso.calcoloAllaFine);
    EXPECT_EQ(globals::Required(globals::ParametriSismici).Decreto, caso.decreto);
}

INSTANTIATE_TEST_SUITE_P(
    Gesti, NormativaDatiGenerali,
    ::testing::Values(
        CasoNormativa{"Scelta dall elenco poi Annulla", Gesto::SceltaDallElenco, "Annulla", false, true, Normativa::NTC2008},
        CasoNormativa{"Scelta dall elenco poi OK", Gesto::SceltaDallElenco, "OK", false, false, Normativa::NTC2005},
        CasoNormativa{"Tasto nella casella poi Annulla", Gesto::TastoNellaCasella, "Annulla", true, false,
                      Normativa::NTC2008}),
    PerNome());

}  // namespace
