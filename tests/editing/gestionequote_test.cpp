/*
 * Checks the rules for editing the list of storeys without opening a window, by calling
 * GestioneQuote and ConfermaQuota directly. A test puts storeys in the global model, sets the
 * active one, and only then builds GestioneQuote, which reads both as it is constructed. Rows
 * added or replaced stay in that object until Chiudi accepts them, while Attiva changes the active
 * storey at once and Elimina takes a confirmed storey out of the model at once. ConfermaQuota
 * stands before this: it turns the typed fields into a row or names the box at fault. Results are
 * read back from the globals, the recorded message boxes and panel 1 of the status bar.
 */
#include "ambienteediting.h"
#include "editing/gestionequote.h"
#include "editing/quotanuova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"

namespace editing {
namespace {

using platform::Button;

// Shared ground for the tests below: Piani fills the model, Riga makes an edited row, and Livelli
// and Pannelli flatten the model into vectors so that one comparison covers count, order and
// content.
class Quote : public AmbienteEditing {
protected:
    // Storeys at the given levels, each with one panel keyed after its level, confirmed as such.
    void Piani(std::initializer_list<int16_t> livelli)
    {
        for (const int16_t livello : livelli) {
            // The same storey goes into both lists, so a test starts with QuoteEdificio and
            // QuoteBak agreeing on the levels. The panel below is added to QuoteEdificio only.
            globals::QuoteEdificio->Add(livello, "SI", true, 0, "20", 20, 5);
            globals::QuoteBak->Add(livello, "SI", true, 0, "20", 20, 5);
            // A key made from the level, such as P300, still tells whose panel it was after
            // storeys have been deleted and renumbered.
            std::string chiave = "P" + std::to_string(livello);
            // Item counts from 1, so Item(Count()) is the storey just added.
            globals::QuoteEdificio->Item(globals::QuoteEdificio->Count())
                ->Muro->Add("1", "2", 30, "M", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0, chiave);
        }
    }

    // Apart from the level and the visibility, the values repeat those Piani gives a storey, here
    // as the text a row holds. The empty first field is the description.
    static RigaQuota Riga(const std::string& quota, bool vedi = true)
    {
        return {"", quota, "SI", vedi, 0, "20", "20", "5"};
    }

    static std::vector<int16_t> Livelli()
    {
        std::vector<int16_t> livelli;
        for (const auto& quota : *globals::QuoteEdificio)
            livelli.push_back(quota->Quota);
        return livelli;
    }

