#include "ambientecarichi.h"

#include "datiedificio.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "textio/numbers.h"

#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

void AmbienteCarichi::SetUp()
{
    globals::InizializzaModello();
    piattaforma.folders.programFolder = LAPIDARA_SOURCE_DIR;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    cartella = fs::temp_directory_path() / ("lapidara-carichi-" + std::to_string(::getpid()) + "-" + test->name());
    fs::create_directories(cartella);
    globals::FileAperto = (cartella / "casa.mur").string();
    for (int piano = 1; piano <= 2; ++piano) {
        auto& muro = *PianoOgni300(piano).Muro;
        const std::string a = Nodo(0, 0), b = Nodo(400, 0), c = Nodo(400, 300);
        muro.Add(a, b, 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
        muro.Add(b, c, 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    }
}

void AmbienteCarichi::TearDown()
{
    globals::FileAperto.clear();
    std::error_code ignorato;
    fs::remove_all(cartella, ignorato);
}

Cpannello& AmbienteCarichi::Pannello(int i)
{
    return *globals::QuoteEdificio->Item((i + 1) / 2)->Muro->Item(2 - i % 2);
}

int32_t AmbienteCarichi::Carico(const std::string& descr, int16_t tipo, float p1, float p5, int32_t set, int16_t caso)
{
    std::string chiave;
    const auto carico = globals::CarichiBase->Add(descr, tipo, p1, 0, p1, 1, p5, 0, set, caso, chiave);
    return carico->IDCHIAVE;
}

int32_t AmbienteCarichi::Set(const std::string& descr)
{
    std::string chiave;
    return globals::ElencoSetCarico->Add(descr, chiave)->IDCHIAVE;
}

void AmbienteCarichi::Applica(Cpannello& pannello, int16_t caso, int32_t chiave, float segno, float larghezza)
{
    pannello.Carico(caso)->Add(textio::IntegerToText(chiave), 0, segno, 0, 0, larghezza);
}

std::vector<std::string> AmbienteCarichi::Applicati(const Cpannello& pannello, int16_t k) const
{
    std::vector<std::string> chiavi;
    for (const auto& a : *pannello.Carico(k))
        chiavi.push_back(a->TipoCarico);
    return chiavi;
}

void AmbienteCarichi::ScriviMarcatore() const { std::ofstream(cartella / "casa.cal"); }

bool AmbienteCarichi::Marcatore() const { return fs::exists(cartella / "casa.cal"); }

std::vector<std::string> AmbienteCarichi::Messaggi() const
{
    std::vector<std::string> testi;
    for (const auto& box : piattaforma.messageBoxes.Shown())
        testi.push_back(box.text);
    return testi;
}
