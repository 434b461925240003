/*
 * Writes the static results of every pier to five files in one pass over storeys, panels and
 * piers. For each pier all five records are opened with the same identifying items, then the
 * governing sections are worked out once and shared by the helpers, each of which completes and
 * ends one record. SalvaRisultati supplies the writers and its outcome is returned as it is.
 */
#include "verticalloads/risultatistatici.h"

#include "model/globals.h"
#include "model/quote.h"
#include "textio/recordwriter.h"
#include "verticalloads/filestatici.h"
#include "verticalloads/sollecitazionimaschio.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace Analisi {
namespace {

// These values index both the suffix list and the writers, so the two orders must change together.
enum File { FTest, FMez, FPie, VerFlex, VerPFlex };
constexpr std::array<std::string_view, 5> Suffissi{SuffissoFTest, SuffissoFMez, SuffissoFPie,
                                                   SuffissoVerFlex, SuffissoVerPFlex};

// Equality passes.
bool Verificata(const SezioneGovernante& s) { return std::fabs(s.Nd) <= s.Nrd; }

const char* Esito(bool verificata) { return verificata ? "VERIFICA" : "NON VERIFICA"; }

void Forze(textio::RecordWriter& riga, const SezioneGovernante& s)
{
    riga.Integer(s.Cdc).Single(s.Nd).Single(s.Sigma).EndRecord();
}

void VerificaFlessione(textio::RecordWriter& riga, const Sollecitazioni& s)
{
    const SezioneGovernante& T = s.Testa;
    const SezioneGovernante& M = s.Mezzeria;
    // Top and mid-height values alternate, each pair in a fixed order that readers of the file
    // depend on. The single outcome needs both sections to pass: one failing section gives NON
    // VERIFICA.
    riga.Integer(T.Cdc).Integer(M.Cdc).Single(T.ea).Single(M.ev).Single(T.es).Single(T.e1)
        .Single(M.e2).Single(T.Mfi).Single(M.Mfi).Single(s.Snellezza).Single(T.CoeffFi)
        .Single(M.CoeffFi).Single(T.Nd).Single(M.Nd).Single(T.Nrd).Single(M.Nrd)
        .Text(Esito(Verificata(T) && Verificata(M))).EndRecord();
}

void VerificaPiede(textio::RecordWriter& riga, const SezioneGovernante& P)
{
    riga.Integer(P.Cdc).Single(P.e1).Single(P.Mfi).Single(P.CoeffFi).Single(P.Nd).Single(P.Nrd)
        .Text(Esito(Verificata(P))).EndRecord();
}

}  // namespace

bool ScriviRisultatiStatici()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    return SalvaRisultati(Suffissi, [&quote](std::span<textio::RecordWriter> righe) {
        for (int16_t i = 1; i <= quote.Count(); ++i) {
            const Cquota& piano = *quote.Item(i);
            for (int16_t j = 1; j <= piano.Muro->Count(); ++j) {
                const CMaschi& maschi = *piano.Muro->Item(j)->MaschioPannello;
                for (int16_t k = 1; k <= maschi.Count(); ++k) {
                    const CMaschio& maschio = *maschi.Item(k);
                    // Every writer gets its leading items here, before any helper runs; a helper
                    // that did not end its record would let the next pier run on in the same line.
                    for (auto& riga : righe)
                        riga.Integer(i).Integer(piano.Quota).Integer(j).Integer(k)
                            .Text(maschio.ini).Text(maschio.fin);
                    const Sollecitazioni s = SollecitazioniMaschio(i, j, k);
                    Forze(righe[FTest], s.Testa);
                    Forze(righe[FMez], s.Mezzeria);
                    Forze(righe[FPie], s.Piede);
                    VerificaFlessione(righe[VerFlex], s);
                    VerificaPiede(righe[VerPFlex], s.Piede);
                }
            }
        }
    });
}

}  // namespace Analisi
