// The load windows offscreen, driven with real key and mouse events: what they write into the
// model, their refusals, and "Annulla".
#include "ambientecarichi.h"
#include "applicazione.h"
#include "finestremodali.h"
#include "gesti.h"

#include "dialogs/casellenumeriche.h"

#include "loads/frmcaricononuovo.h"
#include "loads/frmcasodicarico.h"
#include "loads/frmcc.h"
#include "loads/frmcdc.h"
#include "loads/frmcdccont.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmlistacarichipannelli.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmsetcarico.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/setcarichi.h"
#include "platform/qt/immagini.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::ElementsAre;

// Each window is shown, given real input and then judged by the model. Windows opened from another
// window are modal: AllaProssimaModale takes the steps to run inside the next one and so must come
// before the click that opens it. Answers to message boxes are queued ahead in the same way.
class FinestreCarichi : public AmbienteCarichi {
protected:
    // Qt needs its application object before any widget is built. The constructor runs ahead of
    // SetUp and of the test body, so no window can come first.
    FinestreCarichi() { ApplicazioneDiProva(); }

    // visualItemRect speaks in the coordinates of the viewport, which is why the click goes there
    // and not to the tree. Ten pixels from the left edge falls within the first column. The row
    // must be in view, so the window has to be shown already.
    static void ClicRiga(QTreeWidget* elenco, int riga)
    {
        const QRect posto = elenco->visualItemRect(elenco->topLevelItem(riga));
        QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, QPoint(posto.left() + 10, posto.center().y()));
    }
    // "Lista Pannelli Caricati" shown on one row: a load on panel 3 whose alfa(b) is 1 and whose
    // eccentricity is 5.
    std::unique_ptr<FrmListaCarichiPannelli> ListaDiUnCarico()
    {
        Applica(Pannello(3), 1, Carico("c", 0, -7, 5, Set("s"), 0));
        auto finestra = std::make_unique<FrmListaCarichiPannelli>();
        finestra->show();
        // EXPECT and not ASSERT: the latter returns without a value, which a function that returns
        // the window does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        return finestra;
    }
    // The entry of a combo chosen with the keyboard, as a user does.
    static void Scegli(QComboBox* lista, int indice)
    {
        // Home goes to the first entry from wherever the combo stands, so the count of Down
        // presses equals the index. Real keys also raise the signals that a user's choice does.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < indice; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
    }
};

// The same picture: the same pixels at the list's size.
bool StessaFigura(const QIcon& a, const QIcon& b)
{
    // A missing picture never counts as equal, or two misspelt names would pass as the same
    // figure.
    return !a.isNull() && a.pixmap(16).toImage() == b.pixmap(16).toImage();
}

