/*
 * Drives the material editor as a chain of events: a user's action clears the requested focus,
 * ImpostaTesto or ImpostaScelta stores the new value, and the handler of that box or list sets
 * further fields through the same two functions. Carica comes first, since it fills the shared
 * archive in globals and the name list before it resets the fields or copies a material into them.
 * New and existing masonry share the boxes; muraturaNuova_ tells the handlers which rules apply,
 * and a change of kind refills the lists. The order of the resets matters, because selections run
 * handlers that overwrite other fields.
 */
#include "materials/editormateriale.h"

#include "materials/conversionearchivi.h"
#include "materials/listamateriali.h"
#include "materials/resistenzeprogetto.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/filearchivio.h"

namespace materials {

namespace {

// The enumerator's value is the index into caselle_ or elenchi_, so both enumerations must count
// from 0 without gaps.
int Posto(Casella c) { return static_cast<int>(c); }
int Posto(Elenco e) { return static_cast<int>(e); }

const std::vector<std::string> ElementiNuovi{"Laterizio", "Calcestruzzo", "Pietra Naturale"};
const std::vector<std::string> Classi{"Pieno", "Semipieno", "Forato"};
const std::vector<std::string> Direzioni{"Verticale", "Orizzontale"};
// The tables receive the position in the list and the kind of mortar, not the label: position 2 is
// M10 here and M8 in MaltePrescritte.
const std::vector<std::string> MalteGarantite{"M2,5", "M5", "M10", "M15"};
const std::vector<std::string> MaltePrescritte{"M2,5", "M5", "M8", "M12"};
const std::vector<std::string> Livelli{"1-Limitata", "2-Adeguata", "3-Accurata"};

}  // namespace

// AlSceltaTipo passes the position to MuraturaEsistente, and a pick finds its entry by exact text,
// so neither the order nor the wording can change alone.
const std::vector<std::string>& TipiEsistenti()
{
    static const std::vector<std::string> tipi{
        "Pietrame disordinato (ciottoli, pietre)",
        "Conci sbozzati, con paramento e nucleo interno",
        "Pietre a spacco, buona tessitura",
        "Conci di pietra tenera (tufo, calcarenite, ecc.)",
        "Blocchi lapidei squadrati",
        "Mattoni pieni e malta di calce",
        "Mattoni semipieni, malta cementizia (doppio UNI)",
        "Laterizi forati (for. < 45%)",
        "Laterizi forati, giunti verticali a secco (for. < 45%)",
        "Blocchi di calcestruzzo (for. tra 45% e 65%)",
        "Blocchi di calcestruzzo semipieni"};
    return tipi;
}

// Works from the position: 0 gives "TxtM2" and 3 gives "TxtM5", so a box inserted midway in the
// enumeration renames those after it.
std::string NomeCasella(Casella c)
{
    return c == Casella::TxtGammaTens ? "TxtGammaTens" : "TxtM" + std::to_string(Posto(c) + 2);
}

Normativa DecretoProgetto() { return globals::Required(globals::ParametriSismici).Decreto; }

EditorMateriale::EditorMateriale(ListaMateriali& lista) : lista_(lista)
{
    // Each box starts with its own name as text; AlCambioFbk compares against those names to tell
    // that a box has not been set yet.
    for (int i = 0; i < NumeroCaselle; ++i)
        caselle_[static_cast<std::size_t>(i)].testo = NomeCasella(static_cast<Casella>(i));
    E(Elenco::CmbM1).testo = "CmbM1";
    E(Elenco::CmbM6).testo = PromptNome;
}

const StatoCasella& EditorMateriale::Stato(Casella c) const { return caselle_[static_cast<std::size_t>(Posto(c))]; }
const StatoElenco& EditorMateriale::Stato(Elenco e) const { return elenchi_[static_cast<std::size_t>(Posto(e))]; }
StatoCasella& EditorMateriale::C(Casella c) { return caselle_[static_cast<std::size_t>(Posto(c))]; }
StatoElenco& EditorMateriale::E(Elenco e) { return elenchi_[static_cast<std::size_t>(Posto(e))]; }

std::string EditorMateriale::Didascalia() const { return !Nuovo ? "Modifica Materiale" : "Materiale"; }
std::string EditorMateriale::TestoInserisci() const { return !Nuovo ? "Modifica Materiale" : "Inserisci Materiale"; }

std::string EditorMateriale::TestoOpzioneNuova() const
{
    return DecretoProgetto() == Normativa::NTC2005 ? "Muratura Nuova - D.M. del 14 Settembre 2005" : "Muratura Nuova - D.M. del 14 Gennaio 2008";
}

// ----- the rule of events -----

void EditorMateriale::ImpostaTesto(Casella c, const std::string& testo)
{
    // Equal text runs no handler, so a caller that needs a recalculation in that case has to ask
    // for it itself.
    if (C(c).testo == testo)
        return;
    // Stored before the handler runs, because the handlers read the new text back through T().
    C(c).testo = testo;
    AlCambio(c);
}

void EditorMateriale::ImpostaScelta(Elenco e, int posizione)
{
    StatoElenco& elenco = E(e);
    // A position outside the list becomes -1, no selection: with three entries 2 is kept and 3 is
    // not.
    elenco.scelta = posizione >= 0 && posizione < static_cast<int>(elenco.voci.size()) ? posizione : -1;
    // Without a selection CmbM6 and CmbM1 keep their text, which DigitaElenco may have typed; the
    // other lists are emptied.
    if (elenco.scelta >= 0)
        elenco.testo = elenco.voci[static_cast<std::size_t>(elenco.scelta)];
    else if (e != Elenco::CmbM6 && e != Elenco::CmbM1)
        elenco.testo.clear();
    // Runs even when the same entry is chosen again, unlike ImpostaTesto with equal text.
    AlScelta(e);
}

// Takes the first exact match; without one the present selection stays and no handler runs.
bool EditorMateriale::ScegliVoce(Elenco e, const std::string& testo)
{
    const auto& voci = E(e).voci;
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i] == testo) {
            ImpostaScelta(e, static_cast<int>(i));
            return true;
        }
    return false;
}

