// The manual's rule of when a window leaves the calculation no longer valid (section 1.2), against
// the program: each window it names, on the sample house with its results, confirmed with nothing
// changed or with only what the rule says does not count (a change of its own for a window that
// never drops them), leaves the results as the item of the rule that names it says; and every
// window or box those items quote is one tried here.
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "casaduepiani.h"
#include "manualehtml.h"
#include "nomicasi.h"

#include "calculation/invalidacalcolo.h"
#include "editing/attributipannelli.h"
#include "editing/comandimodello.h"
#include "editing/confermenodi.h"
#include "editing/confermetrasformazioni.h"
#include "editing/copiepannelli.h"
#include "editing/gestionequote.h"
#include "editing/pannellonumerico.h"
#include "editing/proprietanodi.h"
#include "editing/proprietapannelli.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcdc.h"
#include "mainwindow/datigenerali.h"
#include "materials/listamateriali.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/qt/prossimamodale.h"
#include "seismic/frmdatisismici.h"
#include "textio/numbers.h"

#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The items of the rule, each found by words of its own.
enum class RegolaCalcolo { OgniConferma, ComunqueChiusa, SoloSeCambia, Mai };

// Gives the exact Italian words that mark one item of the rule. VociDellaRegola and
// VoceDellaRegola look for them as a plain substring, accents and commas included, so an item
// reworded in the manual is found again only when its words change here too.
const char* ParoleDellaRegola(RegolaCalcolo regola)
{
    switch (regola) {
    case RegolaCalcolo::OgniConferma: return "a ogni conferma, anche quando non cambiano nulla";
    case RegolaCalcolo::ComunqueChiusa: return "comunque le si chiuda";
    case RegolaCalcolo::SoloSeCambia: return "solo se uno è cambiato";
    case RegolaCalcolo::Mai: return "non lo rendono mai non valido";
    }
    // Reached only by a value outside the four enumerators. Each of those returns from its own
    // case, and the switch has no default, so a compiler that warns about unhandled enumerators
    // can point at one added later.
    return "";
}