TEST_F(FinestreCarichi, BaseLoadRowsCarryThePictureOfTheirType)
{
    const int32_t set = Set("s");
    // One load for each type, in order, so the row number is the type.
    for (int16_t tipo = 0; tipo <= 3; ++tipo)
        Carico("c", tipo, -7, 0, set, 0);
    FrmCC lista;
    ASSERT_EQ(lista.Elenco()->topLevelItemCount(), 4);
    // In this list a floor load shows the vertical load's picture; the editor's tree, tested next,
    // has one of its own for it.
    const char* attese[] = {"carico-verticale", "carico-momento", "carico-fuori-piano", "carico-verticale"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(StessaFigura(lista.Elenco()->topLevelItem(i)->icon(0), platform::qt::ImmagineModulo(attese[i])))
            << "type " << i;
    // Guards the checks above: if the two pictures were alike, a row with the wrong one would
    // still pass.
    EXPECT_FALSE(StessaFigura(platform::qt::ImmagineModulo("carico-momento"),
                              platform::qt::ImmagineModulo("carico-fuori-piano")));
}

// The editor's tree in both modes: the root and type 0 show the vertical load, the other types
// their own pictures, the floor one of its own; each picture draws something.
TEST_F(FinestreCarichi, EditorTreeNodesCarryTheirPictures)
{
    const int32_t set = Set("s");
    Carico("c", 1, 150, 0, set, 0);
    auto elenco = carichi::ElencoCarichiBase::DaModello();
    const char* attese[] = {"carico-verticale", "carico-momento", "carico-fuori-piano", "carico-solaio"};
    ASSERT_EQ(elenco.Righe().size(), 1u);
    // An empty id opens the editor for a new load, the row's id for an existing one; the tree must
    // look the same in both.
    for (const std::optional<int64_t> riga : {std::optional<int64_t>(), std::optional<int64_t>(elenco.Righe()[0].id)}) {
        FrmCaricoNuovo editor(elenco, riga);
        SCOPED_TRACE(editor.windowTitle().toStdString());
        // All four types hang from one root, in the order of their numbers, so child(tipo) is the
        // node of that type.
        const QTreeWidgetItem* radice = editor.Albero()->topLevelItem(0);
        EXPECT_TRUE(StessaFigura(radice->icon(0), platform::qt::ImmagineModulo(attese[0])));
        ASSERT_EQ(radice->childCount(), 4);
        for (int tipo = 0; tipo < 4; ++tipo) {
            const QIcon attesa = platform::qt::ImmagineModulo(attese[tipo]);
            EXPECT_FALSE(attesa.pixmap(16).isNull()) << attese[tipo];
            EXPECT_TRUE(StessaFigura(radice->child(tipo)->icon(0), attesa)) << "type " << tipo;
        }
    }
    EXPECT_FALSE(StessaFigura(platform::qt::ImmagineModulo("carico-solaio"),
                              platform::qt::ImmagineModulo("carico-verticale")));
}

TEST_F(FinestreCarichi, NewFloorLoadThroughTheEditorReachesTheModelOnChiudi)
{
    Set("solai");
    FrmCC lista;
    AllaProssimaModale([](QWidget* finestra) {
        auto* editor = qobject_cast<FrmCaricoNuovo*>(finestra);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), "Inserimento Nuovo Carico");
        // The boxes wait for a type: before one is chosen there is nothing to describe.
        EXPECT_FALSE(editor->DescrizioneCarico()->isEnabled());
        // The fourth child is the floor type, 3, the same number used below to reach its parameter
        // boxes.
        Clic(editor->Albero(), editor->Albero()->topLevelItem(0)->child(3));
        ASSERT_TRUE(editor->DescrizioneCarico()->isEnabled());
        Scrivi(editor->DescrizioneCarico(), "Solaio uffici");
        Scrivi(editor->Parametro(3, 0), "-250");
        // The category alone brings the case to B, index 1, and fills in the coefficients.
        Scegli(editor->Categorie(), 2);
        EXPECT_EQ(editor->Casi()->currentIndex(), 1);
        EXPECT_EQ(editor->Psi()[0]->text(), "0.7");
        PremiPerNome(editor, "CmdOK");
    }, &lista);
    // Returns only when the editor has closed, so the list can be checked on the next line.
    PremiPerNome(&lista, "CmdNuovo");
    ASSERT_EQ(lista.Elenco()->topLevelItemCount(), 1);
    // Columns 3 to 7 hold the parameters; the first box of the editor is column 3.
    EXPECT_EQ(lista.Elenco()->topLevelItem(0)->text(3), "-250");
    EXPECT_EQ(globals::CarichiBase->Count(), 0) << "nothing reaches the model before Chiudi";
    PremiPerNome(&lista, "CmdChiudi");
    ASSERT_EQ(globals::CarichiBase->Count(), 1);
    const Ccarico& carico = *globals::CarichiBase->Item(1);
    EXPECT_EQ(carico.descr, "Solaio uffici");
    EXPECT_EQ(carico.Tipo, 3);
    // p3 is the copy of the first parameter that a floor load carries, though only one box was
    // typed in.
    EXPECT_EQ(carico.p3, -250);
    EXPECT_EQ(carico.CasoCarico, 1);
    EXPECT_EQ(carico.IDCHIAVE, 1);
}