    // Keys come out storey by storey from the bottom, so a panel left behind by a deleted storey,
    // or moved to another one, changes the result.
    static std::vector<std::string> Pannelli()
    {
        std::vector<std::string> chiavi;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                chiavi.push_back(pannello->IDCHIAVE);
        return chiavi;
    }
};

TEST_F(Quote, OpeningListsTheStoreysAndNamesTheActiveOne)
{
    Piani({300, 600});
    globals::QuotaAttiva = 2;
    GestioneQuote gestione;
    ASSERT_EQ(gestione.Righe().size(), 2u);
    // Righe is a vector counted from 0, whereas storeys count from 1: index 1 is storey 2.
    EXPECT_EQ(gestione.Righe()[1].descrizione, "Quota n° 2");
    EXPECT_EQ(gestione.Righe()[1].quota, "600");
    EXPECT_EQ(TestoVedi(gestione.Righe()[1].vedi), "Vero");
    EXPECT_EQ(gestione.EtichettaAttiva(), "Quota Attiva n° 2 (600 cm )");
}

TEST_F(Quote, AnActiveStoreyBeyondTheStoreysIsTakenAsNone)
{
    Piani({300, 600});
    globals::QuotaAttiva = 3;
    GestioneQuote gestione;
    // Building the object is enough to correct the global: 3 is past the two storeys, so it
    // becomes 0, the value for no active storey.
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_EQ(gestione.EtichettaAttiva(), "Nessuna quota attiva");
}

// The first level stands for the storey already in the model and has to be 300, as the test puts
// that one there itself. The others are added as rows, in the order given.
struct CasoLivelli {
    std::vector<std::string> livelli;
    std::string primaRiga;  // of the refusal; empty when Chiudi passes
    const char* nome = "";
};

class LivelliChiudi : public Quote, public ::testing::WithParamInterface<CasoLivelli> {};

TEST_P(LivelliChiudi, LevelsMustRiseStrictlyOverAllStoreysOnceRounded)
{
    Piani({300});
    globals::QuotaAttiva = 1;
    GestioneQuote gestione;
    // Starts at 1 because level 0 of the case is already a row, read from the model.
    for (std::size_t i = 1; i < GetParam().livelli.size(); ++i)
        gestione.Aggiungi(Riga(GetParam().livelli[i]));
    const bool chiuso = gestione.Chiudi({});
    if (GetParam().primaRiga.empty()) {
        EXPECT_TRUE(chiuso);
        EXPECT_EQ(globals::QuoteEdificio->Count(), static_cast<int32_t>(GetParam().livelli.size()));
        EXPECT_EQ(globals::QuoteBak->Count(), globals::QuoteEdificio->Count());
        return;
    }
    EXPECT_FALSE(chiuso);
    ASSERT_EQ(Boxes().size(), 1u);
    // Both refusals share this ending, so a case gives only the first line.
    EXPECT_EQ(Boxes()[0].text, GetParam().primaRiga +
                                   "\r\nCambia l'altezza della Nuova Quota,\r\no scegli Annulla dalla finestra di dialogo.");
    EXPECT_EQ(Boxes()[0].title, "Attenzione ");
    // A refusal is all or nothing: even rows that were in order, such as the 900 of the
    // Intermediate case, stay out of the model.
    EXPECT_EQ(Livelli(), std::vector<int16_t>{300});
}

// 300.4 counts as 300 and so coincides with the first storey. In 300, 600, 300 the last level is
// compared with every lower row, not just its neighbour, which is why it is reported as coincident
// and not as intermediate. In 300, 900, 600, 1000 the 600 is refused although the last step rises
// again.
INSTANTIATE_TEST_SUITE_P(, LivelliChiudi,
                         ::testing::Values(CasoLivelli{{"300", "600"}, "", "Rising"},
                                           CasoLivelli{{"300", "300.4"}, "Quota coincidente. ", "SameOnceRounded"},
                                           CasoLivelli{{"300", "600", "300"}, "Quota coincidente. ", "SameAsALowerOne"},
                                           CasoLivelli{{"300", "900", "600", "1000"},
                                                       "Impossibile inserire delle Quote intermedie. ", "Intermediate"},
                                           CasoLivelli{{"300", "200"}, "Impossibile inserire delle Quote intermedie. ",
                                                       "BelowTheFirst"}),
                         PerNome());

TEST_F(Quote, ClosingBringsTheRowsInNumberedWithTheLevelBelow)
{
    Piani({300});
    globals::QuotaAttiva = 1;
    GestioneQuote gestione;
    // 600.5 enters the model as 600, while 300.6 becomes 301 in the last test: an exact half is
    // not simply taken upwards.
    gestione.Aggiungi(Riga("600.5"));
    int aggiornamenti = 0;
    EXPECT_TRUE(gestione.Chiudi([&] { ++aggiornamenti; }));
    EXPECT_EQ(aggiornamenti, 1);
    EXPECT_EQ(Livelli(), (std::vector<int16_t>{300, 600}));
    const Cquota& secondo = *globals::QuoteEdificio->Item(2);
    EXPECT_EQ(secondo.IDQuota, 2);
    // Each storey also carries the level it starts from, which is the level of the one below.
    EXPECT_EQ(secondo.QuotaIni, 300);
    EXPECT_EQ(secondo.SpesSolaio, 20);
    EXPECT_EQ(secondo.Tag, "20");
    EXPECT_EQ(globals::QuoteBak->Item(2)->Quota, 600);
    // A storey more makes the computed results out of date; closing with nothing changed, in the
    // next test, keeps them.
    EXPECT_FALSE(CalcoloValido());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Quote, ClosingWithoutChangesKeepsTheResults)
{
    Piani({300, 600});
    globals::QuotaAttiva = 1;
    EXPECT_TRUE(GestioneQuote().Chiudi({}));
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(Quote, AnOpeningMustFitTheStoreyHeightAndARefusalChangesNothing)
{
    Piani({300, 600});
    globals::QuotaAttiva = 1;
    auto pannello = globals::QuoteEdificio->Item(2)->Muro->Item(1);
    // The two heights add up to 300, exactly the height of storey 2 from 300 to 600. At 599 only
    // 299 are left and Chiudi refuses; at 600 the opening just fits, so equality is allowed.
    pannello->BucoHv = 110;
    pannello->BucoH = 190;

    GestioneQuote stretta;
    stretta.Sostituisci(2, Riga("599"));
    EXPECT_FALSE(stretta.Chiudi({}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Le Bucature presenti alla Quota 2 sono maggiori dell'altezza di Piano.\r\n"
                               "Impossibile procedere.\r\nModificare l'altezza relativa alla Quota 2.");
    EXPECT_EQ(Livelli(), (std::vector<int16_t>{300, 600}));
    EXPECT_TRUE(CalcoloValido());

    // A new object reads the model again, which the refusal left at 600, so nothing of the first
    // attempt carries over.
    GestioneQuote giusta;
    giusta.Sostituisci(2, Riga("600"));
    EXPECT_TRUE(giusta.Chiudi({}));
}

TEST_F(Quote, DeletingAMiddleStoreyTakesItsPanelsAndShiftsTheActiveStorey)
{
    Piani({300, 600, 900});
    globals::QuotaAttiva = 3;
    GestioneQuote gestione;
    // The answer has to be set before the call that shows the box, since Elimina asks and acts
    // within the same call.
    piattaforma.messageBoxes.Answer(Button::Yes);
    gestione.Elimina(2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Sei sicuro di voler cancellare la Quota n° 2 ?");
    // No Chiudi has been called: deleting a confirmed storey reaches the model, its panels and
    // QuoteBak directly.
    EXPECT_EQ(Livelli(), (std::vector<int16_t>{300, 900}));
    EXPECT_EQ(Pannelli(), (std::vector<std::string>{"P300", "P900"}));
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->IDQuota, 2);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->QuotaIni, 300);
    EXPECT_EQ(globals::QuoteBak->Count(), 2);
    // The active storey is held by number, so it drops from 3 to 2 to go on meaning the storey at
    // 900.
    EXPECT_EQ(globals::QuotaAttiva, 2);
    EXPECT_EQ(gestione.EtichettaAttiva(), "Quota Attiva n° 2 (900 cm )");
    // The row keeps the description it was given on opening, even though its storey is now number
    // 2.
    EXPECT_EQ(gestione.Righe()[1].descrizione, "Quota n° 3");
    EXPECT_FALSE(CalcoloValido());
}

// "Quota Attiva" on a row that the model has not got yet, then the window left without "Chiudi".
TEST_F(Quote, ANewRowMadeActiveIsNoActiveStoreyOnceTheRowIsDropped)
{
    Piani({300});
    globals::QuotaAttiva = 1;
    GestioneQuote gestione;
    gestione.Aggiungi(Riga("600"));
    gestione.Attiva(2);
    // For the moment the number points past the model, which holds one storey; it is a row number
    // until Chiudi brings the row in.
    EXPECT_EQ(globals::QuotaAttiva, 2);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Quota Attiva n° 2 (600 cm )");
    gestione.Annulla();
    // Leaving does not go back to storey 1, which was active on opening, but to no active storey.
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Nessuna Quota attiva");
    EXPECT_EQ(Livelli(), std::vector<int16_t>{300});
    EXPECT_TRUE(Boxes().empty());
}

// The active row added here moves down with the rows under it deleted, as a storey of the model does.
TEST_F(Quote, DeletingARowBelowANewActiveRowKeepsThatRowActive)
{
    Piani({300});
    GestioneQuote gestione;
    gestione.Aggiungi(Riga("600"));
    gestione.Aggiungi(Riga("900"));
    gestione.Attiva(3);
    piattaforma.messageBoxes.Answer(Button::Yes);
    gestione.Elimina(2);
    // Neither row 2 nor row 3 is in the model yet, so the shift from 3 to 2 follows the rows and
    // not the storeys. Chiudi then brings 900 in as storey 2, and the number holds.
    EXPECT_EQ(globals::QuotaAttiva, 2);
    EXPECT_EQ(gestione.EtichettaAttiva(), "Quota Attiva n° 2 (900 cm )");
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Quota Attiva n° 2 (900 cm )");
    EXPECT_TRUE(gestione.Chiudi({}));
    EXPECT_EQ(Livelli(), (std::vector<int16_t>{300, 900}));
    EXPECT_EQ(globals::QuotaAttiva, 2);
}

TEST_F(Quote, TheActiveStoreyIsFirstOnlyClearedThenDeletedOnAsking)
{
    Piani({300, 600});
    globals::QuotaAttiva = 2;
    GestioneQuote gestione;
    // On the active storey the first call only gives notice and clears the active number. A second
    // call is needed to get the question, and only Yes to that deletes.
    gestione.Elimina(2);
    EXPECT_EQ(globals::QuotaAttiva, 0);
    // The label's wording here differs in capitals from the one shown on opening without an active
    // storey, and from the status bar's; the comparisons are exact.
    EXPECT_EQ(gestione.EtichettaAttiva(), "Nessuna Quota Attiva");
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Nessuna Quota attiva");  // the status bar agrees
    EXPECT_EQ(globals::QuoteEdificio->Count(), 2);

    piattaforma.messageBoxes.Answer(Button::No);
    gestione.Elimina(2);
    EXPECT_EQ(globals::QuoteEdificio->Count(), 2);
    piattaforma.messageBoxes.Answer(Button::Yes);
    gestione.Elimina(2);
    EXPECT_EQ(Pannelli(), std::vector<std::string>{"P300"});
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "La Quota selezionata è una Quota Attiva.");
}

TEST_F(Quote, AnEmptyListRemovesEveryStoreyWithBothWarnings)
{
    Piani({300});
    GestioneQuote gestione;
    piattaforma.messageBoxes.Answer(Button::Yes);
    gestione.Elimina(1);
    // With no storeys left, the missing seismic storey and the missing active one are warnings,
    // not refusals: Chiudi still returns true.
    EXPECT_TRUE(gestione.Chiudi({}));
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);
    // The first box is the question asked by Elimina, the other two come from Chiudi.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(Boxes()[1].text.starts_with("Assenza di Piani Sismici. \r\n"));
    EXPECT_EQ(Boxes()[2].text, "Attenzione nessuna Quota è attiva.\rPer la definizione dei pannelli è "
                               "indispensabile la sua definizione");
    EXPECT_EQ(Boxes()[2].title, "Messaggio importante");
}

TEST_F(Quote, AnInvisibleActiveStoreyIsRefusedAndVisibilityFollowsTheStorey)
{
    Piani({300, 600});
    GestioneQuote gestione;
    gestione.Attiva(2);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Quota Attiva n° 2 (600 cm )");
    gestione.Sostituisci(2, Riga("600", false));
    EXPECT_FALSE(gestione.Chiudi({}));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_TRUE(Boxes().back().text.starts_with("La Quota selezionata come Attiva è stata resa invisibile\r\n"));
    // The hidden row was not written to the model, since Chiudi refused it.
    EXPECT_TRUE(globals::QuoteEdificio->Item(2)->Vedi);

    // The same object goes on after the refusal with its edited rows. Once storey 1 is active,
    // hiding storey 2 is allowed and its panel is hidden with it.
    gestione.Attiva(1);
    EXPECT_TRUE(gestione.Chiudi({}));
    EXPECT_FALSE(globals::QuoteEdificio->Item(2)->Muro->Item(1)->Ved);
    EXPECT_TRUE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Ved);
}

