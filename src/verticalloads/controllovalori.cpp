/*
 * Looks through the values of the building that a calculation reads and returns a message for the
 * first one refused, or nullopt. ControllaValori runs the groups in a fixed order: node
 * coordinates, storey data, materials, then applied loads, seismic masses and analysis type as the
 * flags in letti ask. The limits are tested by predicates such as NumeroMaterialeAmmesso, while
 * the functions here walk the data and word the message. A missing node, material or base load, or
 * a width that is no number, is passed over without a message.
 */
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
#include "model/tipisisma.h"
#include "textio/numbers.h"
#include "verticalloads/arresto.h"
#include "verticalloads/coefficienticasi.h"
#include "verticalloads/materialepannello.h"
#include "verticalloads/ripartiscicarico.h"

#include <array>
#include <set>
#include <tuple>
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
            // Must come before the look-up below, which counts on the key being present.
            if (!nodi.ContainsKey(*chiave))
                continue;
            const Cnodo& nodo = *nodi.Item(*chiave);
            // X is tested before Y. A node shared by several panels is reported with the first of
            // them met.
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
    // The thickness is tested first, so a storey with both faults is reported for its thickness
    // until that is mended.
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
    // A comparison of member pointers: only the table entry for GammaRdSlu goes on to the longer
    // remedies.
    if (numero.campo != &Cmateriale::GammaRdSlu)
        return rimedio + ".";
    if (MuraturaNuova(materiale.Normativa, materiale.Categoria))
        return rimedio + ", dove \"Modifica\" mostra la casella γR,d segnata in rosso.";
    return rimedio + ", dove \"Modifica Materiale\" riporta γR,d a 0.";
}

// Returns the first refused number in table order. The message carries the material's descr but no
// storey or panel, since one material can belong to many panels.
std::optional<std::string> ControllaMateriale(const Cmateriale& materiale)
{
    // Each entry holds a member pointer with its name and unit, so one loop can both read the
    // number and word the message.
    for (const NumeroDelCalcolo& numero : NumeriDelCalcolo) {
        const float valore = materiale.*numero.campo;
        if (NumeroMaterialeAmmesso(valore))
            continue;
        // Tests the first character of the unit: an empty unit adds neither text nor a space after
        // the value.
        const std::string unita = *numero.unita ? std::string(" ") + numero.unita : std::string();
        return "Valore negativo nel materiale \"" + materiale.descr + "\": " + numero.nome + " = "
               + textio::SingleToText(valore) + unita + ". La finestra \"Materiale\" non lo accetta: "
               + RimedioMateriale(materiale, numero);
    }
    return std::nullopt;
}

// Cases are 1-based: 1 gives A, 3 gives 'A' + 2 = C and 8 gives H.
std::string LetteraCaso(int16_t caso) { return std::string(1, static_cast<char>('A' + caso - 1)); }

constexpr const char* CorreggiBase = "\"Modifica\", \"Ok\" e \"Chiudi\" in \"Definisci Carichi Base\"";

// The type, and a floor load's values that its window writes; a floor's third value differing
// from its first is a trapezoid the take-down computes.
std::optional<std::string> ControllaBase(const Ccarico& base)
{
    const std::string carico = "nel carico \"" + base.descr + "\"";
    if (!TipoCaricoAmmesso(base.Tipo))
        return "Tipo non valido " + carico + ": " + std::to_string(base.Tipo)
               + ". La finestra del carico base dà i tipi da 0 a 3: sceglierne uno con " + CorreggiBase + ".";
    // p2 and p4 have fixed values only in a floor load; the other admitted types pass with
    // whatever they hold.
    if (base.Tipo != TipoSolaio)
        return std::nullopt;
    const std::tuple<const char*, float, float> valori[] = {{"p2", base.p2, SolaioP2}, {"p4", base.p4, SolaioP4}};
    // The comparison is exact, with p2 before p4: a floor with p4 = 0.5 is refused, and one with
    // both values wrong is reported for p2.
    for (const auto& [nome, valore, atteso] : valori)
        if (valore != atteso)
            return "Valore non valido " + carico + ", un solaio: " + nome + " = " + textio::SingleToText(valore)
                   + ", diverso da " + textio::SingleToText(atteso)
                   + ". La finestra del carico base scrive p2 = 0 e p4 = 1 in ogni solaio: li riscrivono "
                   + CorreggiBase + ".";
    return std::nullopt;
}

constexpr const char* CorreggiCarico = "\"Modifica o Azzera Carichi ai Pannelli\", con il pannello selezionato";

// Words the refusal of a width by the type of load: a floor needs a width above 0, the other types
// exactly 1. It does not test the width itself, so call it only with one that LarghezzaRifiutata
// has returned.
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

// Appended to the text of TestoLarghezza, hence the leading space. The count is at least 1, since
// the caller has just met a refused width, and the position line that follows names the first such
// panel.
std::string PannelliDaCorreggere(std::size_t pannelli)
{
    if (pannelli == 1)
        return " Il pannello nella riga sotto è l'unico con un'incidenza non valida di questo carico.";
    return " Pannelli con un'incidenza non valida di questo carico: " + std::to_string(pannelli)
           + ", il primo nella riga sotto.";
}

