#include "projectfiles/filepannelli.h"

#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/aggiunta.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/riferimenti.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <optional>

namespace projectfiles {
namespace {

// Reads one panel line and adds the panel to the storey at `posizione`.
void LeggiPannello(textio::RecordReader& r, Cpannelli& muro, int32_t posizione)
{
    bool Buco = r.ReadBoolean();
    const int16_t BucoB = r.ReadInt16();
    const int16_t BucoH = r.ReadInt16();
    const int16_t BucoHv = r.ReadInt16();
    const int16_t BucoL = r.ReadInt16();
    r.ReadInt32();  // colour: written, not restored
    const std::string_view fin = r.ReadTextView();
    std::string chiave(r.ReadTextView());
    const std::string_view ini = r.ReadTextView();
    const std::string_view mat = r.ReadTextView();
    const int16_t spessore = r.ReadInt16();
    const int16_t dX = r.ReadInt16();
    const int16_t dXi = r.ReadInt16();
    const int16_t dYi = r.ReadInt16();
    const int16_t dXj = r.ReadInt16();
    const int16_t dYj = r.ReadInt16();
    r.ReadTextView();  // free text: written, not restored
    float Magrone = 0;
    if (globals::VersioneFile >= VersioneConMagrone)
        Magrone = r.ReadSingle();
    else if (posizione == 1)
        Magrone = spessore;
    if (BucoB == 0)
        Buco = false;
    ControllaChiave(chiave);
    AggiungiRecord([&] {
        muro.Add(ini, fin, spessore, mat, Buco, BucoL, BucoHv, BucoB, BucoH, false, true, dX, dXi,
                 dYi, dXj, dYj, Magrone, chiave);
    });
}

// The count on a group's first line; nullopt when the line holds none (a negative number is
// none). The line holds the count alone: a field after it is the file's damage, reported, and
// the count stands.
std::optional<int16_t> LeggiConteggio(Righe& righe)
{
    textio::RecordReader conta = righe.Prossima();
    int16_t numero = -1;
    try {
        numero = conta.ReadInt16();
    } catch (const textio::RecordError&) {
    }
    if (numero < 0)
        return std::nullopt;
    if (!conta.AtEnd())
        RecordScartati(righe.File());
    return numero;
}

// One storey's group; false when its count line cannot be read, which ends the file.
bool LeggiGruppo(Righe& righe, Cpannelli& muro, int32_t posizione)
{
    const std::optional<int16_t> conteggio = LeggiConteggio(righe);
    if (!conteggio) {
        RecordScartati(righe.File());
        PannelliPersi(posizione);
        return false;
    }
    const int16_t numero = *conteggio;
    if (numero > 0)
        muro.ReserveKeyed(static_cast<std::size_t>(numero));
    int16_t i = 0;
    for (; i < numero && !righe.Finite(); ++i) {
        textio::RecordReader r = righe.Prossima();
        try {
            LeggiPannello(r, muro, posizione);
        } catch (const textio::RecordError&) {
            RecordScartati(righe.File());
        }
    }
    if (i < numero) {
        RecordScartati(righe.File(), numero - i);  // the file ends before the group does
        PannelliPersi(posizione);
    }
    return true;
}

// The groups left after the last storey read, each a count line and its panel lines: the
// storey file lost their storeys. A line that is no count ends them, the panel file's own
// damage with what follows.
int32_t GruppiSenzaQuota(Righe& righe)
{
    int32_t gruppi = 0;
    while (!righe.Finite()) {
        const std::optional<int16_t> numero = LeggiConteggio(righe);
        if (!numero) {
            RecordScartati(righe.File());
            break;
        }
        for (int16_t i = 0; i < *numero && !righe.Finite(); ++i)
            righe.Prossima();
        ++gruppi;
    }
    return gruppi;
}

void ScriviPannello(textio::RecordWriter& w, const Cpannello& p)
{
    w.Boolean(p.Buco).Integer(p.BucoB).Integer(p.BucoH).Integer(p.BucoHv).Integer(p.BucoL);
    w.Integer(p.Col).Text(p.fin).Text(p.IDCHIAVE).Text(p.ini).Text(p.mat).Integer(p.spessore);
    w.Integer(p.dX).Integer(p.dXi).Integer(p.dYi).Integer(p.dXj).Integer(p.dYj);
    w.Text(p.Tag).Integer(p.Magrone()).EndRecord();
}

}  // namespace

void LeggiPannelli(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (const auto& quota : quote)
        quota->Muro->Clear();
    const std::filesystem::path pannelli = file.Compagno(SuffissoPannelli);
    int32_t posizione = 1;
    auto righe = ApriFile(pannelli);
    if (righe) {
        for (; posizione <= quote.Count() && !righe->Finite(); ++posizione)
            if (!LeggiGruppo(*righe, *quote.Item(posizione)->Muro, posizione))
                break;
        // Every save writes a group for every storey: a file that ends before them is empty, or
        // was cut.
        if (posizione <= quote.Count() && righe->Finite() && (posizione > 1 || !SegnalaVuotoOMancante(pannelli)))
            FileTroncato(pannelli);
        const int32_t senzaQuota = posizione > quote.Count() ? GruppiSenzaQuota(*righe) : 0;
        if (senzaQuota > 0) {
            SegnalaRichiamati(file, file.Compagno(SuffissoQuote), senzaQuota, pannelli);
            QuotePerse(quote.Count() + 1);
        }
        ScartaResto(*righe);
    } else if (quote.Count() > 0) {
        FileMancante(pannelli);
    }
    for (; posizione <= quote.Count(); ++posizione)
        PannelliPersi(posizione);
}

void ScriviPannelli(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    insieme.Add(file.Compagno(SuffissoPannelli), [](textio::RecordWriter& w) {
        for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
            w.Integer(quota->Muro->Count()).EndRecord();
            for (const auto& pannello : *quota->Muro)
                ScriviPannello(w, *pannello);
        }
    });
}

}  // namespace projectfiles
