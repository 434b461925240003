#include "verticalloads/controllovalori.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/regolemateriale.h"
#include "model/regolequota.h"
#include "textio/numbers.h"
#include "verticalloads/arresto.h"
#include "verticalloads/materialepannello.h"

#include <set>
#include <utility>

namespace Analisi {
namespace {

constexpr const char* CorreggiQuota =
    " La finestra \"Modifica della Quota Esistente\" non lo accetta: correggerlo con \"Modifica\" nella "
    "finestra \"Gestione QUOTE della struttura\".";

// The ends of the panels of storey i, I then J; a missing node is ControllaModello's to name.
std::optional<std::string> ControllaNodi(int32_t i, const Cquota& quota)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (const auto& pannello : *quota.Muro)
        for (const std::string* chiave : {&pannello->ini, &pannello->fin}) {
            if (!nodi.ContainsKey(*chiave))
                continue;
            const Cnodo& nodo = *nodi.Item(*chiave);
            for (const auto& [asse, valore] : {std::pair{"X", nodo.X}, std::pair{"Y", nodo.Y}})
                if (!CoordinataAmmessa(valore))
                    return TestoArresto("Coordinata del nodo " + nodo.IDCHIAVE + " troppo grande per il calcolo: "
                                            + asse + " = " + textio::SingleToText(valore)
                                            + " cm. La finestra dei nodi accetta coordinate da -"
                                            + textio::DoubleToText(CoordinataMassima) + " a "
                                            + textio::DoubleToText(CoordinataMassima)
                                            + " cm: correggere le coordinate del nodo.",
                                        Posizione(i, pannello->IDCHIAVE));
        }
    return std::nullopt;
}

std::optional<std::string> ControllaQuota(int32_t i, const Cquota& quota)
{
    if (!SpessoreSolaioAmmesso(quota.SpesSolaio))
        return TestoArresto("Spessore del solaio non valido: " + textio::SingleToText(quota.SpesSolaio)
                                + " cm, negativo o oltre 32767 cm." + CorreggiQuota,
                            Posizione(i));
    if (!PesoCordoloAmmesso(quota.GammaCord))
        return TestoArresto("Peso specifico del cordolo negativo: " + textio::SingleToText(quota.GammaCord)
                                + " kN/m³." + CorreggiQuota,
                            Posizione(i));
    return std::nullopt;
}

std::optional<std::string> ControllaMateriale(const Cmateriale& materiale)
{
    for (const NumeroDelCalcolo& numero : NumeriDelCalcolo) {
        const float valore = materiale.*numero.campo;
        if (NumeroMaterialeAmmesso(valore))
            continue;
        const std::string unita = *numero.unita ? std::string(" ") + numero.unita : std::string();
        return "Valore negativo nel materiale \"" + materiale.descr + "\": " + numero.nome + " = "
               + textio::SingleToText(valore) + unita
               + ". La finestra \"Materiale\" non lo accetta: correggere il materiale dalla finestra "
                 "Materiali.";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ControllaValori()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i)
        if (auto anomalia = ControllaNodi(i, *quote.Item(i)))
            return anomalia;
    for (int32_t i = 1; i <= quote.Count(); ++i)
        if (auto anomalia = ControllaQuota(i, *quote.Item(i)))
            return anomalia;
    std::set<const Cmateriale*> visti;
    for (const auto& quota : quote)
        for (const auto& pannello : *quota->Muro) {
            const Cmateriale* materiale = MaterialeDi(pannello->mat);
            if (!materiale || !visti.insert(materiale).second)
                continue;
            if (auto anomalia = ControllaMateriale(*materiale))
                return anomalia;
        }
    return std::nullopt;
}

}  // namespace Analisi
