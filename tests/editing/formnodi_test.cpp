/*
 * Drives the node dialogs as a user would, typing into their boxes and pressing buttons by object
 * name, then checks the global model, the red marks and whether the dialog stays open. The model
 * starts from the fixture, and nodes are added directly before the dialog that works on them is
 * built. A refused entry must leave the nodes as they were, while an accepted one changes the
 * model. The tests on ending a tool also go through the global tool, the selection phase, the
 * rubber band and a fake screen, which have to be set before the button is pressed.
 */
#include "ambienteediting.h"
#include "applicazione.h"
#include "gesti.h"
#include "dialogs/casellenumeriche.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formtrasformazioni.h"
#include "model/globals.h"
#include "schermofinto.h"
#include "view3d/statoselezione.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace editing {
namespace {

class FormNodi : public AmbienteEditing {
protected:
    void SetUp() override
    {
        // Qt needs the application object before a widget is built, so this comes ahead of the
        // rest of the setup.
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
    }
};

TEST_F(FormNodi, InsertionKeepsTheDialogOpenAndTheTexts)
{
    frminseriscinodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.X(), QStringLiteral("12,5"));  // the comma goes in as a point
    ::Scrivi(dialogo.Y(), QStringLiteral("-40"));
    // OK inserts the node without closing: the box still holds 12.5 for the next insertion, and
    // the earlier calculation stops being valid because the model changed.
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 12.5, -40, 0}}));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.X()->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(FormNodi, AnEmptyBoxTurnsRedAndTakesTheFocus)
{
    frminseriscinodi dialogo;
    dialogo.show();
    // Qt gives keyboard focus to a widget in the active window, so without this the hasFocus check
    // below could fail even with the right box chosen.
    QApplication::setActiveWindow(&dialogo);
    ::Scrivi(dialogo.Y(), {});
    PremiPerNome(&dialogo, "CmdOk");
    // Just the emptied box is marked. X was left as the dialog opened it and counts as a good
    // entry, so the focus has to go to Y.
    EXPECT_TRUE(dialogs::Errata(dialogo.Y()));
    EXPECT_FALSE(dialogs::Errata(dialogo.X()));
    EXPECT_TRUE(dialogo.Y()->hasFocus());
    EXPECT_TRUE(Nodi().empty());
    EXPECT_TRUE(CalcoloValido());
}

// A coordinate whose lengths a Single could not carry: the box turns red and the model stays.
TEST_F(FormNodi, AHugeCoordinateTurnsRedAndChangesNothing)
{
    frminseriscinodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.X(), QStringLiteral("2000000000"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.X()));
    EXPECT_TRUE(Nodi().empty());
    EXPECT_TRUE(CalcoloValido());

    // Added after the checks on an empty model above. The editing dialog gets a negative value, so
    // the limit has to hold for the size of the number and not just for large positive ones.
    Nodo(10, 20);
    frmmodificanodo modifica(1);
    modifica.show();
    ::Scrivi(modifica.Y(), QStringLiteral("-3000000000"));
    PremiPerNome(&modifica, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(modifica.Y()));
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 10, 20, 0}}));
    // A new QDialog already has the result Rejected, so this shows that OK did not accept the
    // dialog.
    EXPECT_NE(modifica.result(), QDialog::Accepted);
}

TEST_F(FormNodi, EditingANodeUnchangedKeepsItsDecimals)
{
    // Two decimals on purpose: if OK wrote back a text rounded to one decimal, 33.33 would become
    // 33.3 and the comparison below would fail.
    Nodo(33.33f, 7.77f);
    frmmodificanodo dialogo(1);
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Modifica nodo n° 1"));
    dialogo.show();
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 33.33f, 7.77f, 0}}));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);

    // Now one box is typed over. X becomes 10.5 and Y, left untouched, must still be 7.77 to its
    // full precision.
    frmmodificanodo modifica(1);
    modifica.show();
    ::Scrivi(modifica.X(), QStringLiteral("10.5"));
    PremiPerNome(&modifica, "CmdOk");
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 10.5f, 7.77f, 0}}));
}

