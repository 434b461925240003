// Wall checks at the ultimate limit state. Lengths cm, forces daN, moments daN·cm,
// stresses daN/cm² (fvk0 in N/mm² times 10).
#include "seismic/verificasettislu.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/singola.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/accessomodello.h"
#include "seismic/appoggisetti.h"
#include "seismic/passosismico.h"
#include "textio/fileset.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"
#include "verticalloads/materialepannello.h"

#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Analisi {
namespace {

// The check of one wall, and what its lines need besides.
struct Controllo {
    float Uxi = 0, Uyi = 0, Fxi = 0, Fyi = 0, Vxi = 0, Vyi = 0, Mxi = 0, Myi = 0, Mu = 0, Vu = 0;
    float N = 0;
    bool verificato = false;
};

// Checks of every storey, storey 1 first.
using ControlliEdificio = std::vector<std::vector<Controllo>>;

struct Contesto {
    const Cquota& quota;
    int32_t i;
    const CSetto& setto;

    [[noreturn]] void Rifiuta(const std::string& difetto) const
    {
        std::string dove = "alla " + DescriviQuota(i, quota);
        if (setto.Muro >= 1 && setto.Muro <= quota.Muro->Count())
            dove = "nel " + DescriviPannello(*quota.Muro->Item(setto.Muro), i, quota);
        throw PassoRifiutato("Impossibile eseguire la verifica dei setti allo SLU: " + difetto +
                            " " + dove + ".");
    }
};

float Scegli(float positivo, float negativo)
{
    return std::fabs(positivo) > std::fabs(negativo) ? positivo : negativo;
}

// Displacements of the wall's midpoint, translation plus rotation about the centre of
// stiffness, and the wall's share of the storey force.
void Spostamenti(const Contesto& c, Controllo& v)
{
    if (c.quota.SismaStatico->Count() == 0)
        c.Rifiuta("mancano i risultati dell'analisi statica equivalente");
    const CSismaStatico& r = *c.quota.SismaStatico->Item(c.quota.SismaStatico->Count());
    const double Fi = Valore(r.Fi);
    const float ux = static_cast<float>(Fi / Valore(r.Kxi));
    const float uy = static_cast<float>(Fi / Valore(r.Kyi));
    const Punto m = PuntoMedio(c.setto.ini, c.setto.fin);
    const double dy = m.Y - Valore(r.YR), dx = m.X - Valore(r.XR);
    v.Uxi = Scegli(static_cast<float>(Valore(r.TetaxPos) * dy + ux),
                   static_cast<float>(Valore(r.TetaxNeg) * dy + ux));
    v.Uyi = Scegli(static_cast<float>(Valore(r.TetayPos) * dx + uy),
                   static_cast<float>(Valore(r.TetayNeg) * dx + uy));
    v.Fxi = InSingola(static_cast<double>(c.setto.Kx) * v.Uxi);
    v.Fyi = InSingola(static_cast<double>(c.setto.Ky) * v.Uyi);
}

// Shear resistance Vu = β · A · fvd of the partialised section.
void Resistenza(const Contesto& c, Controllo& v)
{
    const CSetto& s = c.setto;
    const Cmateriale* m = MaterialeDi(s.Material);
    if (!m)
        c.Rifiuta(MaterialeMancante(s.Material));
    const double sigma = s.Sigmasetto(), A = s.Area, L = s.Lunghezza, t = s.spessore;
    if (sigma == 0 || A <= 0 || L <= 0 || t <= 0 || !(m->GammM > 0))
        c.Rifiuta("tensione media, area o coefficiente parziale nullo");
    // γRd = 0 (the 2008 code stores no such factor) means no factor beyond γM.
    const double gamma = m->GammaRdSlu != 0 ? static_cast<double>(m->GammM) * m->GammaRdSlu
                                            : static_cast<double>(m->GammM);
    const double M = std::fabs(v.Mxi) >= std::fabs(v.Myi) ? std::fabs(v.Mxi) : std::fabs(v.Myi);
    const float e = static_cast<float>(M / (sigma * A * 1.2));
    const float x = static_cast<float>((L / 2 - e) * 3);
    float fvk = static_cast<float>(10.0 * m->fkvo);
    if (x > 0) {
        const float sigman = static_cast<float>(sigma * A / (x * t));
        fvk = std::min(static_cast<float>((m->fkvo + sigman / 10.0 * 0.4) * 10), 15.0f);
    }
    const float fvd = static_cast<float>(fvk / gamma);
    const float r = static_cast<float>(e / L * 6);
    float beta = 0.7f;
    if (r <= 1)
        beta = 1;
    else if (r <= 1.3f)
        beta = static_cast<float>(1.5 - 3 * e / L);
    v.N = static_cast<float>(sigma * A);
    v.Vu = static_cast<float>(beta * A * fvd);
}

// Moments from the shears, the resistances and the outcome.
void Completa(const Contesto& c, Controllo& v)
{
    const double braccio = (c.setto.hSetto - static_cast<double>(c.quota.SpesSolaio)) * 0.5;
    v.Mxi = static_cast<float>(v.Vxi * braccio);
    v.Myi = static_cast<float>(v.Vyi * braccio);
    v.Mu = c.setto.Mu;
    Resistenza(c, v);
    // A negative resistance (tension, crushing) fails.
    v.verificato = std::fabs(v.Mxi) <= v.Mu && std::fabs(v.Myi) <= v.Mu &&
                   std::fabs(v.Vxi) <= v.Vu && std::fabs(v.Vyi) <= v.Vu;
}

// The checks of every storey, the top one first, so that each storey's walls take the shears
// of the walls above them.
ControlliEdificio Controlli(const CQuote& quote)
{
    ControlliEdificio controlli(static_cast<std::size_t>(quote.Count()));
    std::vector<SettoSuLinea> sopra;
    for (int32_t i = quote.Count(); i >= 1; --i) {
        const Cquota& quota = *quote.Item(i);
        std::vector<Controllo>& piano = controlli[static_cast<std::size_t>(i - 1)];
        for (const auto& setto : *quota.Setto)
            Spostamenti({quota, i, *setto}, piano.emplace_back());
        std::vector<SettoSuLinea> sotto = SettiSuLinea(quota);
        // Own share plus the parts of the shears of the walls above that stand on the wall (on
        // the top storey none, and no records above).
        const Appoggi appoggi = AppoggiSetti(sotto, sopra);
        const std::vector<Controllo>& superiori = i < quote.Count() ? controlli[static_cast<std::size_t>(i)] : piano;
        TagliPortati(appoggi, piano, superiori, &Controllo::Fxi, &Controllo::Vxi);
        TagliPortati(appoggi, piano, superiori, &Controllo::Fyi, &Controllo::Vyi);
        for (int32_t j = 1; j <= quota.Setto->Count(); ++j) {
            Controllo& v = piano[static_cast<std::size_t>(j - 1)];
            Completa({quota, i, *quota.Setto->Item(j)}, v);
            RichiediFiniti({v.Uxi, v.Uyi, v.Fxi, v.Fyi, v.Vxi, v.Vyi, v.Mxi, v.Myi, v.Mu, v.Vu, v.N},
                           [i, j] { return PosizioneSetto(i, j); });
        }
        sopra = std::move(sotto);
    }
    return controlli;
}

void Righe(int32_t i, const Cquota& quota, int32_t j, const CSetto& s, const Controllo& v,
           textio::RecordWriter& verifica, textio::RecordWriter& spostamenti)
{
    for (textio::RecordWriter* w : {&verifica, &spostamenti})
        w->Integer(i).Integer(quota.Quota).Integer(s.Muro).Integer(j)
            .Integer(textio::TextToInt16(s.ini)).Integer(textio::TextToInt16(s.fin));
    verifica.Single(v.Mxi).Single(v.Myi).Single(v.Vxi).Single(v.Vyi).Single(v.Mu).Single(v.Vu)
        .Text(v.verificato ? "VERIFICA" : "NON VERIFICA").Single(v.N).EndRecord();
    spostamenti.Single(v.Uxi).Single(v.Uyi).EndRecord();
}

void Verifica()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto fileVerifica = FileRisultati(SuffissoVerificaSettiSLU);
    const auto fileSpostamenti = FileRisultati(SuffissoSpostamentiSetti);
    const ControlliEdificio controlli = Controlli(quote);

    for (const auto& quota : quote)
        quota->VerSetto->Clear();
    try {
        textio::FileSet file = InsiemeRisultati();
        const std::filesystem::path percorsi[] = {fileVerifica, fileSpostamenti};
        file.Write(percorsi, [&](std::span<textio::RecordWriter> righe) {
            for (int32_t i = quote.Count(); i >= 1; --i) {
                const Cquota& quota = *quote.Item(i);
                for (int32_t j = 1; j <= quota.Setto->Count(); ++j) {
                    const Controllo& v = controlli[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
                    quota.VerSetto->Add(v.Uxi, v.Uyi, v.Fxi, v.Fyi, v.Vxi, v.Vyi, v.Mxi, v.Myi, v.Mu, v.Vu);
                    Righe(i, quota, j, *quota.Setto->Item(j), v, righe[0], righe[1]);
                }
            }
        });
        file.Commit();
    } catch (...) {
        // The soil pressures and the modal checks must not read checks without their files.
        for (const auto& quota : quote)
            quota->VerSetto->Clear();
        throw;
    }
}

}  // namespace

bool VerificaSettiSLU() { return EseguiPasso(Verifica); }

}  // namespace Analisi
