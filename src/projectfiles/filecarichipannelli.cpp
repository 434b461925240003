/*
 * Applied loads are stored by storey and panel position, so the storeys and panels must already be
 * in the model when they are read. LeggiCarichiPannelli takes one group at a time: LeggiGruppo
 * reads the header and its count, and LeggiApplicazione places each line on the panel that the
 * line itself names. Writing walks the panels and makes one group for each load case that has
 * applications. Damage in a line costs that line, while a header that cannot be read stops the
 * reading, since the start of the next group is then unknown.
 */
#include "projectfiles/filecarichipannelli.h"

#include "model/carichicasi.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/riservarecord.h"
#include "projectfiles/aggiunta.h"
#include "projectfiles/campi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/posizioni.h"
#include "projectfiles/suffissi.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <optional>
#include <string>
#include <string_view>

namespace projectfiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PrefissoGruppo = "Carico";
// Indexed by load case less one when writing. The names must keep the prefix above and a single
// digit, because CasoDelGruppo reads them back that way.
constexpr std::string_view NomiGruppi[NumeroCasiCarico] = {"Carico1", "Carico2", "Carico3", "Carico4",
                                                           "Carico5", "Carico6", "Carico7", "Carico8"};

// The load case 1..8 of a group name ("Carico1" ... "Carico8"); nullopt for any other name.
std::optional<int16_t> CasoDelGruppo(std::string_view nome)
{
    if (nome.size() != PrefissoGruppo.size() + 1 || !nome.starts_with(PrefissoGruppo))
        return std::nullopt;
    // The length test leaves exactly one character after the prefix. "Carico3" gives 3; "Carico9"
    // gives 9 and is refused by the range test, as is a letter; "Carico12" has already failed on
    // its length.
    const int16_t k = static_cast<int16_t>(nome.back() - '0');
    if (k < 1 || k > NumeroCasiCarico)
        return std::nullopt;
    return k;
}

// A text that is wholly no number is a field the file lost, whatever its start reads as.
void ControllaNumero(std::string_view testo, const fs::path& file)
{
    if (!textio::ParseNumber(testo))
        TestoNonNumerico(testo, file);
}

void LeggiApplicazione(textio::RecordReader& r, int16_t caso, bool precedente, const fs::path& file)
{
    // All fields are read before the positions are checked, so a line that is too short is damage
    // even when its storey does not exist.
    const int16_t numeroQuota = r.ReadInt16();
    const int16_t numeroPannello = r.ReadInt16();
    const std::string_view chiave = r.ReadTextView();
    const std::string_view Ecc = r.ReadTextView();
    const std::string_view IncidenzaSolaio = precedente ? "1" : r.ReadTextView();
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    if (numeroQuota < 1 || numeroQuota > quote.Count()) {
        // With 3 storeys, a line for storey 5 is dropped silently if PannelliInteri(5) is false,
        // and otherwise throws, which LeggiGruppo reports. Zero or a negative number throws in
        // either case.
        if (numeroQuota > 0 && !PannelliInteri(numeroQuota))
            return;  // the storey file lost it, and is named for it
        throw textio::RecordError("Quota inesistente");
    }
    const Cpannelli& muro = *quote.Item(numeroQuota)->Muro;
    if (numeroPannello < 1 || numeroPannello > muro.Count()) {
        // The question is asked about the storey, since it is that storey's panels that may be
        // incomplete.
        if (numeroPannello > 0 && !PannelliInteri(numeroQuota))
            return;  // the panel file lost it, and is named for it
        throw textio::RecordError("Pannello inesistente");
    }
    Cpannello& pannello = *muro.Item(numeroPannello);
    // A number kept as text is read from its start, with a point as decimal separator, and
    // kept in the form a save writes.
    std::string incidenza;
    std::string eccentricita;
    AggiungiRecord([&] {
        static const std::string zero = textio::SingleToText(0);
        const std::string_view formaIncidenza = textio::LeadingSingleText(IncidenzaSolaio, incidenza);
        const std::string_view formaEcc = textio::LeadingSingleText(Ecc, eccentricita);
        auto carico = riservarecord::Nuovo<CaricoAsta>(formaIncidenza, "", zero, zero, formaEcc, zero, chiave);
        pannello.Carico(caso)->Add(std::move(carico));
    });
    // These checks come after the application is added: a text that is no number is reported, but
    // does not by itself remove the application. In the older layout the width is the fixed "1",
    // which passes.
    ControllaNumero(Ecc, file);
    ControllaNumero(IncidenzaSolaio, file);
}

