// The program under Xvfb as a user works it. Four nodes typed into "Inserisci nodi", then
// "Interroga distanza tra Nodi" and two nodes clicked in the view: the dialog shows their
// keys, plan coordinates and plan distance, and "Esci" ends the tool. A house from File/New:
// nodes, two storeys, a material, panels by node keys, an opening, saved, opened again and
// calculated.
#include "ambienteediting.h"
#include "finestremodali.h"
#include "programmaxvfb.h"

#include "editing/formattributi.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/frminspannellonum.h"
#include "editing/frmquote.h"
#include "loads/frmcdc.h"
#include "mainwindow/idcomandi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"

#include <QComboBox>
#include <QDialog>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace idcomandi;

// Works the program through its menu commands, modal dialogs and mouse clicks, then reads the
// outcome from the globals and from the files written. A command that opens a dialog is issued
// only after AllaProssimaModale has been given the handler that fills in and closes that dialog,
// and handlers nest where one dialog opens another. The helpers cover the data entry that building
// a model needs, and Pixel turns a node key into a point to click. The house test chains its
// stages, since later ones use the active storey, material and thickness that earlier ones leave
// in the globals.
class ModelloXvfb : public ProgrammaXvfb {
protected:
    using Coppie = std::vector<std::pair<const char*, const char*>>;

    // A dialog that stays open after each entry: each pair typed into the two boxes `caselle`
    // gives, then "Inserisci"; then "Esci senza inserire".
    template <class Dialogo>
    void InserisciCoppie(int32_t comando, std::pair<QLineEdit*, QLineEdit*> (*caselle)(const Dialogo&),
                         const Coppie& coppie) const
    {
        // Captures by copy, so the handler keeps its own list of pairs and its own function
        // pointer instead of referring to the parameters.
        AllaProssimaModale([=](QWidget* finestra) {
            auto* dialogo = dynamic_cast<Dialogo*>(finestra);
            // An ASSERT inside a handler returns from the handler alone, not from the test: the
            // failure is recorded, but the rest of the handler, with the press that closes the
            // dialog, is not run.
            ASSERT_NE(dialogo, nullptr);
            // The boxes are looked up once and reused for all the pairs, because the same dialog
            // stays open between one "Inserisci" and the next.
            const auto [prima, seconda] = caselle(*dialogo);
            for (const auto& [a, b] : coppie) {
                Scrivi(prima, a);
                Scrivi(seconda, b);
                Premi(finestra, "Inserisci");
            }
            Premi(finestra, "Esci senza inserire");
        });
        Scegli(comando);
    }
    // "Inserisci Nodo": X and Y of each node.
    void InserisciNodi(const Coppie& nodi) const
    {
        // The dialog type has to be given explicitly: a generic lambda converts to the function
        // pointer only once Dialogo is known, and it cannot be deduced from the lambda.
        InserisciCoppie<editing::frminseriscinodi>(
            ID_NODI_INSERISCINODO, [](const auto& dialogo) { return std::pair{dialogo.X(), dialogo.Y()}; }, nodi);
    }
    // "Pannello (Input Numerico)": the end keys of each panel.
    void InserisciPannelli(const Coppie& pannelli) const
    {
        // The order within a pair matters: the first key goes to the start box and the second to
        // the end box, so {"4", "1"} gives a panel running from node 4 to node 1.
        InserisciCoppie<editing::FrmInsPannelloNum>(
            ID_PANNELLO_PANNELLOINPUTNUMERICO,
            [](const auto& dialogo) { return std::pair{dialogo.Ini(), dialogo.Fin()}; }, pannelli);
    }