// Appends without clearing, selecting or running a handler, so a second call on a filled list
// doubles it.
void EditorMateriale::Riempi(Elenco e, const std::vector<std::string>& voci)
{
    StatoElenco& elenco = E(e);
    elenco.voci.insert(elenco.voci.end(), voci.begin(), voci.end());
}

void EditorMateriale::AlCambio(Casella c)
{
    switch (c) {
    case Casella::TxtM5: AlCambioFbk(); break;
    case Casella::TxtM8:
    case Casella::TxtM13:
    case Casella::TxtM14:
    case Casella::TxtM16:
    case Casella::TxtM18:
    case Casella::TxtGammaTens: AggiornaResistenzeCalcolo(); break;
    // The result boxes TxtM15 and TxtM17 end here, so writing the design strengths does not start
    // another calculation.
    default: break;
    }
}

void EditorMateriale::AlScelta(Elenco e)
{
    switch (e) {
    case Elenco::CmbM1: AlSceltaTipo(); break;
    case Elenco::CmbM2: AlSceltaClasse(); break;
    case Elenco::CmbM4: AlSceltaClasseMalta(); break;
    case Elenco::CmbM5: AlSceltaLivello(); break;
    case Elenco::CmbMalta: AlSceltaSpecificaMalta(); break;
    case Elenco::CmbCategoria:
    case Elenco::CmbEsecuzione:
        ImpostaGammaM();
        AggiornaResistenzeCalcolo();
        break;
    // Passes 0 instead of the entry's own Normativa, whereas Carica hands Copia the stored value.
    // A position of -1 is ignored by Preleva.
    case Elenco::CmbM6: Preleva(P(Elenco::CmbM6), 0); break;
    case Elenco::CmbM3: break;
    }
}

// ----- the user's actions -----

void EditorMateriale::Digita(Casella c, const std::string& testo)
{
    fuoco_.reset();
    ImpostaTesto(c, testo);
}

void EditorMateriale::DigitaElenco(Elenco e, const std::string& testo)
{
    fuoco_.reset();
    E(e).testo = testo;
}

