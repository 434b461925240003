// Model creation: every object new and empty, the start-up defaults, untouched module values.
#include "model/analisimodali.h"
#include "freshmodel.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/gestione.h"
#include "model/layers.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/servizi.h"
#include "model/setcarichi.h"
#include "model/sisma.h"
#include "model/vista.h"

namespace {

using GlobalsTest = FreshModel;

// Counts alone cannot show that two empty lists are separate objects, so the pairs that hold the
// same kind of item are also compared by pointer.
TEST_F(GlobalsTest, EveryCollectionExistsAndIsEmpty)
{
    EXPECT_EQ(globals::MaterialiEdificio->Count(), 0);
    EXPECT_EQ(globals::ArchivioMateriali->Count(), 0);
    EXPECT_EQ(globals::NodiEdificio->Count(), 0);
    EXPECT_EQ(globals::CarichiBase->Count(), 0);
    EXPECT_EQ(globals::CondizioniCarico->Count(), 0);
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 0);
    EXPECT_EQ(globals::Servizi->Count(), 0);
    EXPECT_EQ(globals::ElencoLayer->Count(), 0);
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);
    EXPECT_EQ(globals::QuoteBak->Count(), 0);
    EXPECT_EQ(globals::RisultatiModali->Count(), 0);
    EXPECT_NE(globals::MaterialiEdificio, globals::ArchivioMateriali);
    EXPECT_NE(globals::QuoteEdificio, globals::QuoteBak);
}

TEST_F(GlobalsTest, ViewSettingsStartAtTheirDefaults)
{
    // This reference does not keep the object alive; it is good only while the global still holds
    // the same settings, so the model must not be created again inside this test.
    const Cvista& v = *globals::OpzioniVista;
    EXPECT_TRUE(v.Nodi);
    EXPECT_TRUE(v.Aste);
    EXPECT_TRUE(v.Solido);
    EXPECT_EQ(v.reazioni, 0);
    EXPECT_FALSE(v.Diagramma);
    EXPECT_FALSE(v.deformata);
    EXPECT_FALSE(v.Forze);
    EXPECT_TRUE(v.griglia);
    EXPECT_EQ(v.npassi, 20);
    EXPECT_EQ(v.passo, 200);
    EXPECT_EQ(v.ScDiagrammi, 100.0f);
    EXPECT_EQ(v.DimNodi, 10.0f);
    EXPECT_FALSE(v.VistaVeloce);
    EXPECT_FALSE(v.Travature);
    EXPECT_FALSE(v.VediTerna);
    EXPECT_FALSE(v.Vediij);
    EXPECT_EQ(v.DimFontTesto, 8);
    EXPECT_EQ(v.DistTxtNodi, 0);
    EXPECT_EQ(v.DistTxtAste, 0.0f);
    EXPECT_FALSE(v.Risultati);
    // Not set at creation: the zero of a new record.
    EXPECT_FALSE(v.TempSolido);
    EXPECT_FALSE(v.NumeroAste);
    EXPECT_FALSE(v.NumeroNodi);
    EXPECT_EQ(v.sccarichi, 0.0f);
    EXPECT_FALSE(v.Carichi);
    EXPECT_EQ(v.ScForze, 0.0f);
}

TEST_F(GlobalsTest, FlagsCountersAndSeismicDefaults)
{
    EXPECT_FALSE(globals::StatoModello->Calcolato);
    EXPECT_FALSE(globals::StatoModello->Variato);
    EXPECT_EQ(globals::DatiCalcolo->NumReazioniSLU, 0);
    EXPECT_EQ(globals::DatiCalcolo->NumReazioniSLD, 0);
    EXPECT_EQ(globals::DatiCalcolo->NumReazioniSTA, 0);
    // The one start value in this test that is neither false, empty nor zero.
    EXPECT_EQ(globals::ParametriSismici->KWinkler, 5.0f);
    EXPECT_EQ(globals::ParametriSismici->Comune, "");
    EXPECT_EQ(globals::LarghezzaMagrone, 0.0f);
}

// Every value is first moved off its start value, then the model is created a second time. What
// belongs to the model must return to its default, and what describes the open work must stay.
TEST_F(GlobalsTest, SecondCallGivesFreshObjectsAndKeepsModuleValues)
{
    // Holding the old objects keeps their memory in use, so the new ones cannot get the same
    // addresses and the inequality checks below mean something.
    const auto oldNodi = globals::NodiEdificio;
    const auto oldQuote = globals::QuoteEdificio;
    const auto oldVista = globals::OpzioniVista;
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    globals::QuoteEdificio->Add(300, "SI", true, 0, "", 0, 0);
    globals::OpzioniVista->griglia = false;
    globals::StatoModello->Variato = true;
    globals::ParametriSismici->KWinkler = 1;
    // A plain module value like those that follow, yet it is part of the reset: 40 must become 0
    // again.
    globals::LarghezzaMagrone = 40;
    // From here on the values are ones that InizializzaModello leaves alone.
    globals::FileAperto = "/progetti/casa.mur";
    globals::ComuneOpera = "Matera";
    globals::Progettista = "Ing. Rossi";
    globals::QuotaAttiva = 2;
    globals::MaterialeAttivo = "Tufo";
    globals::SpessoreAttivo = 30;
    globals::WinklerAttivo = 3;

    // The fixture made the first call, so this is the second one.
    globals::InizializzaModello();

    EXPECT_NE(globals::NodiEdificio, oldNodi);
    EXPECT_NE(globals::QuoteEdificio, oldQuote);
    EXPECT_NE(globals::OpzioniVista, oldVista);
    EXPECT_EQ(oldNodi->Count(), 1);  // a holder of the old object keeps it
    EXPECT_EQ(globals::NodiEdificio->Count(), 0);
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);
    // Set to false above, so true can only come from a new settings object.
    EXPECT_TRUE(globals::OpzioniVista->griglia);
    EXPECT_FALSE(globals::StatoModello->Variato);
    EXPECT_EQ(globals::ParametriSismici->KWinkler, 5.0f);
    EXPECT_EQ(globals::LarghezzaMagrone, 0.0f);
    EXPECT_EQ(globals::FileAperto, "/progetti/casa.mur");
    EXPECT_EQ(globals::ComuneOpera, "Matera");
    EXPECT_EQ(globals::Progettista, "Ing. Rossi");
    EXPECT_EQ(globals::QuotaAttiva, 2);
    EXPECT_EQ(globals::MaterialeAttivo, "Tufo");
    EXPECT_EQ(globals::SpessoreAttivo, 30);
    EXPECT_EQ(globals::WinklerAttivo, 3.0f);

    // The fixture cannot undo these seven values, because InizializzaModello keeps them. They are
    // put back by hand so that later tests in the same process do not see them. A failed EXPECT
    // does not leave the function, so this part still runs after one.
    globals::FileAperto.clear();
    globals::ComuneOpera.clear();
    globals::Progettista.clear();
    globals::QuotaAttiva = 0;
    globals::MaterialeAttivo.clear();
    globals::SpessoreAttivo = 0;
    globals::WinklerAttivo = 0;
}

}  // namespace