TEST_F(FinestreCarichi, EditorRefusesWithoutSetAndMarksAParameterThatIsNoNumber)
{
    auto elenco = carichi::ElencoCarichiBase::DaModello();
    FrmCaricoNuovo editor(elenco, std::nullopt);
    // Focus and visibility are checked below, and both need a window that is really on screen.
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // With the type chosen, the set is the only thing missing, so the message must be about it.
    Clic(editor.Albero(), editor.Albero()->topLevelItem(0)->child(0));
    PremiPerNome(&editor, "CmdOK");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Attenzione, non hai selezionato il set di carico.\rPiuttosto, Annulla l'operazione.");
    EXPECT_TRUE(editor.isVisible());

    // A new set through its dialog, then chosen; a parameter of "-" alone is no number.
    AllaProssimaModale([](QWidget* finestra) {
        auto* dialogo = qobject_cast<FrmSetCarico*>(finestra);
        ASSERT_NE(dialogo, nullptr);
        QTest::keyClicks(dialogo->Descrizione(), "Permanenti");
        PremiPerNome(dialogo, "xpCmdOk");
    }, &editor);
    // The new set goes into the list's copy, and the editor's combo shows it at once.
    PremiPerNome(&editor, "xpCmdNuovoSet");
    ASSERT_EQ(editor.Set()->count(), 1);
    EXPECT_EQ(editor.Set()->itemText(0), "1 -   Permanenti");
    Scegli(editor.Set(), 0);
    // A lone minus can be typed, as the start of a negative number, so it is Ok that has to refuse
    // it.
    Scrivi(editor.Parametro(0, 2), "-");
    PremiPerNome(&editor, "CmdOK");
    EXPECT_TRUE(editor.isVisible());
    // A refusal leaves the editor open, with the focus on the wrong box and the box marked.
    EXPECT_EQ(editor.focusWidget(), editor.Parametro(0, 2));
    EXPECT_TRUE(dialogs::Errata(editor.Parametro(0, 2)));
    EXPECT_TRUE(elenco.Righe().empty());
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 0) << "the set waits for the list's Chiudi";
}

// A line load on panel 2 of storey 1 and panel 3 of storey 2 turned into a floor: Ok shows the
// refusal and the editor stays open; its "Annulla" and the list's "Chiudi" leave the load and
// both widths. One panel only is named singly.
TEST_F(FinestreCarichi, TypeChangeOfAnAssignedLoadAcrossFloorIsRefusedAtOk)
{
    const int32_t chiave = Carico("Tramezzi", 0, -1.5f, 0, Set("s"), 0);
    Applica(Pannello(2), 1, chiave);
    Applica(Pannello(3), 1, chiave);
    Applica(Pannello(3), 2, chiave);  // one panel twice counts once
    // Tries to turn the first row into a floor load through the windows and returns the text of
    // the refusal. It is run twice, with the load on two panels and then on one.
    const auto modificaInSolaio = [this](FrmCC& lista) {
        // The count from before allows the check that exactly one message was added.
        const std::size_t prima = piattaforma.messageBoxes.Shown().size();
        // Noted inside the modal steps, because by the time the click returns the editor has been
        // closed.
        bool aperto = false;
        AllaProssimaModale([&aperto](QWidget* finestra) {
            auto* editor = qobject_cast<FrmCaricoNuovo*>(finestra);
            ASSERT_NE(editor, nullptr);
            Clic(editor->Albero(), editor->Albero()->topLevelItem(0)->child(3));
            PremiPerNome(editor, "CmdOK");
            aperto = editor->isVisible();
            // The refused editor has to be closed here, otherwise the click on CmdModifica would
            // never return.
            PremiPerNome(editor, "CmdAnnulla");
        }, &lista);
        ClicRiga(lista.Elenco(), 0);
        PremiPerNome(&lista, "CmdModifica");
        EXPECT_TRUE(aperto) << "the refusal keeps the editor open";
        // Column 2 is the type, which stays at 0 in the list after the refusal.
        EXPECT_EQ(lista.Elenco()->topLevelItem(0)->text(2), "0");
        const auto& finestre = piattaforma.messageBoxes.Shown();
        EXPECT_EQ(finestre.size(), prima + 1);
        EXPECT_TRUE(!finestre.empty() && finestre.back().title == "Messaggio importante");
        // EXPECT does not stop the test, so an empty list of messages has to be ruled out before
        // back() is called.
        return finestre.empty() ? std::string() : finestre.back().text;
    };
    {
        FrmCC lista;
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        // Three applications, two panels: panel 3 holds the load in two cases and counts once. The
        // panel named is the first one found, on storey 1.
        EXPECT_EQ(modificaInSolaio(lista),
                  "Impossibile cambiare il tipo del carico \"Tramezzi\" da \"Carico Verticale Ripartito\" a \"Solaio\": "
                  "il carico è assegnato a 2 pannelli, il primo è il pannello " + Pannello(2).IDCHIAVE +
                  " alla quota n. 1, e l'incidenza di ciascuno è data per il tipo \"Carico Verticale Ripartito\".\r\n"
                  "Togliere prima il carico dai pannelli con \"Modifica o Azzera Carichi ai Pannelli\" (\"Vedi Carichi "
                  "sui Pannelli\" li seleziona), oppure creare un nuovo carico base.");
        PremiPerNome(&lista, "CmdChiudi");
    }
    EXPECT_EQ(globals::CarichiBase->Item(1)->Tipo, 0);
    // Each width is still the 1 it was stored with, which a floor load would have read as its own
    // width.
    for (const auto* applicati : {Pannello(2).Carico(1).get(), Pannello(3).Carico(1).get(), Pannello(3).Carico(2).get()})
        EXPECT_EQ(applicati->Item(1)->IncidenzaSolaio, "1");

    // Leaves the load on panel 3 alone, still in two cases, so the wording must change to the
    // singular and name storey 2.
    Pannello(2).Carico(1)->Remove(1);
    FrmCC lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_THAT(modificaInSolaio(lista),
                ::testing::HasSubstr("assegnato a 1 pannello, il pannello " + Pannello(3).IDCHIAVE +
                                     " alla quota n. 2, e la sua incidenza è data per il tipo"));
    EXPECT_THAT(Messaggi().back(), ::testing::HasSubstr("(\"Vedi Carichi sui Pannelli\" lo seleziona)"));
}