void EditorMateriale::Scegli(Elenco e, int posizione)
{
    // Cleared before the handlers run, since a pick can request the focus for a refused value and
    // that request must outlast the action.
    fuoco_.reset();
    ImpostaScelta(e, posizione);
}

void EditorMateriale::ScegliMuraturaNuova()
{
    fuoco_.reset();
    // Choosing the kind already in force keeps what has been entered; a real change resets the
    // fields.
    if (!muraturaNuova_)
        ImpostaMuratura(true);
}

void EditorMateriale::ScegliMuraturaEsistente()
{
    fuoco_.reset();
    if (muraturaNuova_)
        ImpostaMuratura(false);
}

void EditorMateriale::ImpostaMuratura(bool nuova)
{
    // Set ahead of the reset, whose selections run handlers that branch on this flag.
    muraturaNuova_ = nuova;
    ImpostaValori(nuova ? 1 : 2);
}

// ----- loading -----

bool EditorMateriale::Carica()
{
    globals::ArchivioMateriali = std::make_shared<Cmateriali>();
    LeggiArchivio();
    RiempiNomi();
    if (Nuovo) {
        muraturaNuova_ = true;
        ImpostaValori(1);
        return true;
    }
    const Cmateriali& archivio = globals::Required(globals::ArchivioMateriali);
    int trovato = 0;
    // Scans to the end, so the last of several equal names wins: matches at 2 and 5 give 5.
    // Positions are 1-based and 0 means not found.
    for (int k = 1; k <= archivio.Count(); ++k)
        if (archivio.Item(k)->descr == Descrizione)
            trovato = k;
    // The row being edited shows what the project holds, whatever the archive's entry of its name.
    const std::optional<Cmateriale> progetto = lista_.MaterialeSelezionato(Descrizione);
    if (trovato == 0 && !progetto) {
        platform::ShowMessage("Materiale non presente in archivio.\r\nPremere prima Chiudi per salvare il materiale in archivio.",
                              platform::ButtonSet::Ok, platform::Icon::Exclamation, "Attenzione ");
        return false;
    }
    // Written directly, because ImpostaScelta would run Preleva and fill the fields from the
    // archive entry. A material held by the project alone gives -1 here and 0 in Indice.
    E(Elenco::CmbM6).scelta = trovato - 1;
    E(Elenco::CmbM6).testo = Descrizione;
    Indice = static_cast<int16_t>(trovato);
    // The archive is read only when the project has no such row, and the check above then
    // guarantees that trovato is not 0.
    const Cmateriale materiale = progetto ? *progetto : *archivio.Item(trovato);
    Copia(materiale, materiale.Normativa);
    return true;
}

void EditorMateriale::LeggiArchivio()
{
    const auto cartella = CartellaArchivi();
    if (!cartella)
        return;
    // CreaMat2008 has to come before the read, or its result would not be in the archive loaded
    // below.
    if (ArchivioVuoto(*cartella / NomeArchivioProgetto))
        CreaMat2008(*cartella);
    RicaricaArchivio(*cartella / NomeArchivioProgetto);
}

// Rows must follow the archive's order, since Preleva turns row i into item i + 1. The name shown
// in CmbM6 is kept.
void EditorMateriale::RiempiNomi()
{
    StatoElenco& nomi = E(Elenco::CmbM6);
    nomi.voci.clear();
    nomi.scelta = -1;
    for (const auto& m : globals::Required(globals::ArchivioMateriali))
        nomi.voci.push_back(m->descr);
}

// ----- resets -----

void EditorMateriale::ImpostaValori(int valore)
{
    // CmbM6 is left out, so the name and the list of names survive a reset, including the one a
    // pick starts with.
    for (Elenco e : {Elenco::CmbM1, Elenco::CmbM2, Elenco::CmbM3, Elenco::CmbM4, Elenco::CmbM5, Elenco::CmbCategoria,
                     Elenco::CmbMalta, Elenco::CmbEsecuzione}) {
        E(e).voci.clear();
        E(e).scelta = -1;
        if (e != Elenco::CmbM1)
            E(e).testo.clear();
    }
    if (valore == 1)
        ResetNuova();
    else if (valore == 2)
        ResetEsistente();
}

