/*
 * Manages the building's storeys through a working list of text rows. Adding and replacing touch
 * only the rows, which Chiudi checks and then writes to the model, whereas Elimina and Attiva act
 * on the model or the global active storey at once. Rows and storeys are matched by position,
 * counted from 1, so a deletion must remove both together. Snapshots taken at opening and before
 * writing decide whether the project is marked as changed and whether the calculation is
 * invalidated.
 */
#include "editing/gestionequote.h"

#include "calculation/invalidacalcolo.h"
#include "dialogs/letturacaselle.h"
#include "editing/verifichequote.h"
#include "model/globals.h"
#include "model/quotaattiva.h"
#include "model/quote.h"
#include "model/variato.h"
#include "platform/messageboxes.h"
#include "platform/pannellistato.h"
#include "platform/services.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <tuple>

namespace editing {

namespace {

using platform::ButtonSet;
using platform::Icon;

inline constexpr const char* TestoNessunaAttiva = "Nessuna Quota Attiva";

std::string TestoAttiva(int posizione, const std::string& livello)
{
    return "Quota Attiva n° " + std::to_string(posizione) + " (" + livello + " cm )";
}

// What the results depend on: levels, seismic flags, slabs and ring beams, storey by storey.
using Definizione = std::tuple<int16_t, std::string, float, float>;

std::vector<Definizione> Definizioni()
{
    // Values are copied, so a snapshot taken before Sincronizza keeps the old definition while the
    // storeys are rewritten.
    std::vector<Definizione> definizioni;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        definizioni.emplace_back(quota->Quota, quota->Sismico, quota->SpesSolaio, quota->GammaCord);
    return definizioni;
}

// IDQuota and QuotaIni after storeys came or went.
void Numera(CQuote& quote)
{
    // Each storey starts at the level of the one before it, and the first at 0: levels 300 and 600
    // get QuotaIni 0 and 300, IDQuota 1 and 2.
    int16_t sotto = 0;
    int16_t posizione = 0;
    for (const auto& quota : quote) {
        quota->IDQuota = ++posizione;
        quota->QuotaIni = sotto;
        sotto = quota->Quota;
    }
}

void CopiaDefinizione(const RigaQuota& riga, Cquota& quota)
{
    // A level that yields no value is stored as 0.
    quota.Quota = LivelloRiga(riga.quota).value_or(0);
    quota.Sismico = riga.sismico;
    quota.Vedi = riga.vedi;
    quota.colore = riga.colore;
    quota.SpesSolaio = dialogs::Arrotonda16(dialogs::LeggiTollerante(riga.solaio)).value_or(0);
    // The tag is rebuilt from the rounded slab thickness, so 25 gives "25"; the tag in the row is
    // not used.
    quota.Tag = textio::IntegerToText(static_cast<int32_t>(quota.SpesSolaio));
    quota.GammaCord = static_cast<float>(dialogs::LeggiTollerante(riga.gammaCordolo));
}

// The model's storeys become the rows, matched by position; storeys beyond the rows go with
// everything they own.
void Sincronizza(const std::vector<RigaQuota>& righe)
{
    CQuote& edificio = globals::Required(globals::QuoteEdificio);
    const auto n = static_cast<int32_t>(righe.size());
    // Surplus storeys go from the end, which leaves the positions of the others unchanged.
    while (edificio.Count() > n)
        edificio.Remove(edificio.Count());
    // The copy is rebuilt from nothing, while the building's storeys are updated in place and so
    // keep their panels.
    globals::QuoteBak = std::make_shared<CQuote>();
    for (int32_t i = 1; i <= n; ++i) {
        Cquota bak;
        CopiaDefinizione(righe[i - 1], bak);
        globals::QuoteBak->Add(bak.Quota, bak.Sismico, bak.Vedi, bak.colore, bak.Tag,
                               static_cast<int16_t>(bak.SpesSolaio), bak.GammaCord);
        // With two storeys and three rows, only the third pass adds a storey. Its slab thickness
        // starts at 0 and is filled in by the copy that follows for old and new storeys alike.
        if (edificio.Count() < i)
            edificio.Add(bak.Quota, bak.Sismico, bak.Vedi, bak.colore, bak.Tag, 0, bak.GammaCord);
        CopiaDefinizione(righe[i - 1], *edificio.Item(i));
    }
    // Numbering waits until every level is written, since QuotaIni depends on the storey below.
    Numera(*globals::QuoteBak);
    Numera(edificio);
}

// Every panel takes the visibility and the colour of its storey.
void AspettoPannelli()
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro) {
            pannello->Ved = quota->Vedi;
            pannello->Col = quota->colore;
        }
}

