// Drift check of the linear static analysis.
#include "seismic/verificasld.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/accessomodello.h"
#include "seismic/passosismico.h"
#include "textio/recordwriter.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"

#include <cmath>
#include <string>

namespace Analisi {
namespace {

// Opens each PassoRifiutato message raised here; the reason is appended to it.
const std::string Rifiuto = "Impossibile eseguire la verifica agli SLD: ";

// One entry per storey, in the order of the levels: storey i, counted from 1, lands at index i -
// 1, where ScriviVerificaSLD looks for it. A storey without a result stops the whole collection
// rather than being skipped, since a gap would shift the later storeys onto the wrong number.
std::vector<SpostamentoInterpiano> SpostamentiStatici(const CQuote& quote)
{
    std::vector<SpostamentoInterpiano> spostamenti;
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const Cquota& quota = *quote.Item(i);
        if (quota.SismaStatico->Count() == 0)
            throw PassoRifiutato(Rifiuto + "mancano gli spostamenti dell'analisi statica "
                                          "equivalente alla " + DescriviQuota(i, quota) + ".");
        // The storey's first static result is the one used; any further items are not looked at.
        const CSismaStatico& r = *quota.SismaStatico->Item(1);
        spostamenti.push_back({static_cast<float>(Valore(r.UxRSLD)),
                               static_cast<float>(Valore(r.UyRSLD))});
    }
    return spostamenti;
}

void Verifica(const SpostamentiModali& modali)
{
    const AnalisiSismica tipo = globals::Required(globals::ParametriSismici).Verifica;
    if (tipo == AnalisiSismica::StaticaLineare) {
        const auto file = FileRisultati(SuffissoVerificaSLD);
        // The displacements are gathered before the writer is entered, so a refusal leaves no new
        // results file.
        ScriviVerificaSLD(file, SpostamentiStatici(globals::Required(globals::QuoteEdificio)));
    } else if (tipo == AnalisiSismica::Modale) {
        const auto file = FileRisultati(SuffissoVerificaModaleSLD);
        // `modali` is called in this branch alone, so a static check never asks for modal results.
        ScriviVerificaSLD(file, modali());
    }
}

}  // namespace

void ScriviVerificaSLD(const std::filesystem::path& file,
                       const std::vector<SpostamentoInterpiano>& spostamenti)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    textio::RecordWriter righe;
    for (int32_t i = 1; i <= static_cast<int32_t>(spostamenti.size()); ++i) {
        const int16_t livello = quote.Item(i)->Quota;
        // A storey height of 300 gives a limit of 0.9, rounded to single precision like the
        // displacements it is compared with.
        const float lim = static_cast<float>(AltezzaPiano(i) * 0.003);
        const auto& s = spostamenti[static_cast<std::size_t>(i - 1)];
        // Must come before the comparison: a NaN compares false and would be written as a plain
        // NON VERIFICA. The throw also skips SaveAs, so no partial file is saved.
        RichiediFiniti({s.dx, s.dy}, [i] { return Posizione(i); });
        // The comparison is strict, so a drift equal to the limit does not pass.
        const bool verificato = std::fabs(s.dx) < lim && std::fabs(s.dy) < lim;
        righe.Integer(i).Integer(livello).Single(s.dx).Single(s.dy).Single(lim)
            .Text(verificato ? "VERIFICA" : "NON VERIFICA").EndRecord();
    }
    righe.SaveAs(file);
}

bool VerificaSLD(SpostamentiModali modali)
{
    return EseguiPasso([&modali] { Verifica(modali); });
}

}  // namespace Analisi
