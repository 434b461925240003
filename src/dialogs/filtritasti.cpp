#include "dialogs/filtritasti.h"

namespace dialogs {

namespace {

bool Cifra(char32_t tasto) { return tasto >= U'0' && tasto <= U'9'; }

bool AmmessoDa(FiltroTasti filtro, char32_t tasto)
{
    if (Cifra(tasto) || tasto == TastoBackspace)
        return true;
    const bool meno = tasto == U'-';
    const bool punto = tasto == U'.';
    switch (filtro) {
    case FiltroTasti::Intero:
    case FiltroTasti::InteroSenzaInvio: return meno;
    case FiltroTasti::Decimale: return meno || punto;
    case FiltroTasti::DecimaleSenzaSegno:
    case FiltroTasti::DecimaleSenzaSegnoConInvio: return punto;
    case FiltroTasti::Conteggio: return false;
    }
    return false;
}

}  // namespace

EsitoTasto FiltraTasto(FiltroTasti filtro, char32_t tasto)
{
    EsitoTasto esito;
    esito.passa = AmmessoDa(filtro, tasto);
    const bool invioAvanza = filtro == FiltroTasti::Intero || filtro == FiltroTasti::Decimale ||
                             filtro == FiltroTasti::DecimaleSenzaSegnoConInvio;
    esito.campoSuccessivo = invioAvanza && tasto == TastoInvio;
    esito.segnaleAcustico = filtro == FiltroTasti::Conteggio && !esito.passa;
    return esito;
}

}  // namespace dialogs