TEST_F(FormNodi, ANodeIsSelectedByItsKey)
{
    // The model has just node 1, so key 2 names a missing node and turns the box red. Key 1 then
    // clears the mark and selects the node.
    Nodo(0, 0);
    FrmSelezioneNodoTxt dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Chiave(), QStringLiteral("2"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Chiave()));
    ::Scrivi(dialogo.Chiave(), QStringLiteral("1"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_FALSE(dialogs::Errata(dialogo.Chiave()));
    EXPECT_TRUE(globals::NodiEdificio->Item(1)->Sel);
}

TEST_F(FormNodi, TheListShowsKeysAndCoordinates)
{
    Nodo(0, 0);
    Nodo(300, 400.5f);
    frmlistanodi dialogo;
    ASSERT_EQ(dialogo.Elenco()->topLevelItemCount(), 2);
    // Rows and columns count from zero: row 1 is the second node and column 2 its Y, shown with a
    // decimal point.
    EXPECT_EQ(dialogo.Elenco()->topLevelItem(1)->text(2), QStringLiteral("400.5"));
}

TEST_F(FormNodi, TheCopyRefusesACountBelowOne)
{
    Nodo(0, 0, 0, true);
    frmcopianodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Copie(), QStringLiteral("0"));
    ::Scrivi(dialogo.SpostamentoX(), QStringLiteral("100"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Copie()));
    EXPECT_TRUE(dialogo.isVisible());
    ::Scrivi(dialogo.Copie(), QStringLiteral("2"));
    PremiPerNome(&dialogo, "CmdOk");
    // The one selected node plus its two copies make 3. The refused count of 0 must have added
    // nothing, or the total would be higher.
    EXPECT_EQ(Nodi().size(), 3u);
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(FormNodi, RotationCopiesOnlyWhenTicked)
{
    Nodo(100, 0, 0, true);
    frmruotanodi dialogo;
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialogo.Copie()->isEnabled());
    EXPECT_FALSE(dialogo.EtichettaCopie()->isEnabled());
    EXPECT_EQ(dialogo.EtichettaCopie()->text(), QStringLiteral("numero copie = "));
    dialogo.show();
    // The space bar toggles the focused check box without depending on where its indicator is
    // drawn. It enables the count and its label together.
    QTest::keyClick(dialogo.CopiaRuotando(), Qt::Key_Space);
    EXPECT_TRUE(dialogo.Copie()->isEnabled());
    EXPECT_TRUE(dialogo.EtichettaCopie()->isEnabled());
    ::Scrivi(dialogo.Copie(), QStringLiteral("3"));
    ::Scrivi(dialogo.Angolo(), QStringLiteral("90"));
    PremiPerNome(&dialogo, "CmdOk");
    // Three copies beside the node that was there make 4, so the original stays in the model.
    EXPECT_EQ(Nodi().size(), 4u);
}

TEST_F(FormNodi, RotationCentreSitsInItsFrame)
{
    frmruotanodi dialogo;
    const auto cornici = dialogo.findChildren<QGroupBox*>();
    ASSERT_EQ(cornici.size(), 1);
    QGroupBox* punto = cornici[0];
    EXPECT_EQ(punto->title(), QStringLiteral("Punto sull'asse di rotazione"));
    QStringList testi;
    // findChildren returns the labels in the order they were added to the frame, so the comparison
    // checks their texts, their number and their order.
    for (const QLabel* etichetta : punto->findChildren<QLabel*>())
        testi << etichetta->text();
    EXPECT_EQ(testi, (QStringList{QStringLiteral("Coordinate punto (cm):"), QStringLiteral("X = "),
                                  QStringLiteral("Y = "),
                                  QStringLiteral("Se il punto è un nodo esistente selezionalo:")}));
    // The two centre boxes and the pick button must be descendants of the frame, not just drawn
    // over it. The angle box must stay outside.
    const auto [xr, yr] = dialogo.Centro();
    for (QWidget* dentro : std::initializer_list<QWidget*>{xr, yr, dialogo.findChild<QPushButton*>("xpCmd3")})
        EXPECT_TRUE(punto->isAncestorOf(dentro));
    EXPECT_FALSE(punto->isAncestorOf(dialogo.Angolo()));
}

