// The editing operations that end the tool in force: each leaves no tool, the cross and no
// rubber band, keeps the picks, and redraws the view once, on the model as the operation left it.
#include "ambienteediting.h"
#include "editing/attributipannelli.h"
#include "editing/confermenodi.h"
#include "editing/confermetrasformazioni.h"
#include "editing/copiepannelli.h"
#include "editing/selezioni.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/vista.h"
#include "schermofinto.h"
#include "view3d/statoselezione.h"
#include "nomicasi.h"

#include <functional>
#include <optional>
#include <ostream>

namespace editing {
namespace {

// What a frame of the view shows of the model.
struct Veduta {
    size_t nodi = 0;
    int nodiScelti = 0;
    int pannelliScelti = 0;
    bool risultati = false;
    bool operator==(const Veduta&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Veduta& v)
{
    return out << v.nodi << " nodi (" << v.nodiScelti << " scelti), " << v.pannelliScelti
               << " pannelli scelti, risultati " << v.risultati;
}

// Counts straight from the global model: Sel adds 1 for a picked node or panel, and panels are
// summed storey by storey.
Veduta VedutaDelModello()
{
    Veduta v;
    for (const auto& nodo : *globals::NodiEdificio) {
        ++v.nodi;
        v.nodiScelti += nodo->Sel;
    }
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            v.pannelliScelti += pannello->Sel;
    v.risultati = globals::OpzioniVista->Risultati;
    return v;
}

// A view that keeps what each redraw showed.
class SchermoCheRicorda : public provavista::SchermoFinto {
public:
    // The snapshot is taken during the redraw, so a model change made after it leaves visto
    // different from the final model. A second redraw would overwrite visto, which is why the test
    // also checks ridisegni.
    void Ridisegna() override
    {
        SchermoFinto::Ridisegna();
        visto = VedutaDelModello();
    }
    // Empty until the first redraw. An empty optional never equals a Veduta, so an operation that
    // doesn't redraw fails the comparison.
    std::optional<Veduta> visto;
};

struct FineOperazione {
    const char* nome;
    std::function<void()> esegui;
};

std::ostream& operator<<(std::ostream& out, const FineOperazione& f) { return out << f.nome; }

class FineStrumentoEditing : public AmbienteEditing, public testing::WithParamInterface<FineOperazione> {
protected:
    void SetUp() override
    {
        AmbienteEditing::SetUp();
        // Nodes 1 and 2 and the panel between them start picked, so the operations on the
        // selection have something to work on.
        Nodo(0, 0, 0, true);
        Nodo(300, 0, 0, true);
        Piano();
        Pannello(1, "1", "2", true);
        globals::OpzioniVista->Risultati = true;
    }
    void TearDown() override
    {
        // This global outlives the fixture, so a phase of 1 would leak into the next test.
        cad::FaseSelezione = 0;
        AmbienteEditing::TearDown();
    }
};

TEST_P(FineStrumentoEditing, LeavesNoToolNoRubberBandAndRedrawsTheModelAsLeft)
{
    SchermoCheRicorda schermo;
    // Tool, rubber band and pointer start at values other than the expected ones, so an operation
    // that does nothing fails. The phase starts at the 1 it must still have at the end.
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    cad::FaseSelezione = 1;
    OpenGL::ImpostaElastico(OpenGL::Elastico{1, 2, 3, 4});
    schermo.puntatore = OpenGL::PuntatoreVista::Due;
    GetParam().esegui();
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_EQ(cad::FaseSelezione, 1);
    EXPECT_FALSE(OpenGL::PrendiElastico());
    EXPECT_EQ(schermo.puntatore, OpenGL::PuntatoreVista::Croce);
    EXPECT_EQ(schermo.ridisegni, 1);
    // Compares the frame as drawn with the model as it stands now, after the operation has
    // returned.
    EXPECT_EQ(schermo.visto, VedutaDelModello());
}

// The lambdas run inside the test body, after SetUp, so they can name node 1 although the cases
// are registered before a model exists.
INSTANTIATE_TEST_SUITE_P(
    , FineStrumentoEditing,
    testing::Values(FineOperazione{"piuNodiDaModificare", [] { cad::NodoSelezionatoUnico(); }},
                    FineOperazione{"modificaNodo", [] { ModificaNodo(1).Conferma("50", "60"); }},
                    FineOperazione{"spostaNodi", [] { ConfermaSpostamento("100", "0"); }},
                    FineOperazione{"ruotaNodi", [] { ConfermaRotazione(false, "", "90", "0", "0"); }},
                    FineOperazione{"disassamenti", [] { ApplicaDisassamenti("20"); }},
                    FineOperazione{"copiaPannelli", [] { EseguiCopiaPannelli({1, 0, 1000, false}); }}),
    PerNome());

}  // namespace
}  // namespace editing
