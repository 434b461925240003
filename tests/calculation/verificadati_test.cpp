// The checks of the model before a run, read from the boxes they show, and the site check.
#include "ambientecalcolo.h"

#include "calculation/verificadati.h"
#include "calculation/verificasito.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace {

using platform::ButtonSet;
using platform::Icon;
using platform::MessageBox;

// Panels of one storey as pairs of end-node keys; nodes need not exist for these checks.
using Piano = std::vector<std::pair<const char*, const char*>>;

// Adds to whatever storeys the global model already holds, so the numbers and heights expected in
// the boxes are right only when it starts empty. An empty Piano still adds its storey, with no
// panels, which is how the rows build the empty-storey cases.
void Edificio(const std::vector<Piano>& piani, int16_t verifica)
{
    globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(verifica);
    int16_t livello = 0;
    for (const Piano& piano : piani) {
        // Raised before the storey is added: the first stands at 300 cm, the second at 600, the
        // third at 900, the heights quoted in the expected boxes.
        livello = static_cast<int16_t>(livello + 300);
        Cquota& quota = *globals::QuoteEdificio->Add(livello, "SI", true, 0, "20", 20, 25);
        // The order of the pairs matters: it sets the panel keys that the expected boxes name.
        for (const auto& [ini, fin] : piano)
            quota.Muro->Add(ini, fin, 30, "Muratura", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    }
}

const MessageBox StrutturaLabile{
    "Controlla che ogni pannello abbia un corrispettivo pannello inferiore.\r\n"
    "Verifica che non si tratti di strutture con fondazione a gradone.\r\n\r\n"
    "Il Calcolo relativo a strutture con fondazione a gradone\r\n"
    "non è attivo in questa versione.",
    ButtonSet::Ok, Icon::Exclamation, "Struttura Labile"};

// The panel is given by its key and the storey by its number and height. With a box of four panels
// below, the second panel of storey 2 has key 4 + 2 = 6 and is reported as "6" at "2 (600 cm)".
MessageBox Congruenza(const std::string& pannello, const std::string& quota)
{
    return {"Controlla la congruenza sul pannello " + pannello + " alla quota n. " + quota, ButtonSet::Ok,
            Icon::None, "Lapidara"};
}

// Boxes are compared whole, so the space before the line break and the one closing the title are
// part of the expected text.
const MessageBox QuotaVuota{"Presenza di una quota senza pannelli. \r\n"
                            "Controlla che per ogni quota siano presenti dei Pannelli",
                            ButtonSet::Ok, Icon::Exclamation, "Attenzione "};

// Expected for three panels under analysis kind 1, while two panels under kind 0 show nothing.
const MessageBox NonControventata{"Struttura Non Controventata. \r\n"
                                  "Controlla che la struttura sia controventata.\r\n"
                                  "Il Calcolo verrà comunque eseguito.\r\n"
                                  "L'ipotesi di scatolarità risulta violata.",
                                  ButtonSet::Ok, Icon::Exclamation, "Attenzione "};

// A closed ring of four panels. As the lower storey it supports a panel above that joins the same
// two nodes, in either direction and with keys compared as numbers: "01" matches "1" and "3.0"
// matches "3".
const Piano Scatola{{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "1"}};

// One building and what the check must answer. An empty storey uses up no panel keys: with one
// between two boxes, the first panel of storey 3 has key 5.
struct CasoDati {
    const char* nome;
    std::vector<Piano> piani;
    int16_t verifica;
    // No row expects more than one false. Where a panel lacks support only fon is false, even if a
    // storey is also empty; where a storey is empty above three panels, only quote is false and
    // the bracing box is not shown.
    bool fon, pan, quote;
    // In the order shown. Only the first unsupported panel is named: with {3, 9} in storey 2 and
    // {1, 7} in storey 3, the box names panel 7 and nothing follows for panel 9.
    std::vector<MessageBox> messaggi;
};

// Panel keys run over every storey: in a second storey of a box the first key is 5.
const CasoDati Casi[] = {
    {"statico, poche pareti: nessun messaggio", {{{"1", "2"}, {"2", "3"}}}, 0, true, true, true, {}},
    {"un piano di tre pannelli", {{{"1", "2"}, {"2", "3"}, {"3", "1"}}}, 1, true, false, true, {NonControventata}},
    {"un piano senza pannelli", {{}}, 2, true, true, false, {QuotaVuota}},
    {"scatola su scatola", {Scatola, Scatola}, 2, true, true, true, {}},
    {"pannello sopra con i nodi invertiti", {Scatola, {{"2", "1"}, {"3", "2"}, {"4", "3"}, {"1", "4"}}}, 1,
     true, true, true, {}},
    {"chiavi come numeri", {Scatola, {{"01", "2"}, {"2", "3.0"}, {"3", "4"}, {"4", "1"}}}, 1, true, true, true,
     {}},
    {"un solo nodo in comune", {Scatola, {{"1", "2"}, {"2", "5"}, {"3", "4"}, {"4", "1"}}}, 2, false, true, true,
     {StrutturaLabile, Congruenza("6", "2 (600 cm)")}},
    {"primo piano vuoto", {{}, Scatola}, 1, false, true, true,
     {StrutturaLabile, Congruenza("1", "2 (600 cm)")}},
    {"piano vuoto fra due pieni", {Scatola, {}, Scatola}, 1, false, true, true,
     {StrutturaLabile, Congruenza("5", "3 (900 cm)")}},
    {"solo il primo pannello non sostenuto",
     {Scatola, {{"1", "2"}, {"2", "3"}, {"3", "9"}, {"4", "1"}}, {{"1", "7"}, {"2", "3"}, {"3", "4"}, {"4", "1"}}},
     0, false, true, true, {StrutturaLabile, Congruenza("7", "2 (600 cm)")}},
    {"quota vuota prima del controvento", {{{"1", "2"}, {"2", "3"}, {"3", "1"}}, {}}, 1, true, true, false,
     {QuotaVuota}},
};

class VerificaDati : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoDati> {};

TEST_P(VerificaDati, EsitiEMessaggi)
{
    const CasoDati& caso = GetParam();
    Edificio(caso.piani, caso.verifica);
    const auto esito = Analisi::VerificaDatiStruttura();
    EXPECT_EQ(esito.VerificaFon, caso.fon);
    EXPECT_EQ(esito.VerificaPan, caso.pan);
    EXPECT_EQ(esito.VerificaQuote, caso.quote);
    EXPECT_EQ(NuoveFinestre(), caso.messaggi);
}

INSTANTIATE_TEST_SUITE_P(Casi, VerificaDati, ::testing::ValuesIn(Casi), PerNome());

// The second panel of storey 2 ends at node 8, which the box below lacks, so the model is compared
// after a check that finds a fault.
TEST_F(AmbienteCalcolo, LaVerificaNonCambiaIlModello)
{
    Edificio({Scatola, {{"1", "2"}, {"2", "8"}}}, 1);
    Analisi::VerificaDatiStruttura();
    // Must stop the test on failure, since the next lines dereference storey 2.
    ASSERT_EQ(globals::QuoteEdificio->Count(), 2);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 2);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(2)->fin, "8");
}

