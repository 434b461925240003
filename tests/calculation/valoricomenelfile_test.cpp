// A value typed in a window, or made by an editing command, is kept as the project's file gives
// it back: the sample house edited through the windows' own confirmations and calculated at once
// leaves, file for file, what a run of the same project saved and opened again leaves.
#include "ambientecalcolo.h"
#include "ambienteprogetto.h"
#include "nomicasi.h"

#include "calculation/finestracalcolo.h"
#include "editing/confermenodi.h"
#include "editing/confermetrasformazioni.h"
#include "editing/copiepannelli.h"
#include "editing/operazioninodi.h"
#include "loads/condizionicarico.h"
#include "loads/editorcaricobase.h"
#include "loads/elencocarichibase.h"
#include "materials/editormateriale.h"
#include "materials/listamateriali.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every panel of every storey that ends at node `vecchio` ends at node `nuovo` instead.
void RicollegaPannelli(const std::string& vecchio, const std::string& nuovo)
{
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro) {
            if (pannello->ini == vecchio)
                pannello->ini = nuovo;
            if (pannello->fin == vecchio)
                pannello->fin = nuovo;
        }
}

std::string UltimoNodo() { return globals::NodiEdificio->Item(globals::NodiEdificio->Count())->IDCHIAVE; }

void SelezionaNodo(const std::string& chiave) { globals::NodiEdificio->Item(std::string_view(chiave))->Sel = true; }

// The house's base load "Solaio latero-cemento, permanente" (a floor load) given a new q.
void CaricoBase()
{
    carichi::ElencoCarichiBase elenco = carichi::ElencoCarichiBase::DaModello();
    carichi::EditorCaricoBase editor(elenco, elenco.Righe().front().id);
    editor.Apri();
    editor.parametri[static_cast<std::size_t>(*editor.tipo)][0] = "-412.3456789";
    ASSERT_TRUE(editor.Ok().accettato);
    elenco.Chiudi();
}

// The multiplier of case B of the first load condition.
void CoefficienteCondizione()
{
    carichi::ElencoCondizioni elenco = carichi::ElencoCondizioni::DaModello();
    carichi::EditorCondizione editor(elenco, 0);
    editor.valori[1] = "1.512345678";
    ASSERT_TRUE(editor.Ok().accettato);
    elenco.Chiudi();
}

// The shear strength without axial load of the house's first material, typed in the material
// editor.
void TaglioDelMateriale()
{
    materials::ListaMateriali lista;
    lista.Carica();
    lista.Seleziona(0);
    const auto nome = lista.PreparaModifica();
    ASSERT_TRUE(nome);
    materials::EditorMateriale editor(lista);
    editor.Nuovo = false;
    editor.Descrizione = *nome;
    ASSERT_TRUE(editor.Carica());
    editor.Digita(materials::Casella::TxtM9, "0.1000000449");
    ASSERT_TRUE(editor.Inserisci());
    lista.Chiudi({});
}

// Node 5, the inner wall's end on the back wall, given typed coordinates.
void CoordinateDigitate()
{
    const editing::ModificaNodo modifica(editing::PosizioneNodo("5"));
    ASSERT_TRUE(modifica.Conferma("500.1234567", "799.8765432").Valide());
}

// A node inserted beside node 5 takes its panels.
void NodoInserito()
{
    globals::DistanzaMinimaNodi = 0;
    ASSERT_TRUE(editing::ConfermaInserimento("500.1234567", "799.8765432").Valide());
    RicollegaPannelli("5", UltimoNodo());
}

// A node at a typed distance from node 1 towards node 3 takes the panels of node 2.
void NodoADistanza()
{
    globals::DistanzaMinimaNodi = 0;
    ASSERT_TRUE(editing::ConfermaNodoADistanza("500.1234567", "1", "3").caselle.Valide());
    RicollegaPannelli("2", UltimoNodo());
}