TEST_F(FinestreCarichi, AnnullaAndTheCloseBoxLeaveLoadsAndSets)
{
    const int16_t set = Set("uno");
    Carico("c", 0, -7, 0, set, 0);
    FrmCC lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    ClicRiga(lista.Elenco(), 0);
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    // The load leaves the list after the Yes, but the model is untouched as long as Chiudi is not
    // pressed.
    PremiPerNome(&lista, "CmdElimina");
    EXPECT_EQ(lista.Elenco()->topLevelItemCount(), 0);
    // The close box must act as "Annulla": the deletion seen in the list is thrown away.
    lista.close();
    EXPECT_EQ(globals::CarichiBase->Count(), 1);
}

TEST_F(FinestreCarichi, ConditionEditorMarksTheWrongMultiplier)
{
    FrmCdc lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    AllaProssimaModale([](QWidget* finestra) {
        auto* editor = qobject_cast<FrmCdcNuova*>(finestra);
        ASSERT_NE(editor, nullptr);
        // A is filled in first, since at zero it would be refused and hide the error in the other
        // box.
        Scrivi(editor->Valore(0), "1.3");
        Scrivi(editor->Valore(3), "-");
        PremiPerNome(editor, "CmdOk");
        EXPECT_TRUE(editor->isVisible());
        // Box 3 is D. Ok moves the focus there by the index that the refusal reports.
        EXPECT_EQ(editor->focusWidget(), editor->Valore(3));
        Scrivi(editor->Valore(3), "0.5");
        Scrivi(editor->Descrizione(), "Abitazione");
        PremiPerNome(editor, "CmdOk");
    }, &lista);
    PremiPerNome(&lista, "CmdNuova");
    ASSERT_EQ(lista.Elenco()->topLevelItemCount(), 1);
    EXPECT_EQ(lista.Elenco()->topLevelItem(0)->text(0), "C.di C. n°1");
    // Label and description take the first two columns, so A is column 2 and D column 5.
    EXPECT_EQ(lista.Elenco()->topLevelItem(0)->text(5), "0.5");
    PremiPerNome(&lista, "CmdChiudi");
    ASSERT_EQ(globals::CondizioniCarico->Count(), 1);
    EXPECT_EQ(globals::CondizioniCarico->Item(1)->Tag, "Abitazione");
    EXPECT_FLOAT_EQ(globals::CondizioniCarico->Item(1)->CoeffD, 0.5f);
}

