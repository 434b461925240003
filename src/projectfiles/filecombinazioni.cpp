/*
 * Load conditions pass between the global list and one file, a line for each. Reading clears the
 * list before opening the file, so a missing file leaves no conditions. Order must be kept in both
 * directions, because the results refer to conditions by their place.
 */
#include "projectfiles/filecombinazioni.h"

#include "model/carichicasi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {
namespace {

void LeggiRecord(textio::RecordReader& r, Ccdchi& condizioni)
{
    const std::string descr = r.ReadText();
    // Left without initial values: the loop fills all eight or a failed read throws before Add is
    // reached. With the description, the spectrum and the tag they make the 11 fields, in the
    // order ScriviCombinazioni writes them.
    float coeff[NumeroCasiCarico];
    for (float& c : coeff)
        c = r.ReadSingle();
    const std::string Spettro = r.ReadText();
    const std::string Tag = r.ReadText();
    condizioni.Add(descr, coeff[0], coeff[1], coeff[2], coeff[3], coeff[4], coeff[5], coeff[6], coeff[7],
                   Spettro, Tag);
}

}  // namespace

void LeggiCombinazioni(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    Ccdchi& condizioni = globals::Required(globals::CondizioniCarico);
    condizioni.Clear();
    if (auto righe = ApriFile(file.Compagno(SuffissoCombinazioni)))
        PerOgniRecord(*righe, [&](textio::RecordReader& r) { LeggiRecord(r, condizioni); });
}

void ScriviCombinazioni(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore(true);
    textio::RecordWriter w;
    for (const auto& c : globals::Required(globals::CondizioniCarico)) {
        w.Text(c->descr).Single(c->CoeffA).Single(c->CoeffB).Single(c->CoeffC).Single(c->CoeffD);
        w.Single(c->CoeffE).Single(c->CoeffF).Single(c->CoeffG).Single(c->CoeffH);
        w.Text(c->Spettro).Text(c->Tag).EndRecord();
    }
    insieme.Add(file.Compagno(SuffissoCombinazioni), std::move(w));
}

}  // namespace projectfiles
