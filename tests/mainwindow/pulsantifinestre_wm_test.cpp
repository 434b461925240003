// The window buttons of the dialogs whose frames have neither a minimise nor a maximise button,
// each opened from the main window under a window manager: what the dialog asks of the manager,
// its Motif hints (functions and decorations) and its size hints, as the X server holds them.
#include "gestorex.h"
#include "nomicasi.h"
#include "programmawm.h"

#include "mainwindow/idcomandi.h"

namespace {

using namespace idcomandi;

struct DialogoSenzaRiduci {
    const char* nome;
    int32_t comando;
    const char* chiudi;  // the button that closes it
    bool chiusura;       // its frame has the close button
};

void PrintTo(const DialogoSenzaRiduci& d, std::ostream* os) { *os << d.nome; }

class PulsantiFinestre : public ProgrammaWm, public ::testing::WithParamInterface<DialogoSenzaRiduci> {};

TEST_P(PulsantiFinestre, TheDialogAsksForNeitherMinimiseNorMaximise)
{
    ApriDalMenu(CopiaEsempio());
    const DialogoSenzaRiduci& caso = GetParam();
    bool visto = false;
    AllaProssimaModale([&visto, &caso](QWidget* dialogo) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo));
        const auto id = xcb_window_t(dialogo->winId());
        const gestorex::Pulsanti pulsanti = gestorex::PulsantiChiesti(id);
        EXPECT_FALSE(pulsanti.riduci);
        EXPECT_FALSE(pulsanti.ingrandisci);
        EXPECT_EQ(pulsanti.chiudi, caso.chiusura);
        EXPECT_FALSE(gestorex::Ridimensionabile(id));
        visto = true;
        Premi(dialogo, caso.chiudi);
    });
    Scegli(caso.comando);
    EXPECT_TRUE(visto);
}

const DialogoSenzaRiduci DialoghiSenzaRiduci[] = {
    {"InserimentoPannelloSingolo", ID_PANNELLO_PANNELLOINPUTNUMERICO, "Esci senza inserire", true},
    {"VerificaAggiornamentoSoftware", ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, "Esci", true},
    {"Informazioni", ID_HELP_INFORMAZIONI, "Ritorna a lavoro", false},
    {"ModuloDiAssistenza", ID_HELP_MODULOASSISTENZA, "Esci", false},
    {"DatiGenerali", ID_DATI_DATIGENERALI, "Annulla", true},
};

INSTANTIATE_TEST_SUITE_P(Dialoghi, PulsantiFinestre, ::testing::ValuesIn(DialoghiSenzaRiduci),
                         PerNome());

}  // namespace
