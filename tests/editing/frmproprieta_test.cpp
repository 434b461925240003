// The property panes on the offscreen platform: what the rows show for the selection and what a
// user's entry in them does.
#include "ambienteediting.h"
#include "applicazione.h"
#include "editing/frmproprieta.h"
#include "editing/gestionepanel.h"
#include "editing/proprietanodi.h"
#include "model/globals.h"
#include "platform/qt/qtgrigliaproprieta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace editing {
namespace {

using platform::Button;

class FrmProprietaTest : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
    }

    template <typename W>
    static W* Editor(FrmProprieta& forma, const std::string& didascalia)
    {
        return qobject_cast<W*>(&forma.Griglia().TrovaRiga(didascalia)->Editor());
    }

    // On the box itself: a check box without text takes no click beside it.
    static void Clic(QCheckBox* casella) { QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2)); }
};

TEST_F(FrmProprietaTest, NodePaneShowsOneNodeAndBlanksForSeveral)
{
    auto a = Nodo(100, 250, 0, true);
    a->SetVincolo(1, 1);
    a->SetVincolo(2, 1);
    FrmProprieta forma(SchedaNodi());
    forma.show();
    forma.Riempi();
    EXPECT_EQ(Editor<QLineEdit>(forma, "ID Nodo:")->text(), QStringLiteral("1"));
    EXPECT_EQ(Editor<QLineEdit>(forma, "Y (cm)=")->text(), QStringLiteral("250"));
    EXPECT_TRUE(Editor<QCheckBox>(forma, "uy:")->isChecked());
    EXPECT_FALSE(Editor<QCheckBox>(forma, "uz:")->isChecked());
    EXPECT_EQ(Editor<QComboBox>(forma, "Temp:")->currentText(), QStringLiteral("0"));

    Nodo(300, 0, 0, true);
    forma.Riempi();
    EXPECT_EQ(Editor<QLineEdit>(forma, "ID Nodo:")->text(), QString());
    EXPECT_FALSE(Editor<QCheckBox>(forma, "uy:")->isChecked());
    EXPECT_EQ(Editor<QComboBox>(forma, "Temp:")->currentIndex(), -1);
    EXPECT_TRUE(Boxes().empty());  // filling asks nothing
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FrmProprietaTest, NodePaneTickedRestraintReachesEverySelectedNodeAndItsNoteSaysItIsNotSaved)
{
    auto a = Nodo(0, 0, 0, true);
    auto b = Nodo(300, 0, 0, true);
    FrmProprieta forma(SchedaNodi());
    forma.show();
    forma.Riempi();
    piattaforma.messageBoxes.Answer(Button::Ok);
    Clic(Editor<QCheckBox>(forma, "uz:"));
    EXPECT_EQ(a->Vincolo(3), 1);
    EXPECT_EQ(b->Vincolo(3), 1);
    EXPECT_FALSE(CalcoloValido());
    ASSERT_NE(forma.Nota(), nullptr);
    EXPECT_EQ(forma.Nota()->text().toStdString(), NotaVincoli);

    Clic(Editor<QCheckBox>(forma, "rX:"));  // Cancel, the default: the box shows the model again
    EXPECT_EQ(a->Vincolo(4), 0);
    EXPECT_FALSE(Editor<QCheckBox>(forma, "rX:")->isChecked());
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(FrmProprietaTest, TheNodeFillReachesTheSharedPane)
{
    Nodo(10, 20, 0, true);
    GestionePanel::AggiornaProprietaNodo();
    EXPECT_EQ(Editor<QLineEdit>(frmPropertyGridNodi(), "X (cm)=")->text(), QStringLiteral("10"));
    delete &frmPropertyGridNodi();
}

}  // namespace
}  // namespace editing