// A value of modificata above 0 is passed on as the number of the storey being edited. An errata
// with an empty messaggio means the box is marked wrong but no message appears, as for a level
// that is empty, a lone point or 99999.
struct CasoConferma {
    int modificata;
    CampiQuota campi;
    std::optional<CasellaQuota> errata;
    std::string messaggio;  // start of the box shown, empty for none
    const char* nome = "";
};

class ConfermaLivello : public Quote, public ::testing::WithParamInterface<CasoConferma> {};

TEST_P(ConfermaLivello, OkChecksItsBoxesInOrder)
{
    if (GetParam().modificata >= 0)
        Piani({300, 600});
    const CasoConferma& caso = GetParam();
    // Both -1 and 0 ask for a new storey; the difference is only whether the model already holds
    // 300 and 600.
    const EsitoQuota esito = ConfermaQuota(caso.campi, std::max(caso.modificata, 0));
    EXPECT_EQ(esito.errata, caso.errata);
    // There is a row exactly when no box is at fault, so a caller can test either one.
    EXPECT_EQ(esito.riga.has_value(), !caso.errata.has_value());
    if (caso.messaggio.empty()) {
        EXPECT_TRUE(Boxes().empty());
    } else {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_TRUE(Boxes()[0].text.starts_with(caso.messaggio)) << Boxes()[0].text;
    }
}