// "Modifica " opens on the condition's description wholly selected, so what is typed replaces it.
TEST_F(FinestreCarichi, ConditionEditorReplacesTheDescriptionByWhatIsTyped)
{
    globals::CondizioniCarico->Add("Abitazione", 1.3f, 1.5f, 0, 0, 0, 0, 0, 1, "STU", "Abitazione");
    FrmCdc lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    ClicRiga(lista.Elenco(), 0);
    AllaProssimaModale([](QWidget* finestra) {
        auto* editor = qobject_cast<FrmCdcNuova*>(finestra);
        ASSERT_NE(editor, nullptr);
        // Focus arrives through the event loop after the dialog opens, so it is waited for; typing
        // earlier could miss the box.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor->Descrizione(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor->Descrizione()->selectedText() == "Abitazione"; }));
        // Nothing is cleared first: with the whole text selected, the first key replaces it.
        // Without the selection the two words would run together.
        QTest::keyClicks(editor->Descrizione(), "Ufficio");
        EXPECT_EQ(editor->Descrizione()->text().toStdString(), "Ufficio");
        PremiPerNome(editor, "CmdOk");
    }, &lista);
    PremiPerNome(&lista, "CmdModifica");
    PremiPerNome(&lista, "CmdChiudi");
    ASSERT_EQ(globals::CondizioniCarico->Count(), 1);
    // The tag is made again from the new description and does not keep the old one.
    EXPECT_EQ(globals::CondizioniCarico->Item(1)->Tag, "Ufficio");
}

TEST_F(FinestreCarichi, SuggestedCombinationsThenAnnullaKeepTheConditionsButNotTheMarker)
{
    ScriviMarcatore();
    FrmCdc lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    // Queued for the question that precedes the suggestions.
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    PremiPerNome(&lista, "CmdConsigli");
    EXPECT_EQ(lista.Elenco()->topLevelItemCount(), 7);
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().title, "Avvertenza");
    PremiPerNome(&lista, "xpCmdAnnulla");
    EXPECT_EQ(globals::CondizioniCarico->Count(), 0);
    // The marker went when the rows were added, so "Annulla" restores the conditions but not the
    // results.
    EXPECT_FALSE(Marcatore());
}

TEST_F(FinestreCarichi, AssignmentChecksTheWidthAndTheSignDialogCanCancel)
{
    const int16_t chiave = Carico("solaio", 3, -200, 5, Set("s"), 1);
    Pannello(1).Sel = true;
    ScriviMarcatore();
    FrmScegliCarico finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    // Assigning stays off until a load is chosen in the tree.
    EXPECT_FALSE(finestra.PulsanteAssegna()->isEnabled());
    Clic(finestra.Albero(), finestra.Albero()->topLevelItem(0)->child(0));
    ASSERT_TRUE(finestra.Larghezza()->isEnabled());
    Scrivi(finestra.Larghezza(), "12,5");  // the comma goes in as a point
    EXPECT_EQ(finestra.Larghezza()->text(), "12.5");
    // An empty width can be left in the box, so the check comes with the button, before the sign
    // is asked.
    Scrivi(finestra.Larghezza(), "");
    PremiPerNome(&finestra, "CmdAssegna");
    EXPECT_EQ(finestra.focusWidget(), finestra.Larghezza());
    EXPECT_TRUE(dialogs::Errata(finestra.Larghezza()));
    EXPECT_TRUE(Applicati(Pannello(1), 2).empty());

    Scrivi(finestra.Larghezza(), "250");
    // Closing the sign question gives no sign, and so nothing is assigned and the marker stays.
    AllaProssimaModale([](QWidget* domanda) { domanda->close(); }, &finestra);  // the close box
    PremiPerNome(&finestra, "CmdAssegna");
    EXPECT_TRUE(Applicati(Pannello(1), 2).empty());
    EXPECT_TRUE(Marcatore());

    AllaProssimaModale([](QWidget* domanda) {
        QTest::mouseClick(qobject_cast<FrmEccSolaio*>(domanda)->Negativa(), Qt::LeftButton);
        PremiPerNome(domanda, "xpCmdAssegna");
    }, &finestra);
    PremiPerNome(&finestra, "CmdAssegna");
    // The load's case 1 (B) is case 2 on the panel.
    ASSERT_THAT(Applicati(Pannello(1), 2), ElementsAre(std::to_string(chiave)));
    // The sign chosen in the dialog is stored as text in Ecc, -1 for negative, next to the width.
    EXPECT_EQ(Pannello(1).Carico(2)->Item(1)->Ecc, "-1");
    EXPECT_EQ(Pannello(1).Carico(2)->Item(1)->IncidenzaSolaio, "250");
    EXPECT_FALSE(Marcatore());
}

