// Stiffness matrices of the modal model.
#include "modal/matricerigidezza.h"

#include "modal/datipiano.h"
#include "model/globals.h"
#include "model/quote.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/passosismico.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/numbers.h"
#include "verticalloads/arresto.h"

#include <vector>

namespace Analisi {
namespace {

// The five storey values that the matrices use, storey by storey.
struct ValoriPiani {
    // The five vectors grow together, so storey i sits at index i - 1 in each of them.
    std::vector<float> Kxi, Kyi, MStaticoX, MStaticoY, MPolare;
};

// Converts the storey results from text to single precision. A storey is tested right after its
// values are appended, so back() is always the value just read and the message names the right
// storey.
ValoriPiani LeggiValoriPiani()
{
    ValoriPiani v;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const Cquota& q = *quote.Item(i);
        const CSismaStatico& s = RisultatoStatico(q, i);
        v.Kxi.push_back(textio::TextToSingle(s.Kxi));
        v.Kyi.push_back(textio::TextToSingle(s.Kyi));
        v.MStaticoX.push_back(textio::TextToSingle(s.MStaticoX));
        v.MStaticoY.push_back(textio::TextToSingle(s.MStaticoY));
        v.MPolare.push_back(textio::TextToSingle(s.MPolare));
        ControllaPositivo(v.Kxi.back(), "la rigidezza in X", i, q);
        ControllaPositivo(v.Kyi.back(), "la rigidezza in Y", i, q);
        // MPolare is read and later assembled for the planar model too, but its sign matters only
        // when rotations take part.
        if (globals::ModelloAccoppiato)
            ControllaPositivo(v.MPolare.back(), "la rigidezza torsionale", i, q);
    }
    return v;
}

// Translation block top left, coupling top right and mirrored bottom left, rotation bottom
// right; the planar matrix is the translation block.
void Accoppia(const TabellaS& trasl, const TabellaS& mista, const TabellaS& rotazione,
              TabellaD& accoppiata, TabellaD& piana)
{
    const int32_t n = trasl.Righe();
    accoppiata = TabellaD::Matrice(2 * n, 2 * n);
    piana = TabellaD::Matrice(n, n);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
            accoppiata(i, j) = piana(i, j) = trasl(i, j);
            // One value goes to both mirrored places, which keeps the coupled matrix symmetric.
            // With n = 2, mista(1, 2) lands at (1, 4) and (4, 1).
            accoppiata(i, n + j) = accoppiata(n + j, i) = mista(i, j);
            accoppiata(n + i, n + j) = rotazione(i, j);
        }
}

// Only adds the text to the set; the caller decides with Commit whether it is written.
void ScriviMatrice(const TabellaD& a, std::string_view suffisso, textio::FileSet& file)
{
    std::string testo;
    for (int32_t i = 1; i <= a.Righe(); ++i) {
        for (int32_t j = 1; j <= a.Colonne(); ++j)
            testo += textio::DoubleToText(a(i, j)) + ",";
        testo += "\r\n";
    }
    file.Add(FileRisultati(suffisso), testo);
}

}  // namespace

// Storey values 5, 3, 2 give the rows (8, -3, 0), (-3, 5, -2), (0, -2, 2). The first row sums to
// 5, the link of the first storey to the ground; the other rows sum to 0. An empty list gives a 0
// x 0 matrix.
TabellaS MatricePiano(const std::vector<float>& valori)
{
    const auto n = static_cast<int32_t>(valori.size());
    TabellaS m = TabellaS::Matrice(n, n);
    for (int32_t k = 1; k <= n; ++k) {
        m(k, k) = valori[k - 1];
        // The vector counts from 0, so valori[k] belongs to storey k + 1. The top storey has none
        // above it, and without this test the read would pass the end of the vector.
        if (k < n) {
            m(k, k) += valori[k];
            m(k, k + 1) = m(k + 1, k) = -valori[k];
        }
    }
    return m;
}

bool MatriceRigidezza(DatiModali& dati)
{
    return EseguiPasso([&dati] {
        const ValoriPiani v = LeggiValoriPiani();
        // The rotation block is the same for both directions, so it is built once and must be
        // ready before either call of Accoppia.
        dati.KRotazione = MatricePiano(v.MPolare);
        dati.KTraslX = MatricePiano(v.Kxi);
        // The static moments cross over: direction X is coupled through MStaticoY, direction Y
        // through MStaticoX.
        dati.KMistaX = MatricePiano(v.MStaticoY);
        Accoppia(dati.KTraslX, dati.KMistaX, dati.KRotazione, dati.KAccoppiataX, dati.KPianaX);
        textio::FileSet file = InsiemeRisultati();
        ScriviMatrice(dati.KAccoppiataX, SuffissoMatriceKx, file);
        dati.KTraslY = MatricePiano(v.Kyi);
        dati.KMistaY = MatricePiano(v.MStaticoX);
        Accoppia(dati.KTraslY, dati.KMistaY, dati.KRotazione, dati.KAccoppiataY, dati.KPianaY);
        ScriviMatrice(dati.KAccoppiataY, SuffissoMatriceKy, file);
        // A storey's diagonal adds the values of the storey above: the one sum that may leave
        // the single range.
        for (int32_t i = 1; i <= dati.KRotazione.Righe(); ++i)
            RichiediFiniti({dati.KTraslX(i, i), dati.KTraslY(i, i), dati.KMistaX(i, i), dati.KMistaY(i, i),
                            dati.KRotazione(i, i)},
                           [i] { return Posizione(i); });
        // Commit comes last, so an overflowing diagonal, such as 2e38 + 2e38 in single precision,
        // leaves no file behind. The matrices in dati have been replaced by then.
        file.Commit();
    });
}

}  // namespace Analisi