// One case of the table: what the manual must quote, which item must quote it, and the code that
// confirms the window. The action is a plain function pointer, so the lambdas in the table can
// capture nothing: they reach the project through the globals and the scripted answers through
// their argument.
struct FinestraDelCalcolo {
    // Labels the case in the test output; it is not compared with the manual, unlike the title and
    // the message.
    const char* nome;
    const char* titolo;     // as the section quotes it
    // Decides two things at once: the item in which the title must be quoted, and whether the
    // results must still be valid after the action.
    RegolaCalcolo regola;
    const char* messaggio;  // the box its refusal shows, quoted beside it; empty: none
    // Confirmed with nothing changed, or with only what the item says does not count (for the
    // windows that never drop the results, a change of their own).
    void (*azione)(platform::ScriptedPlatform& piattaforma);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as the raw bytes of its pointers.
void PrintTo(const FinestraDelCalcolo& f, std::ostream* os) { *os << f.nome; }

// The live panel of the project, not a copy: what a case sets on it, such as its selection, is
// what the editing functions then see. The storey goes by number and the panel by a text key.
// Neither lookup is checked, so both must exist in the house that SetUp builds.
Cpannello& PannelloCasa(int32_t quota, const char* chiave)
{
    return *globals::QuoteEdificio->Item(quota)->Muro->Item(std::string(chiave));
}

// The same kind of live reference for a node, looked up by its text key; the key must exist in the
// house.
Cnodo& NodoCasa(const char* chiave) { return *globals::NodiEdificio->Item(std::string(chiave)); }

// Panel 1 of storey 1 alone selected: 30 cm, from node 1 to node 2, its door 100 cm wide at 200 cm.
Cpannello& PannelloScelto()
{
    // The editing calls made after this receive no panel as an argument, so the selection flag is
    // what tells them which one to work on.
    Cpannello& pannello = PannelloCasa(1, "1");
    pannello.Sel = true;
    return pannello;
}

// The position, from 1, of the project's material `descrizione`, as the pane's list gives it.
int32_t PosizioneMateriale(const std::string& descrizione)
{
    // The collection counts from 1, so the loop runs up to and including Count().
    const Cmateriali& materiali = *globals::MaterialiEdificio;
    for (int32_t i = 1; i <= materiali.Count(); ++i)
        if (materiali.Item(i)->descr == descrizione)
            return i;
    // Zero is no position in a list that counts from 1, so it stands for a description the project
    // does not have.
    return 0;
}

// The editing functions take the text of the window's fields, so a measure of the model is turned
// back into text before it is confirmed.
std::string Testo(int16_t valore) { return textio::IntegerToText(valore); }

// The window's modal editor, when it opens, closed with "Annulla".
void AllaProssimaAnnulla()
{
    // Has to be called before the command that opens the editor: a modal window holds that command
    // until it closes, so nothing placed after it could close the window. The cast relies on the
    // window being a QDialog.
    platform::qt::AllaProssimaModale([](QWidget* finestra) { static_cast<QDialog*>(finestra)->reject(); });
}

// Both tests read this table, which ties it to the manual in two directions. A title here that its
// item does not quote fails its own case, and a window quoted by an item but absent here fails the
// last test. A window added to the rule therefore needs a row.
const FinestraDelCalcolo Finestre[] = {
    {"Modifica nodo", "Modifica nodo n° …", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform&) {
         // The node's own coordinates are handed back as text, so the confirmation is accepted
         // while the node stays where it is.
         const Cnodo& nodo = NodoCasa("2");
         EXPECT_TRUE(
             editing::ModificaNodo(2).Conferma(textio::SingleToText(nodo.X), textio::SingleToText(nodo.Y)).Valide());
     }},
    {"Sposta nodi", "Sposta Nodi", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform&) {
         // A shift of 0 by 0 confirms the window without moving the node. The node is selected
         // first because the call names none.
         NodoCasa("2").Sel = true;
         EXPECT_TRUE(editing::ConfermaSpostamento("0", "0").chiudi);
     }},
    {"Disassamenti", "Applicazione disassamenti Pannelli", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform&) {
         // The proposed offsets are applied just as they are proposed, with no value typed over
         // them.
         PannelloScelto();
         EXPECT_TRUE(editing::ApplicaDisassamenti(editing::DisassamentoProposto()).Valide());
     }},
    {"Bucature", "Assegna Bucature", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform&) {
         // The four measures of the opening are read from the selected panel and assigned to it
         // again. The check on the outcome makes sure that the assignment was really carried out,
         // not refused.
         const Cpannello& p = PannelloScelto();
         const auto esito = editing::AssegnaBucature(Testo(p.BucoL), Testo(p.BucoB), Testo(p.BucoHv), Testo(p.BucoH));
         EXPECT_TRUE(esito.assegnate);
     }},
    {"Copia di un piano vuoto", "Copia Pannelli intero Piano", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform&) {
         // Two storeys without panels are added straight to the collection, and the copy then
         // names its storeys by position, 3 and 4. With no panels on the storey copied, the
         // confirmation adds nothing to the building.
         for (const int16_t quota : {900, 1200})
             globals::QuoteEdificio->Add(quota, "SI", true, 0, "20", 20, 25);
         EXPECT_TRUE(editing::CopiaPiano(3, 4, false));
     }},
    {"Nodo coincidente", "Inserisci nodi", RegolaCalcolo::OgniConferma, "Nodo coincidente!",
     [](platform::ScriptedPlatform&) {
         // Node 1 already stands at these coordinates, so the insertion is refused with the box
         // named in this row. The results are expected to go even though no node is added.
         const Cnodo& nodo = NodoCasa("1");
         editing::ConfermaInserimento(textio::SingleToText(nodo.X), textio::SingleToText(nodo.Y));
     }},
    {"Pannello coincidente", "Inserimento Pannello Singolo", RegolaCalcolo::OgniConferma, "Pannello coincidente!",
     [](platform::ScriptedPlatform&) {
         // Thickness and end nodes are those of panel 1. The call has no argument for storey or
         // material, so both are set in the globals beforehand to match the same panel.
         const Cpannello& p = PannelloCasa(1, "1");
         globals::QuotaAttiva = 1;
         globals::MaterialeAttivo = p.mat;
         editing::InserisciPannelloNumerico(Testo(p.spessore), p.ini, p.fin);
     }},
    {"Riquadro dei pannelli", "Pannelli", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform& piattaforma) {
         // The answer to the confirmation box is queued before the call that asks for it. The
         // material chosen is the one the panel already has, given as its position in the list, so
         // the pane reports an applied value while the panel keeps its material.
         const Cpannello& p = PannelloScelto();
         piattaforma.messageBoxes.Answer(platform::Button::Ok);
         EXPECT_TRUE(editing::ApplicaPannelli(editing::IdMateriale, PosizioneMateriale(p.mat)).cambiato);
     }},
    {"Riquadro dei nodi", "Nodi", RegolaCalcolo::OgniConferma, "",
     [](platform::ScriptedPlatform& piattaforma) {
         // The node's own temperature goes back in. The braces only allow a conversion to int32_t
         // that cannot lose digits.
         Cnodo& nodo = NodoCasa("2");
         nodo.Sel = true;
         piattaforma.messageBoxes.Answer(platform::Button::Ok);
         EXPECT_TRUE(editing::ApplicaNodi(editing::IdTemperatura, int32_t{nodo.Temp}).cambiato);
     }},
    {"Carichi del pannello", "Modifica o Elimina Carico", RegolaCalcolo::ComunqueChiusa, "",
     [](platform::ScriptedPlatform&) {
         PannelloScelto();
         editing::ModificaCarichiPannelli([] {});
     }},
    {"Condizione annullata", "Gestione Condizioni di Carico", RegolaCalcolo::ComunqueChiusa, "",
     [](platform::ScriptedPlatform&) {
         // The cancelling is armed before Nuova, which opens the condition editor. No condition is
         // confirmed, yet the item of the rule counts the window however it is closed.
         FrmCdc condizioni;
         AllaProssimaAnnulla();
         condizioni.Nuova();
     }},
    {"Colore di un piano", "Gestione QUOTE della struttura", RegolaCalcolo::SoloSeCambia, "",
     [](platform::ScriptedPlatform&) {
         // The row is a copy, so the changes count only once Sostituisci puts it back; the front
         // row is number 1 there. Only colour and visibility differ, which the rule does not count
         // as a change.
         editing::GestioneQuote quote;
         editing::RigaQuota riga = quote.Righe().front();
         riga.colore = 0x0000FF;
         riga.vedi = !riga.vedi;
         quote.Sostituisci(1, riga);
         EXPECT_TRUE(quote.Chiudi({}));
     }},
    {"Nome di un set di carico", "Gestione Carichi base da applicare ai pannelli", RegolaCalcolo::SoloSeCambia, "",
     [](platform::ScriptedPlatform&) {
         // Only the name of a set is changed before the list is closed; its loads are left alone,
         // so the results must survive.
         auto carichi = carichi::ElencoCarichiBase::DaModello();
         carichi.RinominaSet(0, "Solai di tutti i piani");
         carichi.Chiudi();
     }},
    {"Comune", "Dati generali struttura", RegolaCalcolo::SoloSeCambia, "",
     [](platform::ScriptedPlatform&) {
         // The decree in force is passed back through its own entry in the list, so that the
         // municipality and province are the only new data. The at() call throws if the stored
         // decree has no entry.
         const auto decreto = static_cast<std::size_t>(globals::ParametriSismici->Decreto);
         datigenerali::Conferma({"Spoleto", "PG", globals::Committente, globals::Progettista, globals::TitoloOpera},
                                datigenerali::VociDecreto.at(decreto));
         // Shows that the confirmation did write the data; otherwise the results could have stayed
         // valid merely because nothing was confirmed.
         EXPECT_EQ(globals::ComuneOpera, "Spoleto");
     }},
    {"Dati sismici", "Parametri sismici", RegolaCalcolo::SoloSeCambia, "",
     [](platform::ScriptedPlatform&) {
         // The window receives the real function that drops the results, so a call to it with
         // nothing changed would show up in the final check.
         FrmDatiSismici sismici(cad::InvalidaCalcolo);
         for (QPushButton* pulsante : sismici.findChildren<QPushButton*>())
             if (pulsante->text() == QStringLiteral("OK"))
                 pulsante->click();
         // Also covers the search above: if no button read "OK" nothing would be clicked, and the
         // dialog's result would not be Accepted.
         EXPECT_EQ(sismici.result(), QDialog::Accepted);
     }},
    {"Materiale", "Gestione materiali del progetto", RegolaCalcolo::SoloSeCambia, "",
     [](platform::ScriptedPlatform&) {
         // The new material is a copy of the first with its own name and half the fdSlu, so it
         // differs from it in a value as well. The steps depend on each other: the row must be
         // there before its index is sought, and selected before Attiva, which takes no argument.
         materials::ListaMateriali materiali;
         materiali.Carica();
         Cmateriale nuovo = *globals::MaterialiEdificio->Item(1);
         nuovo.descr = "Mattoni nuovi";
         nuovo.fdSlu /= 2;
         materiali.AggiungiRiga(materials::RigaDi(nuovo));
         materiali.Seleziona(materiali.IndiceDi(nuovo.descr));
         materiali.Attiva();
         materiali.Chiudi({});
         // The house's two materials and the new one make 3: the addition reached the project, and
         // still the results must hold.
         EXPECT_EQ(globals::MaterialiEdificio->Count(), 3);
         EXPECT_EQ(globals::MaterialeAttivo, nuovo.descr);
     }},
    {"Spessore attivo", "Spessore attivo", RegolaCalcolo::Mai, "",
     [](platform::ScriptedPlatform&) { EXPECT_TRUE(editing::ImpostaSpessoreAttivo("25").Valide()); }},
    {"Fondazione", "Parametri Fondazione", RegolaCalcolo::Mai, "",
     [](platform::ScriptedPlatform&) { EXPECT_TRUE(editing::ImpostaFondazione("3", "80").Valide()); }},
};

