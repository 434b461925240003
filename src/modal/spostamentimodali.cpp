// Modal storey displacements.
#include "modal/spostamentimodali.h"

#include "modal/combinazionemodale.h"
#include "model/globals.h"
#include "model/quote.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/passosismico.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"

#include <cstdint>

namespace Analisi {
namespace {

// Modes per direction of the modal analysis in `modi`, which must have been of this building
// into the displacement arrays `x` and `y`.
int32_t ModiPerDirezione(const CAnalisiModali& modi, const TabellaS& x, const TabellaS& y,
                         int32_t n)
{
    // The list holds the modes of both directions together, so 6 modes mean K = 3 for each. An odd
    // or zero count cannot be split and is refused, as are arrays that do not have 2n rows
    // (translations, then rotations) and K columns.
    const int32_t contati = modi.Count();
    const int32_t K = contati / 2;
    for (const TabellaS* t : {&x, &y})
        if (K == 0 || contati % 2 != 0 || t->Righe() != 2 * n || t->Colonne() != K)
            throw PassoRifiutato("Impossibile calcolare gli spostamenti modali di piano: manca "
                                "l'analisi modale dell'edificio.");
    return K;
}

// The signs of the single modes are lost: 3 and -4 combine to 5.
double Combinato(const TabellaS& t, int32_t riga, int32_t K)
{
    SommaQuadrati somma;
    for (int32_t k = 1; k <= K; ++k)
        somma.Aggiungi(t(riga, k));
    return somma.Radice();
}

// Splits one signed rotation into a positive and a negative column: -0.002 is written as 0 and
// -0.002, and 0.002 as 0.002 and 0.
void Rotazione(float valore, textio::RecordWriter& file)
{
    file.Single(valore >= 0 ? valore : 0).Single(valore < 0 ? valore : 0);
}

void ScriviModo(const DatiModali& dati, const CQuote& quote, int32_t k, textio::FileSet& set)
{
    const int32_t n = quote.Count();
    textio::RecordWriter file;
    for (int32_t i = 1; i <= n; ++i) {
        file.Integer(i).Integer(quote.Item(i)->Quota);
        file.Single(dati.SpostModPianSLUX(i, k)).Single(dati.SpostModPianSLUY(i, k));
        // Row n + i of each array is the rotation of storey i under the earthquake of that
        // direction, hence two rotations per storey.
        Rotazione(dati.SpostModPianSLUX(n + i, k), file);
        Rotazione(dati.SpostModPianSLUY(n + i, k), file);
        file.EndRecord();
    }
    set.Add(FileModo(SuffissoSpostamentiModaliSLU, k), file);
}

void ScriviCombinati(const DatiModali& dati, const CQuote& quote, int32_t K,
                     textio::FileSet& set)
{
    const int32_t n = quote.Count();
    textio::RecordWriter combinati, deformata;
    for (int32_t i = 1; i <= n; ++i) {
        const double X = Combinato(dati.SpostModPianSLUX, i, K);
        const double Y = Combinato(dati.SpostModPianSLUY, i, K);
        const double tetaX = Combinato(dati.SpostModPianSLUX, n + i, K);
        const double tetaY = Combinato(dati.SpostModPianSLUY, n + i, K);
        // Tested before the storey's records are written, and since the set is committed only
        // after this function returns, a bad value stops both combined files.
        RichiediFiniti({X, Y, tetaX, tetaY}, [i] { return Posizione(i); });
        combinati.Integer(i).Integer(quote.Item(i)->Quota).Double(X).Double(Y);
        // A combined rotation has no sign, so the column that holds negative rotations in the
        // per-mode files is a fixed 0; this keeps the same eight columns.
        combinati.Double(tetaX).Integer(0);
        combinati.Double(tetaY).Integer(0).EndRecord();
        // A storey's modal displacement is already measured from the ground.
        deformata.Integer(i).Integer(quote.Item(i)->Quota);
        deformata.Single(static_cast<float>(X)).Single(static_cast<float>(Y)).EndRecord();
    }
    set.Add(FileRisultati(SuffissoSpostamentiModaliSLU), combinati);
    set.Add(FileRisultati(SuffissoDeformataModaleSLU), deformata);
}

}  // namespace

bool SpostamentiModaliPiano(const DatiModali& dati)
{
    return EseguiPasso([&dati] {
        ControllaCombinazioneModale();
        const CQuote& quote = globals::Required(globals::QuoteEdificio);
        const int32_t K =
            ModiPerDirezione(*dati.Modi, dati.SpostModPianSLUX, dati.SpostModPianSLUY, quote.Count());
        // Runs after the checks, so refused input leaves the earlier files alone. It is needed
        // when the number of modes drops: going from 5 to 3 would otherwise leave the files of
        // modes 4 and 5 beside the new ones.
        EliminaFileModi(SuffissoSpostamentiModaliSLU);
        textio::FileSet file = InsiemeRisultati();
        for (int32_t k = 1; k <= K; ++k)
            ScriviModo(dati, quote, k, file);
        ScriviCombinati(dati, quote, K, file);
        // All per-mode and combined files were only collected up to here.
        file.Commit();
    });
}

// Not wrapped in EseguiPasso, so a refusal reaches the caller as an exception instead of a false
// result.
std::vector<SpostamentoInterpiano> SpostamentiInterpianoModaliSLD(const DatiModali& dati)
{
    ControllaCombinazioneModale();
    const int32_t n = globals::Required(globals::QuoteEdificio).Count();
    const int32_t K = ModiPerDirezione(*dati.Modi, dati.SpostModPianSLDX, dati.SpostModPianSLDY, n);
    std::vector<SpostamentoInterpiano> derive;
    // Starting from 0 makes the first storey's drift its own displacement.
    double xSotto = 0, ySotto = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double X = Combinato(dati.SpostModPianSLDX, i, K);
        const double Y = Combinato(dati.SpostModPianSLDY, i, K);
        // The modes are combined first and the storeys subtracted afterwards: combined values of
        // 1.2 and 2.0 cm give drifts of 1.2 and 0.8. A drift is negative where the upper storey
        // moves less. The subtraction is done in double and rounded once.
        derive.push_back({static_cast<float>(X - xSotto), static_cast<float>(Y - ySotto)});
        xSotto = X;
        ySotto = Y;
    }
    return derive;
}

}  // namespace Analisi
