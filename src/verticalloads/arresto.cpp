/*
 * Builds the text of a stop, with TestoArresto joining reason and position, and shows it in a
 * separate call, so a caller can also use the text alone.
 */
#include "verticalloads/arresto.h"

#include "platform/messageboxes.h"

namespace Analisi {

std::string Posizione(int32_t quota, const std::string& idPannello, int32_t maschio)
{
    std::string testo = "Quota " + std::to_string(quota);
    if (!idPannello.empty())
        testo += "  IDPannello " + idPannello;
    if (maschio != 0)
        testo += "  Maschio " + std::to_string(maschio);
    return testo;
}

std::string PosizioneSetto(int32_t quota, int32_t setto)
{
    // Posizione's defaults leave out panel and pier, so storey 2 and wall 3 give "Quota 2  Setto
    // 3".
    return Posizione(quota) + "  Setto " + std::to_string(setto);
}

std::string TestoArresto(const std::string& motivo, const std::string& posizione)
{
    return motivo + "\r\n" + posizione;
}

void MostraArresto(const std::string& titolo, const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical, titolo);
}

}  // namespace Analisi
