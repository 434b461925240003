// The program under Xvfb as a user works it: four nodes typed into "Inserisci nodi", then
// "Interroga distanza tra Nodi" and two nodes clicked in the view: the dialog shows their
// keys, plan coordinates and plan distance, and "Esci" ends the tool.
#include "finestremodali.h"
#include "programmaxvfb.h"

#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/nodi.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

// Enters four nodes through the modal dialog and measures between two of them by clicking in the
// view. Each dialog's handler is queued before the command or click that opens it, and the outcome
// is read from the globals and the dialog's boxes. Pixel links the two halves by turning a node
// key into the point to click.
class NodiXvfb : public ProgrammaXvfb {
protected:
    // The node's pixel in the view's last frame, once the view has drawn one.
    QPoint Pixel(const std::string& chiave)
    {
        // Lets the event loop run for 50 ms so that pending paint events are handled; the
        // projection read below depends on a frame having been drawn.
        QTest::qWait(50);
        const Cnodo& nodo = *globals::NodiEdificio->Item(chiave);
        const auto p = provavista::PixelModello(principale->Vista(), nodo.X, nodo.Y, nodo.Z);
        EXPECT_TRUE(p && principale->Vista().rect().adjusted(8, 8, -8, -8).contains(*p)) << chiave;
        // Gives (0, 0) when the node has no projection; the failure is already recorded by then.
        return p.value_or(QPoint());
    }
};

TEST_F(NodiXvfb, FourNodesInsertedThenTheDistanceOfTwoClicked)
{
    AllaProssimaModale([](QWidget* finestra) {
        auto* inserisci = dynamic_cast<editing::frminseriscinodi*>(finestra);
        ASSERT_NE(inserisci, nullptr);
        // The dialog stays open after "Inserisci", so one handler types all four nodes into the
        // same two boxes.
        for (const auto& [x, y] : std::vector<std::pair<const char*, const char*>>{
                 {"0", "0"}, {"300", "400"}, {"700", "400"}, {"700", "0"}}) {
            Scrivi(inserisci->Text1, x);
            Scrivi(inserisci->Text2, y);
            Premi(finestra, "Inserisci");
        }
        Premi(finestra, "Esci senza inserire");
    });
    Scegli(ID_NODI_INSERISCINODO);
    ASSERT_EQ(globals::NodiEdificio->Count(), 4);
    EXPECT_FLOAT_EQ(globals::NodiEdificio->Item("2")->X, 300);
    EXPECT_FLOAT_EQ(globals::NodiEdificio->Item("2")->Y, 400);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());

    Scegli(ID_NODI_INTERROGADISTANZATRANODI);
    EXPECT_EQ(globals::TipoOperazione, 9);
    const QPoint primo = Pixel("1"), secondo = Pixel("2");
    QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, primo);
    std::map<std::string, std::string> caselle;
    // Queued after the first click and before the second, which is the one that opens the dialog.
    AllaProssimaModale([&caselle](QWidget* finestra) {
        auto* distanza = dynamic_cast<editing::distanzatranodi*>(finestra);
        ASSERT_NE(distanza, nullptr);
        EXPECT_EQ(finestra->windowTitle(), "Distanza tra due nodi");
        // The distance box comes last on purpose: the others take the current size of the map as
        // their key, "0" to "5", and an earlier "distanza" entry would shift them.
        for (QLineEdit* casella : {distanza->Txta, distanza->Txtb, distanza->Txtc, distanza->Txte, distanza->Txtf,
                                   distanza->Txtg, distanza->TxtDistanza})
            caselle[casella == distanza->TxtDistanza ? "distanza" : std::to_string(caselle.size())] =
                casella->text().toStdString();
        Premi(finestra, "Esci");
    });
    QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, secondo);
    // Node 2 lies 300 cm along X and 400 cm along Y from node 1, which gives exactly 500.
    const std::map<std::string, std::string> attese = {{"0", "1"},   {"1", "0.0"},   {"2", "0.0"},
                                                       {"3", "2"},   {"4", "300.0"}, {"5", "400.0"},
                                                       {"distanza", "Distanza tra i nodi = 500.0 cm"}};
    EXPECT_EQ(caselle, attese);
    EXPECT_EQ(globals::TipoOperazione, 0);
    // Leaving the tool must also deselect the clicked nodes; the key printed tells which one
    // stayed selected.
    for (const auto& nodo : *globals::NodiEdificio)
        EXPECT_FALSE(nodo->Sel) << nodo->IDCHIAVE;
}

}  // namespace
