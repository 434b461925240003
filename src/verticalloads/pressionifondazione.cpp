/*
 * Computes the soil pressure under each pier of the lowest storey and saves one record per pier.
 * The strip's weight and the governing axial force at the pier's foot are added and spread over
 * the strip's area. Records gather in memory and are saved only after the last pier, so a stop
 * halfway leaves the result file as it was.
 */
#include "verticalloads/pressionifondazione.h"

#include "model/globals.h"
#include "model/quote.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"
#include "verticalloads/filestatici.h"
#include "verticalloads/sollecitazionimaschio.h"

#include <utility>

namespace Analisi {

// B/100 m wide, 0.30 m deep, 25 kN/m³, times 1.4, over L cm: daN (1 kN/m over 1 cm).
double PesoStriscia(double B, double L) { return B / 100 * 1.4 * 30 / 100 * 25 * L; }

bool PressioniFondazioneStatica()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    textio::RecordWriter righe;
    // With no storeys the loop is skipped and a set without records is still saved.
    if (quote.Count() > 0) {
        const Cquota& piano = *quote.Item(1);
        for (int16_t j = 1; j <= piano.Muro->Count(); ++j) {
            const Cpannello& pannello = *piano.Muro->Item(j);
            const CMaschi& maschi = *pannello.MaschioPannello;
            for (int16_t k = 1; k <= maschi.Count(); ++k) {
                const CMaschio& maschio = *maschi.Item(k);
                const double B = pannello.Magrone();
                const double L = maschio.Lunghezza();
                // Both are factors of the area that divides below, so a zero has to stop the run
                // here.
                if (B <= 0 || L <= 0) {
                    MostraArresto(TitoloVerificaInput,
                                  TestoArresto("Larghezza del magrone nulla: impossibile calcolare "
                                               "la pressione sul terreno.",
                                               Posizione(1, pannello.IDCHIAVE, k)));
                    return false;
                }
                const SezioneGovernante piede = SollecitazioniMaschio(1, j, k).Piede;
                const float A = static_cast<float>(L * B);
                const float Wf = static_cast<float>(PesoStriscia(B, L));
                // Wf is positive and a compressive Nd negative, so the subtraction adds them. With
                // B and L of 100 cm, Wf is 1050 daN; an Nd of -8950 then gives 10000 / 10000 = 1
                // daN/cm².
                const float sigma = static_cast<float>((double(Wf) - piede.Nd) / A);
                righe.Integer(1)
                    .Integer(piano.Quota)
                    .Integer(j)
                    .Integer(k)
                    .Text(maschio.ini)
                    .Text(maschio.fin)
                    .Single(static_cast<float>(B))
                    .Integer(piede.Cdc)
                    .Single(sigma)
                    .EndRecord();
            }
        }
    }
    return SalvaRisultati(std::move(righe), SuffissoFonSta);
}

}  // namespace Analisi
