/*
 * Piers and their checks are written out from the model in memory, one file for each. Both writers
 * go through PerOgniMaschio, which numbers the piers, and start their lines with ScriviPosizione,
 * so a check can be matched to its pier by the same four leading fields.
 */
#include "projectfiles/filemaschi.h"

#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/esito.h"
#include "projectfiles/posizioni.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {
namespace {

bool CiSonoMaschi()
{
    return QualchePannello([](const Cpannello& pannello) { return pannello.MaschioPannello->Count() > 0; });
}

// Calls `scrivi` with storey, panel and pier numbers, the storey and the pier, in that nesting.
template <class Scrivi>
void PerOgniMaschio(Scrivi&& scrivi)
{
    PerOgniPannello([&](int32_t i, int32_t j, const Cquota& quota, const Cpannello& pannello) {
        // The pier number restarts at 1 in each panel, so it identifies a pier only together with
        // storey and panel.
        int32_t p = 0;
        for (const auto& maschio : *pannello.MaschioPannello)
            scrivi(i, j, ++p, quota, *maschio);
    });
}

void ScriviPosizione(textio::RecordWriter& w, int32_t i, int32_t j, int32_t p, const Cquota& quota)
{
    w.Integer(i).Integer(quota.Quota).Integer(j).Integer(p);
}

void ScriviVerifica(textio::RecordWriter& w, const CdcMaschio& c)
{
    w.Text(std::to_string(c.CdcM)).Text(c.Sezione());
    // The order of this list is the order of the columns. The line has 4 position fields, 2 before
    // the list, these 18 and 3 after it: 27 in all.
    for (const CdcMaschio::Numero* valore : {&c.N1, &c.d1, &c.es1, &c.N2, &c.d2, &c.es2, &c.es, &c.ea, &c.M, &c.Mv,
                                             &c.ev, &c.e1, &c.e2, &c.e3, &c.Mfi, &c.CoeffFi, &c.Nd, &c.Nrd})
        w.Text(*valore);
    w.Text(c.Spettro()).Text(c.WMaschio).Text(c.WSismaSLU);
}

}  // namespace

void ScriviParMaschi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    // Returning before Add keeps the file out of the set, so the save does not replace it with an
    // empty one.
    if (!CiSonoMaschi())
        return;
    textio::RecordWriter w;
    PerOgniMaschio([&](int32_t i, int32_t j, int32_t p, const Cquota& quota, const CMaschio& m) {
        ScriviPosizione(w, i, j, p, quota);
        w.Integer(m.spessore()).Integer(m.Lunghezza()).Text(m.mat()).Text(m.Snellezza());
        w.Text(m.ini).Text(m.fin).EndRecord();
    });
    insieme.Add(file.Compagno(SuffissoParMaschi), std::move(w));
}

void ScriviCdcMaschi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    if (!CiSonoMaschi())
        return;
    insieme.Add(file.Compagno(SuffissoCdcMaschi), [](textio::RecordWriter& w) {
        PerOgniMaschio([&](int32_t i, int32_t j, int32_t p, const Cquota& quota, const CMaschio& m) {
            // A pier without checks writes no line here, though it still has its line in the other
            // file.
            for (const auto& verifica : *m.CdcMaschio) {
                ScriviPosizione(w, i, j, p, quota);
                ScriviVerifica(w, verifica);
                w.EndRecord();
            }
        });
    });
}

}  // namespace projectfiles
