/*
 * Describes, fills and applies the property pane of the selected panels. RiempiPannelli supplies
 * the material and storey lists with the values of a single selected panel, or blank rows.
 * ApplicaPannelli passes an entry to Cambia, which reads the selection and hands the value to the
 * function of that row; there it is checked, then confirmed by the user, and only then written to
 * the panels. The Effetto that comes back decides whether the results are invalidated, the row is
 * reported as wrong and the view is redrawn.
 */
#include "editing/proprietapannelli.h"

#include "calculation/invalidacalcolo.h"
#include "editing/attributipannelli.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace editing {

namespace {

using platform::TipoProprieta;
using platform::ValoreProprieta;

inline constexpr int16_t ForoPredefinito = 100;  // cm: distance, width, height and sill of a new opening

// The order distance, width, height, sill is shared by the ids from IdDistanzaForo, the values in
// Valori, and the texts and field pointers in DimensioneForo. They are matched by index, so a
// change of order here must be made in all of them.
const char* const RigheForo[] = {"Distanza foro da I:", "Dim. Base Foro(cm):", "Dim. Altezza foro(cm):",
                                 "Quota Foro(cm):"};

platform::DescrizioneRiga Riga(const char* categoria, const char* didascalia, const char* sotto, TipoProprieta tipo,
                               const char* valore, int32_t id, bool solaLettura)
{
    return {categoria, didascalia, sotto, tipo, ValoreProprieta{std::string(valore)}, id, solaLettura, false, {}};
}

std::vector<platform::DescrizioneRiga> Righe()
{
    constexpr auto T = TipoProprieta::Testo;
    constexpr auto N = TipoProprieta::Numero;
    std::vector<platform::DescrizioneRiga> righe = {
        Riga("Geometria", "ID Pannello:", "", T, "...", 10000001, true),
        Riga("Geometria", "Nodo Iniziale", "", T, "...", 0, true),
        Riga("Geometria", "X (cm)=", "Nodo Iniziale", N, "..", 10000002, true),
        Riga("Geometria", "Y (cm)=", "Nodo Iniziale", N, "..", 10000003, true),
        Riga("Geometria", "Nodo Finale", "", T, "...", 10000005, true),
        Riga("Geometria", "X(cm)=", "Nodo Finale", N, "..", 10000006, true),
        Riga("Geometria", "Y(cm)=", "Nodo Finale", N, "..", 10000007, true),
        Riga("Geometria", "Lunghezza (cm)=", "", N, "...", 0, true),
        Riga("Caratteristiche", "Spessore:", "", N, "", IdSpessore, false),
        Riga("Caratteristiche", "Materiale:", "", TipoProprieta::Elenco, "", IdMateriale, false),
        Riga("Caratteristiche", "Quota:", "", TipoProprieta::Elenco, "", 10000012, true),
        Riga("Caratteristiche", "Bucatura:", "", TipoProprieta::Booleano, "", IdBucatura, false),
    };
    for (int32_t i = 0; i < 4; ++i)
        righe.push_back(Riga("Caratteristiche", RigheForo[i], "", N, "", IdDistanzaForo + i, false));
    righe.push_back(Riga("Caratteristiche", "Magrone(cm):", "", N, "", IdMagrone, false));
    // Index 1 is the "Nodo Iniziale" row; a row inserted before it would move the initial
    // selection to another one.
    righe[1].selezionata = true;
    return righe;
}

std::vector<platform::SceltaProprieta> Materiali()
{
    std::vector<platform::SceltaProprieta> scelte;
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    // The value of a choice is the material's position from 1, which Materiale uses to find it
    // again when it is chosen.
    for (int32_t i = 1; i <= materiali.Count(); ++i)
        scelte.push_back({materiali.Item(i)->descr, i});
    return scelte;
}

std::vector<platform::SceltaProprieta> Quote()
{
    std::vector<platform::SceltaProprieta> scelte;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i)
        scelte.push_back({textio::IntegerToText(quote.Item(i)->Quota), i});
    return scelte;
}

