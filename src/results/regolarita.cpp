/*
 * Builds a one-row table of regularity data from the open project's model. TabellaRegolarita takes
 * the storey count and the height flag as stored and derives the rest from the nodes:
 * EstensioneNodi measures their bounding box, and RegolaritaPianta turns its two sides into a
 * verdict.
 */
#include "results/regolarita.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "results/maschere.h"
#include "results/telaio.h"

#include <algorithm>

namespace risultati {
namespace {

struct Estensione {
    float x = 0, y = 0;
};

// The span of the nodes' coordinates, 0 without nodes.
Estensione EstensioneNodi()
{
    const auto& nodi = globals::Required(globals::NodiEdificio);
    if (nodi.Count() == 0)
        return {};
    const auto& primo = *nodi.Item(1);
    // Starting from the first node, not from zero, keeps the origin out of the span: X from 500 to
    // 1700 gives 1200.
    float minX = primo.X, maxX = primo.X, minY = primo.Y, maxY = primo.Y;
    for (const auto& nodo : nodi) {
        minX = std::min(minX, nodo->X);
        maxX = std::max(maxX, nodo->X);
        minY = std::min(minY, nodo->Y);
        maxY = std::max(maxY, nodo->Y);
    }
    return {maxX - minX, maxY - minY};
}

// The stored flag runs against its name: 0 reads as regular, 1 as not regular, and another value
// leaves the cell empty.
std::string SiNo(int16_t regolare) { return regolare == 0 ? "Si" : regolare == 1 ? "No" : ""; }

std::string RegolaritaPianta(Estensione e)
{
    // A zero side, as without nodes or with all of them on one line along an axis, has no usable
    // ratio; the cell stays empty.
    if (e.x == 0 || e.y == 0)
        return {};
    // Both ratios are tested, so it does not matter which side is longer. 1200 by 400 gives 3 and
    // "Si"; 1600 by 400 gives exactly 4 and "No".
    return static_cast<float>(e.x / e.y) < 4 && static_cast<float>(e.y / e.x) < 4 ? "Si" : "No";
}

}  // namespace

Tabella TabellaRegolarita()
{
    Tabella t{"Parametri di regolarità",
              {{"Controllo della regolarità in pianta solo per il punto 4.3.1 b) dell'O.P.C.M. N. 3274", true}},
              {},
              std::nullopt,
              10200,
              2000,
              std::nullopt,
              std::nullopt,
              true};
    Griglia g = Griglia::DaFormato("<Numero di Piani |<Regolarità in Altezza |<Dim. max Dir X (cm)"
                                   "|<Dim. max Dir Y (cm) |<Regolarità in Pianta");
    const Estensione e = EstensioneNodi();
    Riga& riga = g.NuovaRiga();
    riga[0].testo = Semplice(globals::Required(globals::QuoteEdificio).Count());
    riga[1].testo = SiNo(globals::Required(globals::ParametriSismici).RegolareAltezza);
    riga[2].testo = Semplice(e.x);
    riga[3].testo = Semplice(e.y);
    riga[4].testo = RegolaritaPianta(e);
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({" Numero di Piani: Numero di piani sismici; ",
                   " Regolarità in altezza: Questo parametro è gestito nel menù PARAMETRI SISMICI; ",
                   " Dim. max DirX (cm): Dimensione massima dell'edificio in direzione X;",
                   " Dim. max DirY (cm): Dimensione massima dell'edificio in direzione Y;",
                   " Regolrità in pianta: Controllo secondo il punto 4.3.1 b) dell'O.P.C.M. 3274."});
    return t;
}

}  // namespace risultati