    // "Quote": two new storeys, the first made active, "Chiudi".
    void DueQuote() const
    {
        AllaProssimaModale([](QWidget* finestra) {
            auto* gestione = dynamic_cast<editing::FrmQuote*>(finestra);
            ASSERT_NE(gestione, nullptr);
            for (const char* livello : {"300", "600"}) {
                // Queued again on each pass, just before "Nuova", since each press opens a fresh
                // dialog. Copying livello copies only a pointer, which stays valid because it
                // points to a string literal.
                AllaProssimaModale(
                    [livello](QWidget* nuova) {
                        auto* quota = dynamic_cast<editing::FrmQuotaNuova*>(nuova);
                        ASSERT_NE(quota, nullptr);
                        Scrivi(quota->Quota(), livello);
                        Scrivi(quota->Solaio(), "20");
                        Scrivi(quota->Cordolo(), "25");
                        Premi(nuova, "OK");
                    },
                    finestra);
                Premi(finestra, "Nuova");
            }
            // "Quota Attiva" works on the row picked in the list, so the click has to come first.
            // The house test then requires storey 1 to be active before it enters any panel.
            Clic(gestione->Elenco(), gestione->Elenco()->topLevelItem(0));
            Premi(finestra, "Quota Attiva");
            Premi(finestra, "Chiudi");
        });
        Scegli(ID_DATI_QUOTE);
    }

    // "Materiali": "Nuovo", the first material of the archive, "Inserisci Materiale"; the new
    // row made active; "Chiudi".
    void MaterialeDallArchivio() const
    {
        // Two levels of handlers: the outer one works the list of materials, and the inner one,
        // queued before "Nuovo", works the editor which that button opens on top of it.
        AllaProssimaModale([](QWidget* lista) {
            AllaProssimaModale(
                [](QWidget* editor) {
                    // The combo box is reached by its object name and moved with the keyboard, one
                    // entry down from the one current when the editor opens.
                    Tasto(editor->findChild<QComboBox*>("CmbM6"), Qt::Key_Down);
                    Premi(editor, "Inserisci Materiale");
                },
                lista);
            Premi(lista, "Nuovo");
            // Looked up after "Nuovo" has been pressed, when the editor has done its work and the
            // list has a row to click.
            auto* righe = lista->findChild<QTreeWidget*>("lstmateriali");
            ASSERT_NE(righe, nullptr);
            Clic(righe, righe->topLevelItem(0));
            Premi(lista, "Materiale Attivo");
            Premi(lista, "Chiudi");
        });
        Scegli(ID_DATI_MATERIALI);
    }

    // The node's pixel in a frame the view draws now.
    QPoint Pixel(const std::string& chiave)
    {
        // The grabbed image is thrown away; the call is made for the drawing it forces, so that
        // the projection used below belongs to the present model and view.
        principale->Vista().grabFramebuffer();
        const Cnodo& nodo = *globals::NodiEdificio->Item(chiave);
        const auto p = provavista::PixelModello(principale->Vista(), nodo.X, nodo.Y, nodo.Z);
        // The point must lie 8 pixels or more inside the view: with a width of 800, x may run from
        // 8 to 791. EXPECT is used because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(p && principale->Vista().rect().adjusted(8, 8, -8, -8).contains(*p)) << chiave;
        // A node that cannot be projected gives (0, 0) after the failure above has been recorded,
        // so the caller goes on with a valid point.
        return p.value_or(QPoint());
    }
};