// The items of the rule in section 1.2, as a reader reads them.
std::vector<std::string> VociDellaRegola()
{
    // An item is added once for each rule whose words it contains. One holding the words of two
    // rules would appear twice, and one holding none is left out; either shifts the count that the
    // last test expects.
    std::vector<std::string> voci;
    for (const std::string& voce : Elementi(SezioneManuale("1.2"), "li"))
        for (const RegolaCalcolo regola : {RegolaCalcolo::OgniConferma, RegolaCalcolo::ComunqueChiusa, RegolaCalcolo::SoloSeCambia, RegolaCalcolo::Mai})
            if (voce.find(ParoleDellaRegola(regola)) != std::string::npos)
                voci.push_back(voce);
    return voci;
}

std::string VoceDellaRegola(RegolaCalcolo regola)
{
    // The first item with the rule's words wins. An empty result means the section has none, which
    // the parametrised test turns into a failure before it runs the action.
    for (const std::string& voce : VociDellaRegola())
        if (voce.find(ParoleDellaRegola(regola)) != std::string::npos)
            return voce;
    return {};
}

bool Cita(const std::string& testo, const std::string& citato)
{
    // Compares whole quoted strings: an item that quotes only "Sposta Nodi" does not count as
    // quoting "Nodi".
    const std::vector<std::string> virgolettati = Virgolettati(testo);
    return std::find(virgolettati.begin(), virgolettati.end(), citato) != virgolettati.end();
}

