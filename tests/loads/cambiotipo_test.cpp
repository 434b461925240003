// A base load's type changed in the base-load list after it was assigned, on the sample house:
// a load on one panel of each storey. A change to "Solaio" or away from it is refused at the
// editor's Ok while panels carry the load; any other change is taken. After "Chiudi" each panel
// keeps its width, and the static run computes what the panels show.
#include "ambientecalcolo.h"
#include "nomicasi.h"

#include "calculation/finestracalcolo.h"
#include "loads/assegnazione.h"
#include "loads/catalogo.h"
#include "loads/editorcaricobase.h"
#include "loads/elencocarichibase.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordstatici.h"
#include "resultfiles/suffissi.h"
#include "textio/numbers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using carichi::EditorCaricoBase;
using carichi::ElencoCarichiBase;

constexpr int16_t Verticale = 0;
constexpr int16_t Momento = 1;
constexpr int16_t Solaio = carichi::TipoSolaio;

// The load under test, on the first panel of storey 1 and of storey 2.
constexpr float LarghezzaPiano1 = 250;
constexpr float LarghezzaPiano2 = 120;

// What the run gives the piers of the two panels, against the runs made before the edit.
enum class Forza { ComePrima, SenzaIlCarico, CaricoDoppio };

struct CambioTipo {
    const char* nome;
    int16_t tipo;        // of the load under test
    bool assegnato;      // to the two panels
    bool rigaAggiunta;   // the edit is of a row added in this opening
    std::optional<int16_t> primaModifica;  // an edit taken earlier in this opening
    int16_t nuovoTipo;
    const char* p1;      // typed into the new type's first box
    bool ok;             // "Ok"; else "Annulla"
    bool rifiutato;
    int16_t tipoDopo;    // of the load under test after "Chiudi"
    Forza forza;
};

void PrintTo(const CambioTipo& c, std::ostream* os) { *os << c.nome; }

class CambioTipoAssegnato : public AmbienteCalcolo, public ::testing::WithParamInterface<CambioTipo> {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        const char* tabella = "Files/Coefficienti/CoefficienteComb.txt";  // the editor's psi
        std::filesystem::copy_file(std::filesystem::path(LAPIDARA_SOURCE_DIR) / tabella,
                                   piattaforma.folders.programFolder / tabella);
    }
    static Cpannello& Primo(int16_t quota) { return *globals::QuoteEdificio->Item(quota)->Muro->Item(1); }

    // The sample house with the load under test, assigned as the row says.
    void Prepara(const CambioTipo& c)
    {
        ApriEsempio();
        std::string k;
        const float p1 = c.tipo == Solaio ? -300 : -3;
        chiave_ = globals::CarichiBase->Add("In prova", c.tipo, p1, 0, p1, 1, 0, 0, 1, 0, k)->IDCHIAVE;
        senza_ = Nd();
        if (c.assegnato) {
            Assegna(1, LarghezzaPiano1);
            Assegna(2, LarghezzaPiano2);
        }
        prima_ = Nd();
    }
    void Assegna(int16_t quota, float larghezza)
    {
        for (const auto& q : *globals::QuoteEdificio)
            for (const auto& p : *q->Muro)
                p->Sel = false;
        Primo(quota).Sel = true;
        ASSERT_EQ(carichi::AssegnaCarico(*globals::CarichiBase->Item(textio::IntegerToText(chiave_)), 0, larghezza), 1);
    }

    // The static run; the top axial force of the first pier of each of the two panels.
    std::vector<double> Nd()
    {
        Analisi::FinestraCalcolo calcolo;
        calcolo.Apertura();
        EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Statica));
        std::vector<double> forze;
        const auto letti = Analisi::LeggiForzeSezione(Analisi::FileRisultati(Analisi::SuffissoFTest));
        for (int16_t quota : {1, 2})
            for (const auto& r : letti.record)
                if (r.posizione.piano == quota && r.posizione.pannello == 1 && r.posizione.numero == 1)
                    forze.push_back(r.Nd);
        return forze;
    }

    // The edit of the row to `tipo`, with "Ok" or "Annulla" (the editor dropped as its window
    // drops it after a refusal too).
    EditorCaricoBase::Esito Modifica(ElencoCarichiBase& elenco, int64_t riga, int16_t tipo, const char* p1, bool ok)
    {
        EditorCaricoBase editor(elenco, riga);
        editor.Apri();
        editor.ScegliTipo(tipo);
        editor.parametri[static_cast<std::size_t>(tipo)][0] = p1;
        return ok ? editor.Ok() : EditorCaricoBase::Esito{};
    }

    std::vector<std::string> Larghezze() const
    {
        std::vector<std::string> larghezze;
        for (int16_t quota : {1, 2})
            for (const auto& applicato : *Primo(quota).Carico(1))
                if (ChiaveApplicata(*applicato) == chiave_)
                    larghezze.push_back(applicato->IncidenzaSolaio);
        return larghezze;
    }

    int32_t chiave_ = 0;
    std::vector<double> senza_, prima_;
};

