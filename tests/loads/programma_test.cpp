// The whole program under Xvfb as a user works it, on the sample house stripped of its loads:
// a load condition added, the house calculated; a floor load defined in a new load set,
// assigned to two selected panels with its sign; the house calculated again: the top axial
// force of the piers of the two loaded panels grows by the floor load times its width and the
// panel's length, and the other piers of the storey keep theirs.
#include "ambientecarichi.h"
#include "applicazionegl.h"
#include "casaduepiani.h"
#include "finestremodali.h"
#include "gesti.h"

#include "loads/frmcaricononuovo.h"
#include "loads/frmcc.h"
#include "loads/frmcdc.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmsetcarico.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "projectfiles/csalva.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordstatici.h"
#include "resultfiles/suffissi.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using Chiave = std::tuple<int16_t, int16_t, int16_t>;  // storey, panel, pier

class Programma : public AmbienteCarichi {
protected:
    Programma() { provavista::ApplicazioneGL(); }

    // The sample house without base loads, sets, applied loads and conditions, saved.
    std::string CasaScarica()
    {
        CostruisciCasaDuePiani();
        globals::CarichiBase = std::make_shared<CCarichi>();
        globals::ElencoSetCarico = std::make_shared<SetCarichi>();
        globals::CondizioniCarico = std::make_shared<Ccdchi>();
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                for (int16_t k = 1; k <= 8; ++k)
                    pannello->Carico(k) = std::make_shared<CaricoAste>();
        const std::string percorso = (cartella / "scarica.mur").string();
        EXPECT_TRUE(projectfiles::Csalva().Nome(percorso));
        return percorso;
    }
    // Every run in sequence in the calculation window; the top axial force of every pier.
    static std::map<Chiave, float> Calcola(mainwindow::PRINC& principale)
    {
        CalcolaTutto(principale);
        std::map<Chiave, float> forze;
        const auto letti = Analisi::LeggiForzeSezione(Analisi::FileRisultati(Analisi::SuffissoFTest));
        EXPECT_TRUE(letti.completo);
        for (const auto& r : letti.record)
            forze[Chiave{r.posizione.piano, r.posizione.pannello, r.posizione.numero}] = r.Nd;
        return forze;
    }
};

TEST_F(Programma, AFloorLoadDefinedAssignedAndCalculated)
{
    mainwindow::PRINC principale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    const std::string percorso = CasaScarica();
    piattaforma.fileDialogs.Answer(percorso);
    principale.Esegui(idcomandi::ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, percorso);

    // Carichi -> Combinazioni di carico: "Nuova", A = 1 and B = 1, "Ok", "Chiudi".
    AllaProssimaModale([](QWidget* lista) {
        AllaProssimaModale([](QWidget* editor) {
            auto* condizione = qobject_cast<FrmCdcNuova*>(editor);
            Scrivi(condizione->Descrizione(), "Permanenti e variabili");
            Scrivi(condizione->Valore(0), "1");
            Scrivi(condizione->Valore(1), "1");
            PremiPerNome(editor, "CmdOk");
        }, lista);
        PremiPerNome(lista, "CmdNuova");
        PremiPerNome(lista, "CmdChiudi");
    });
    Scegli(principale, idcomandi::ID_CARICHI_COMBINAZIONIDICARICO, "Carichi");
    ASSERT_EQ(globals::CondizioniCarico->Count(), 1);
    const auto prima = Calcola(principale);
    ASSERT_FALSE(prima.empty());

    // Carichi -> Definisci Carichi Base: "Nuovo", a new set "Solai", a floor load of
    // -400 daN/m² for dwellings (case B), "Ok", "Chiudi".
    AllaProssimaModale([](QWidget* lista) {
        AllaProssimaModale([](QWidget* finestra) {
            auto* editor = qobject_cast<FrmCaricoNuovo*>(finestra);
            AllaProssimaModale([](QWidget* set) {
                QTest::keyClicks(qobject_cast<FrmSetCarico*>(set)->Descrizione(), "Solai");
                PremiPerNome(set, "xpCmdOk");
            }, finestra);
            PremiPerNome(finestra, "xpCmdNuovoSet");
            Tasto(editor->Set(), Qt::Key_Home);
            Clic(editor->Albero(), editor->Albero()->topLevelItem(0)->child(3));
            Scrivi(editor->DescrizioneCarico(), "Solaio abitazione");
            Scrivi(editor->Parametro(3, 0), "-400");
            Tasto(editor->Categorie(), Qt::Key_Down);
            PremiPerNome(finestra, "CmdOK");
        }, lista);
        PremiPerNome(lista, "CmdNuovo");
        PremiPerNome(lista, "CmdChiudi");
    });
    Scegli(principale, idcomandi::ID_CARICHI_DEFINISCICARICHIBASE, "Carichi");
    ASSERT_EQ(globals::CarichiBase->Count(), 1);
    EXPECT_EQ(globals::CarichiBase->Item(1)->CasoCarico, 1);

    // Two panels of the upper storey, selected as the picking tools do.
    auto& muro = *globals::QuoteEdificio->Item(2)->Muro;
    const std::vector<int16_t> caricati = {1, 2};
    for (int16_t i : caricati)
        muro.Item(i)->Sel = true;

    // Carichi -> Assegna Carichi ai Pannelli: the load, 100 cm of floor, positive sign.
    AllaProssimaModale([](QWidget* finestra) {
        auto* assegna = qobject_cast<FrmScegliCarico*>(finestra);
        Clic(assegna->Albero(), assegna->Albero()->topLevelItem(0)->child(0));
        Scrivi(assegna->Larghezza(), "100");
        AllaProssimaModale([](QWidget* segno) { PremiPerNome(segno, "xpCmdAssegna"); }, finestra);
        PremiPerNome(finestra, "CmdAssegna");
        PremiPerNome(finestra, "CmdNonAssegna");
    });
    Scegli(principale, idcomandi::ID_CARICHI_ASSEGNACARICHIALLETRAVI, "Carichi");
    for (int16_t i : caricati)
        ASSERT_EQ(muro.Item(i)->Carico(2)->Count(), 1);

    const auto dopo = Calcola(principale);
    ASSERT_EQ(dopo.size(), prima.size());
    std::map<int16_t, double> aumento;  // by panel of the upper storey
    for (const auto& [chiave, forza] : dopo) {
        const auto [piano, pannello, pier] = chiave;
        if (piano == 2)
            aumento[pannello] += std::abs(forza - prima.at(chiave));
    }
    for (const auto& [pannello, delta] : aumento) {
        // -400 daN/m² on 1 m of floor: 4 daN per cm of panel, shared by its piers.
        const double atteso = std::find(caricati.begin(), caricati.end(), pannello) != caricati.end()
                                  ? 4.0 * muro.Item(pannello)->Lunghezza()
                                  : 0.0;
        EXPECT_NEAR(delta, atteso, 0.5 + 0.001 * atteso) << "panel " << pannello;
    }
}

}  // namespace
