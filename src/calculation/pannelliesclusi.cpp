/*
 * Finds the panels above storey 1 whose wall line has no panel on storey 1, and names them in a
 * warning. PannelliEsclusi collects them, TestoPannelliEsclusi turns them into text, and
 * AvvisoPannelliEsclusi joins the two for the current building. The building is only read, and
 * nothing here stops a run.
 */
#include "calculation/pannelliesclusi.h"

#include "model/globals.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "seismic/lineepannelli.h"
#include "textio/numbers.h"
#include "verticalloads/controllomodello.h"

#include <span>

namespace Analisi {
namespace {

bool SuLineaDelPrimoPiano(std::span<const PannelloLinea> linea)
{
    // A line made up only of upper panels gives an empty result for storey 1, and that is what
    // excludes its panels.
    return !LineePannelli::DelPiano(linea, 1).empty();
}

std::string Voce(const PannelloEscluso& pannello)
{
    // An entry reads, for storey 2 at 300 cm, "Quota n. 2 (300 cm): pannello " followed by the
    // key.
    return "Quota n. " + textio::IntegerToText(pannello.piano) + " (" + textio::IntegerToText(pannello.quota) +
           " cm): pannello " + pannello.chiave;
}

}  // namespace

std::vector<PannelloEscluso> PannelliEsclusi(const CQuote& quote)
{
    const LineePannelli linee(quote);
    std::vector<PannelloEscluso> esclusi;
    // Storey positions count from 1, and storey 1 is the reference, so a building with a single
    // storey gives an empty list.
    for (int32_t s = 2; s <= quote.Count(); ++s) {
        const Cquota& quota = *quote.Item(s);
        for (const auto& pannello : *quota.Muro)
            if (!SuLineaDelPrimoPiano(linee.Linea(*pannello)))
                esclusi.push_back({s, quota.Quota, pannello->IDCHIAVE});
    }
    return esclusi;
}

std::string TestoPannelliEsclusi(const std::vector<PannelloEscluso>& esclusi)
{
    std::vector<std::string> voci;
    // Keeps the order of the list received. The caller is expected to skip an empty list, since
    // the introduction and closing text are added regardless.
    for (const PannelloEscluso& pannello : esclusi)
        voci.push_back(Voce(pannello));
    return platform::TestoConElenco(
               "I pannelli seguenti non stanno su alcuna linea di setti: non fanno parte dell'analisi sismica, "
               "né con la loro rigidezza né con la loro resistenza.",
               voci) +
           "\r\n\r\nUn pannello delle quote superiori fa parte dell'analisi sismica solo se unisce, in un "
           "verso o nell'altro, gli stessi due nodi di un pannello della quota n. 1. Il calcolo prosegue.";
}

void AvvisoPannelliEsclusi()
{
    // The box says the run goes on: a model its check will stop gets that check's box alone.
    if (ControllaModelloDisegnato())
        return;
    const auto esclusi = PannelliEsclusi(globals::Required(globals::QuoteEdificio));
    if (!esclusi.empty())
        platform::ShowMessage(TestoPannelliEsclusi(esclusi), platform::ButtonSet::Ok,
                              platform::Icon::Exclamation, TitoloPannelliEsclusi);
}

}  // namespace Analisi
