#include "projectfiles/filemateriali.h"

#include "model/globals.h"
#include "projectfiles/aperturaarchivi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/recordmateriale.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <algorithm>

namespace projectfiles {
namespace {

constexpr int16_t MuraturaEsistente = 2;  // Normativa of existing masonry

bool NomePresente(const Cmateriali& materiali, const std::string& descr)
{
    return std::any_of(materiali.begin(), materiali.end(), [&](const auto& m) { return m->descr == descr; });
}

// Panels name their material: of two materials of one name, as the material window would, the
// list keeps the first.
void LeggiRecord(textio::RecordReader& r, Cmateriali& materiali, const std::filesystem::path& file)
{
    const std::optional<materials::Tracciato> tracciato = materials::TracciatoDellaRiga(r);
    if (!tracciato)
        throw textio::RecordError("Numero di campi del materiale");
    Cmateriale m = materials::LeggiMateriale(r, *tracciato);
    if (tracciato == materials::Tracciato::Corrente && m.Normativa == MuraturaEsistente)
        m.Categoria.clear();
    if (NomePresente(materiali, m.descr)) {
        NomeRipetuto(file, m.descr);
        return;
    }
    materials::AggiungiMateriale(materiali, m);
}

}  // namespace

void LeggiMateriali(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    materiali.Clear();
    auto righe = ApriFile(file.Compagno(SuffissoMateriali));
    if (righe)
        PerOgniRecord(*righe, [&](textio::RecordReader& r) { LeggiRecord(r, materiali, righe->File()); });
    // The archives take no part in the reading: their upkeep is worked out once it is done.
    materials::ArchiviAllApertura(righe.has_value());
}

void ScriviMateriali(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    textio::RecordWriter w;
    for (const auto& m : globals::Required(globals::MaterialiEdificio))
        materials::ScriviMateriale(w, *m, materials::Tracciato::Corrente);
    insieme.Add(file.Compagno(SuffissoMateriali), std::move(w));
}

}  // namespace projectfiles