TEST_F(ModelloXvfb, FourNodesInsertedThenTheDistanceOfTwoClicked)
{
    // Nodes 1 and 2 are 300 cm apart in X and 400 cm in Y, so the distance is the root of 90000 +
    // 160000, exactly 500 cm, and the text can be compared without rounding.
    InserisciNodi({{"0", "0"}, {"300", "400"}, {"700", "400"}, {"700", "0"}});
    ASSERT_EQ(globals::NodiEdificio->Count(), 4);
    EXPECT_FLOAT_EQ(globals::NodiEdificio->Item("2")->X, 300);
    EXPECT_FLOAT_EQ(globals::NodiEdificio->Item("2")->Y, 400);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());

    Scegli(ID_NODI_INTERROGADISTANZATRANODI);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::DistanzaNodi);
    // Both points are taken before the first click, so the clicks that follow rely on the view not
    // moving in the meantime.
    const QPoint primo = Pixel("1"), secondo = Pixel("2");
    // The same node twice is refused; the tool then waits for the second node.
    QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, primo);
    QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, primo);
    // Exactly one box after two clicks also shows that the first click raised none. ASSERT
    // protects the call to front(), which is undefined on an empty container.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown().front().text,
              "Nodo iniziale = Nodo finale - Riseleziona il secondo nodo");
    std::map<std::string, std::string> caselle;
    // Queued only now, as the two clicks before must not open the dialog. The map is captured by
    // reference: it is filled while the next click is being handled and compared after it.
    AllaProssimaModale([&caselle](QWidget* finestra) {
        auto* distanza = dynamic_cast<editing::distanzatranodi*>(finestra);
        ASSERT_NE(distanza, nullptr);
        EXPECT_EQ(finestra->windowTitle(), "Distanza tra due nodi");
        // The number of entries so far serves as the key and is read before operator[] inserts, so
        // the boxes become "0" to "5" in order. "distanza" is added after the loop, or it would
        // shift the count.
        for (QLineEdit* casella : distanza->Nodi())
            caselle[std::to_string(caselle.size())] = casella->text().toStdString();
        caselle["distanza"] = distanza->Distanza()->text().toStdString();
        Premi(finestra, "Esci");
    });
    QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, secondo);
    // Entries 0 to 2 are the key, X and Y of the first node clicked, 3 to 5 those of the second,
    // so swapped nodes would show up here.
    const std::map<std::string, std::string> attese = {{"0", "1"},   {"1", "0.0"},   {"2", "0.0"},
                                                       {"3", "2"},   {"4", "300.0"}, {"5", "400.0"},
                                                       {"distanza", "Distanza tra i nodi = 500.0 cm"}};
    EXPECT_EQ(caselle, attese);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    for (const auto& nodo : *globals::NodiEdificio)
        EXPECT_FALSE(nodo->Sel) << nodo->IDCHIAVE;
}

