/*
 * Keeps an editable copy of the project's materials and moves it back into the project on request.
 * Carica fills the rows and takes a snapshot of the model; edits then touch the rows, while a
 * change of the active material reaches the globals at once. ScriviIndietro rebuilds the global
 * list and carries renames to the panels. Chiudi and Annulla both end by comparing the model with
 * the snapshot, so Carica must come first.
 */
#include "materials/listamateriali.h"

#include "calculation/invalidacalcolo.h"
#include "materials/usomateriale.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/variato.h"
#include "platform/messageboxes.h"
#include "platform/pannellistato.h"
#include "platform/services.h"
#include "projectfiles/archivi.h"
#include "projectfiles/esito.h"
#include "projectfiles/recordmateriale.h"
#include "textio/trim.h"

#include <algorithm>
#include <map>

namespace materials {

namespace {

std::string Spuntato(const std::string& testo) { return std::string(textio::TrimBlanks(testo)); }

// The status bar's material panel: the description with "_" for every blank.
void ScriviBarraStato(const std::string& nome)
{
    std::string testo = nome;
    std::replace(testo.begin(), testo.end(), ' ', '_');
    platform::StatusBarService().SetText(steelgenerale::PannelloMateriale,
                                         nome.empty() ? steelgenerale::TestoNessunMateriale : testo);
}

}  // namespace

void ListaMateriali::Carica()
{
    righe_.clear();
    for (const auto& m : globals::Required(globals::MaterialiEdificio))
        righe_.push_back({RigaDi(*m), m->descr});
    selezionata_.reset();
    attivoPrima_ = globals::MaterialeAttivo;
    etichetta_ = attivoPrima_.empty() ? NessunMaterialeAttivo : attivoPrima_;
    allApertura_ = MaterialiDelProgetto::DalModello();
}

void ListaMateriali::Seleziona(std::optional<int> indice)
{
    // A missing index and one out of range both clear the selection: with 3 rows, 3 and -1 select
    // nothing, so a set selezionata_ can index righe_ directly.
    selezionata_ = indice && *indice >= 0 && *indice < NumeroRighe() ? indice : std::nullopt;
}

int ListaMateriali::IndiceDi(const std::string& nome) const
{
    for (int i = 0; i < NumeroRighe(); ++i)
        if (Riga(i)[0] == nome)
            return i;
    return -1;
}

std::optional<Cmateriale> ListaMateriali::MaterialeSelezionato(const std::string& nome) const
{
    if (!selezionata_ || Spuntato(Riga(*selezionata_)[0]) != nome)
        return std::nullopt;
    return MaterialeDi(Riga(*selezionata_));
}

void ListaMateriali::AggiungiRiga(const RigaMateriale& riga) { righe_.push_back({riga, {}}); }

void ListaMateriali::RiscriviRiga(int indice, const RigaMateriale& riga)
{
    // nomeProgetto stays as it was, which is how the next write-back recognises a rename.
    righe_.at(static_cast<std::size_t>(indice)).celle = riga;
}

void ListaMateriali::ImpostaAttivo(const std::string& nome)
{
    globals::MaterialeAttivo = nome;
    etichetta_ = nome.empty() ? NessunMaterialeAttivo : nome;
    ScriviBarraStato(nome);
}

void ListaMateriali::Attiva()
{
    if (selezionata_)
        ImpostaAttivo(Spuntato(Riga(*selezionata_)[0]));
}

std::optional<std::string> ListaMateriali::PreparaModifica()
{
    const projectfiles::PuntatoreRoutine clessidra(true);
    ScriviIndietro();
    AggiornaArchivio();
    if (!selezionata_)
        return std::nullopt;
    return Spuntato(Riga(*selezionata_)[0]);
}

void ListaMateriali::Elimina()
{
    if (!selezionata_)
        return;
    const Voce& voce = righe_[static_cast<std::size_t>(*selezionata_)];
    const std::string nome = Spuntato(voce.celle[0]);
    // Until a write-back the panels may still carry the old description, so a renamed row is
    // tested under both names.
    if (MaterialeInUso(nome) || (!voce.nomeProgetto.empty() && MaterialeInUso(voce.nomeProgetto))) {
        RifiutaMaterialeInUso();
        return;
    }
    if (!platform::AskYesNo("Sei sicuro di voler cancellare il Materiale " + voce.celle[0] + " ?"))
        return;
    // Must come before the erase, after which voce no longer refers to this row.
    if (nome == globals::MaterialeAttivo || (!voce.nomeProgetto.empty() && voce.nomeProgetto == globals::MaterialeAttivo))
        ImpostaAttivo("");
    righe_.erase(righe_.begin() + *selezionata_);
    // The old index would now point at the following row or past the end.
    selezionata_.reset();
}

void ListaMateriali::Chiudi(const std::function<void()>& aggiornaListe)
{
    ScriviIndietro();
    AggiornaArchivio();
    if (aggiornaListe)
        aggiornaListe();
    Lascia();
    if (globals::MaterialeAttivo.empty())
        platform::ShowMessage("Attenzione nessun Materiale è Attivo.\r\nPer la definizione dei Pannelli è indispensabile la sua definizione",
                              platform::ButtonSet::Ok, platform::Icon::Exclamation, "Messaggio importante");
}

void ListaMateriali::Annulla()
{
    if (globals::MaterialeAttivo != attivoPrima_)
        ImpostaAttivo(attivoPrima_);
    // Needed here too, because an earlier PreparaModifica may already have changed the project's
    // materials.
    Lascia();
}

void ListaMateriali::Lascia() const
{
    const MaterialiDelProgetto ora = MaterialiDelProgetto::DalModello();
    // Diversi is also true when the panels' records changed, so the stronger case is tested first.
    if (ora.PannelliCambiati(allApertura_))
        cad::InvalidaCalcolo();
    else if (ora.Diversi(allApertura_))
        globals::SegnaVariato();
}

void ListaMateriali::ScriviIndietro()
{
    auto materiali = std::make_shared<Cmateriali>();
    // The list is completed before it replaces the global one, so a cell that MaterialeDi cannot
    // convert throws with the project's list untouched.
    for (const Voce& voce : righe_)
        AggiungiMateriale(*materiali, MaterialeDi(voce.celle));
    globals::MaterialiEdificio = materiali;
    RinominaNelProgetto();
    // Only after the renaming, which needs the old names; from here on a new row counts as known
    // to the project.
    for (Voce& voce : righe_)
        voce.nomeProgetto = voce.celle[0];
    // From now on Annulla goes back to the active material of this write-back, under its new name
    // if it was renamed.
    attivoPrima_ = globals::MaterialeAttivo;
}

// A renamed material keeps its panels and, when active, stays active under its new name.
void ListaMateriali::RinominaNelProgetto()
{
    std::map<std::string, std::string> nuoviNomi;
    for (const Voce& voce : righe_)
        if (!voce.nomeProgetto.empty() && voce.nomeProgetto != voce.celle[0])
            nuoviNomi[voce.nomeProgetto] = Spuntato(voce.celle[0]);
    if (nuoviNomi.empty())
        return;
    // Each panel is looked up once in the finished map, so swapped names work: with A now B and B
    // now A, a panel on A gets B and stays there.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (const auto nuovo = nuoviNomi.find(pannello->mat); nuovo != nuoviNomi.end())
                pannello->mat = nuovo->second;
    if (const auto nuovo = nuoviNomi.find(globals::MaterialeAttivo); nuovo != nuoviNomi.end())
        ImpostaAttivo(nuovo->second);
}

}  // namespace materials