TEST_P(CambioTipoAssegnato, RifiutatoOPresoConLeLarghezzeEIlCalcolo)
{
    const CambioTipo& c = GetParam();
    Prepara(c);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(prima_.size(), 2u);
    for (std::size_t i = 0; i < 2 && c.assegnato; ++i)
        ASSERT_GT(std::abs(prima_[i] - senza_[i]), 10) << "the load reaches the pier of storey " << i + 1;
    const std::vector<std::string> larghezze = Larghezze();

    auto elenco = ElencoCarichiBase::DaModello();
    int64_t riga = elenco.Righe().back().id;
    if (c.rigaAggiunta) {
        riga = elenco.Aggiungi(elenco.Righe().back()).id;
    }
    if (c.primaModifica) {
        ASSERT_TRUE(Modifica(elenco, riga, *c.primaModifica, "150", true).accettato);
    }
    const auto esito = Modifica(elenco, riga, c.nuovoTipo, c.p1, c.ok);
    EXPECT_EQ(esito.accettato, c.ok && !c.rifiutato);
    EXPECT_EQ(esito.tipoBloccato.has_value(), c.rifiutato);
    if (esito.tipoBloccato) {
        EXPECT_EQ(esito.tipoBloccato->pannelli, 2);
        EXPECT_EQ(esito.tipoBloccato->primo, (carichi::PannelloCaricato{1, Primo(1).IDCHIAVE}));
        EXPECT_EQ(esito.tipoBloccato->descr, "In prova");
    }
    elenco.Chiudi();

    EXPECT_EQ(globals::CarichiBase->Item(textio::IntegerToText(chiave_))->Tipo, c.tipoDopo);
    EXPECT_EQ(Larghezze(), larghezze);
    const std::vector<double> dopo = Nd();
    ASSERT_EQ(dopo.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const double atteso = c.forza == Forza::ComePrima      ? prima_[i]
                              : c.forza == Forza::SenzaIlCarico ? senza_[i]
                                                                : senza_[i] + 2 * (prima_[i] - senza_[i]);
        EXPECT_NEAR(dopo[i], atteso, 1e-4 * std::abs(atteso) + 0.01) << "storey " << i + 1;
    }
}

// Floor loads of q -300, others of p1 -3, case A, widths 250 and 120 (1 but for floors).
INSTANTIATE_TEST_SUITE_P(
    Carichi, CambioTipoAssegnato,
    ::testing::Values(
        CambioTipo{"Solaio in verticale", Solaio, true, false, {}, Verticale, "-7", true, true, Solaio, Forza::ComePrima},
        CambioTipo{"Solaio in verticale annullato", Solaio, true, false, {}, Verticale, "-7", false, false, Solaio,
                   Forza::ComePrima},
        CambioTipo{"Verticale in solaio", Verticale, true, false, {}, Solaio, "-200", true, true, Verticale,
                   Forza::ComePrima},
        CambioTipo{"Verticale in solaio annullato", Verticale, true, false, {}, Solaio, "-200", false, false, Verticale,
                   Forza::ComePrima},
        CambioTipo{"Solaio in solaio", Solaio, true, false, {}, Solaio, "-600", true, false, Solaio, Forza::CaricoDoppio},
        CambioTipo{"Verticale in momento", Verticale, true, false, {}, Momento, "150", true, false, Momento,
                   Forza::SenzaIlCarico},
        CambioTipo{"Verticale fatto momento poi solaio", Verticale, true, false, Momento, Solaio, "-200", true, true,
                   Momento, Forza::SenzaIlCarico},
        CambioTipo{"Solaio non assegnato in verticale", Solaio, false, false, {}, Verticale, "-7", true, false,
                   Verticale, Forza::ComePrima},
        CambioTipo{"Riga aggiunta da solaio in verticale", Solaio, true, true, {}, Verticale, "-7", true, false, Solaio,
                   Forza::ComePrima}),
    PerNome());

}  // namespace
