/*
 * Converts between the loads applied to panels and rows of text. RighePannelliSelezionati flattens
 * the case lists of the selected panels into rows, and ScriviCarichiPannelli parses such rows and
 * replaces those lists. ListaCarichiPannelli reads the whole building without changing it, and
 * SelezionaPannelliElencati turns its result into a selection. Both row builders look the base
 * load up by key and fall back to CaricoBaseInesistente when it is gone.
 */
#include "loads/carichipannelli.h"

#include "loads/assegnazione.h"
#include "loads/catalogo.h"
#include "model/carichi.h"
#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <cmath>
#include <memory>
#include <set>

namespace carichi {
namespace {

// Storeys are visited in order either way; only the panels within a storey are reversed. Item
// counts from 1, so with three panels the reversed walk asks for 3, 2 and 1.
template <class Azione>
void PerOgniSelezionato(Azione azione, bool dallUltimo)
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
        const auto& muro = *quota->Muro;
        for (int32_t i = 1; i <= muro.Count(); ++i) {
            const auto& pannello = muro.Item(dallUltimo ? muro.Count() + 1 - i : i);
            if (pannello->Sel)
                azione(*pannello);
        }
    }
}

// A sign other than exactly 1 or -1 becomes empty text, which Segno turns back into 0.
std::string TestoSegno(double segno) { return segno == 1 ? "Positiva" : segno == -1 ? "Negativa" : ""; }

float Segno(const std::string& testo) { return testo == "Positiva" ? 1.f : testo == "Negativa" ? -1.f : 0.f; }

}  // namespace

std::vector<RigaCaricoPannello> RighePannelliSelezionati()
{
    std::vector<RigaCaricoPannello> righe;
    PerOgniSelezionato(
        [&](const Cpannello& pannello) {
            for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
                for (const auto& applicato : *pannello.Carico(k)) {
                    RigaCaricoPannello riga;
                    riga.chiave = ChiaveApplicata(*applicato).value_or(0);
                    riga.casoOrigine = k;
                    riga.segno = TestoSegno(textio::ParseNumber(applicato->Ecc).value_or(0));
                    const Ccarico* base = CaricoBase(riga.chiave);
                    riga.baseEsiste = base != nullptr;
                    riga.descr = base ? base->descr : CaricoBaseInesistente;
                    // A floor load's width shows whatever it is, so that one the window refuses
                    // can be corrected.
                    const double larghezza = textio::ParseNumber(applicato->IncidenzaSolaio).value_or(0);
                    // An empty width marks a load that is not a floor: LarghezzaModificabile and
                    // ScriviCarichiPannelli both test for it.
                    if (base && SolaioConLarghezza(*base))
                        riga.larghezza = textio::SingleToText(static_cast<float>(larghezza));
                    righe.push_back(std::move(riga));
                }
        },
        true);
    return righe;
}

bool LarghezzaModificabile(const RigaCaricoPannello& riga) { return !riga.larghezza.empty(); }

std::optional<int32_t> ScriviCarichiPannelli(const std::vector<RigaCaricoPannello>& righe)
{
    struct Applicazione {
        std::string chiave;
        float segno;
        float larghezza;
        int32_t caso;
    };
    // Converted rows wait here until all have passed, so an early return from the loop has touched
    // neither the panels nor SegnoEccSolaio.
    std::vector<Applicazione> applicazioni;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const auto& riga = righe[r];
        float larghezza = 1;
        if (!riga.larghezza.empty()) {
            const auto valore = LeggiLarghezza(riga.larghezza);
            if (!valore)
                return static_cast<int32_t>(r);
            larghezza = *valore;
        }
        // The base load's present case wins over the list the row came from: a load read from list
        // 2 whose base load now has CasoCarico 4 moves to list 5.
        const Ccarico* base = CaricoBase(riga.chiave);
        applicazioni.push_back({textio::IntegerToText(riga.chiave), Segno(riga.segno), larghezza,
                                base ? base->CasoCarico + 1 : riga.casoOrigine});
    }
    // The last row leaves its sign in the global, as AssegnaCarico does with its own; with no rows
    // the earlier value stays.
    if (!applicazioni.empty())
        globals::SegnoEccSolaio = applicazioni.back().segno;
    PerOgniSelezionato(
        [&](Cpannello& pannello) {
            for (int16_t k = 1; k <= NumeroCasiCarico; ++k) {
                // Each panel and case gets a new list, because the panel keeps the shared pointer
                // and one list given to two panels would tie their loads together. Every selected
                // panel receives all the rows, so an empty input clears its lists.
                auto lista = std::make_shared<CaricoAste>();
                for (const auto& a : applicazioni)
                    if (a.caso == k)
                        lista->Add(a.chiave, 0, a.segno, 0, 0, a.larghezza);
                pannello.Carico(k) = lista;
            }
        },
        false);
    return std::nullopt;
}

ListaCarichi ListaCarichiPannelli()
{
    ListaCarichi lista;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro) {
            // Counted once per panel however many loads it has: a panel with three loads adds
            // three rows but only 1 to pannelli.
            bool caricato = false;
            for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
                for (const auto& applicato : *pannello->Carico(k)) {
                    caricato = true;
                    RigaListaCarichi riga;
                    riga.pannello = pannello->IDCHIAVE;
                    riga.chiave = ChiaveApplicata(*applicato).value_or(0);
                    riga.caso = LetteraCaso(k - 1);
                    if (const Ccarico* base = CaricoBase(riga.chiave)) {
                        riga.descr = base->descr;
                        const float p[] = {base->p1, base->p2, base->p3, base->p4, base->p5};
                        for (std::size_t i = 0; i < 5; ++i)
                            riga.p[i] = textio::SingleToText(p[i]);
                    } else {
                        riga.descr = CaricoBaseInesistente;
                    }
                    lista.righe.push_back(std::move(riga));
                }
            lista.pannelli += caricato ? 1 : 0;
        }
    return lista;
}

std::string TestoConteggio(int32_t pannelli)
{
    return "I Pannelli caricati all'interno della struttura sono: " + textio::IntegerToText(pannelli);
}

void SelezionaPannelliElencati(const ListaCarichi& lista)
{
    // The set drops the repeats of a panel that has several rows.
    std::set<std::string> chiavi;
    for (const auto& riga : lista.righe)
        chiavi.insert(riga.pannello);
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (chiavi.count(pannello->IDCHIAVE) > 0)
                pannello->Sel = true;
}

}  // namespace carichi