void EditorMateriale::ResetNuova()
{
    const bool dm2005 = DecretoProgetto() == Normativa::NTC2005;
    for (Casella c : {Casella::TxtM2, Casella::TxtM3, Casella::TxtM4, Casella::TxtM5, Casella::TxtM6}) {
        ImpostaTesto(c, "");
        C(c).abilitata = true;
    }
    ImpostaTesto(Casella::TxtM7, "1.35");
    C(Casella::TxtM7).abilitata = false;
    for (Casella c : {Casella::TxtM8, Casella::TxtM9, Casella::TxtM10, Casella::TxtM11, Casella::TxtM12, Casella::TxtM13})
        ImpostaTesto(c, "");
    // The 2005 code needs both γR,d values, so they get defaults and open boxes; under other
    // editions they stay empty and closed.
    ImpostaTesto(Casella::TxtM14, dm2005 ? GammaRdTensioniPredefinito : "");
    C(Casella::TxtM14).abilitata = dm2005;
    ImpostaTesto(Casella::TxtM15, "");
    C(Casella::TxtM15).abilitata = true;
    ImpostaTesto(Casella::TxtM16, dm2005 ? GammaRdSluPredefinito : "");
    C(Casella::TxtM16).abilitata = dm2005;
    for (Casella c : {Casella::TxtM17, Casella::TxtGammaTens}) {
        ImpostaTesto(c, "");
        C(c).abilitata = true;
    }
    ImpostaTesto(Casella::TxtM18, "1");
    C(Casella::TxtM18).abilitata = false;

    Riempi(Elenco::CmbM1, ElementiNuovi);
    ImpostaScelta(Elenco::CmbM1, 0);
    Riempi(Elenco::CmbCategoria, VociCategoria);
    ImpostaScelta(Elenco::CmbCategoria, 0);
    Riempi(Elenco::CmbM2, Classi);
    ImpostaScelta(Elenco::CmbM2, 0);
    immagine_ = ImmagineElemento::Pieno;
    Riempi(Elenco::CmbM3, Direzioni);
    ImpostaScelta(Elenco::CmbM3, 0);
    Riempi(Elenco::CmbMalta, VociSpecificaMalta);
    ImpostaScelta(Elenco::CmbMalta, 0);
    E(Elenco::CmbMalta).abilitato = !dm2005;
    Riempi(Elenco::CmbM4, MalteGarantite);
    ImpostaScelta(Elenco::CmbM4, 0);
    E(Elenco::CmbM4).abilitato = true;
    // Under the 2008 code selecting the mortar kind has already put four classes in the list and
    // the fill above adds four more; this cuts eight back to four.
    E(Elenco::CmbM4).voci.resize(4);
    Riempi(Elenco::CmbM5, Livelli);
    ImpostaScelta(Elenco::CmbM5, 0);
    Riempi(Elenco::CmbEsecuzione, VociEsecuzione);
    ImpostaScelta(Elenco::CmbEsecuzione, 0);
    E(Elenco::CmbEsecuzione).abilitato = !dm2005;
    E(Elenco::CmbM5).abilitato = false;
    coefficientiAbilitati_ = false;
    verificheAbilitate_ = true;
    // Comes after the selections, because the mortar class runs AggiornaModuli, which writes
    // TxtM12 again.
    ImpostaTesto(Casella::TxtM9, "");
    ImpostaTesto(Casella::TxtM12, "");
    ImpostaTesto(Casella::TxtM15, "0");
    ImpostaTesto(Casella::TxtM17, "0");
}

