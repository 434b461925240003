// Equivalent static analysis: period, base shear, storey forces, eccentricities and torsion
// in closed form, storey by storey.
#include "seismic/analisistaticaequivalente.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/singola.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/baricentripiano.h"
#include "seismic/gravita.h"
#include "seismic/passosismico.h"
#include "seismic/spettri.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Analisi {
namespace {

// Values of the whole building, worked out once by ValoriEdificio and then read unchanged for each
// storey. Levels here are in metres, eccentricities in centimetres.
struct Edificio {
    float H = 0;     // level of the top storey, m
    float T1 = 0;    // s
    float lambda = 1;
    float Sd = 0, SdSLD = 0;  // m/s²
    float Wtot = 0, Fh = 0, FhSLD = 0;  // daN
    float e1x = 0, e1y = 0;  // cm
};

// Shear = the forces of the storey and of all storeys above it.
struct Forze {
    std::vector<float> Fi, FiSLD, Vi, ViSLD;
};

// λ = 0.85 for three or more storeys regular in height with T1 < 2·TC.
float FattoreCorrettivo(int32_t n, float T1, const Csisma& s)
{
    // All the conditions must hold together. With TC = 0.5 the limit is 1.0 s: three regular
    // storeys with T1 = 0.3 get 0.85, two such storeys get 1.
    const float dueTC = static_cast<float>(2.0 * s.TC);
    return n >= 3 && T1 < dueTC && s.RegolareAltezza == 0 ? 0.85f : 1.0f;
}

// 5 % of the plan extent of the building (every node, helper nodes included), cm.
void EccentricitaAccidentali(Edificio& e)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Without nodes e1x and e1y stay 0.
    if (nodi.Count() == 0)
        return;
    // The extremes start from the first node and not from 0; otherwise a building drawn away from
    // the origin would have its extent stretched to reach it.
    float minX = nodi.Item(1)->X, maxX = minX, minY = nodi.Item(1)->Y, maxY = minY;
    for (const auto& nodo : nodi) {
        minX = std::min(minX, nodo->X), maxX = std::max(maxX, nodo->X);
        minY = std::min(minY, nodo->Y), maxY = std::max(maxY, nodo->Y);
    }
    // Nodes from X = 200 to X = 1400 give 0.05 · 1200 = 60 cm.
    e.e1x = static_cast<float>(0.05 * (static_cast<double>(maxX) - minX));
    e.e1y = static_cast<float>(0.05 * (static_cast<double>(maxY) - minY));
}

// The order of the steps matters: T1 needs H, the factor λ and both spectra need T1, and the base
// shears need all of these with the total weight. The storey list must not be empty, which
// Analizza checks first.
Edificio ValoriEdificio(const CQuote& quote, const std::vector<BaricentriPiano>& piani)
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    Edificio e;
    double Wtot = 0;
    for (const auto& p : piani)
        Wtot += p.Wi;
    e.Wtot = static_cast<float>(Wtot);
    // The last storey in the list is taken as the top one; its level is converted from centimetres
    // to metres.
    e.H = static_cast<float>(quote.Item(quote.Count())->Quota / 100.0);
    // With H = 9 m, 9^0.75 is about 5.196 and T1 about 0.26 s.
    e.T1 = static_cast<float>(0.05 * std::pow(static_cast<double>(e.H), 0.75));
    e.lambda = FattoreCorrettivo(quote.Count(), e.T1, s);
    // Where the spectrum gives no value the acceleration is taken as 0, and the base shear that
    // follows is 0 too.
    e.Sd = static_cast<float>(SpettroSLU(s.ag, s.S, e.T1, s.FattStruttura).value_or(0));
    e.SdSLD = static_cast<float>(SpettroSLD(s.ag, s.S, e.T1, s.FattStruttura).value_or(0));
    // Sd / g is a pure ratio, so Fh comes out in daN like the weight.
    e.Fh = InSingola(static_cast<double>(e.Sd) * e.Wtot * e.lambda / g);
    e.FhSLD = InSingola(static_cast<double>(e.SdSLD) * e.Wtot * e.lambda / g);
    EccentricitaAccidentali(e);
    return e;
}

