// Fixture: a fresh global model and helpers that build small buildings in it.
#pragma once

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace provavista {

inline Cnodi& Nodi() { return *globals::NodiEdificio; }
inline CQuote& Quote() { return *globals::QuoteEdificio; }

inline Cnodo& Nodo(const std::string& chiave, float x, float y, float z = 0)
{
    std::string k = chiave;
    return *Nodi().Add(x, y, z, true, false, "", 0, k);
}

// A storey with its top at `quota` (cm), standing on the one before.
inline Cquota& Piano(int16_t quota, int32_t colore)
{
    const int16_t sotto = Quote().Count() == 0 ? 0 : Quote().Item(Quote().Count())->Quota;
    Cquota& piano = *Quote().Add(quota, "SI", true, colore, "20", 20, 0);
    piano.QuotaIni = sotto;
    return piano;
}

// A plain visible panel on storey `piano` (1-based) between two node keys.
inline Cpannello& Pannello(int32_t piano, const std::string& ini, const std::string& fin, int16_t spessore = 30,
                           float magrone = 0)
{
    return *Quote().Item(piano)->Muro->Add(ini, fin, spessore, "Mattoni", false, 0, 0, 0, 0, false, true, 0, 0, 0,
                                             0, 0, magrone);
}

inline void Foro(Cpannello& p, int16_t distanza, int16_t davanzale, int16_t larghezza, int16_t altezza)
{
    p.Buco = true;
    p.BucoL = distanza;
    p.BucoHv = davanzale;
    p.BucoB = larghezza;
    p.BucoH = altezza;
}

class ModelloVista : public ::testing::Test {
protected:
    void SetUp() override
    {
        globals::InizializzaModello();
        globals::TipoOperazione = globals::ModoStrumento::Nessuno;
        globals::DistanzaMinimaNodi = 10;
    }
};

}  // namespace provavista