void EditorMateriale::ResetEsistente()
{
    const auto& tipi = TipiEsistenti();
    E(Elenco::CmbM1).voci.push_back(tipi.front());
    // Loads the first type's strengths, moduli and weight through AlSceltaTipo.
    ImpostaScelta(Elenco::CmbM1, 0);
    Riempi(Elenco::CmbM1, {tipi.begin() + 1, tipi.end()});
    Riempi(Elenco::CmbCategoria, {"Categoria II"});
    ImpostaScelta(Elenco::CmbCategoria, 0);
    Riempi(Elenco::CmbM2, Classi);
    ImpostaScelta(Elenco::CmbM2, 0);
    E(Elenco::CmbM2).abilitato = false;
    immagine_ = ImmagineElemento::Pieno;
    Riempi(Elenco::CmbM3, Direzioni);
    ImpostaScelta(Elenco::CmbM3, 0);
    E(Elenco::CmbMalta).abilitato = false;
    E(Elenco::CmbM3).abilitato = false;
    Riempi(Elenco::CmbM4, MalteGarantite);
    E(Elenco::CmbM4).abilitato = false;
    // Closed after the class selection, whose handler opens TxtM2, TxtM3 and TxtM4.
    for (Casella c : {Casella::TxtM2, Casella::TxtM3, Casella::TxtM4, Casella::TxtM5, Casella::TxtM6}) {
        ImpostaTesto(c, "");
        C(c).abilitata = false;
    }
    C(Casella::TxtM7).abilitata = true;
    Riempi(Elenco::CmbM5, Livelli);
    E(Elenco::CmbM5).abilitato = true;
    ImpostaScelta(Elenco::CmbM5, 0);
    coefficientiAbilitati_ = true;
    E(Elenco::CmbEsecuzione).abilitato = false;
    // The category selection runs ImpostaGammaM, which can write this box and TxtM13, so both get
    // their values for existing masonry afterwards.
    ImpostaTesto(Casella::TxtGammaTens, "");
    C(Casella::TxtGammaTens).abilitata = false;
    ImpostaTesto(Casella::TxtM13, "1");
    for (Casella c : {Casella::TxtM14, Casella::TxtM15, Casella::TxtM16}) {
        ImpostaTesto(c, "");
        C(c).abilitata = false;
    }
    ImpostaTesto(Casella::TxtM18, "1");
    C(Casella::TxtM18).abilitata = true;
    C(Casella::TxtM17).abilitata = true;
    // Called explicitly because the boxes set above may already have held these texts, and then no
    // handler ran.
    AggiornaResistenzeCalcolo();
    verificheAbilitate_ = false;
}

// ----- handlers of the lists -----

void EditorMateriale::AlSceltaClasse()
{
    const int classe = P(Elenco::CmbM2);
    // No selection also shows the picture of Forato; the fields below are then left as they are.
    immagine_ = classe == 0 ? ImmagineElemento::Pieno
                : classe == 1 ? ImmagineElemento::Semipieno
                              : ImmagineElemento::Forato;
    if (classe < 0)
        return;
    if (classe == 0) {
        E(Elenco::CmbM3).abilitato = false;
        C(Casella::TxtM3).abilitata = true;
    } else {
        E(Elenco::CmbM3).abilitato = true;
        if (P(Elenco::CmbM1) == 1)
            C(Casella::TxtM3).abilitata = true;
    }
    C(Casella::TxtM2).abilitata = true;
    C(Casella::TxtM4).abilitata = true;
}

void EditorMateriale::AlSceltaSpecificaMalta()
{
    // The classes depend on the mortar kind, so the old selection is dropped first; a pick
    // therefore has to set CmbMalta before CmbM4.
    E(Elenco::CmbM4).voci.clear();
    E(Elenco::CmbM4).scelta = -1;
    E(Elenco::CmbM4).testo.clear();
    const int specifica = P(Elenco::CmbMalta);
    if (DecretoProgetto() == Normativa::NTC2008 && specifica >= 0) {
        Riempi(Elenco::CmbM4, specifica == 0 ? MalteGarantite : MaltePrescritte);
        ImpostaScelta(Elenco::CmbM4, 0);
    }
    ImpostaGammaM();
    AggiornaResistenzeCalcolo();
}

void EditorMateriale::AlSceltaLivello()
{
    // Runs parallel to Livelli: position 1, "2-Adeguata", gives 1.2.
    static const std::vector<std::string> fattori{"1.35", "1.2", "1"};
    const int livello = P(Elenco::CmbM5);
    if (livello >= 0 && livello < 3)
        ImpostaTesto(Casella::TxtM7, fattori[static_cast<std::size_t>(livello)]);
    // TxtM7 has no handler in AlCambio, so the new factor reaches the design strength through this
    // call.
    AggiornaResistenzeCalcolo();
}

}  // namespace materials