// Builds the house and its results again for each case, since the actions alter the model and may
// drop the results.
class CalcoloNonValido : public AmbienteProgetto, public ::testing::WithParamInterface<FinestraDelCalcolo> {
protected:
    void SetUp() override
    {
        // The application object comes first because Qt needs it before any widget is made, and
        // some actions create real windows. The results come last, as they belong to the house
        // just built.
        ApplicazioneDiProva();
        AmbienteProgetto::SetUp();
        CostruisciCasaDuePiani();
        ConRisultati();
    }
    void TearDown() override
    {
        // Windows closed by the action are disposed of while the project environment still stands,
        // before the base class takes it down.
        EliminaFinestreChiuse();
        AmbienteProgetto::TearDown();
    }
};

// Finds the item of the rule, checks that it quotes the window, runs the action and compares the
// state of the results. A missing item stops the case before the action.
TEST_P(CalcoloNonValido, TheWindowLeavesTheResultsAsTheManualsRuleSays)
{
    const FinestraDelCalcolo& finestra = GetParam();
    const std::string voce = VoceDellaRegola(finestra.regola);
    ASSERT_FALSE(voce.empty()) << "la sezione 1.2 non ha la voce \"" << ParoleDellaRegola(finestra.regola) << "\"";
    EXPECT_TRUE(Cita(voce, finestra.titolo)) << "la voce non cita \"" << finestra.titolo << "\"";
    finestra.azione(piattaforma);
    // Two of the four rules drop the results. For "Sposta nodi" the rule is OgniConferma, so
    // CalcoloValido() must be false; for "Spessore attivo" it is Mai, so it must be true.
    const bool nonValido = finestra.regola == RegolaCalcolo::OgniConferma || finestra.regola == RegolaCalcolo::ComunqueChiusa;
    EXPECT_EQ(CalcoloValido(), !nonValido);
    if (*finestra.messaggio) {
        EXPECT_TRUE(Cita(voce, finestra.messaggio)) << "la voce non cita \"" << finestra.messaggio << "\"";
        // Read after the action, so that the box shown by the refusal is among the messages. Other
        // messages may be there as well.
        const std::vector<std::string> messaggi = NuoviMessaggi();
        EXPECT_NE(std::find(messaggi.begin(), messaggi.end(), finestra.messaggio), messaggi.end());
    }
}

// GoogleTest wants the names of the cases to be distinct and free of spaces, so two rows must not
// share the same nome.
INSTANTIATE_TEST_SUITE_P(Finestre, CalcoloNonValido, ::testing::ValuesIn(Finestre), PerNome());

// What the items quote is a window or a box tried above, so that each of their claims is.
TEST(RegolaDelCalcolo, EveryWindowTheRuleQuotesIsTried)
{
    // One item is expected for each of the four rules. The count is asserted first because the
    // loops below would pass without checking anything on an empty list.
    const std::vector<std::string> voci = VociDellaRegola();
    ASSERT_EQ(voci.size(), 4u);
    for (const std::string& voce : voci)
        for (const std::string& citato : Virgolettati(voce))
            EXPECT_TRUE(std::any_of(std::begin(Finestre), std::end(Finestre), [&](const FinestraDelCalcolo& f) {
                // A quoted text may be either a window's title or the message of a refusal, so
                // "Nodo coincidente!" is matched through the row of "Inserisci nodi".
                return citato == f.titolo || citato == f.messaggio;
            })) << "\"" << citato << "\"";
}

}  // namespace
