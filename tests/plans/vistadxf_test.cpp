// The viewer's core: the reader of our drawings and the view commands with the two-click
// operations zoom window and pan.
#include "plans/vistadxf.h"

#include "ambienteprogetto.h"
#include "descrizione.h"
#include "plans/clsfiledxf.h"
#include "textio/files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using plans::PuntoVista;
using plans::StatoOperazione;

// Covers the plans code in two halves. The first writes a drawing through clsfiledxf and reads it
// back from disk with LeggiDxf. The second loads a one-line drawing from text, fits it to a view
// given in pixels and drives zoom, pan and undo on it. Scala is drawing units per pixel, so a
// smaller value shows the drawing larger. Each completed view change can be taken back with
// Precedente, one step per call.
class LetturaDxf : public AmbienteProgetto {};

TEST_F(LetturaDxf, ReadsBackWhatTheWriterWritesWithTheLayerColours)
{
    plans::clsfiledxf dxf;
    dxf.Nome = Percorso("prova.dxf");
    ASSERT_TRUE(dxf.Apri());
    dxf.Linea(0, 0, 0, 250, -45, 0, "ASSI");
    dxf.Testo("Quota n°1", 60, 100, -150, 0, 90, "TESTO");
    dxf.Cerchio(10, 20, 5, "BUCO");
    dxf.Arco(1, 2, 3, 45, 270, "QUOTE");
    dxf.Chiudi();
    // The reader opens the file by name, so the writer has to be closed first.
    const plans::DisegnoDxf disegno = plans::LeggiDxf(dxf.Nome);
    const std::vector<std::string> attese = {
        "LINE ASSI 0.000,0.000 250.000,-45.000", "TEXT TESTO Quota n°1 100.000,-150.000 h60.000 r90.000",
        "CIRCLE BUCO 10.000,20.000 r5.000", "ARC QUOTE 1.000,2.000 r3.000 45.000-270.000"};
    EXPECT_EQ(Descrivi(disegno.Entita), attese);
    // MURI, 05, NODI and NASCOSTO carry a colour although no entity above lies on them: the map
    // holds layers the writer declares, not just those in use.
    const std::map<std::string, int> colori = {{"MURI", 2},     {"05", 5},   {"ASSI", 1},  {"NODI", 1},
                                               {"NASCOSTO", 2}, {"BUCO", 3}, {"QUOTE", 2}, {"TESTO", 3}};
    EXPECT_EQ(disegno.ColoreLayer, colori);
    EXPECT_THROW(plans::LeggiDxf(Percorso("manca.dxf")), textio::FileError);
}

// Returns a fitted view of a line from (0, 0) to (1000, 500) in 400 x 200 pixels. Both directions
// need 2.5 units per pixel, so neither decides alone, and the 5% margin makes the scale 2.625.
plans::VistaDxf Vista()
{
    plans::VistaDxf vista;
    vista.ImpostaDisegno(plans::LeggiTestoDxf("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nMURI\n10\n0\n20\n0\n11\n"
                                              "1000\n21\n500\n0\nENDSEC\n0\nEOF\n"));
    vista.ImpostaDimensioni(400, 200);
    // The fit comes last because its scale depends on both the drawing's extent and the view's
    // size.
    vista.Estendi();
    return vista;
}

TEST(VistaDxf, FitCentresTheDrawingAndZoomStepsByTenPercent)
{
    plans::VistaDxf vista = Vista();
    EXPECT_EQ(vista.Attuale(), (plans::Inquadratura{500, 250, 1000.0 / 400 * 1.05}));
    EXPECT_EQ(vista.AVista({500, 250}), (PuntoVista{200, 100}));
    const double scala = vista.Attuale().Scala;
    vista.ZoomPiu();
    EXPECT_DOUBLE_EQ(vista.Attuale().Scala, scala * 0.9);
    vista.ZoomMeno();
    EXPECT_DOUBLE_EQ(vista.Attuale().Scala, scala);
    // Zooming in and out again counts as two steps: the first undo returns to 0.9 of the scale,
    // the second to the fitted one.
    vista.Precedente();
    vista.Precedente();
    EXPECT_DOUBLE_EQ(vista.Attuale().Scala, scala);
}