TEST_F(ModelloXvfb, AHouseFromFileNewSavedOpenedAgainAndCalculated)
{
    Scegli(ID_FILE_NEW);
    InserisciNodi({{"0", "0"}, {"500", "0"}, {"500", "400"}, {"0", "400"}});
    DueQuote();
    ASSERT_EQ(globals::QuoteEdificio->Count(), 2);
    ASSERT_EQ(globals::QuotaAttiva, 1);
    MaterialeDallArchivio();
    ASSERT_FALSE(globals::MaterialeAttivo.empty());
    // A copy, because File/New and File/Open run before the panels are compared with it and the
    // global may change by then.
    const std::string materiale = globals::MaterialeAttivo;

    // "Parametri Fondazione": the blinding that first-storey panels take.
    AllaProssimaModale([](QWidget* finestra) {
        auto* fondazione = dynamic_cast<editing::FrmFondazione*>(finestra);
        ASSERT_NE(fondazione, nullptr);
        // Has to be entered before the panels: those of storey 1 are expected to come out with a
        // value of 60, those of storey 2 with 0.
        Scrivi(fondazione->Winkler(), "2");
        Scrivi(fondazione->Magrone(), "60");
        Premi(finestra, "Ok");
    });
    Scegli(ID_DATI_PARAMETRIFONDAZIONE);

    // "Spessore Attivo": the 30 cm it proposes.
    AllaProssimaModale([](QWidget* finestra) { Premi(finestra, "OK"); });
    Scegli(ID_PANNELLO_SPESSOREATTIVO);
    ASSERT_EQ(globals::SpessoreAttivo, 30);

    // A closed ring, the last panel returning to node 1. The same list is typed for both storeys
    // and later gives the expected end keys.
    const Coppie anello = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "1"}};
    InserisciPannelli(anello);
    Tasto(&principale->ListaQuote(), Qt::Key_Down);  // the toolbar's storey list: storey 2
    ASSERT_EQ(globals::QuotaAttiva, 2);
    // The panel keys carry on across storeys: the first ring takes 1 to 4 and this one 5 to 8.
    InserisciPannelli(anello);

    // Panel 5 selected by its key, then the opening's dialog confirmed with its sizes.
    AllaProssimaModale([](QWidget* finestra) {
        Scrivi(dynamic_cast<editing::frmselezioneastatxt*>(finestra)->Chiave(), "5");
        Premi(finestra, "Ok");
    });
    Scegli(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE);
    // Nothing is typed, so the sizes compared at the end of the test, 100, 90, 110 and 150, are
    // the ones the dialog proposes.
    AllaProssimaModale([](QWidget* finestra) { Premi(finestra, "Assegna"); });
    Scegli(ID_PANNELLO_FORATURAPANNELLI);

    // "Combinazioni di carico": "Nuova", the permanent loads at 1, "Ok"; "Chiudi".
    AllaProssimaModale([](QWidget* lista) {
        AllaProssimaModale(
            [](QWidget* finestra) {
                auto* condizione = dynamic_cast<FrmCdcNuova*>(finestra);
                ASSERT_NE(condizione, nullptr);
                Scrivi(condizione->Descrizione(), "Pesi propri");
                Scrivi(condizione->Valore(0), "1");
                Premi(finestra, "Ok");
            },
            lista);
        Premi(lista, "Nuova");
        Premi(lista, "Chiudi");
    });
    Scegli(ID_CARICHI_COMBINAZIONIDICARICO);
    ASSERT_EQ(globals::CondizioniCarico->Count(), 1);

    const std::filesystem::path percorso = progetto / "casa-nuova.mur";
    // The name is given without an extension while the file is expected as "casa-nuova.mur", so
    // the save also has to append the suffix.
    piattaforma.fileDialogs.Answer(progetto / "casa-nuova");
    Scegli(ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(percorso));
    // Empties the model between saving and opening, so that what is checked below can only have
    // come from the file.
    Scegli(ID_FILE_NEW);
    ASSERT_EQ(globals::NodiEdificio->Count(), 0);
    piattaforma.fileDialogs.Answer(percorso);
    Scegli(ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, percorso.string());
    EXPECT_EQ(globals::CondizioniCarico->Count(), 1);

    EXPECT_EQ(NodiDelModello(),
              (std::vector<RigaNodo>{{"1", 0, 0, 0}, {"2", 500, 0, 0}, {"3", 500, 400, 0}, {"4", 0, 400, 0}}));
    ASSERT_EQ(globals::QuoteEdificio->Count(), 2);
    // Runs on over both storeys, reaching 8, while k starts again from 1 on each.
    int chiave = 0;
    for (int32_t piano : {1, 2}) {
        const Cquota& quota = *globals::QuoteEdificio->Item(piano);
        EXPECT_EQ(quota.Quota, 300 * piano);
        ASSERT_EQ(quota.Muro->Count(), 4) << piano;
        for (int32_t k = 1; k <= 4; ++k) {
            const Cpannello& pannello = *quota.Muro->Item(k);
            SCOPED_TRACE(pannello.IDCHIAVE);
            EXPECT_EQ(pannello.IDCHIAVE, std::to_string(++chiave));
            // Item counts from 1 and the vector from 0, hence k - 1.
            EXPECT_EQ(pannello.ini, anello[k - 1].first);
            EXPECT_EQ(pannello.fin, anello[k - 1].second);
            EXPECT_EQ(pannello.spessore, 30);
            EXPECT_EQ(pannello.mat, materiale);
            EXPECT_EQ(pannello.Magrone(), piano == 1 ? 60 : 0);
            EXPECT_EQ(pannello.Buco, chiave == 5);
        }
    }
    // First panel of storey 2, that is key 5, the one selected for the opening.
    const Cpannello& forato = *globals::QuoteEdificio->Item(2)->Muro->Item(1);
    EXPECT_EQ(std::tuple(forato.BucoL, forato.BucoB, forato.BucoHv, forato.BucoH), std::tuple(100, 90, 110, 150));

    CalcolaTutto();
    // Only the existence of the result files is checked here, not the figures in them.
    for (const char* suffisso : {".FTest", ".FMez", ".FPie", ".VerFlex", ".VerPFlex", ".FonSta", ".cal"})
        EXPECT_TRUE(Esiste(suffisso)) << suffisso;
    // A box shown at any stage, not just during the calculation, fails the test, and each gets a
    // failure of its own with its contents.
    for (const auto& box : piattaforma.messageBoxes.Shown())
        ADD_FAILURE() << box;
}

}  // namespace
