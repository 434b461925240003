/*
 * Adds single pieces to the global model or fills a seismic record, for the test buildings to
 * combine. The functions that add to the model need its lists to exist already.
 */
#include "datiedificio.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"

std::string Nodo(float x, float y, float z)
{
    std::string chiave;
    globals::NodiEdificio->Add(x, y, z, true, false, "", 0, chiave);
    return chiave;
}

void AggiungiMattoniPieni(const std::string& descr)
{
    globals::MaterialiEdificio->Add(descr, "Laterizio", "Pieno", "Verticale", 0, 300, 0, 20, 0, "M10", 1, 1.35f, 1,
                                    8, 0.3f, 18, 8000, 3200, 2, 0, 0, 1.9f, 4, 1, "Categoria I",
                                    "A prestazione garantita", "1 - Personale qualificato");
}

void SitoFoligno2008(Csisma& s)
{
    // The derived values agree with the ones above them and must change together: TC is cc ×
    // TcAsterisco, 1.4 × 0.3 = 0.42, and TB is a third of it, 0.14.
    s.ag = 2.158f;
    s.Fo = 2.37f;
    s.TcAsterisco = 0.3f;
    s.ss = 1.19f;
    s.cc = 1.4f;
    s.st = 1;
    s.TB = 0.14f;
    s.TC = 0.42f;
    s.TD = 2.48f;
    s.S = 1.19f;
    s.agSLD = 0.853f;
    s.FoSLD = 2.46f;
    s.TcAsteriscoSLD = 0.27f;
    s.ssSLD = 1.2f;
    s.ccSLD = 1.43f;
    s.stSLD = 1;
    s.TBSLD = 0.129f;
    s.TCSLD = 0.386f;
    s.TDSLD = 1.948f;
    s.SSLD = 1.2f;
}

Cquota& PianoOgni300(int piano)
{
    Cquota& quota
        = *globals::QuoteEdificio->Add(static_cast<int16_t>(300 * piano), "SI", true, 0xC0C0C0, "20", 20, 25);
    // Storey 2 runs from 300 to 600. Heights are 16-bit, so 109 storeys, 32700 cm, is the most
    // that fits.
    quota.QuotaIni = static_cast<int16_t>(300 * (piano - 1));
    return quota;
}