TEST(VistaDxf, FitOfADrawingWhoseHeightDecidesTheScale)
{
    struct Caso {
        const char* fine;  // the line's far end, from (0, 0)
        int larghezza, altezza;
        plans::Inquadratura attesa;
    };
    // The first line needs 100/400 = 0.25 units per pixel across and 800/200 = 4 upwards, the
    // second 2.5 and 5. The larger one wins and becomes 4.2 and 5.25 with the margin.
    const Caso casi[] = {
        {"11\n100\n21\n800\n", 400, 200, {50, 400, 800.0 / 200 * 1.05}},
        {"11\n1000\n21\n500\n", 400, 100, {500, 250, 500.0 / 100 * 1.05}},
    };
    for (const Caso& c : casi) {
        plans::VistaDxf vista;
        vista.ImpostaDisegno(plans::LeggiTestoDxf(std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nMURI\n10\n0\n20\n0\n") +
                                                  c.fine + "0\nENDSEC\n0\nEOF\n"));
        vista.ImpostaDimensioni(c.larghezza, c.altezza);
        vista.Estendi();
        EXPECT_EQ(vista.Attuale(), c.attesa) << c.fine;
        // The whole height fills the view but for the margin; the width leaves room.
        const PuntoVista alto =
            vista.AVista({static_cast<float>(c.attesa.CentroX), static_cast<float>(c.attesa.CentroY * 2)});
        // The top of the first drawing is 400 units from the centre, 400/4.2 = 95.2 pixels, the
        // same as 100/1.05. The absolute value keeps the check independent of which way Y runs.
        EXPECT_NEAR(std::abs(alto.Y - c.altezza / 2.0), c.altezza / 2.0 / 1.05, 0.5) << c.fine;
    }
}

TEST(VistaDxf, ZoomWindowAndPanByTwoClicks)
{
    plans::VistaDxf vista = Vista();
    const plans::Inquadratura estesa = vista.Attuale();
    vista.ArmaZoomFinestra();
    vista.ArmaZoomFinestra();  // twice is once
    EXPECT_EQ(vista.StatoPuntatore(), 2);
    vista.Clic({100, 50});
    EXPECT_EQ(vista.ZoomFinestraStato(), StatoOperazione::PrimoPunto);
    EXPECT_EQ(vista.Attuale(), estesa);  // the first click only takes the point
    vista.Clic({300, 150});
    EXPECT_EQ(vista.ZoomFinestraStato(), StatoOperazione::Inattiva);
    EXPECT_EQ(vista.StatoPuntatore(), 0);
    // The clicks span 200 x 100 pixels, half the view each way, so the scale halves from 2.625 to
    // 1.3125. Their middle is the view's centre, which therefore stays at 500.
    EXPECT_DOUBLE_EQ(vista.Attuale().Scala, estesa.Scala / 2);
    EXPECT_DOUBLE_EQ(vista.Attuale().CentroX, 500);

    vista.ArmaPan();
    vista.Clic({200, 100});
    vista.Clic({240, 80});
    // The drawing follows the pointer: the point that was at (200, 100) moves by the distance
    // between the clicks, 40 and -20 pixels.
    const PuntoVista centro = vista.AVista({500, 250});
    EXPECT_NEAR(centro.X, 240, 1e-9);
    EXPECT_NEAR(centro.Y, 80, 1e-9);
    vista.Precedente();
    vista.Precedente();
    EXPECT_EQ(vista.Attuale(), estesa);

    vista.Clic({10, 10});  // nothing armed: nothing happens
    EXPECT_EQ(vista.Attuale(), estesa);
}

TEST(VistaDxf, BothArmedShareTheFirstPointAndTheSecondClickZoomsThenPans)
{
    plans::VistaDxf vista = Vista();
    vista.ArmaZoomFinestra();
    vista.ArmaPan();
    vista.Clic({100, 50});
    ASSERT_TRUE(vista.PrimoPunto());
    EXPECT_EQ(*vista.PrimoPunto(), (PuntoVista{100, 50}));
    vista.Clic({300, 150});
    EXPECT_EQ(vista.StatoPuntatore(), 0);
    vista.Precedente();  // undo the pan: the zoomed window remains
    // The pan of 200 pixels between the two clicks had carried this point to X 400; one undo
    // brings it back to 200.
    EXPECT_DOUBLE_EQ(vista.AVista({500, 250}).X, 200);
}

}  // namespace
