// "Modifica" of a project material whose values differ from the general archive's record of its
// name: at once after the opening the editor shows the project's values, "Modifica Materiale"
// with one field changed keeps the others, and the general archive stays as it was.
#include "ambientemateriali.h"
#include "casaduepiani.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "nomicasi.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/recordmateriale.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using materials::Casella;
using materials::RigaDi;

struct CasoModificaDelProgetto {
    const char* nome;
    const char* materiale;            // a record of the shipped general archive
    void (*cambia)(Cmateriale& m);    // what the project holds otherwise
    Normativa decreto;
    bool archivioBloccato;            // the project archive cannot be rewritten
};

void PrintTo(const CasoModificaDelProgetto& caso, std::ostream* os) { *os << caso.nome; }

const char* const MattoniPieni = "Mattoni pieni fbk 20 - M10";
const char* const PietrameEsistente = "Muratura esistente in pietrame disordinato";

void CambiaFkEPeso(Cmateriale& m)
{
    m.fk += 1;
    m.PesoSpecifico += 1;
}

void CambiaGammaRd(Cmateriale& m)
{
    m.GammaRdTensioni = 2.5f;
    m.GammaRdSlu = 1.5f;
}

void CambiaLivello(Cmateriale& m)
{
    m.LivelloConoscenza = 3;
    m.FattoreConfidenza = 1;
}

const CasoModificaDelProgetto CasiModifica[] = {
    {"fk e peso specifico", MattoniPieni, CambiaFkEPeso, Normativa::NTC2008, false},
    {"gamma Rd con le norme 2005", MattoniPieni, CambiaGammaRd, Normativa::NTC2005, false},
    {"livello di conoscenza della muratura esistente", PietrameEsistente, CambiaLivello, Normativa::NTC2008, false},
    {"archivio del progetto non scrivibile", MattoniPieni, CambiaFkEPeso, Normativa::NTC2008, true},
};

// The columns of a row that hold what the user set: every one but the design strengths, which
// the editor computes, and the texts that existing masonry has no list for.
const std::vector<std::size_t> ColonneConfrontate{1, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23};

// The columns of `avuto` that differ from `atteso`, by number.
std::vector<std::size_t> ColonneDiverse(const Cmateriale& avuto, const Cmateriale& atteso)
{
    const auto a = RigaDi(avuto);
    const auto b = RigaDi(atteso);
    std::vector<std::size_t> diverse;
    for (std::size_t c : ColonneConfrontate)
        if (a[c] != b[c])
            diverse.push_back(c);
    return diverse;
}

std::optional<Cmateriale> MaterialeDiNome(const std::vector<Cmateriale>& materiali, const std::string& nome)
{
    for (const Cmateriale& m : materiali)
        if (m.descr == nome)
            return m;
    return std::nullopt;
}

std::vector<Cmateriale> MaterialiDelModello()
{
    std::vector<Cmateriale> materiali;
    for (const auto& m : *globals::MaterialiEdificio)
        materiali.push_back(*m);
    return materiali;
}

class ModificaDelProgetto : public AmbienteMateriali, public ::testing::WithParamInterface<CasoModificaDelProgetto> {
protected:
    // The house saved with the material as the row makes it, and opened again.
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        const CasoModificaDelProgetto& caso = GetParam();
        const auto record = MaterialeDiNome(materials::LeggiArchivio(cartellaArchivi / "MatArchGen2008.txt"), caso.materiale);
        ASSERT_TRUE(record);
        progetto = *record;
        caso.cambia(progetto);
        CostruisciCasaDuePiani();
        globals::ParametriSismici->Decreto = caso.decreto;
        bool presente = false;
        for (const auto& m : *globals::MaterialiEdificio)
            if (m->descr == progetto.descr) {
                *m = progetto;
                presente = true;
            }
        if (!presente)
            materials::AggiungiMateriale(*globals::MaterialiEdificio, progetto);
        ASSERT_TRUE(Salva(Percorso()));
        ASSERT_TRUE(Apri(Percorso()));
        ASSERT_EQ(MaterialeDiNome(MaterialiDelModello(), progetto.descr)->fk, progetto.fk);
        generale = LeggiByte(cartellaArchivi / "MatArchGen2008.txt");
        NuoviMessaggi();
    }

    Cmateriale progetto;
    std::string generale;
};

TEST_P(ModificaDelProgetto, ShowsAndKeepsTheProjectsValues)
{
    const fs::path appoggio = cartellaArchivi / "Temp.txt";
    if (GetParam().archivioBloccato)
        fs::create_directory(appoggio);
    lista.Carica();
    lista.Seleziona(lista.IndiceDi(progetto.descr));
    auto editor = EditorModifica(GetParam().decreto, lista.PreparaModifica().value_or(""));
    if (GetParam().archivioBloccato)
        EXPECT_EQ(NuoviMessaggi(), std::vector<std::string>{"Impossibile scrivere il File " + appoggio.string()});
    else
        EXPECT_EQ(ColonneDiverse(*MaterialeDiNome(materials::LeggiArchivio(cartellaArchivi / "MatArch2008.txt"), progetto.descr), progetto),
                  std::vector<std::size_t>{})
            << "archivio del progetto";
    ASSERT_TRUE(editor->Carica());
    EXPECT_EQ(ColonneDiverse(editor->Record(), progetto), std::vector<std::size_t>{}) << "editor all'apertura";

    Cmateriale atteso = progetto;
    atteso.ModuloE += 100;
    editor->Digita(Casella::TxtM11, textio::SingleToText(atteso.ModuloE));
    ASSERT_TRUE(editor->Inserisci());
    lista.Chiudi({});
    EXPECT_EQ(ColonneDiverse(*MaterialeDiNome(MaterialiDelModello(), progetto.descr), atteso), std::vector<std::size_t>{}) << "progetto";
    EXPECT_EQ(LeggiByte(cartellaArchivi / "MatArchGen2008.txt"), generale);
}

INSTANTIATE_TEST_SUITE_P(, ModificaDelProgetto, ::testing::ValuesIn(CasiModifica), PerNome());

}  // namespace
