#include "verticalloads/controllovalori.h"

#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/regolecarico.h"
#include "model/regolemasse.h"
#include "model/regolemateriale.h"
#include "model/regolequota.h"
#include "model/sisma.h"
#include "textio/numbers.h"
#include "verticalloads/arresto.h"
#include "verticalloads/coefficienticasi.h"
#include "verticalloads/materialepannello.h"
#include "verticalloads/ripartiscicarico.h"

#include <array>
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

// The γR,d box is greyed under the 2008 code: the editor opens it, marked, on a value it refuses
// for new masonry; existing masonry has no γR,d, which the editor writes back as 0.
std::string RimedioMateriale(const Cmateriale& materiale, const NumeroDelCalcolo& numero)
{
    const std::string rimedio = "correggere il materiale dalla finestra Materiali";
    if (numero.campo != &Cmateriale::GammaRdSlu)
        return rimedio + ".";
    if (MuraturaNuova(materiale.Normativa, materiale.Categoria))
        return rimedio + ", dove \"Modifica\" mostra la casella γR,d segnata in rosso.";
    return rimedio + ", dove \"Modifica Materiale\" riporta γR,d a 0.";
}

std::optional<std::string> ControllaMateriale(const Cmateriale& materiale)
{
    for (const NumeroDelCalcolo& numero : NumeriDelCalcolo) {
        const float valore = materiale.*numero.campo;
        if (NumeroMaterialeAmmesso(valore))
            continue;
        const std::string unita = *numero.unita ? std::string(" ") + numero.unita : std::string();
        return "Valore negativo nel materiale \"" + materiale.descr + "\": " + numero.nome + " = "
               + textio::SingleToText(valore) + unita + ". La finestra \"Materiale\" non lo accetta: "
               + RimedioMateriale(materiale, numero);
    }
    return std::nullopt;
}

std::string LetteraCaso(int16_t caso) { return std::string(1, static_cast<char>('A' + caso - 1)); }

constexpr const char* CorreggiCarico = "\"Modifica o Azzera Carichi ai Pannelli\", con il pannello selezionato";

std::string TestoLarghezza(const Ccarico& base, int16_t caso, float larghezza)
{
    const std::string carico = "nel carico \"" + base.descr + "\" (caso " + LetteraCaso(caso) + ")";
    if (base.Tipo == TipoSolaio)
        return "Incidenza solaio non valida " + carico + ": " + textio::SingleToText(larghezza)
               + " cm, non maggiore di 0. La finestra \"Scelta carico da assegnare\" non la accetta: "
                 "correggerla con " + CorreggiCarico + ".";
    return "Incidenza non valida " + carico + ", che non è un solaio: " + textio::SingleToText(larghezza)
           + ", diversa da 1. Le finestre dei carichi danno 1 a ogni carico che non è un solaio, perché "
             "l'incidenza moltiplica ogni carico: la riporta a 1 \"Chiudi\" in " + CorreggiCarico + ".";
}

// The loads applied to the panels of storey i; one whose base load is gone, or whose width is no
// number, is the take-down's to name.
std::optional<std::string> ControllaCarichi(int32_t i, const Cquota& quota)
{
    for (const auto& pannello : *quota.Muro)
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            for (const auto& applicato : *pannello->Carico(k)) {
                const Ccarico* base = CaricoBaseDi(applicato->TipoCarico);
                const auto larghezza = textio::ParseNumber(applicato->IncidenzaSolaio);
                if (base && larghezza && !LarghezzaAmmessa(*base, *larghezza))
                    return TestoArresto(TestoLarghezza(*base, k, static_cast<float>(*larghezza)),
                                        Posizione(i, pannello->IDCHIAVE));
            }
    return std::nullopt;
}

std::optional<std::string> ControllaMasse(const Csisma& sisma)
{
    const std::pair<const char*, std::array<float, NumeroCasiCarico>> righe[] = {
        {"SLU", CoefficientiSlu(sisma)}, {"SLD", CoefficientiSld(sisma)}};
    for (const auto& [spettro, coefficienti] : righe)
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            if (const float c = coefficienti[static_cast<std::size_t>(k - 1)]; !CoefficienteMassaAmmesso(c))
                return std::string("Coefficiente negativo in \"Masse nello spettro ") + spettro + ":\": caso "
                       + LetteraCaso(k) + " = " + textio::SingleToText(c)
                       + ". La finestra \"Parametri sismici\" non lo accetta: correggerlo nella sua pagina "
                         "\"Masse Associate\".";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ControllaValori(ValoriLetti letti)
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
    if (letti.carichi)
        for (int32_t i = 1; i <= quote.Count(); ++i)
            if (auto anomalia = ControllaCarichi(i, *quote.Item(i)))
                return anomalia;
    if (letti.masse)
        return ControllaMasse(globals::Required(globals::ParametriSismici));
    return std::nullopt;
}

}  // namespace Analisi