// A site and whether it is accepted. Zeros pass when verifica is 0 or decreto is 0; otherwise a
// zero ag, Fo or Tc is refused, and so is Fo = 2.19, while 2.2 passes.
struct Sito {
    int16_t verifica;
    float decreto;
    float ag, Fo, Tc;
    bool valido;
    const char* nome = "";
};

class VerificaSito : public AmbienteCalcolo, public ::testing::WithParamInterface<Sito> {};

TEST_P(VerificaSito, SoloIValoriSLVDelDecreto2008)
{
    const Sito& s = GetParam();
    // A local object, since SitoValido judges the one it is given; the global parameters play no
    // part in the rows.
    Csisma sisma;
    sisma.Verifica = static_cast<AnalisiSismica>(s.verifica);
    sisma.Decreto = static_cast<Normativa>(s.decreto);
    sisma.ag = s.ag;
    sisma.Fo = s.Fo;
    sisma.TcAsterisco = s.Tc;
    EXPECT_EQ(Analisi::SitoValido(sisma), s.valido);
}

INSTANTIATE_TEST_SUITE_P(Casi, VerificaSito,
                         ::testing::Values(Sito{1, 1, 2.158f, 2.2f, 0.3f, true, "ValoriValidi"},
                                           Sito{1, 1, 2.158f, 2.19f, 0.3f, false, "FoSottoIlMinimo"},
                                           Sito{2, 1, 0, 2.4f, 0.3f, false, "AgNullo"},
                                           Sito{2, 1, 2.158f, 2.4f, 0, false, "TcNullo"},
                                           Sito{1, 1, 2.158f, 0, 0.3f, false, "FoNullo"},
                                           Sito{0, 1, 0, 0, 0, true, "SoloStatica"},
                                           Sito{1, 0, 0, 0, 0, true, "Decreto2005Lineare"},
                                           Sito{2, 0, 0, 0, 0, true, "Decreto2005Modale"}),
                         PerNome());

// The warning takes no site and is shown on each call, so the decision to show it rests with the
// caller, through SitoValido.
TEST_F(AmbienteCalcolo, AvvisoDelSito)
{
    Analisi::AvvisoSito();
    EXPECT_THAT(NuoveFinestre(),
                ::testing::ElementsAre(MessageBox{
                    "Alcuni parametri su sito di riferimento rigido orizzontale(ag, Fo, T*) sono nulli\r\n"
                    "o non rispettono i minimi di normativa.\r\n"
                    "Verificare i dati dalla finestra Parametri Sismici.",
                    ButtonSet::Ok, Icon::Information, "Avvertenza"}));
}

}  // namespace
