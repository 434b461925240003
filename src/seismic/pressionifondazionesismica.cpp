// Seismic soil pressures: trapezoidal pressure with the resultant in the middle third,
// triangular over the compressed length beyond it.
#include "seismic/pressionifondazionesismica.h"

#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "seismic/passosismico.h"
#include "textio/files.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"
#include "verticalloads/pressionifondazione.h"

#include <cmath>
#include <string>

namespace Analisi {
namespace {

const std::string Rifiuto = "Impossibile calcolare le pressioni sul terreno: ";

// Checks the 1-based panel number before the list is asked for it. The message names storey 1
// because both callers pass the first storey.
const Cpannello& PannelloSetto(const Cquota& quota, int32_t muro)
{
    if (muro < 1 || muro > quota.Muro->Count())
        throw PassoRifiutato(Rifiuto + "il pannello n. " + std::to_string(muro) +
                            " non esiste alla " + DescriviQuota(1, quota) + ".");
    return *quota.Muro->Item(muro);
}

void DaSetti(const Cquota& quota, textio::RecordWriter& righe)
{
    const CSetti& setti = *quota.Setto;
    // Checks are matched to walls by position alone, so differing counts mean they do not belong
    // together; the step is refused before any Item is read.
    if (quota.VerSetto->Count() != setti.Count())
        throw PassoRifiutato(Rifiuto + "mancano le verifiche dei setti allo SLU alla " +
                            DescriviQuota(1, quota) + ".");
    for (int32_t j = 1; j <= setti.Count(); ++j) {
        const CSetto& s = *setti.Item(j);
        const CVerSetto& v = *quota.VerSetto->Item(j);
        const float N = static_cast<float>(s.Sigmasetto() * s.Area);
        // The moment larger in size is kept with its sign, Mxi on a tie: Mxi = -500 and Myi = 300
        // give -500.
        const float M = std::fabs(v.Myi) <= std::fabs(v.Mxi) ? v.Mxi : v.Myi;
        const int16_t B = PannelloSetto(quota, s.Muro).Magrone();
        // The two zeros stand where the modal records carry voce5 and voce6, so both kinds have
        // the same number of fields. The eccentricity counts here by its size, without sign.
        righe.Integer(1).Integer(quota.Quota).Integer(s.Muro).Integer(j).Integer(0).Integer(0)
            .Single(B).Single(PressioneTerreno(N, M, s.Lunghezza, B, false)).EndRecord();
    }
}

void DaInviluppoModale(const Cquota& quota, textio::RecordWriter& righe)
{
    const auto file = FileRisultati(SuffissoRisultatiModali);
    auto inviluppo = textio::RecordReader::FromFile(file);
    try {
        while (!inviluppo.AtEnd()) {
            // The fields must be read in the order they are stored, including those not used,
            // since each read moves on to the next one.
            const int16_t piano = inviluppo.ReadInt16();
            const float livello = inviluppo.ReadSingle();
            const int16_t muro = inviluppo.ReadInt16(), setto = inviluppo.ReadInt16();
            const int16_t voce5 = inviluppo.ReadInt16(), voce6 = inviluppo.ReadInt16();
            const float Mx = inviluppo.ReadSingle(), My = inviluppo.ReadSingle();
            for (int k = 0; k < 4; ++k)
                inviluppo.ReadSingle();
            inviluppo.ReadText();
            const float N = inviluppo.ReadSingle();
            // Skipped only after the whole record has been read; leaving earlier would start the
            // next record in the middle of this one.
            if (piano != 1)
                continue;
            if (setto < 1 || setto > quota.Setto->Count())
                throw PassoRifiutato(Rifiuto + "il setto n. " + std::to_string(setto) +
                                    " non esiste alla " + DescriviQuota(1, quota) + ".");
            const int16_t L = quota.Setto->Item(setto)->Lunghezza;
            const int16_t B = PannelloSetto(quota, muro).Magrone();
            const float M = std::fabs(My) <= std::fabs(Mx) ? Mx : My;
            righe.Integer(1).Single(livello).Integer(muro).Integer(setto).Integer(voce5)
                .Integer(voce6).Single(B).Single(PressioneTerreno(N, M, L, B, true)).EndRecord();
        }
    } catch (const textio::RecordError&) {
        // Turned into a FileError so that EseguiPasso shows it with the file's name. The refusals
        // thrown in the loop are not caught here and keep their own text.
        throw textio::FileError("Impossibile leggere il File ", file);
    }
}

void Calcola()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto file = FileRisultati(SuffissoFondazioneSismica);
    const AnalisiSismica verifica = globals::Required(globals::ParametriSismici).Verifica;
    textio::RecordWriter righe;
    if (quote.Count() > 0 && verifica == AnalisiSismica::StaticaLineare)
        DaSetti(*quote.Item(1), righe);
    else if (quote.Count() > 0 && verifica == AnalisiSismica::Modale)
        DaInviluppoModale(*quote.Item(1), righe);
    // Reached only when no record was refused; a refusal leaves before the result file is saved.
    righe.SaveAs(file);
}

}  // namespace

float PressioneTerreno(float N, float M, int16_t L, int16_t B, bool eccentricitaConSegno)
{
    const double Wf = static_cast<float>(PesoStriscia(B, L));
    // The sum is made in double, after the strip's weight has been rounded to single.
    const double carico = static_cast<double>(N) + Wf;
    const double A = static_cast<double>(L) * B;
    // Written as negated comparisons so that a value that is not a number also ends here, before
    // the divisions.
    if (!(carico > 0) || !(A > 0))
        return 0;
    const float e = static_cast<float>(M / carico);
    const double d = eccentricitaConSegno ? e : std::fabs(e);
    float sigma = 0;
    // Take L = 300, B = 50 and a load of 30000, so a mean pressure of 2. At d = 50, the edge of
    // the middle third, both formulas give 4, so the pressure has no jump there. At d = 100 the
    // second gives 60000 / (150 · 50) = 8. From d = 150 neither applies and sigma stays 0.
    if (d <= L / 6.0)
        sigma = static_cast<float>(carico / A * (1 + 6 * d / L));
    else if (d < L / 2.0)
        sigma = static_cast<float>(2 * carico / (B * 3 * (L / 2.0 - d)));
    // In the same example d = 130 gives 20, which is returned as 0: callers must read 0 as a
    // failure, not as an unloaded soil.
    return sigma >= 15 ? 0 : sigma;
}

bool PressioniFondazioneSismica() { return EseguiPasso(Calcola); }

}  // namespace Analisi