TEST_F(FinestreCarichi, EditingAPanelsLoadsChangesAFloorWidthAndDeletesAnother)
{
    const int16_t s = Set("s");
    const int16_t solaio = Carico("solaio", 3, -200, 5, s, 1);
    const int16_t vento = Carico("vento", 2, 0.006f, 0, s, 5);
    Applica(Pannello(2), 2, solaio, 1, 100);
    Applica(Pannello(2), 6, vento);
    Pannello(2).Sel = true;
    FrmEditaAssegnaCarichi finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    // Rows go by case, so the floor load of case 2 is row 0 and vento of case 6 is row 1.
    ClicRiga(finestra.Elenco(), 1);
    EXPECT_FALSE(finestra.Larghezza()->isEnabled()) << "not a floor load";
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    PremiPerNome(&finestra, "CmdElimina");
    // Clicked again after the deletion, so that the boxes show the row that is left.
    ClicRiga(finestra.Elenco(), 0);
    ASSERT_TRUE(finestra.Larghezza()->isEnabled());
    Scrivi(finestra.Larghezza(), "150");
    QTest::mouseClick(finestra.Negativa(), Qt::LeftButton);
    // Modifica carries the boxes into the row; the panel gets them only with Chiudi.
    PremiPerNome(&finestra, "CmdModifica");
    EXPECT_EQ(finestra.Elenco()->topLevelItem(0)->text(2), "Negativa");
    PremiPerNome(&finestra, "CmdChiudi");
    EXPECT_TRUE(Applicati(Pannello(2), 6).empty());
    ASSERT_EQ(Pannello(2).Carico(2)->Count(), 1);
    EXPECT_EQ(Pannello(2).Carico(2)->Item(1)->IncidenzaSolaio, "150");
    EXPECT_EQ(Pannello(2).Carico(2)->Item(1)->Ecc, "-1");
}

// A floor load stored with a width of 0, which the assigning window refuses: its row shows the 0
// and takes a correction, and "Chiudi" does not write it back as it is.
TEST_F(FinestreCarichi, AStoredFloorWidthOfZeroShowsAndIsCorrected)
{
    const int16_t solaio = Carico("solaio", 3, -200, 5, Set("s"), 1);
    Applica(Pannello(2), 2, solaio, 1, 0);
    Pannello(2).Sel = true;
    FrmEditaAssegnaCarichi finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    EXPECT_EQ(finestra.Elenco()->topLevelItem(0)->text(3), "0");
    ClicRiga(finestra.Elenco(), 0);
    EXPECT_TRUE(finestra.Larghezza()->isEnabled());
    EXPECT_EQ(finestra.Larghezza()->text(), "0");
    // Nothing was edited, and the stored 0 is refused all the same: Chiudi checks every floor
    // width, not just the changed ones.
    PremiPerNome(&finestra, "CmdChiudi");
    EXPECT_TRUE(finestra.isVisible());
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text, "Incidenza solaio non valida: 0");
    EXPECT_TRUE(dialogs::Errata(finestra.Larghezza()));
    EXPECT_EQ(finestra.focusWidget(), finestra.Larghezza());
    // A refused Chiudi writes nothing, so the panel still has its load as it was.
    EXPECT_EQ(Pannello(2).Carico(2)->Item(1)->IncidenzaSolaio, "0");
    Scrivi(finestra.Larghezza(), "250");
    // Typing in the box is not enough; Modifica must move the 250 into the row before Chiudi reads
    // it.
    PremiPerNome(&finestra, "CmdModifica");
    EXPECT_EQ(finestra.Elenco()->topLevelItem(0)->text(3), "250");
    PremiPerNome(&finestra, "CmdChiudi");
    EXPECT_FALSE(finestra.isVisible());
    ASSERT_EQ(Pannello(2).Carico(2)->Count(), 1);
    EXPECT_EQ(Pannello(2).Carico(2)->Item(1)->IncidenzaSolaio, "250");
}