// Covers every row that Valori can fill, so nothing of the panel shown before remains when the
// selection is empty or multiple.
std::vector<platform::ValoreRiga> Vuote()
{
    std::vector<platform::ValoreRiga> valori;
    for (const char* riga : {"ID Pannello:", "Nodo Iniziale", "X (cm)=", "Y (cm)=", "Nodo Finale", "X(cm)=", "Y(cm)=",
                             "Lunghezza (cm)=", "Spessore:", "Materiale:", "Quota:", "Distanza foro da I:",
                             "Dim. Base Foro(cm):", "Dim. Altezza foro(cm):", "Quota Foro(cm):"})
        valori.push_back({riga, std::string()});
    // This row is a tick, so its blank is false and not an empty text.
    valori.push_back({"Bucatura:", false});
    valori.push_back({"Magrone(cm):", std::string()});
    return valori;
}

// "Nodo Iniziale" or "Nodo Finale" with the coordinates of that node; blank coordinates for a
// key that names no node.
void Estremo(std::vector<platform::ValoreRiga>& valori, const char* nodo, const std::string& chiave, const char* x,
             const char* y)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    const bool esiste = nodi.ContainsKey(chiave);
    valori.push_back({nodo, chiave});
    valori.push_back({x, esiste ? textio::SingleToText(nodi.Item(chiave)->X) : std::string()});
    valori.push_back({y, esiste ? textio::SingleToText(nodi.Item(chiave)->Y) : std::string()});
}

// The plan length in double precision, blank when an end names no node.
std::string Lunghezza(const Cpannello& pannello)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    if (!nodi.ContainsKey(pannello.ini) || !nodi.ContainsKey(pannello.fin))
        return {};
    const Cnodo& I = *nodi.Item(pannello.ini);
    const Cnodo& J = *nodi.Item(pannello.fin);
    // Z takes no part: ends at (0, 0) and (300, 400) give 500.
    return textio::DoubleToText(std::sqrt(std::pow(double(J.X) - I.X, 2) + std::pow(double(J.Y) - I.Y, 2)));
}

std::vector<platform::ValoreRiga> Valori(const Cpannello& pannello, int32_t quota)
{
    std::vector<platform::ValoreRiga> valori = {{"ID Pannello:", pannello.IDCHIAVE}};
    // The captions of the two ends differ only by a space, "X (cm)=" for the first node and
    // "X(cm)=" for the last; that space keeps the rows apart.
    Estremo(valori, "Nodo Iniziale", pannello.ini, "X (cm)=", "Y (cm)=");
    Estremo(valori, "Nodo Finale", pannello.fin, "X(cm)=", "Y(cm)=");
    valori.push_back({"Lunghezza (cm)=", Lunghezza(pannello)});
    valori.push_back({"Spessore:", textio::IntegerToText(pannello.spessore)});
    valori.push_back({"Magrone(cm):", textio::IntegerToText(pannello.Magrone())});
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    // A panel keeps its material as a description, while the list works by position, so the
    // position is searched for. The first match is taken; when no material has that description,
    // the row gets no value.
    for (int32_t i = 1; i <= materiali.Count(); ++i)
        if (materiali.Item(i)->descr == pannello.mat) {
            valori.push_back({"Materiale:", i});
            break;
        }
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The storey is matched by its level, the text the list shows, and the first one at that level
    // is taken. `quota` must be a position in the collection, since its level is what the others
    // are compared with.
    for (int32_t i = 1; i <= quote.Count(); ++i)
        if (quote.Item(i)->Quota == quote.Item(quota)->Quota) {
            valori.push_back({"Quota:", i});
            break;
        }
    valori.push_back({"Bucatura:", pannello.Buco});
    const int16_t foro[] = {pannello.BucoL, pannello.BucoB, pannello.BucoH, pannello.BucoHv};
    for (int i = 0; i < 4; ++i)
        valori.push_back({RigheForo[i], textio::IntegerToText(foro[i])});
    return valori;
}

