// Masses of the modal model.
#include "modal/matricemassa.h"

#include "modal/datipiano.h"
#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/quote.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/accessomodello.h"
#include "seismic/passosismico.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"

#include <cmath>

namespace Analisi {
namespace {

// Mass of storey i and its second moments Σ m·x², Σ m·y² about the plan origin.
struct MassaPiani {
    float massa = 0;
    float Sx = 0, Sy = 0;
};

// Walks every pier of the storey once. The centre of mass is not known here, so the moments refer
// to the plan origin and MassePiano shifts them afterwards. A storey without piers yields zeros,
// whose rounded mass MatriceMassa refuses.
MassaPiani SommaMaschi(const Cquota& q, int32_t piano)
{
    MassaPiani s;
    for (const auto& pannello : *q.Muro)
        for (const auto& maschio : *pannello->MaschioPannello) {
            // A pier without its check stops the whole step: skipping it would silently lower the
            // storey mass.
            const CdcMaschio* verifica = PrimaVerifica(*maschio);
            if (!verifica)
                throw PassoRifiutato("Impossibile eseguire l'analisi modale: manca la verifica "
                                    "ai carichi verticali di un maschio del " +
                                    DescriviPannello(*pannello, piano, q) + ".");
            // WSismaSLU is negative downwards, daN·s²/m; the mass is positive, daN·s²/cm.
            const double mp = -verifica->WSismaSLU.AsDouble() / 100;
            // A WSismaSLU of -250 gives mp = 2.5. Each term is formed in double but the running
            // sum goes back to single after every pier, so the order of panels and piers can
            // change the last digits.
            s.massa = static_cast<float>(s.massa + mp);
            const Punto p = PuntoMedio(maschio->ini, maschio->fin);
            // Widening X before the multiplication keeps the square in double. A pier of mass 2 at
            // (300, 400) adds 180000 to Sx and 320000 to Sy.
            s.Sx = static_cast<float>(s.Sx + mp * (static_cast<double>(p.X) * p.X));
            s.Sy = static_cast<float>(s.Sy + mp * (static_cast<double>(p.Y) * p.Y));
        }
    return s;
}

// Whole number, halves to even, as the mass matrices hold the masses.
double Arrotonda(float v) { return std::nearbyint(static_cast<double>(v)); }

}  // namespace

bool MassePiano(DatiModali& dati)
{
    return EseguiPasso([&dati] {
        const CQuote& quote = globals::Required(globals::QuoteEdificio);
        const int32_t n = quote.Count();
        TabellaS massa = TabellaS::Vettore(n), polare = TabellaS::Vettore(n);
        for (int32_t i = 1; i <= n; ++i) {
            const Cquota& q = *quote.Item(i);
            const MassaPiani s = SommaMaschi(q, i);
            const CSismaStatico& statico = RisultatoStatico(q, i);
            const double Xg = Valore(statico.Xg), Yg = Valore(statico.Yg);
            // Parallel-axis rule: from the plan origin to the storey's centre of mass.
            massa(i) = s.massa;
            // With a single pier of mass 2 at (300, 400) the centre of mass is the pier itself:
            // 500000 - (160000 + 90000) * 2 = 0. The coupled model then refuses that storey in
            // MatriceMassa.
            polare(i) = static_cast<float>(static_cast<float>(s.Sx + s.Sy) -
                                           (Yg * Yg + Xg * Xg) * s.massa);
            RichiediFiniti({massa(i), polare(i)}, [i] { return Posizione(i); });
        }
        // Both vectors are handed over only after the last storey has passed, so a refusal halfway
        // leaves the earlier contents of dati in place.
        dati.MassaPiano = std::move(massa);
        dati.MassaPolarePiano = std::move(polare);
    });
}

bool MatriceMassa(DatiModali& dati)
{
    return EseguiPasso([&dati] {
        // MassePiano has to run first: its vector must have as many rows as the building has
        // storeys.
        const int32_t n = dati.MassaPiano.Righe();
        if (n != globals::Required(globals::QuoteEdificio).Count())
            throw PassoRifiutato("Impossibile eseguire l'analisi modale: le masse di piano non "
                                "sono state calcolate per questo edificio.");
        TabellaD accoppiata = TabellaD::Matrice(2 * n, 2 * n), piana = TabellaD::Matrice(n, n);
        for (int32_t i = 1; i <= n; ++i) {
            // Masses take rows 1 to n and polar moments rows n + 1 to 2n, the same layout that
            // Accoppia gives the stiffness. With n = 3, storey 2 uses (2, 2) and (5, 5).
            accoppiata(i, i) = piana(i, i) = Arrotonda(dati.MassaPiano(i));
            accoppiata(n + i, n + i) = Arrotonda(dati.MassaPolarePiano(i));
            const Cquota& q = *globals::Required(globals::QuoteEdificio).Item(i);
            // The test looks at the rounded value: a mass of 0.4 or 0.5 becomes 0 and is refused,
            // although the unrounded one was positive.
            ControllaPositivo(piana(i, i), "la massa", i, q);
            // The polar moment is stored for either model, but only the coupled one depends on it,
            // so only there does a zero or negative value stop the step.
            if (globals::ModelloAccoppiato)
                ControllaPositivo(accoppiata(n + i, n + i), "l'inerzia rotazionale", i, q);
        }
        dati.MAccoppiata = std::move(accoppiata);
        dati.MPiana = std::move(piana);
        textio::RecordWriter file;
        for (int32_t i = 1; i <= 2 * n; ++i) {
            for (int32_t j = 1; j <= 2 * n; ++j)
                file.Double(dati.MAccoppiata(i, j));
            file.EndRecord();
        }
        file.SaveAs(FileRisultati(SuffissoMassa));
    });
}

}  // namespace Analisi
