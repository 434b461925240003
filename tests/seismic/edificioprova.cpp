/*
 * Builds a small masonry building straight in the global model and gives each test a project
 * folder of its own. Storeys and nodes come first, because a panel looks up its storey by number
 * and its end nodes by key. Each panel then creates its piers, and each pier one check whose
 * weights come from the load fields of the fixture at that moment, so a test sets those fields
 * before adding panels. What the code under test writes beside the project path is read back by
 * suffix as lines.
 */
#include "edificioprova.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "textio/files.h"

#include <cmath>
#include <unistd.h>

void EdificioProva::SetUp()
{
    globals::InizializzaModello();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep tests running in parallel out of each other's
    // folder. Whatever an earlier run left under the same name is removed first.
    cartella = std::filesystem::temp_directory_path() /
               ("lapidara-seismic-" + std::to_string(getpid()) + "-" + test->name());
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    globals::FileAperto = (cartella / "prova.mur").string();
}

void EdificioProva::TearDown()
{
    // The path is global and would otherwise still point into the folder deleted below.
    globals::FileAperto.clear();
    std::filesystem::remove_all(cartella);
}

void EdificioProva::Materiale(const std::string& descr, float E, float G, float fd, float fvk0,
                              float gammaM, float gammaRd, float peso)
{
    globals::MaterialiEdificio->Add(descr, "", "", "", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, fvk0, peso,
                                    E, G, gammaM, 0, gammaRd, 0, fd, 1, "", "", "");
}

void EdificioProva::Piano(int16_t quota, int16_t spesSolaio)
{
    globals::QuoteEdificio->Add(quota, "SI", true, 0, "", spesSolaio, 0);
}

Cpannello& EdificioProva::Pannello(int32_t piano, const std::string& ini, const std::string& fin,
                                   int16_t BucoL, int16_t BucoB, int16_t spessore,
                                   const std::string& mat)
{
    std::string chiave;
    Cpannello& p = *globals::QuoteEdificio->Item(piano)->Muro->Add(
        ini, fin, spessore, mat, BucoL != 0, BucoL, 0, BucoB, 0, false, true, 0, 0, 0, 0, 0, 80,
        chiave);
    const Cnodo& I = *globals::NodiEdificio->Item(ini);
    const Cnodo& J = *globals::NodiEdificio->Item(fin);
    const float lunghezza = p.Lunghezza();
    // A helper node at d cm from the first end, interpolated along the panel's axis, so it also
    // works for slanted panels. Returns the key of the node.
    const auto punto = [&](double d) {
        std::string k;
        globals::NodiEdificio->Add(static_cast<float>(I.X + (J.X - I.X) * d / lunghezza),
                                   static_cast<float>(I.Y + (J.Y - I.Y) * d / lunghezza), 0,
                                   false, false, "", 1, k);
        return k;
    };
    struct Tratto {
        std::string ini, fin;
        float L;
    };
    std::vector<Tratto> tratti;
    // BucoL 0 means no opening, whatever BucoB says. Otherwise a 400 cm panel with BucoL 100 and
    // BucoB 80 gives piers of 100 and 220 cm.
    if (BucoL == 0)
        tratti.push_back({ini, fin, lunghezza});
    else {
        tratti.push_back({ini, punto(BucoL), static_cast<float>(BucoL)});
        const std::string inizio2 = punto(BucoL + BucoB);
        tratti.push_back({inizio2, fin, lunghezza - BucoL - BucoB});
    }
    for (std::size_t k = 0; k < tratti.size(); ++k) {
        std::string chiaveMaschio = std::to_string(k + 1);
        const auto& t = tratti[k];
        CMaschio& m = *p.MaschioPannello->Add(t.ini, t.fin, spessore, t.L,
                                             static_cast<double>(spessore) * t.L, 1, 10, false,
                                             false, chiaveMaschio);
        const double L = m.Lunghezza();
        // Loads per cm become weights by length over g, with the seismic and vertical ones stored
        // negative: 20 daN/cm on 100 cm gives -203.9.
        m.CdcMaschio->Add(1, "Testa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e1, 0, 0, 0, 1, 0, 0, "STU",
                          static_cast<float>(pesoProprio * L / g),
                          static_cast<float>(-pesoSismico * L / g),
                          static_cast<float>(-caricoVerticale * L / g));
    }
    return p;
}

void EdificioProva::Scatola(float x0, float y0, float a, float b, std::span<const float> pesiLati)
{
    const std::string n1 = Nodo(x0, y0), n2 = Nodo(x0 + a, y0), n3 = Nodo(x0 + a, y0 + b),
                      n4 = Nodo(x0, y0 + b);
    // Opposite sides run the same way (n1 to n2 and n4 to n3, n2 to n3 and n1 to n4), so the
    // outline is not walked round in a circle.
    const std::string lati[4][2] = {{n1, n2}, {n2, n3}, {n4, n3}, {n1, n4}};
    const float peso = pesoSismico;
    for (int32_t piano = 1; piano <= globals::QuoteEdificio->Count(); ++piano)
        for (std::size_t lato = 0; lato < 4; ++lato) {
            // Pannello reads the weight from this field, so it is swapped for each side and put
            // back after the loop. A span that is not empty must hold four values.
            pesoSismico = pesiLati.empty() ? peso : pesiLati[lato];
            Pannello(piano, lati[lato][0], lati[lato][1]);
        }
    pesoSismico = peso;
}

std::filesystem::path EdificioProva::File(std::string_view suffisso) const
{
    return cartella / ("prova" + std::string(suffisso));
}

std::vector<std::string> EdificioProva::Righe(std::string_view suffisso) const
{
    const std::string testo = textio::ReadFileBytes(File(suffisso));
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    // Only text closed by a line end becomes a line, and empty lines are kept. A remainder after
    // the last one is not returned but fails the check below.
    for (std::size_t fine; (fine = testo.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
        righe.push_back(testo.substr(inizio, fine - inizio));
    EXPECT_EQ(inizio, testo.size()) << "the file does not end with a line end";
    return righe;
}

int32_t EdificioProva::NodiAusiliari() const
{
    int32_t n = 0;
    for (const auto& nodo : *globals::NodiEdificio)
        n += nodo->Temp == 1;
    return n;
}