// Shares each base shear among the storeys in proportion to Zi · Wi, then sums the forces into
// storey shears. With Zi = 3 and 6, equal weights and Fh = 900, the forces are 300 and 600 and the
// shears 900 and 600.
Forze ForzePiano(const std::vector<BaricentriPiano>& piani, const Edificio& e)
{
    double SZW = 0;
    for (const auto& p : piani)
        SZW += static_cast<double>(p.Zi) * p.Wi;
    // Tested before SZW becomes a divisor; written as a negation so that a NaN sum is refused
    // along with zero and negative ones.
    if (!(SZW > 0))
        throw PassoRifiutato(
            "Impossibile eseguire l'analisi statica equivalente: le quote dei piani sono nulle.");
    const std::size_t n = piani.size();
    Forze f{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n),
            std::vector<float>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const double quota = static_cast<double>(piani[i].Zi) * piani[i].Wi / SZW;
        f.Fi[i] = static_cast<float>(quota * e.Fh);
        f.FiSLD[i] = static_cast<float>(quota * e.FhSLD);
    }
    double V = 0, VSLD = 0;
    // Runs from the top storey down, so V already holds the forces above. The test comes before
    // the decrement, which ends the loop after index 0 although the index is unsigned.
    for (std::size_t i = n; i-- > 0;) {
        V += f.Fi[i];
        VSLD += f.FiSLD[i];
        f.Vi[i] = static_cast<float>(V);
        f.ViSLD[i] = static_cast<float>(VSLD);
    }
    return f;
}

// The four outputs grow together, one storey at a time, and are joined to their paths only after
// the last storey.
struct File {
    textio::RecordWriter Bar, FSisSta, SpoSLU, DefSLU;
};

// The arguments are widened to double, so each product or ratio is rounded to single just once.
float Prodotto(double a, double b) { return static_cast<float>(a * b); }
float Rapporto(double a, double b) { return static_cast<float>(a / b); }

// The storey's record and its line in each file; SU is the running displacement sum.
void RisultatiPiano(CQuote& quote, int32_t i, const BaricentriPiano& p, const Edificio& e,
                    const Forze& f, float SU[2], File& file)
{
    // Storeys count from 1 in the model, from 0 in the force vectors.
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const float Fi = f.Fi[k];
    // Measured from the centre of mass to the centre of stiffness; the arms below need the
    // opposite direction, hence their minus signs.
    const float ex = InSingola(static_cast<double>(p.XR) - p.Xg);
    const float ey = InSingola(static_cast<double>(p.YR) - p.Yg);
    // A force along X twists the storey by its Y offset from the centre of stiffness, with
    // the accidental eccentricity of the Y extent; a force along Y the other way round.
    const float expos = InSingola(-static_cast<double>(ey) + e.e1y);
    // With YR = 500, Yg = 480 and e1y = 60, ey is 20, expos is 40 and exneg is -80: the two cases
    // differ in size as well as sign, so both are carried through.
    const float exneg = InSingola(-static_cast<double>(ey) - e.e1y);
    const float eypos = InSingola(-static_cast<double>(ex) + e.e1x);
    const float eyneg = InSingola(-static_cast<double>(ex) - e.e1x);
    // Translation of this storey alone, relative to the one below; the running sum SU turns it
    // into a total.
    const float UxR = Rapporto(f.Vi[k], p.Kxi), UyR = Rapporto(f.Vi[k], p.Kyi);
    const float MxPos = Prodotto(Fi, expos), MxNeg = Prodotto(Fi, exneg);
    const float MyPos = Prodotto(Fi, eypos), MyNeg = Prodotto(Fi, eyneg);
    const float TetaxPos = Rapporto(MxPos, p.MPolare), TetaxNeg = Rapporto(MxNeg, p.MPolare);
    const float TetayPos = Rapporto(MyPos, p.MPolare), TetayNeg = Rapporto(MyNeg, p.MPolare);
    // The same torsion split into its real and accidental parts: apart from rounding, MtxEff +
    // MtxAcc equals MxPos and MtxEff - MtxAcc equals MxNeg, likewise for Y.
    const float MtxEff = Prodotto(Fi, -ey), MtyEff = Prodotto(Fi, -ex);
    const float MtxAcc = Prodotto(Fi, e.e1y), MtyAcc = Prodotto(Fi, e.e1x);
    const float UxRSLD = Rapporto(f.ViSLD[k], p.Kxi), UyRSLD = Rapporto(f.ViSLD[k], p.Kyi);
    // Comes before the record is added and the lines are written, so an infinity or NaN, such as a
    // division by zero would give, reaches neither. The lambda supplies the storey's name for the
    // error.
    RichiediFiniti({e.T1, e.Wtot, e.Sd, e.Fh, p.Wi, p.Zi, Fi, MtxEff, MtyEff, MtxAcc, MtyAcc, p.Xg, p.Yg, p.Kxi,
                    p.Kyi, p.XR, p.YR, ex, ey, e.e1x, e.e1y, expos, exneg, eypos, eyneg, UxR, UyR, MxPos, MxNeg,
                    MyPos, MyNeg, TetaxPos, TetaxNeg, TetayPos, TetayNeg, p.MStaticoXR, p.MStaticoYR, p.MPolare,
                    UxRSLD, UyRSLD, p.MStaticoX, p.MStaticoY},
                   [i] { return Posizione(i); });
    Cquota& quota = *quote.Item(i);
    quota.SismaStatico->Add(p.Wi, p.Zi, Fi, MtxEff, MtyEff, MtxAcc, MtyAcc, p.Xg, p.Yg, p.Kxi,
                            p.Kyi, p.XR, p.YR, ex, ey, e.e1x, e.e1y, expos, exneg, eypos, eyneg,
                            UxR, UyR, MxPos, MxNeg, MyPos, MyNeg, TetaxPos, TetaxNeg, TetayPos,
                            TetayNeg, p.MStaticoXR, p.MStaticoYR, p.MPolare, UxRSLD, UyRSLD,
                            p.MStaticoX, p.MStaticoY);
    // Requires the storeys to be handled from the bottom up: translations of 0.2 and 0.1 give
    // totals of 0.2 and 0.3.
    SU[0] = InSingola(static_cast<double>(SU[0]) + UxR);
    SU[1] = InSingola(static_cast<double>(SU[1]) + UyR);
    file.Bar.Integer(i).Integer(quota.Quota).Single(p.Wi).Single(p.Xg).Single(p.Yg)
        .Single(p.XR).Single(p.YR).EndRecord();
    // T1, Wtot, Sd and Fh belong to the building and are repeated in every storey's record.
    file.FSisSta.Single(e.T1).Single(e.Wtot).Single(e.Sd).Single(e.Fh).Integer(i)
        .Integer(quota.Quota).Single(Fi).Single(MtxEff).Single(MtyEff).Single(MtxAcc)
        .Single(MtyAcc).EndRecord();
    file.SpoSLU.Integer(i).Integer(quota.Quota).Single(UxR).Single(UyR).Single(TetaxPos)
        .Single(TetaxNeg).Single(TetayPos).Single(TetayNeg).EndRecord();
    file.DefSLU.Integer(i).Integer(quota.Quota).Single(SU[0]).Single(SU[1]).EndRecord();
}