// One group; false when its header cannot be read, which ends the file.
bool LeggiGruppo(Righe& righe, bool precedente)
{
    textio::RecordReader intestazione = righe.Prossima();
    std::string_view nome;
    int16_t numero = 0;
    try {
        nome = intestazione.ReadTextView();
        numero = intestazione.ReadInt16();
    } catch (const textio::RecordError&) {
        RecordScartati(righe.File());
        return false;
    }
    // The name is turned into a case number before more lines are taken; an unknown name does not
    // stop here, because its lines must still be consumed.
    const std::optional<int16_t> caso = CasoDelGruppo(nome);
    // Declared outside the loop because it then tells how many lines were consumed. A count of 5
    // with 3 lines left ends with i at 3, and 2 records are reported as lost. A count of zero or
    // less takes no lines.
    int16_t i = 0;
    for (; i < numero && !righe.Finite(); ++i) {
        textio::RecordReader r = righe.Prossima();
        try {
            // Thrown once per line, so each line of an unknown group is counted as discarded and
            // the next line read is again a header.
            if (!caso)
                throw textio::RecordError("Caso di carico sconosciuto");
            LeggiApplicazione(r, *caso, precedente, righe.File());
        } catch (const textio::RecordError&) {
            RecordScartati(righe.File());
        }
    }
    if (i < numero)
        RecordScartati(righe.File(), numero - i);  // the file ends before the group does
    return true;
}

void ScriviPannello(textio::RecordWriter& w, Cpannello& pannello, int32_t i, int32_t j)
{
    for (int16_t k = 1; k <= NumeroCasiCarico; ++k) {
        const CaricoAste& lista = *pannello.Carico(k);
        if (lista.Count() == 0)
            continue;
        // The count must equal the lines that follow, since LeggiGruppo relies on it to find the
        // next header. A case without applications gets no header at all.
        w.Text(NomiGruppi[k - 1]).Integer(lista.Count()).EndRecord();
        for (const auto& c : lista)
            w.Integer(i).Integer(j).Text(c->TipoCarico).Text(c->Ecc).Text(c->IncidenzaSolaio).EndRecord();
    }
}

bool CiSonoApplicazioni()
{
    return QualchePannello([](const Cpannello& pannello) {
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            if (pannello.Carico(k)->Count() > 0)
                return true;
        return false;
    });
}

}  // namespace

fs::path FileCarichiPannelliLetto(const FileProgetto& file)
{
    return FileDellaCoppia(file.Compagno(SuffissoCarichiPannelli), file.Compagno(SuffissoCarichiPannelliPrecedente));
}

void LeggiCarichiPannelli(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    const fs::path letto = FileCarichiPannelliLetto(file);
    const bool precedente = letto == file.Compagno(SuffissoCarichiPannelliPrecedente);
    auto righe = ApriFile(letto);
    if (!righe)
        return;
    while (!righe->Finite())
        if (!LeggiGruppo(*righe, precedente))
            break;
    ScartaResto(*righe);
}

void ScriviCarichiPannelli(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore(true);
    // The callback captures nothing from this function and walks the model itself, so it holds no
    // reference to locals that could be gone when it is called.
    insieme.Add(file.Compagno(SuffissoCarichiPannelli), [](textio::RecordWriter& w) {
        PerOgniPannello([&w](int32_t i, int32_t j, const Cquota&, Cpannello& pannello) {
            ScriviPannello(w, pannello, i, j);
        });
    });
    ChiudiPrecedente(CiSonoApplicazioni(), file.Compagno(SuffissoCarichiPannelliPrecedente), insieme);
}

}  // namespace projectfiles
