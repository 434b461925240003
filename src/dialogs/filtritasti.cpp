#include "dialogs/filtritasti.h"

namespace dialogs {

namespace {

bool Cifra(char32_t tasto) { return tasto >= U'0' && tasto <= U'9'; }

bool AmmessoDa(FiltroTasti filtro, char32_t tasto)
{
    if (filtro == FiltroTasti::Libero || filtro == FiltroTasti::LiberoIntero || Cifra(tasto) || tasto == TastoBackspace || tasto == U'-' ||
        tasto == U',')
        return true;
    return tasto == U'.' && AccettaDecimali(filtro);
}

}  // namespace

bool AccettaDecimali(FiltroTasti filtro)
{
    return filtro == FiltroTasti::Decimale || filtro == FiltroTasti::DecimaleSenzaSegno ||
           filtro == FiltroTasti::DecimaleSenzaSegnoConInvio || filtro == FiltroTasti::Libero;
}

bool AccettaNegativi(FiltroTasti filtro)
{
    return filtro == FiltroTasti::Intero || filtro == FiltroTasti::Decimale ||
           filtro == FiltroTasti::InteroSenzaInvio || filtro == FiltroTasti::Libero ||
           filtro == FiltroTasti::LiberoIntero;
}

char32_t CarattereInCasella(FiltroTasti filtro, char32_t carattere)
{
    return carattere == U',' && AccettaDecimali(filtro) ? U'.' : carattere;
}

EsitoTasto FiltraTasto(FiltroTasti filtro, char32_t tasto)
{
    EsitoTasto esito;
    esito.passa = AmmessoDa(filtro, tasto);
    const bool invioAvanza = filtro == FiltroTasti::Intero || filtro == FiltroTasti::Decimale ||
                             filtro == FiltroTasti::InteroSenzaSegno ||
                             filtro == FiltroTasti::DecimaleSenzaSegnoConInvio;
    esito.campoSuccessivo = invioAvanza && tasto == TastoInvio;
    esito.segnaleAcustico = filtro == FiltroTasti::Conteggio && !esito.passa;
    return esito;
}

}  // namespace dialogs