// What an entry did: nothing, a change of the selected panels, a refusal that leaves even the
// view as it was, or a text that is no whole number the row can hold.
enum class Effetto { Nessuno, Cambiato, Rifiutato, Errato };

using Selezionati = std::vector<PannelloSelezionato>;

// An entry confirmed with no panel to change counts as no change, so the results are not
// invalidated for it.
Effetto Esito(const Selezionati& selezionati) { return selezionati.empty() ? Effetto::Nessuno : Effetto::Cambiato; }

bool Conferma(const std::string& cosa)
{
    return ConfermaProprieta("Questa operazione ti consente di sostiture " + cosa + " ai soli pannelli selezionati.");
}

Effetto Spessore(int16_t cm, const Selezionati& selezionati)
{
    // The range is checked before the question, so nobody is asked to confirm a thickness that
    // would then be refused.
    if (!SpessoreAmmesso(cm)) {
        RifiutoProprieta("Impossibile assegnare uno spessore inferiore a 1 cm.");
        return Effetto::Nessuno;
    }
    if (!Conferma("lo SPESSORE"))
        return Effetto::Nessuno;
    for (const PannelloSelezionato& s : selezionati)
        s.pannello->spessore = cm;
    return Esito(selezionati);
}

Effetto Materiale(const ValoreProprieta& valore, const Selezionati& selezionati)
{
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    const auto* posizione = std::get_if<int32_t>(&valore);
    // The conditions are tried from left to right: a value that is no list position, or a position
    // outside 1 to Count, ends here before the question is asked.
    if (!posizione || *posizione < 1 || *posizione > materiali.Count() || !Conferma("il MATERIALE"))
        return Effetto::Nessuno;
    // The description is stored, not the position, which is why Valori has to search for it.
    for (const PannelloSelezionato& s : selezionati)
        s.pannello->mat = materiali.Item(*posizione)->descr;
    return Esito(selezionati);
}

// True when every selected panel that has an opening still holds it with `l` and `b` as given
// (a size not given stays the panel's own); otherwise false after the openings dialog's message.
bool ForiEntrano(const Selezionati& selezionati, std::optional<int16_t> l, std::optional<int16_t> b, bool tutti)
{
    for (const PannelloSelezionato& s : selezionati) {
        const Cpannello& p = *s.pannello;
        // `tutti` includes the panels that have no opening yet, as needed when one is about to be
        // made in each. Without it they are passed over. The first panel that fails ends the loop,
        // so a single message appears.
        if ((tutti || p.Buco) && !BucaturaEntra(p, l.value_or(p.BucoL), b.value_or(p.BucoB))) {
            AvvisaBucaturaEsterna();
            return false;
        }
    }
    return true;
}

Effetto Bucatura(const ValoreProprieta& valore, const Selezionati& selezionati, std::vector<platform::ValoreRiga>& righe)
{
    const auto* spunta = std::get_if<bool>(&valore);
    // Ticking first tries a distance and a width of 100 cm on every selected panel, so one panel
    // too short stops the entry for all of them before anything is written. Clearing needs no such
    // test and goes straight to the question.
    if (!spunta || (*spunta && !ForiEntrano(selezionati, ForoPredefinito, ForoPredefinito, true)) ||
        !ConfermaProprieta("Questa operazione ti consente di Inserire una bucatura nei soli pannelli selezionati.\r\n"
                           "Verrà definita una bucatura con posizione e dimensioni di Default.\r\n"
                           "Successivamente dovrai provvedere a definirli con precisione."))
        return Effetto::Nessuno;
    // Clearing the tick also sets the four sizes to 0, so no old measure is left behind in a panel
    // without an opening.
    const int16_t cm = *spunta ? ForoPredefinito : 0;
    for (const PannelloSelezionato& s : selezionati) {
        s.pannello->Buco = *spunta;
        s.pannello->BucoL = s.pannello->BucoB = s.pannello->BucoH = s.pannello->BucoHv = cm;
    }
    // The entry has changed four more rows than its own, so their new values go back to the pane:
    // 100 after a tick, 0 after a clearing.
    if (!selezionati.empty())
        for (const char* riga : RigheForo)
            righe.push_back({riga, textio::IntegerToText(cm)});
    return Esito(selezionati);
}