void AvvisiChiusura()
{
    bool sismici = false;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        sismici = sismici || quota->Sismico == "SI";
    if (!sismici)
        platform::ShowMessage("Assenza di Piani Sismici. \r\nLe analisi Sismiche vengono condotte considerando almeno\r\n"
                              "un piano sismico (ipotesi di impalcato rigido).",
                              ButtonSet::Ok, Icon::Exclamation, "Attenzione ");
}

void AvvisoNessunaAttiva()
{
    if (globals::QuotaAttiva == 0)
        platform::ShowMessage("Attenzione nessuna Quota è attiva.\rPer la definizione dei pannelli è indispensabile "
                              "la sua definizione",
                              ButtonSet::Ok, Icon::Exclamation, "Messaggio importante");
}

}  // namespace

std::string TestoVedi(bool vedi)
{
    return vedi ? "Vero" : "Falso";
}

GestioneQuote::GestioneQuote() : etichetta_("Nessuna quota attiva")
{
    const CQuote& edificio = globals::Required(globals::QuoteEdificio);
    const CQuote* bak = globals::QuoteBak.get();
    for (int32_t i = 1; i <= edificio.Count(); ++i) {
        const Cquota& piano = *edificio.Item(i);
        // Level, seismic flag, visibility and colour come from QuoteBak where it has this storey,
        // otherwise from the model; tag, slab and ring beam come from the model in either case.
        const Cquota& definizione = bak && i <= bak->Count() ? *bak->Item(i) : piano;
        righe_.push_back({"Quota n° " + std::to_string(i), textio::IntegerToText(definizione.Quota),
                          definizione.Sismico, definizione.Vedi, definizione.colore, piano.Tag,
                          textio::SingleToText(piano.SpesSolaio), textio::SingleToText(piano.GammaCord)});
    }
    // An active position without a storey must go before it is used as an index into righe_ below.
    // It is also dropped before the snapshots, so this correction does not count as a change by
    // the user.
    globals::ScartaQuotaAttivaMancante();
    attivaAllApertura_ = globals::QuotaAttiva;
    registrateAllApertura_ = Registrazioni();
    if (globals::QuotaAttiva != 0)
        etichetta_ = TestoAttiva(globals::QuotaAttiva, righe_[globals::QuotaAttiva - 1].quota);
}

void GestioneQuote::Aggiungi(RigaQuota riga)
{
    // The name lasts only for this session: it is not written to the model, and the constructor
    // names rows by position.
    riga.descrizione = "Quota Nuova";
    righe_.push_back(std::move(riga));
}

void GestioneQuote::Sostituisci(int posizione, const RigaQuota& riga)
{
    if (!Esiste(posizione))
        return;
    RigaQuota& esistente = righe_[posizione - 1];
    // The description is saved across the assignment, so an edited row keeps its name.
    const std::string descrizione = esistente.descrizione;
    esistente = riga;
    esistente.descrizione = descrizione;
}

void GestioneQuote::Attiva(int posizione)
{
    if (!Esiste(posizione))
        return;
    etichetta_ = TestoAttiva(posizione, righe_[posizione - 1].quota);
    platform::StatusBarService().SetText(steelgenerale::PannelloQuota, etichetta_);
    // The position may belong to a row that has no storey yet. Chiudi creates the storey, while
    // Annulla drops the position.
    globals::QuotaAttiva = static_cast<int16_t>(posizione);
}

