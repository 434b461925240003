/*
 * Decides what one typed key does in a box: whether it passes, moves the focus or beeps. The
 * answers come from a constant table indexed by the filter's enum value, so the functions keep no
 * state and the caller carries out the result.
 */
#include "dialogs/filtritasti.h"

#include <array>
#include <cstddef>

namespace dialogs {

namespace {

struct Tratti {
    FiltroTasti filtro;
    bool ogniTasto;    // no key is dropped
    bool negativi;     // the quantity may be negative
    bool invioAvanza;  // Enter moves to the next field
    bool beep;         // a dropped key beeps
};

// One record per filter, in the order of FiltroTasti.
constexpr std::array<Tratti, 9> TabellaTratti = {{
    //                                          ogni   negat. invio  beep
    {FiltroTasti::Intero,                      false, true,  true,  false},
    {FiltroTasti::Decimale,                    false, true,  true,  false},
    {FiltroTasti::InteroSenzaInvio,            false, true,  false, false},
    {FiltroTasti::InteroSenzaSegno,            false, false, true,  false},
    {FiltroTasti::DecimaleSenzaSegno,          false, false, false, false},
    {FiltroTasti::DecimaleSenzaSegnoConInvio,  false, false, true,  false},
    {FiltroTasti::Conteggio,                   false, false, false, true},
    {FiltroTasti::Libero,                      true,  true,  false, false},
    {FiltroTasti::LiberoIntero,                true,  true,  false, false},
}};

// Checked at compile time: a record inserted or moved without the same change in the enum stops
// the build, instead of giving a box another filter's traits.
constexpr bool InOrdine()
{
    for (std::size_t i = 0; i < TabellaTratti.size(); ++i)
        if (static_cast<std::size_t>(TabellaTratti[i].filtro) != i)
            return false;
    return true;
}
static_assert(InOrdine(), "TabellaTratti follows the order of FiltroTasti");

const Tratti& TrattiDi(FiltroTasti filtro) { return TabellaTratti.at(static_cast<std::size_t>(filtro)); }

bool Cifra(char32_t tasto) { return tasto >= U'0' && tasto <= U'9'; }

// `negativi` plays no part here: the minus passes even where the quantity may not be negative, and
// AccettaNegativi tells the caller about the sign.
bool AmmessoDa(const Tratti& tratti, char32_t tasto)
{
    return tratti.ogniTasto || Cifra(tasto) || tasto == TastoBackspace || tasto == U'-' || tasto == U','
           || tasto == U'.';
}

}  // namespace

bool AccettaNegativi(FiltroTasti filtro) { return TrattiDi(filtro).negativi; }

char32_t CarattereInCasella(char32_t carattere) { return carattere == U',' ? U'.' : carattere; }

EsitoTasto FiltraTasto(FiltroTasti filtro, char32_t tasto)
{
    const Tratti& tratti = TrattiDi(filtro);
    EsitoTasto esito;
    esito.passa = AmmessoDa(tratti, tasto);
    // Independent of `passa`: under Intero, Enter (13) is dropped and still moves the focus, while
    // under Conteggio it is dropped with a beep.
    esito.campoSuccessivo = tratti.invioAvanza && tasto == TastoInvio;
    esito.segnaleAcustico = tratti.beep && !esito.passa;
    return esito;
}

}  // namespace dialogs