TEST_F(FinestreCarichi, ListOfLoadedPanelsSelectsThemOnExit)
{
    const int16_t chiave = Carico("c", 0, -7, 0, Set("s"), 0);
    Applica(Pannello(3), 1, chiave);
    FrmListaCarichiPannelli finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    EXPECT_EQ(finestra.Elenco()->topLevelItemCount(), 1);
    EXPECT_EQ(finestra.Conteggio()->text(), "I Pannelli caricati all'interno della struttura sono: 1");
    // Ticking the box selects nothing yet; the panels are selected when the window is left.
    QTest::mouseClick(finestra.Seleziona(), Qt::LeftButton);
    PremiPerNome(&finestra, "CmdEsci");
    EXPECT_TRUE(Pannello(3).Sel);
    EXPECT_FALSE(Pannello(1).Sel);
}

// The columns of pixels of `riquadro` where something other than the background is drawn.
std::vector<int> ColonneDisegnate(const QImage& immagine, const QRect& riquadro)
{
    std::vector<int> colonne;
    // The top left pixel stands for the background, so the caller must pass a rectangle whose
    // corner is blank.
    const QRgb sfondo = immagine.pixel(riquadro.left(), riquadro.top());
    for (int x = riquadro.left(); x <= riquadro.right(); ++x)
        for (int y = riquadro.top(); y <= riquadro.bottom(); ++y)
            if (immagine.pixel(x, y) != sfondo) {
                colonne.push_back(x);
                // One drawn pixel settles the column. Each x goes in at most once and in rising
                // order, so front() and back() are the edges of what is drawn.
                break;
            }
    return colonne;
}

