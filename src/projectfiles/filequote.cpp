/*
 * Moves the storeys between their companion file and the model. Reading fills two lists,
 * globals::QuoteEdificio and globals::QuoteBak, from the same records in the same order, then a
 * second pass turns each Tag into the slab thickness of both. Writing takes globals::QuoteEdificio
 * alone.
 */
#include "projectfiles/filequote.h"

#include "model/globals.h"
#include "model/narrow.h"
#include "model/quote.h"
#include "projectfiles/campi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <optional>

namespace projectfiles {
namespace {

struct RecordQuota {
    int16_t Quota = 0;
    int32_t colore = 0;
    std::string Sismico;
    std::string Tag;
    int16_t QuotaIni = 0;
    float GammaCord = 0;
};

RecordQuota LeggiRecord(textio::RecordReader& r)
{
    RecordQuota q;
    q.Quota = r.ReadInt16();
    q.colore = r.ReadInt32();
    q.Sismico = r.ReadText();
    q.Tag = r.ReadText();
    q.QuotaIni = r.ReadInt16();
    q.GammaCord = r.ReadSingle();
    return q;
}

void Aggiungi(CQuote& quote, const RecordQuota& q)
{
    // Every storey read is visible; its slab thickness comes from Tag afterwards.
    quote.Add(q.Quota, q.Sismico, true, q.colore, q.Tag, 0, q.GammaCord)->QuotaIni = q.QuotaIni;
}

// The slab thickness held as text; nullopt when the text is no number of the Single range.
std::optional<float> SpessoreDaTag(const std::string& tag)
{
    // Text that is no number gives an empty result, while a number beyond the Single range, about
    // 3.4e38, makes NarrowToSingle throw; both end as nullopt.
    const auto valore = textio::ParseNumber(tag);
    try {
        return valore ? std::optional(NarrowToSingle(*valore)) : std::nullopt;
    } catch (const textio::OverflowError&) {
        return std::nullopt;
    }
}

}  // namespace

void LeggiQuote(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    CQuote& edificio = globals::Required(globals::QuoteEdificio);
    CQuote& bak = globals::Required(globals::QuoteBak);
    edificio.Clear();
    bak.Clear();
    // When the file cannot be opened both lists stay empty, and the loop over the thicknesses does
    // nothing.
    if (auto righe = ApriFile(file.Compagno(SuffissoQuote), MessaggioApertura))
        PerOgniRecord(*righe, [&](textio::RecordReader& r) {
            // The whole line is read before either list is touched, so a damaged one is missing
            // from both and their positions still match.
            const RecordQuota q = LeggiRecord(r);
            Aggiungi(edificio, q);
            Aggiungi(bak, q);
        });
    // A slab thickness that is no number reads as 0.
    for (int32_t i = 1; i <= edificio.Count(); ++i) {
        const std::string& tag = edificio.Item(i)->Tag;
        const std::optional<float> spessore = SpessoreDaTag(tag);
        if (!spessore)
            TestoNonNumerico(tag, file.Compagno(SuffissoQuote));
        // Position i is the same storey in both lists, since every record went to both; adding to
        // one alone would break this.
        edificio.Item(i)->SpesSolaio = bak.Item(i)->SpesSolaio = spessore.value_or(0.0f);
    }
}

void ScriviQuote(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    textio::RecordWriter w;
    for (const auto& q : globals::Required(globals::QuoteEdificio)) {
        // SpesSolaio is not written: the thickness is saved only as the text in Tag, so a new
        // value must reach Tag to survive a new opening.
        w.Integer(q->Quota).Integer(q->colore).Text(q->Sismico).Text(q->Tag);
        w.Integer(q->QuotaIni).Single(q->GammaCord).EndRecord();
    }
    insieme.Add(file.Compagno(SuffissoQuote), std::move(w));
}

}  // namespace projectfiles
