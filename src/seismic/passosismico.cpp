// The common ending of the seismic steps.
#include "seismic/passosismico.h"

#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "textio/files.h"

namespace Analisi {
namespace {

// Puts the pointer back to the default, since a step may break off before doing so itself, and
// returns false so that EseguiPasso can pass the result straight on.
bool Rifiuta(const std::string& testo, const std::string& titolo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, titolo);
    platform::MousePointerService().Set(platform::Pointer::Default);
    return false;
}

}  // namespace

// The box title tells the two failures apart: "Verifica input" for refused data, the application's
// title for a file. Any other exception leaves without a message or a pointer reset.
bool EseguiPasso(const std::function<void()>& corpo)
{
    try {
        corpo();
        return true;
    } catch (const PassoRifiutato& errore) {
        return Rifiuta(errore.what(), "Verifica input");
    } catch (const textio::FileError& errore) {
        return Rifiuta(errore.what(), platform::ApplicationTitle);
    }
}

std::string DescriviQuota(int32_t posizioneQuota, const Cquota& quota)
{
    return "quota n. " + std::to_string(posizioneQuota) + " (" + std::to_string(quota.Quota) +
           " cm)";
}

std::string DescriviPannello(const Cpannello& pannello, int32_t posizioneQuota,
                             const Cquota& quota)
{
    return "pannello " + pannello.IDCHIAVE + " alla " + DescriviQuota(posizioneQuota, quota);
}

// `passo` must bring its own colon and space, and `difetto` no full stop, as the texts are simply
// joined: "Impossibile creare i setti: " + VerificheMancanti + " nel pannello ...".
void RifiutaPannello(const std::string& passo, const std::string& difetto,
                     const PannelloInQuota& dove, const std::string& causa)
{
    std::string testo = passo + difetto + " nel " + DescriviPannello(dove.pannello, dove.posizione, dove.quota) + ".";
    if (!causa.empty())
        testo += "\r\n" + causa;
    throw PassoRifiutato(testo);
}

// Without capital or full stop, so that it fits inside a longer sentence.
std::string MaterialeMancante(const std::string& descr)
{
    return "il materiale \"" + descr + "\" non è nell'elenco dei materiali";
}

}  // namespace Analisi
