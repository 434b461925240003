// The sample house with one wall line drawn the other way on every storey (start and end keys
// of each of its panels exchanged) gives every wall the same shears, moments, resistances and
// outcome, walls matched by their plan position. Every opening of the house is centred in its
// panel, so the exchange leaves each pier where it was.
#include "ambientecalcolo.h"
#include "casaduepiani.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct CasoLinea {
    std::string nome;
    std::string ini, fin;  // the ground panel's keys
    AnalisiSismica verifica;
};

void PrintTo(const CasoLinea& caso, std::ostream* os) { *os << caso.nome; }

// A wall's results in a file: storey, file and the midpoint of the wall in mm.
using Posizione = std::tuple<std::string, std::string, long, long>;
struct Valori {
    std::vector<double> numeri;
    std::string esito;
};
using Risultati = std::map<Posizione, Valori>;

class LineaInvertita : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoLinea> {
protected:
    Risultati Calcola(bool inverti)
    {
        CostruisciCasaDuePiani();
        globals::ParametriSismici->Verifica = GetParam().verifica;
        if (inverti)
            for (const auto& quota : *globals::QuoteEdificio)
                for (const auto& pannello : *quota->Muro)
                    if (pannello->ini == GetParam().ini && pannello->fin == GetParam().fin)
                        std::swap(pannello->ini, pannello->fin);
        SalvaProgetto(inverti ? "invertita" : "disegnata");
        Analisi::FinestraCalcolo calcolo;
        calcolo.Apertura();
        EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
        EXPECT_TRUE(NuoviMessaggi().empty());
        Risultati r;
        // .VSisSLU: storey, level, panel, wall, ini, fin, Mxi, Myi, Vx, Vy, Mu, Vu, outcome, N.
        Leggi(".VSisSLU", 6, 12, r);
        if (GetParam().verifica == AnalisiSismica::Modale) {
            // Storey, level, panel, wall, M, V, Mu, Vu, outcome, N, displacement.
            Leggi(".RisulModx", 4, 8, r);
            Leggi(".RisulMody", 4, 8, r);
        }
        return r;
    }

private:
    // Numbers from field `primo` on, the outcome in field `esito`, of every wall of the file.
    void Leggi(const std::string& suffisso, std::size_t primo, std::size_t esito, Risultati& r)
    {
        const auto record = Record(suffisso);
        EXPECT_FALSE(record.empty()) << suffisso;
        for (const auto& campi : record) {
            const CSetto& setto = *globals::QuoteEdificio->Item(std::stoi(campi[0]))->Setto->Item(std::stoi(campi[3]));
            const Cnodo& i = *globals::NodiEdificio->Item(setto.ini);
            const Cnodo& f = *globals::NodiEdificio->Item(setto.fin);
            const Posizione p{campi[0], suffisso, std::lround((i.X + f.X) * 5), std::lround((i.Y + f.Y) * 5)};
            Valori v{{}, campi[esito]};
            for (std::size_t k = primo; k < campi.size(); ++k)
                if (k != esito)
                    v.numeri.push_back(textio::TextToDouble(campi[k]));
            EXPECT_TRUE(r.emplace(p, v).second) << suffisso << " has two walls at one place";
        }
    }
};

TEST_P(LineaInvertita, OgniSettoHaGliStessiRisultati)
{
    const Risultati disegnata = Calcola(false);
    const Risultati invertita = Calcola(true);
    ASSERT_EQ(invertita.size(), disegnata.size());
    for (const auto& [posizione, atteso] : disegnata) {
        const auto& [piano, file, x, y] = posizione;
        SCOPED_TRACE(file + " storey " + piano + " wall at (" + std::to_string(x / 10.0) + ", " +
                     std::to_string(y / 10.0) + ")");
        const auto trovato = invertita.find(posizione);
        ASSERT_NE(trovato, invertita.end());
        const Valori& v = trovato->second;
        EXPECT_EQ(v.esito, atteso.esito);
        ASSERT_EQ(v.numeri.size(), atteso.numeri.size());
        for (std::size_t k = 0; k < v.numeri.size(); ++k)
            EXPECT_NEAR(v.numeri[k], atteso.numeri[k],
                        1e-4 * std::max(std::fabs(v.numeri[k]), std::fabs(atteso.numeri[k])) + 1e-3)
                << "field " << k;
    }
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
