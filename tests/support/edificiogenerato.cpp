/*
 * Builds a whole test building in the global model from a grid of rooms. The model is reset first,
 * then come the seismic data, the material, the nodes and the base loads, and last the storeys,
 * whose panels refer to all of these by name or key. The nodes are created once, and every storey
 * uses the same keys. One rule decides which grid columns carry walls, both when building and when
 * counting panels.
 */
#include "edificiogenerato.h"

#include "datiedificio.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/sisma.h"

#include <string>
#include <vector>

namespace {

// The panels name their material by this string, so it must be the one the material was added
// under.
const std::string Mattoni = "Mattoni pieni fbk 20 - M10";
constexpr float CampataX = 400;  // cm
constexpr float CampataY = 500;

// Leaves out columns 2, 6, 10 and so on, except where such a column is the outer edge: with 5
// rooms column 2 has no wall, with 2 rooms it is the last one and keeps it.
bool ColonnaConMuro(int colonna, int campateX)
{
    return colonna == 0 || colonna == campateX || colonna % 4 != 2;
}

// Keys of the grid nodes, row by row from (0, 0).
std::vector<std::vector<std::string>> Nodi(const Griglia& g)
{
    // The first index is the row along Y, the second the column along X: 4 × 2 rooms give 3 rows
    // of 5 keys.
    std::vector<std::vector<std::string>> chiavi(static_cast<std::size_t>(g.campateY + 1));
    for (int j = 0; j <= g.campateY; ++j)
        for (int i = 0; i <= g.campateX; ++i)
            chiavi[static_cast<std::size_t>(j)].push_back(
                Nodo(CampataX * static_cast<float>(i), CampataY * static_cast<float>(j)));
    return chiavi;
}

// Base loads: 1 floor (daN/m²), 2 live floor load, 3 partitions (daN/cm).
void CarichiBase()
{
    globals::ElencoSetCarico->Add("Solai");
    auto& c = *globals::CarichiBase;
    c.Add("Solaio latero-cemento, permanente", 3, 500, 0, 500, 1, 0, 0, 1, 0);
    c.Add("Sovraccarico abitazione", 3, 200, 0, 200, 1, 0, 1, 1, 1);
    c.Add("Tramezzi", 0, 1, 0, 1, 1, 0, 0, 1, 0);
}

Cpannello& Pannello(Cquota& quota, const std::string& ini, const std::string& fin, int n, bool primo)
{
    // Panels are numbered from 0, so the second, fourth and so on get the opening. A solid panel
    // has all its opening sizes at 0.
    const bool buco = n % 2 == 1;
    return *quota.Muro->Add(ini, fin, 30, Mattoni, buco, buco ? 140 : 0, buco ? 90 : 0, buco ? 100 : 0,
                            buco ? 140 : 0, false, true, 0, 0, 0, 0, 0, primo ? 60.0f : 0.0f);
}

// The floors span along Y onto the X walls: half a span on each side of an inner wall.
void CaricaSolaio(Cpannello& pannello, bool interno)
{
    // An inner wall takes 250 cm from each side, 500 in all; a wall on the edge takes 250.
    const float larghezza = interno ? CampataY : CampataY / 2;
    pannello.Carico1->Add("1", 0, 0, 0, 0, larghezza);
    pannello.Carico2->Add("2", 0, 0, 0, 0, larghezza);
}

void Piano(const Griglia& g, int piano, const std::vector<std::vector<std::string>>& nodi)
{
    Cquota& quota = PianoOgni300(piano);
    // The number runs on from the X walls to the Y walls, so openings alternate through the whole
    // storey. The order of adding matters too: casiriferimento.cpp picks panels by position, and
    // with 5 × 2 rooms the X walls are 1 to 15 and the second column's are 18 and 19.
    int n = 0;
    const bool primo = piano == 1;
    for (int j = 0; j <= g.campateY; ++j)
        for (int i = 0; i < g.campateX; ++i) {
            const auto& riga = nodi[static_cast<std::size_t>(j)];
            Cpannello& p = Pannello(quota, riga[static_cast<std::size_t>(i)], riga[static_cast<std::size_t>(i + 1)],
                                    n++, primo);
            // The first and last rows are the outer walls.
            CaricaSolaio(p, j != 0 && j != g.campateY);
        }
    for (int i = 0; i <= g.campateX; ++i) {
        if (!ColonnaConMuro(i, g.campateX))
            continue;
        for (int j = 0; j < g.campateY; ++j) {
            Cpannello& p = Pannello(quota, nodi[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)],
                                    nodi[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(i)], n++, primo);
            p.Carico1->Add("3", 0, 0, 0, 0, 1);
        }
    }
}

void Condizioni()
{
    globals::CondizioniCarico->Add("SLU fondamentale", 1.3f, 1.5f, 0, 0, 0, 0, 0, 0, "STU",
                                   Ccdc::TagDaDescrizione("SLU fondamentale"));
    globals::CondizioniCarico->Add("SLE rara", 1, 1, 0, 0, 0, 0, 0, 0, "STU", Ccdc::TagDaDescrizione("SLE rara"));
}

}  // namespace

int PannelliPerPiano(const Griglia& g)
{
    // For 5 × 2 rooms: 3 rows of 5 panels, plus 5 columns with walls of 2 panels each, 25 in all.
    // This must follow the loops of Piano.
    int colonne = 0;
    for (int i = 0; i <= g.campateX; ++i)
        colonne += ColonnaConMuro(i, g.campateX) ? 1 : 0;
    return (g.campateY + 1) * g.campateX + colonne * g.campateY;
}

void DatiSismici(int16_t verifica, float decreto)
{
    Csisma& s = globals::Required(globals::ParametriSismici);
    // Clears what an earlier building left, so it has to come before the fields are set.
    s = Csisma{};
    s.Verifica = static_cast<AnalisiSismica>(verifica);
    s.Decreto = static_cast<Normativa>(decreto);
    globals::DecretoRiferimento = static_cast<int16_t>(decreto);
    s.Importanza = 1;
    s.alfa = 1;
    s.FattStruttura = 3;
    s.SldA = s.SluA = 1;
    s.SldB = s.SluB = 0.3f;
    s.Zona = 1;
    s.Suolo = 1;
    // For the other edition the site's spectrum values stay as a new Csisma has them.
    if (decreto == 1)
        SitoFoligno2008(s);
}

void CostruisciEdificio(const Griglia& griglia, int16_t verifica, float decreto)
{
    // Must come first, as the steps below add to the lists of the global model.
    globals::InizializzaModello();
    DatiSismici(verifica, decreto);
    AggiungiMattoniPieni(Mattoni);
    const auto nodi = Nodi(griglia);
    CarichiBase();
    for (int piano = 1; piano <= griglia.piani; ++piano)
        Piano(griglia, piano, nodi);
    Condizioni();
}