// The defaults are acceptable values, so each case spoils at most one box and errata can only
// point to that one. A floor as thick as the level passes, as with 0 and 0, while 901 under a
// level of 900 is refused.
CampiQuota Campi(const std::string& quota, const std::string& solaio = "20", const std::string& cordolo = "25")
{
    return {quota, true, true, ColoreQuotaNuova, solaio, cordolo};
}

// modificata -1: no storey confirmed yet; 0: a new storey over 300 and 600.
INSTANTIATE_TEST_SUITE_P(
    , ConfermaLivello,
    ::testing::Values(CasoConferma{-1, Campi("0", "0"), std::nullopt, "", "FirstStoreyAtZero"},
                      CasoConferma{0, Campi("900"), std::nullopt, "", "NewStoreyOnTop"},
                      CasoConferma{0, Campi("600"), CasellaQuota::Quota, "Quota coincidente. ", "SameLevel"},
                      CasoConferma{0, Campi("600.4"), CasellaQuota::Quota, "Quota coincidente. ", "SameOnceRounded"},
                      CasoConferma{0, Campi("100"), CasellaQuota::Quota, "Impossibile inserire delle Quote intermedie. ",
                                   "Intermediate"},
                      CasoConferma{0, Campi("."), CasellaQuota::Quota, "", "LevelNotANumber"},
                      CasoConferma{0, Campi(""), CasellaQuota::Quota, "", "LevelEmpty"},
                      CasoConferma{0, Campi("99999"), CasellaQuota::Quota, "", "LevelTooHigh"},
                      CasoConferma{1, Campi("600"), CasellaQuota::Quota,
                                   "La Quota 1 ha un'altezza superiore o uguale alla Quota 2. ", "FirstUpToTheSecond"},
                      CasoConferma{2, Campi("300"), CasellaQuota::Quota,
                                   "La Quota 2 ha un'altezza inferiore o uguale alla Quota 1. ", "SecondDownToTheFirst"},
                      CasoConferma{3, Campi("650"), std::nullopt, "", "TopStoreyRaised"},
                      CasoConferma{0, Campi("900", ""), CasellaQuota::Solaio, "Inserire lo spessore del solaio.",
                                   "FloorEmpty"},
                      CasoConferma{0, Campi("900", "901"), CasellaQuota::Solaio,
                                   "Il cordolo è maggiore della quota assegnata.", "FloorAboveTheLevel"},
                      CasoConferma{0, Campi("900", "."), CasellaQuota::Solaio, "", "FloorOnlyADot"},
                      CasoConferma{0, Campi("900", "2.5.3"), CasellaQuota::Solaio, "", "FloorTwoPoints"},
                      CasoConferma{0, Campi("900", "20", "2.5.3"), CasellaQuota::Cordolo, "", "CurbWeightTwoPoints"},
                      CasoConferma{0, Campi("900", "20", ""), CasellaQuota::Cordolo,
                                   "Inserire il peso specifico del cordolo.", "CurbWeightEmpty"}),
    PerNome());

TEST_F(Quote, TheRowWrittenByOkHoldsTheRoundedLevel)
{
    const EsitoQuota esito = ConfermaQuota({"300.6", false, false, 255, "20.5", "25"}, 0);
    ASSERT_TRUE(esito.riga);
    // Only the level is rounded, 300.6 to 301; the floor thickness stays the text typed, 20.5.
    EXPECT_EQ(esito.riga->quota, "301");
    EXPECT_EQ(esito.riga->sismico, "NO");
    EXPECT_FALSE(esito.riga->vedi);
    EXPECT_EQ(esito.riga->colore, 255);
    EXPECT_EQ(esito.riga->solaio, "20.5");
    EXPECT_EQ(esito.riga->gammaCordolo, "25");
}

}  // namespace
}  // namespace editing