// Works in three stages: gather all storeys, derive the building's values and forces, then produce
// records and files. The later stages need sums over all storeys, so they cannot be merged into
// one loop.
void Analizza()
{
    CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Must precede ValoriEdificio, which reads the last storey.
    if (quote.Count() == 0)
        throw PassoRifiutato("Impossibile eseguire l'analisi statica equivalente: l'edificio non ha piani.");
    // The order is tied to the indexes used in the Add calls below: 0 Bar, 1 FSisSta, 2 SpoSLU, 3
    // DefSLU.
    const std::filesystem::path percorsi[] = {
        FileRisultati(SuffissoBaricentri), FileRisultati(SuffissoForzeSismiche),
        FileRisultati(SuffissoSpostamentiSLU), FileRisultati(SuffissoDeformataSLU)};
    std::vector<BaricentriPiano> piani;
    for (int32_t i = 1; i <= quote.Count(); ++i)
        piani.push_back(CalcolaBaricentriPiano(*quote.Item(i), i));
    const Edificio e = ValoriEdificio(quote, piani);
    const Forze f = ForzePiano(piani, e);

    Csisma& sisma = globals::Required(globals::ParametriSismici);
    // Set only after the centres, building values and forces have been obtained, so a refusal in
    // those stages leaves the previous values in place.
    sisma.Fh = e.Fh;
    sisma.Wtot = e.Wtot;
    File file;
    float SU[2] = {0, 0};
    // Storey records are appended, so those of an earlier run have to go first or each storey
    // would hold two.
    for (const auto& quota : quote)
        quota->SismaStatico->Clear();
    try {
        for (int32_t i = 1; i <= quote.Count(); ++i)
            RisultatiPiano(quote, i, piani[static_cast<std::size_t>(i - 1)], e, f, SU, file);
        // The set is built and committed after the last storey, so a run stopped at a storey
        // commits none of the four files.
        textio::FileSet insieme = InsiemeRisultati();
        insieme.Add(percorsi[0], file.Bar);
        insieme.Add(percorsi[1], file.FSisSta);
        insieme.Add(percorsi[2], file.SpoSLU);
        insieme.Add(percorsi[3], file.DefSLU);
        insieme.Commit();
    } catch (...) {
        // A run without its files, or stopped at a storey, leaves no storey record for the later
        // steps.
        for (const auto& quota : quote)
            quota->SismaStatico->Clear();
        // Rethrown so that the caller still learns why the step stopped.
        throw;
    }
}

}  // namespace

bool AnalisiStaticaEquivalente() { return EseguiPasso(Analizza); }

}  // namespace Analisi
