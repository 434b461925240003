// The sample house with one wall line drawn the other way on every storey (start and end keys
// of each of its panels exchanged) gives every wall, pier, storey and mode the same seismic
// results, walls and piers matched by their plan position. Every opening of the house is
// centred in its panel, so the exchange leaves each pier where it was.
#include "casaduepiani.h"
#include "risultatiperposizione.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct CasoLinea {
    std::string nome;
    std::string ini, fin;  // the ground panel's keys
    AnalisiSismica verifica;
};

void PrintTo(const CasoLinea& caso, std::ostream* os) { *os << caso.nome; }

class LineaInvertita : public ConfrontoPerPosizione, public ::testing::WithParamInterface<CasoLinea> {
protected:
    RisultatiPerPosizione Calcola(bool inverti)
    {
        CostruisciCasaDuePiani();
        globals::ParametriSismici->Verifica = GetParam().verifica;
        if (inverti)
            for (const auto& quota : *globals::QuoteEdificio)
                for (const auto& pannello : *quota->Muro)
                    if (pannello->ini == GetParam().ini && pannello->fin == GetParam().fin)
                        std::swap(pannello->ini, pannello->fin);
        return CalcolaTutto(inverti ? "invertita" : "disegnata");
    }
};

TEST_P(LineaInvertita, OgniSettoHaGliStessiRisultati)
{
    const RisultatiPerPosizione disegnata = Calcola(false);
    ASSERT_GT(disegnata.size(), 100u);
    ConfrontaRisultati(disegnata, Calcola(true));
}

std::vector<CasoLinea> LineeDellaCasa()
{
    const std::pair<std::string, std::string> linee[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"},
                                                         {"5", "6"}, {"6", "1"}, {"2", "5"}};
    std::vector<CasoLinea> casi;
    for (const auto& [ini, fin] : linee)
        for (const auto verifica : {AnalisiSismica::StaticaLineare, AnalisiSismica::Modale})
            casi.push_back({"Linea" + ini + "_" + fin + (verifica == AnalisiSismica::Modale ? "_modale" : "_lineare"),
                            ini, fin, verifica});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Casa, LineaInvertita, ::testing::ValuesIn(LineeDellaCasa()),
                         PerNome());

}  // namespace