Selezionati ConBucatura(const Selezionati& selezionati)
{
    Selezionati forati;
    std::copy_if(selezionati.begin(), selezionati.end(), std::back_inserter(forati),
                 [](const PannelloSelezionato& s) { return s.pannello->Buco; });
    return forati;
}

// One size of the opening, above 0. Distance and width split the panel's piers, so they go only
// to the selected panels that have an opening, and keep it within the panel; the heights go to
// every selected panel.
Effetto DimensioneForo(int32_t id, int16_t cm, const Selezionati& selezionati)
{
    if (cm <= 0)
        return Effetto::Nessuno;
    static const char* const cosa[] = {"la Distanza della Bucatura dal nodo I", "la Dimensione della Base della Bucatura",
                                       "la Dimensione dell'Altezza della Bucatura", "la Quota dal basso della Bucatura"};
    const bool inPianta = id == IdDistanzaForo || id == IdBaseForo;
    const Selezionati destinatari = inPianta ? ConBucatura(selezionati) : selezionati;
    // For the heights the two lists are the same, so this case arises only for distance and width,
    // when panels are selected but none has an opening. With nothing selected at all, the steps
    // below change nothing and Esito returns Nessuno.
    if (destinatari.empty() && !selezionati.empty()) {
        RifiutoProprieta(std::string("Impossibile assegnare ") + cosa[id - IdDistanzaForo] +
                         ": nessuno dei pannelli selezionati ha una bucatura.\r\nSpuntare prima \"Bucatura:\".");
        return Effetto::Nessuno;
    }
    // Only the size being entered is given to the test, and the other is taken from each panel: a
    // width of 120 is tried with that panel's own BucoL. For a height both stay empty, and
    // existing openings are tested with the plan sizes they have.
    const std::optional<int16_t> l = id == IdDistanzaForo ? std::optional(cm) : std::nullopt;
    const std::optional<int16_t> b = id == IdBaseForo ? std::optional(cm) : std::nullopt;
    if (!ForiEntrano(destinatari, l, b, false) || !Conferma(cosa[id - IdDistanzaForo]))
        return Effetto::Nessuno;
    for (const PannelloSelezionato& s : destinatari) {
        // The distance of the id from IdDistanzaForo picks the field: 0 writes BucoL, 3 writes
        // BucoHv.
        int16_t* campo[] = {&s.pannello->BucoL, &s.pannello->BucoB, &s.pannello->BucoH, &s.pannello->BucoHv};
        *campo[id - IdDistanzaForo] = cm;
    }
    return Esito(destinatari);
}

Effetto Magrone(int16_t cm, const Selezionati& selezionati)
{
    if (cm <= 0)
        return Effetto::Nessuno;
    // The whole selection is checked before the question and before the loop that writes, so a
    // single panel above storey 1 refuses the entry and a mixed selection is never half changed.
    for (const PannelloSelezionato& s : selezionati)
        if (s.quota != 1) {
            platform::ShowMessage("Impossibile assegnare fondazioni ai piani superiori", platform::ButtonSet::OkCancel,
                                  platform::Icon::Information, "ATTENZIONE");
            return Effetto::Rifiutato;
        }
    if (!Conferma("la larghezza del magrone"))
        return Effetto::Nessuno;
    for (const PannelloSelezionato& s : selezionati)
        s.pannello->SetMagrone(cm);
    return Esito(selezionati);
}