// "alfa(b)" right-aligned, "Ecc" left-aligned: 1 and 5 drawn with more than a blank between
// them, two digits' width at least.
TEST_F(FinestreCarichi, ListOfLoadedPanelsLeavesAGapBetweenARightAlignedCellAndTheNext)
{
    const auto finestra = ListaDiUnCarico();
    QTreeWidget& elenco = *finestra->Elenco();
    QTreeWidgetItem& riga = *elenco.topLevelItem(0);
    // One digit in each cell, so the drawn columns of a cell are those of that digit alone.
    ASSERT_EQ(riga.text(7), QStringLiteral("1"));
    ASSERT_EQ(riga.text(8), QStringLiteral("5"));
    EXPECT_TRUE(riga.textAlignment(7) & Qt::AlignRight);
    EXPECT_TRUE(riga.textAlignment(8) & Qt::AlignLeft);
    // The highlight and the focus frame would count as drawn pixels, so neither selection nor
    // current row may remain.
    elenco.clearSelection();
    elenco.setCurrentItem(nullptr);
    // Only what is in view gets into the picture, so the last of the two columns is scrolled into
    // sight and both are then checked to be wholly visible.
    elenco.scrollTo(elenco.model()->index(0, 8));
    ASSERT_TRUE(elenco.viewport()->rect().contains(elenco.visualRect(elenco.model()->index(0, 7))));
    ASSERT_TRUE(elenco.viewport()->rect().contains(elenco.visualRect(elenco.model()->index(0, 8))));
    const QImage immagine = elenco.viewport()->grab().toImage();
    const QRect posto = elenco.visualItemRect(&riga);
    // The header gives the position of a column with the scrolling already taken off, which
    // matches the grabbed viewport. One pixel is left out above and below, to keep clear of the
    // row's edges.
    const auto cella = [&](int colonna) {
        const QHeaderView& testata = *elenco.header();
        return QRect(testata.sectionViewportPosition(colonna), posto.top() + 1, testata.sectionSize(colonna),
                     posto.height() - 2);
    };
    const std::vector<int> uno = ColonneDisegnate(immagine, cella(7));
    const std::vector<int> cinque = ColonneDisegnate(immagine, cella(8));
    ASSERT_FALSE(uno.empty());
    ASSERT_FALSE(cinque.empty());
    // Blank columns strictly between the digits: if the 1 ends at x = 100 and the 5 begins at 117,
    // the gap is 117 - 100 - 1 = 16, just enough where a digit is 8 pixels wide.
    EXPECT_GE(cinque.front() - uno.back() - 1, 2 * elenco.fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

// The gap is for a right-aligned cell before one that is not: each other column, two left-aligned
// side by side ("Pannello n°", "Carico Tipo n°") or two right-aligned, asks for the width its
// cells ask of a plain delegate.
TEST_F(FinestreCarichi, ListOfLoadedPanelsWidensOnlyARightAlignedColumnBeforeOneNotRightAligned)
{
    const auto finestra = ListaDiUnCarico();
    QTreeWidget& elenco = *finestra->Elenco();
    // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, so it is called
    // through a reference to the base.
    const QAbstractItemView& vista = elenco;
    const int colonne = elenco.columnCount();
    const auto larghezze = [&] {
        std::vector<int> l;
        for (int c = 0; c < colonne; ++c)
            l.push_back(vista.sizeHintForColumn(c));
        return l;
    };
    const std::vector<int> delProgramma = larghezze();
    std::vector<int> semplici;
    {
        // The same tree is measured twice, with its own delegate and with a plain one, so the
        // difference is what its own delegate adds.
        QAbstractItemDelegate* suo = elenco.itemDelegate();
        QStyledItemDelegate semplice;
        elenco.setItemDelegate(&semplice);
        semplici = larghezze();
        // setItemDelegate takes no ownership and the plain delegate dies at the end of this block,
        // so the tree must get its own back before that.
        elenco.setItemDelegate(suo);
    }
    const QTreeWidgetItem& riga = *elenco.topLevelItem(0);
    const auto aDestra = [&riga](int c) { return (riga.textAlignment(c) & Qt::AlignRight) != 0; };
    // Makes sure that the row has two left-aligned columns side by side, one of the pairs that
    // must get no gap.
    ASSERT_FALSE(aDestra(0) || aDestra(1));
    const int spazio = 2 * elenco.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < colonne; ++c) {
        SCOPED_TRACE(elenco.headerItem()->text(c).toStdString());
        // Column 7 is right-aligned and column 8 is not, so 7 gets the extra width. The last
        // column has no neighbour and gets none.
        const bool conSpazio = aDestra(c) && c + 1 < colonne && !aDestra(c + 1);
        const auto k = static_cast<std::size_t>(c);
        EXPECT_EQ(delProgramma[k], semplici[k] + (conSpazio ? spazio : 0));
    }
}

TEST_F(FinestreCarichi, BaseLoadListOpensWithAClientArea300PixelsHigh)
{
    FrmCC lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    // height() leaves out the title bar and frame, so this is the client area.
    EXPECT_EQ(lista.height(), 300);
}

TEST_F(FinestreCarichi, ContemporaneityCoefficientsOfTheChosenAction)
{
    FrmCdcCont finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    // The first action is chosen already when the window opens, with its coefficients shown.
    EXPECT_EQ(finestra.Valore(0)->text(), "= 0.7");
    finestra.Azioni()->setFocus();
    // End goes to the last entry of the combo, however many there are.
    QTest::keyClick(finestra.Azioni(), Qt::Key_End);  // "Neve"
    EXPECT_EQ(finestra.Valore(2)->text(), "= 0.1");
    PremiPerNome(&finestra, "CmdOk");
    // The window hands its three coefficients over in Var0 to Var2. They are not the numbers that
    // the base-load editor is expected to give for its own "Neve", 0.5 and 0.0.
    EXPECT_FLOAT_EQ(finestra.Var0, 0.6f);
    EXPECT_FLOAT_EQ(finestra.Var1, 0.3f);
    EXPECT_FLOAT_EQ(finestra.Var2, 0.1f);
    EXPECT_TRUE(finestra.IsOk);
    // The same object is shown again after an Ok, so Annulla meets coefficients and a flag already
    // set: it clears the first and leaves the second.
    finestra.show();
    PremiPerNome(&finestra, "CmdAnnulla");
    EXPECT_EQ(finestra.Var0, 0);
    EXPECT_TRUE(finestra.IsOk) << "Annulla leaves IsOk as it was";
}

TEST_F(FinestreCarichi, LoadCaseFormChoosesTheLetterGivenExactly)
{
    struct Caso {
        const char* dato;
        const char* scelto;
    };
    // The letter must match exactly: "H" is found, while a small "c" or no letter at all falls
    // back to the first entry, A.
    for (const auto& c : {Caso{"C", "C"}, Caso{"c", "A"}, Caso{"", "A"}, Caso{"H", "H"}}) {
        FrmCasoDiCarico finestra("Solaio", c.dato);
        EXPECT_EQ(finestra.Casi()->currentText(), c.scelto) << c.dato;
    }
}

}  // namespace