// Calls visita(i, panel, case, base load, applied load) for each load applied to a panel,
// storeys from the lowest, panels in list order, cases A..H, until one answers; a load whose
// base load is gone is the take-down's to name.
template <class Visita>
std::optional<std::string> PerOgniCarico(const CQuote& quote, Visita visita)
{
    // The nesting decides which load is reported: a fault in case C of storey 1 is met before one
    // in case A of storey 2.
    for (int32_t i = 1; i <= quote.Count(); ++i)
        for (const auto& pannello : *quote.Item(i)->Muro)
            for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
                for (const auto& applicato : *pannello->Carico(k))
                    if (const Ccarico* base = CaricoBaseDi(applicato->TipoCarico))
                        if (auto risposta = visita(i, *pannello, k, *base, *applicato))
                            return risposta;
    return std::nullopt;
}

// A width the windows would not give; one that is no number is the take-down's to name.
std::optional<float> LarghezzaRifiutata(const Ccarico& base, const CaricoAsta& applicato)
{
    // An empty result means either an admitted width or a text that is no number, so it does not
    // prove that the width can be used.
    const auto larghezza = textio::ParseNumber(applicato.IncidenzaSolaio);
    if (larghezza && !LarghezzaAmmessa(base, *larghezza))
        return static_cast<float>(*larghezza);
    return std::nullopt;
}

std::size_t PannelliConLarghezzaRifiutata(const CQuote& quote, const Ccarico& base)
{
    // A set of panels, so that a panel holding the same base load in several cases counts once.
    std::set<const Cpannello*> pannelli;
    // This visitor always answers nullopt, which keeps the walk going to the last storey; the
    // result of the walk can therefore be dropped.
    PerOgniCarico(quote, [&](int32_t, const Cpannello& pannello, int16_t, const Ccarico& suo,
                             const CaricoAsta& applicato) -> std::optional<std::string> {
        // Base loads are compared by address, so two with equal values are counted apart. This
        // relies on CaricoBaseDi giving the same object for the same key.
        if (&suo == &base && LarghezzaRifiutata(base, applicato))
            pannelli.insert(&pannello);
        return std::nullopt;
    });
    return pannelli.size();
}

// Checks the base load and then the width of each applied load, stopping at the first one refused.
// The further walk that counts the panels runs only once a width has been refused, so a model
// without such faults is walked a single time.
std::optional<std::string> ControllaCarichi(const CQuote& quote)
{
    return PerOgniCarico(quote, [&quote](int32_t i, const Cpannello& pannello, int16_t k, const Ccarico& base,
                                         const CaricoAsta& applicato) -> std::optional<std::string> {
        const std::string posizione = Posizione(i, pannello.IDCHIAVE);
        // Comes before the width because the admitted width depends on the base load. The position
        // is that of the panel where the load was met, although the fault lies in the base load
        // itself.
        if (auto anomalia = ControllaBase(base))
            return TestoArresto(*anomalia, posizione);
        if (const auto larghezza = LarghezzaRifiutata(base, applicato))
            return TestoArresto(TestoLarghezza(base, k, *larghezza)
                                    + PannelliDaCorreggere(PannelliConLarghezzaRifiutata(quote, base)),
                                posizione);
        return std::nullopt;
    });
}

std::optional<std::string> ControllaMasse(const Csisma& sisma)
{
    // The SLU row is gone through before the SLD row. Case k stands at index k - 1, so a refused
    // value at index 2 is reported as case C.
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

std::optional<std::string> ControllaAnalisi(const Csisma& sisma)
{
    if (AnalisiNota(sisma.Verifica))
        return std::nullopt;
    // The cast gives the stored number, which is what the message has to show for a type that is
    // not a known one.
    return "Tipo di verifica non valido: " + std::to_string(static_cast<int16_t>(sisma.Verifica))
           + ". La finestra \"Parametri sismici\" dà 0, 1 o 2 (analisi statica, sismica statica lineare, sismica "
             "dinamica modale): sceglierlo nella sua pagina \"Sisma\".";
}

}  // namespace

std::optional<std::string> ControllaValori(ValoriLetti letti)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i)
        if (auto anomalia = ControllaNodi(i, *quote.Item(i)))
            return anomalia;
    // A loop of its own, not shared with the nodes: a refused coordinate on storey 3 is reported
    // before a slab thickness on storey 1.
    for (int32_t i = 1; i <= quote.Count(); ++i)
        if (auto anomalia = ControllaQuota(i, *quote.Item(i)))
            return anomalia;
    // Materials already checked, by address: a material used by 200 panels is tested once, at the
    // first of them.
    std::set<const Cmateriale*> visti;
    for (const auto& quota : quote)
        for (const auto& pannello : *quota->Muro) {
            const Cmateriale* materiale = MaterialeDi(pannello->mat);
            // The null test must stay first: it keeps a missing material out of the set and away
            // from the dereference below. The second test is true on a repeat, when insert adds
            // nothing.
            if (!materiale || !visti.insert(materiale).second)
                continue;
            if (auto anomalia = ControllaMateriale(*materiale))
                return anomalia;
        }
    // Loads, masses and analysis type are checked only when the caller's flags say it reads them,
    // so a drawing of the building alone is not refused for a multiplier it does not use.
    if (letti.carichi)
        if (auto anomalia = ControllaCarichi(quote))
            return anomalia;
    if (letti.masse)
        if (auto anomalia = ControllaMasse(globals::Required(globals::ParametriSismici)))
            return anomalia;
    // The last group, so its answer is returned directly; a group added after it would need the
    // same test on the answer as the ones above.
    if (letti.analisi)
        return ControllaAnalisi(globals::Required(globals::ParametriSismici));
    return std::nullopt;
}

}  // namespace Analisi