TEST_F(FormNodi, CancellingAGenerationEndsTheTool)
{
    Nodo(0, 0);
    Nodo(400, 0);
    // The test puts the tool in force itself, since the dialog is opened here without the picks in
    // the view that would come before it.
    globals::TipoOperazione = globals::ModoStrumento::NodiTraDue;
    frmgenerannodi dialogo("1", "2");
    dialogo.show();
    ::Scrivi(dialogo.Numero(), QStringLiteral("10001"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Numero()));
    PremiPerNome(&dialogo, "CmdAnnulla");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_EQ(Nodi().size(), 2u);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FormNodi, TheDistanceDialogShowsTheTwoNodes)
{
    // A 3-4-5 triangle: the square root of 300² + 400² is exactly 500, so the label can be
    // compared as text.
    Nodo(0, 0);
    Nodo(300, 400);
    globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
    distanzatranodi dialogo("1", "2");
    EXPECT_EQ(dialogo.Distanza()->text(), QStringLiteral("Distanza tra i nodi = 500.0 cm"));
    EXPECT_EQ(dialogo.Nodi()[4]->text(), QStringLiteral("300.0"));
    EXPECT_TRUE(dialogo.Nodi()[1]->isReadOnly());
    dialogo.show();
    PremiPerNome(&dialogo, "CmdEsci");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

// The buttons that end the tool leave no tool, the cross and no rubber band, keep the picks and
// redraw once; "Annulla" of a dialog on the selection leaves the tool in force as it was.
TEST_F(FormNodi, TheButtonsThatEndTheToolDropItsRubberBand)
{
    // The dialog comes from a factory, so it is built inside the loop after the tool and phase are
    // set. The flag fine says whether the button must end the tool.
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> apri;
        const char* pulsante;
        bool fine;
    };
    const Caso casi[] = {
        {"genera nodi", [] { return std::make_unique<frmgenerannodi>("1", "2"); }, "CmdAnnulla", true},
        {"genera nodo", [] { return std::make_unique<frmgenerannodo>("1", "2"); }, "CmdAnnulla", true},
        {"distanza", [] { return std::make_unique<distanzatranodi>("1", "2"); }, "CmdEsci", true},
        {"raggio", [] { return std::make_unique<frmraggionodo>(); }, "CmdAnnulla", true},
        {"sposta nodi", [] { return std::make_unique<frmspostanodi>(); }, "CmdAnnulla", false},
    };
    Nodo(0, 0);
    Nodo(300, 400);
    provavista::SchermoFinto schermo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set again on each round, because a case that ends the tool clears it for the next one.
        globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
        cad::FaseSelezione = 2;
        const std::unique_ptr<QDialog> dialogo = c.apri();
        dialogo->show();
        // Rubber band, pointer and redraw count are set after show(), so what opening the dialog
        // does to them can't affect the checks on the button.
        OpenGL::ImpostaElastico(OpenGL::Elastico{1, 2, 3, 4});
        schermo.puntatore = OpenGL::PuntatoreVista::Due;
        schermo.ridisegni = 0;
        PremiPerNome(dialogo.get(), c.pulsante);
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_EQ(globals::TipoOperazione,
                  c.fine ? globals::ModoStrumento::Nessuno : globals::ModoStrumento::DistanzaNodi);
        EXPECT_EQ(cad::FaseSelezione, 2);
        // The rubber band must survive exactly when the tool does: present for the node move, gone
        // for the other four cases.
        EXPECT_EQ(OpenGL::PrendiElastico().has_value(), !c.fine);
        EXPECT_EQ(schermo.puntatore, c.fine ? OpenGL::PuntatoreVista::Croce : OpenGL::PuntatoreVista::Due);
        EXPECT_EQ(schermo.ridisegni, c.fine ? 1 : 0);
    }
    // The phase is global and would otherwise reach the next test as 2.
    cad::FaseSelezione = 0;
}

TEST_F(FormNodi, TheRadiusMustFitSixteenBits)
{
    frmraggionodo dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Raggio(), QStringLiteral("40000"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Raggio()));
    ::Scrivi(dialogo.Raggio(), QStringLiteral("150"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_EQ(dialogo.raggionodo, 150);
}

}  // namespace
}  // namespace editing