// Counts on the ids from IdDistanzaForo to IdMagrone belonging to whole-number rows alone. A row
// of another kind given an id in that range would have its value read as a number.
bool RigaIntera(int32_t id) { return id == IdSpessore || (id >= IdDistanzaForo && id <= IdMagrone); }

std::string Didascalia(int32_t id)
{
    // The caption is looked up in the same rows the pane was built from, so the value sent back
    // names its row exactly. An id that no row has gives an empty text.
    for (const platform::DescrizioneRiga& riga : Righe())
        if (riga.id == id)
            return riga.didascalia;
    return {};
}

Effetto Intero(int32_t id, int16_t cm, const Selezionati& selezionati)
{
    if (id == IdSpessore)
        return Spessore(cm, selezionati);
    // Cambia calls this only for the ids RigaIntera accepts, so what is neither thickness nor
    // magrone is a size of the opening. DimensioneForo depends on that, since it uses the id as an
    // index.
    return id == IdMagrone ? Magrone(cm, selezionati) : DimensioneForo(id, cm, selezionati);
}

// A whole-number row reads its text as the dialogs' boxes do before anything is asked; once
// stored, it shows the number the panels hold, not the text typed (" 5 " as 5, "2.5" as 2).
Effetto Cambia(int32_t id, const ValoreProprieta& valore, std::vector<platform::ValoreRiga>& righe)
{
    const Selezionati selezionati = PannelliSelezionati();
    if (RigaIntera(id)) {
        const std::optional<int16_t> cm = InteroInserito(valore);
        if (!cm)
            return Effetto::Errato;
        const Effetto effetto = Intero(id, *cm, selezionati);
        // Only a value that was stored is sent back; after a refusal or a declined question the
        // row gets nothing from here.
        if (effetto == Effetto::Cambiato)
            righe.push_back({Didascalia(id), textio::IntegerToText(*cm)});
        return effetto;
    }
    if (id == IdMateriale)
        return Materiale(valore, selezionati);
    // An id handled by none of these branches, such as that of a read-only row, changes nothing.
    return id == IdBucatura ? Bucatura(valore, selezionati, righe) : Effetto::Nessuno;
}

}  // namespace

SchedaProprieta SchedaPannelli() { return {Righe(), "", RiempiPannelli, ApplicaPannelli, TestoErratoPannelli}; }

bool TestoErratoPannelli(int32_t id, const ValoreProprieta& valore)
{
    // Uses the same reading as Cambia, so a text marked wrong while it is typed is one that would
    // end as Errato when entered.
    return RigaIntera(id) && !InteroInserito(valore);
}

Riempimento RiempiPannelli()
{
    Riempimento riempimento;
    // The lists are built again at each fill, so the positions they offer follow the materials and
    // storeys as they are now.
    riempimento.elenchi = {{"Materiale:", Materiali()}, {"Quota:", Quote()}};
    const std::vector<PannelloSelezionato> selezionati = PannelliSelezionati();
    riempimento.valori =
        selezionati.size() == 1 ? Valori(*selezionati.front().pannello, selezionati.front().quota) : Vuote();
    return riempimento;
}

EsitoProprieta ApplicaPannelli(int32_t id, const ValoreProprieta& valore)
{
    EsitoProprieta esito;
    const Effetto effetto = Cambia(id, valore, esito.righe);
    esito.cambiato = effetto == Effetto::Cambiato;
    esito.errata = effetto == Effetto::Errato;
    // Done once, after all the panels are written, and only when at least one was.
    if (esito.cambiato)
        cad::InvalidaCalcolo();
    // Errato and Nessuno redraw the view as well; Rifiutato, which only Magrone returns, is the
    // one outcome that leaves it alone.
    if (effetto != Effetto::Rifiutato)
        OpenGL::DisegnaScena();
    return esito;
}

}  // namespace editing
