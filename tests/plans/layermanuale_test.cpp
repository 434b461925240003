// The manual's section on the plans (9.2) names, of the layers the drawing declares, exactly
// those the plans of the sample house draw on.
#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "manualehtml.h"

#include "model/globals.h"
#include "model/quote.h"
#include "plans/copiaedificio.h"
#include "plans/intestazionedxf.h"
#include "plans/pianta.h"
#include "verticalloads/creamaschi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <variant>

namespace {

// The names of the LAYER table of every drawing.
std::set<std::string> LayerDichiarati()
{
    std::set<std::string> nomi;
    bool voce = false;
    for (const plans::CoppiaDxf& c : plans::IntestazioneDxf()) {
        const std::string codice = c.codice + std::strspn(c.codice, " ");
        if (voce && codice == "2")
            nomi.insert(c.valore);
        voce = codice == "0" ? std::strcmp(c.valore, "LAYER") == 0 : voce && codice != "2";
    }
    return nomi;
}

// True when `parola` stands in `testo` as a word of its own.
bool Nominato(const std::string& testo, const std::string& parola)
{
    const auto separa = [&](std::size_t i) {
        return i >= testo.size() || !std::isalnum(static_cast<unsigned char>(testo[i]));
    };
    for (std::size_t i = testo.find(parola); i != std::string::npos; i = testo.find(parola, i + 1))
        if ((i == 0 || separa(i - 1)) && separa(i + parola.size()))
            return true;
    return false;
}

class LayerNelManuale : public AmbienteProgetto {};

}  // namespace

TEST_F(LayerNelManuale, TheSectionOnThePlansNamesTheLayersThePlansDrawOn)
{
    CostruisciCasaDuePiani();
    globals::FileAperto = Percorso();
    std::set<std::string> usati;
    for (int32_t quota = 1; quota <= globals::QuoteEdificio->Count(); ++quota) {
        const plans::EdificioInCopia copia([](const Cpannello&) { return false; });
        ASSERT_TRUE(Analisi::CreaMaschi());
        for (const plans::EntitaDxf& entita : plans::EntitaPianta(quota, copia.QuoteOriginali()))
            usati.insert(std::visit([](const auto& e) { return e.Layer; }, entita));
    }
    const std::set<std::string> dichiarati = LayerDichiarati();
    ASSERT_EQ(dichiarati.size(), 8u);
    const std::string sezione = TestoManuale(SezioneManuale("9.2"));
    ASSERT_FALSE(sezione.empty());
    std::set<std::string> nominati;
    for (const std::string& layer : dichiarati)
        if (Nominato(sezione, layer))
            nominati.insert(layer);
    EXPECT_EQ(nominati, usati);
}
