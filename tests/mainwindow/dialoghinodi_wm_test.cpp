// The view after the dialogs that the pair tools open, in the whole program under a window
// manager: two nodes clicked with the rubber band between them, the dialog answered, and the
// picture shown then is the one a fresh redraw of the model gives (new nodes in, the pair no
// longer selected, no rubber band left); and after the right button ends a pick tool.
#include "programmawm.h"

#include "editing/formdistanze.h"
#include "editing/formtrasformazioni.h"
#include "nomicasi.h"

#include <QApplication>

#include <functional>
#include <ostream>

namespace {

using namespace idcomandi;

struct DialogoCoppia {
    const char* nome;
    int32_t comando;
    std::function<void(QWidget*)> risposta;
    int32_t nodiDopo;  // nodes of the example after the dialog
};

void PrintTo(const DialogoCoppia& dialogo, std::ostream* os) { *os << dialogo.nome; }

// The events waiting handled now: a redraw the view has asked for is drawn.
void Evadi()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class DialoghiNodiWm : public ProgrammaWm, public ::testing::WithParamInterface<DialogoCoppia> {};

TEST_P(DialoghiNodiWm, ThePictureAfterTheDialogIsAFreshRedrawOfTheModel)
{
    ApriDalMenu(CopiaEsempio());
    const int32_t nodi = globals::NodiEdificio->Count();
    Scegli(GetParam().comando);
    const QPoint primo = NodoInVista("1"), secondo = NodoInVista("3");
    ClicVista(primo);
    Muovi(&principale->Vista(), (primo + secondo) / 2);
    AllaProssimaModale(GetParam().risposta);
    ClicVista(secondo);
    ASSERT_EQ(globals::NodiEdificio->Count(), nodi + GetParam().nodiDopo);
    // The manager lets the dialog go and gives the keyboard back to the main window; what the
    // view does about it is drawn before the picture is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activeModalWidget() == nullptr && principale->isActiveWindow(); }, 30000))
        << "after 30 s the main window has not the keyboard back from the dialog";
    Evadi();
    const QImage mostrato = FrameMostrato();
    EXPECT_TRUE(mostrato == FrameNuovo());
}

const DialogoCoppia Dialoghi[] = {
    {"GeneraNNodiFraDue", ID_NODI_GENERANNODIFRADUE,
     [](QWidget* finestra) {
         auto* dialogo = dynamic_cast<editing::frmgenerannodi*>(finestra);
         ASSERT_NE(dialogo, nullptr);
         Scrivi(dialogo->Numero(), QStringLiteral("2"));
         Premi(finestra, "Ok");
     },
     2},
    {"GeneraNodoADistanza", ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI,
     [](QWidget* finestra) {
         auto* dialogo = dynamic_cast<editing::frmgenerannodo*>(finestra);
         ASSERT_NE(dialogo, nullptr);
         Scrivi(dialogo->Distanza(), QStringLiteral("300"));
         Premi(finestra, "Ok");
     },
     1},
    {"InterrogaDistanza", ID_NODI_INTERROGADISTANZATRANODI,
     [](QWidget* finestra) {
         ASSERT_NE(dynamic_cast<editing::distanzatranodi*>(finestra), nullptr);
         Premi(finestra, "Esci");
     },
     0},
};

class FineDestroWm : public ProgrammaWm {};

// The right button ends a pick tool half-way; its rubber band does not stay on the picture.
TEST_F(FineDestroWm, ThePictureAfterTheRightButtonIsAFreshRedraw)
{
    ApriDalMenu(CopiaEsempio());
    for (int32_t comando : {ID_NODI_INTERROGADISTANZATRANODI, ID_PANNELLO_PANNELLOSINGOLO}) {
        SCOPED_TRACE(comando);
        Scegli(comando);
        const QPoint primo = NodoInVista("1");
        ClicVista(primo);
        Muovi(&principale->Vista(), primo + QPoint(150, -90));
        QTest::mouseClick(&principale->Vista(), Qt::RightButton, {}, primo + QPoint(150, -90));
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        Evadi();
        const QImage mostrato = FrameMostrato();
        EXPECT_TRUE(mostrato == FrameNuovo());
    }
}

INSTANTIATE_TEST_SUITE_P(TreDialoghi, DialoghiNodiWm, ::testing::ValuesIn(Dialoghi),
                         PerNome());

}  // namespace