void GestioneQuote::Elimina(int posizione)
{
    if (!Esiste(posizione))
        return;
    // The active storey is not deleted: it is only made inactive, so a second request is needed to
    // remove it.
    if (posizione == globals::QuotaAttiva) {
        platform::ShowMessage("La Quota selezionata è una Quota Attiva.", ButtonSet::Ok, Icon::Exclamation,
                              "Attenzione ");
        NessunaAttiva();
        return;
    }
    const std::string domanda = "Sei sicuro di voler cancellare la " + righe_[posizione - 1].descrizione + " ?";
    if (!platform::AskYesNo(domanda))
        return;
    // The row goes before the active position is shifted, because Attiva builds its label from the
    // shortened list. With storey 4 active, deleting 2 makes 3 active, which is the same storey.
    righe_.erase(righe_.begin() + (posizione - 1));
    RimuoviPiano(posizione);
    // Also when the active row has no storey in the model yet.
    if (globals::QuotaAttiva > posizione)
        Attiva(globals::QuotaAttiva - 1);
}

void GestioneQuote::NessunaAttiva()
{
    globals::QuotaAttiva = 0;
    etichetta_ = TestoNessunaAttiva;
    platform::StatusBarService().SetText(steelgenerale::PannelloQuota, steelgenerale::TestoNessunaQuota);
}

void GestioneQuote::RimuoviPiano(int posizione)
{
    CQuote& edificio = globals::Required(globals::QuoteEdificio);
    // A row added since opening may have no storey behind it, and then there is nothing to remove
    // or invalidate.
    if (posizione > edificio.Count())
        return;
    edificio.Remove(posizione);
    Numera(edificio);
    // QuoteBak may be absent or shorter than the building, so it is checked separately.
    if (globals::QuoteBak && posizione <= globals::QuoteBak->Count()) {
        globals::QuoteBak->Remove(posizione);
        Numera(*globals::QuoteBak);
    }
    cad::InvalidaCalcolo();
}

bool GestioneQuote::Chiudi(const std::function<void()>& aggiornaListe)
{
    if (const std::optional<Rifiuto> rifiuto = VerificaRighe(righe_)) {
        platform::ShowMessage(rifiuto->testo, ButtonSet::Ok, Icon::Exclamation, rifiuto->titolo);
        return false;
    }
    // Taken before Sincronizza overwrites the storeys, for the comparison at the end.
    const std::vector<Definizione> prima = Definizioni();
    Sincronizza(righe_);
    AvvisiChiusura();
    if (aggiornaListe)
        aggiornaListe();
    // Runs after the model is written, so its snapshot comparison sees the new storeys.
    Lascia();
    AvvisoNessunaAttiva();
    AspettoPannelli();
    OpenGL::RidisegnaVista();
    // A change of colour or visibility alone leaves the definitions equal and the calculation
    // valid.
    if (Definizioni() != prima)
        cad::InvalidaCalcolo();
    return true;
}

void GestioneQuote::Annulla()
{
    // With three storeys in the model, a fourth row added and made active has no storey after
    // cancelling, so its position is discarded. Deletions already made are not undone, and Lascia
    // still records them as a change.
    globals::ScartaQuotaAttivaMancante();
    Lascia();
}

std::vector<GestioneQuote::Registrazione> GestioneQuote::Registrazioni()
{
    std::vector<Registrazione> registrazioni;
    // Unlike Definizioni, this includes colour and tag, so a new colour marks the project as
    // changed without touching the calculation.
    for (const auto& q : globals::Required(globals::QuoteEdificio))
        registrazioni.emplace_back(q->Quota, q->colore, q->Sismico, q->Tag, q->GammaCord);
    return registrazioni;
}

void GestioneQuote::Lascia()
{
    platform::StatusBarService().SetText(steelgenerale::PannelloQuota, globals::TestoQuotaAttiva());
    // Both the active position and the storeys are compared with their state at opening; if both
    // match, the project is not marked.
    if (globals::QuotaAttiva != attivaAllApertura_ || Registrazioni() != registrateAllApertura_)
        globals::SegnaVariato();
}

}  // namespace editing