// Two nodes dividing the front wall in three; the first takes the panels of node 2.
void NodiGenerati()
{
    ASSERT_TRUE(editing::ConfermaGeneraNodi("2", "1", "3").caselle.Valide());
    RicollegaPannelli("2", globals::NodiEdificio->Item(globals::NodiEdificio->Count() - 1)->IDCHIAVE);
}

void NodoSpostato()
{
    SelezionaNodo("5");
    ASSERT_TRUE(editing::ConfermaSpostamento("0.1234567891", "-0.1234567891").caselle.Valide());
}

// A copy of node 5 takes its panels.
void NodoCopiato()
{
    globals::DistanzaMinimaNodi = 0;
    SelezionaNodo("5");
    ASSERT_TRUE(editing::ConfermaCopia("1", "0.1234567891", "-0.1234567891").caselle.Valide());
    RicollegaPannelli("5", UltimoNodo());
}

void NodoRuotato()
{
    SelezionaNodo("5");
    ASSERT_TRUE(editing::ConfermaRotazione(false, "", "1.234567891", "500", "400").caselle.Valide());
}

// The left wall of both storeys copied outside the house.
void PannelliCopiati()
{
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            pannello->Sel = pannello->ini == "6" && pannello->fin == "1";
    const auto lettura = editing::LeggiCopiaPannelli("1", "-100.1234567", "0.1234567891", false);
    ASSERT_TRUE(lettura.caselle.Valide());
    ASSERT_EQ(editing::EseguiCopiaPannelli(lettura.copia).fatte, 2);
}

struct Modifica {
    const char* nome;
    std::function<void()> esegui;
};

void PrintTo(const Modifica& modifica, std::ostream* os) { *os << modifica.nome; }

class ValoriComeNelFile : public AmbienteCalcolo, public ::testing::WithParamInterface<Modifica> {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        const fs::path sorgente = fs::path(LAPIDARA_SOURCE_DIR) / "Files";
        for (const char* file : {"Coefficienti/CoefficienteComb.txt", "Materiale/fk.txt", "Materiale/fvo.txt",
                                 "Materiale/fvoDM08.txt", "Materiale/Esistente.txt"})
            fs::copy_file(sorgente / file, piattaforma.folders.programFolder / "Files" / file);
    }

    // Every run in sequence, as the calculation window runs them; the project folder after it.
    std::map<std::string, std::string> Calcola() const
    {
        Analisi::FinestraCalcolo calcolo;
        calcolo.Apertura();
        EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
        return FileDellaCartella(progetto);
    }
};

TEST_P(ValoriComeNelFile, IlCalcoloSubitoEQuelloDelProgettoRiaperto)
{
    const std::string percorso = CopiaEsempio();
    ASSERT_TRUE(Riapri(percorso));
    GetParam().esegui();
    ASSERT_FALSE(HasFatalFailure());
    const auto subito = Calcola();
    ASSERT_TRUE(Riapri(percorso));
    const auto riaperto = Calcola();
    ASSERT_EQ(subito.size(), riaperto.size());
    for (const auto& [nome, byte] : riaperto) {
        ASSERT_TRUE(subito.count(nome)) << nome;
        EXPECT_TRUE(subito.at(nome) == byte) << nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Modifiche, ValoriComeNelFile,
                         ::testing::Values(Modifica{"Carico base", CaricoBase},
                                           Modifica{"Coefficiente di una condizione", CoefficienteCondizione},
                                           Modifica{"Resistenza a taglio del materiale", TaglioDelMateriale},
                                           Modifica{"Coordinate digitate", CoordinateDigitate},
                                           Modifica{"Nodo inserito", NodoInserito},
                                           Modifica{"Nodo a distanza", NodoADistanza},
                                           Modifica{"Nodi generati", NodiGenerati},
                                           Modifica{"Nodo spostato", NodoSpostato},
                                           Modifica{"Nodo copiato", NodoCopiato},
                                           Modifica{"Nodo ruotato", NodoRuotato},
                                           Modifica{"Pannelli copiati", PannelliCopiati}),
                         PerNome());

}  // namespace
