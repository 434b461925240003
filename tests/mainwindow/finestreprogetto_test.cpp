// The windows that stay open beside the main window belong to the project they were opened on:
// once File > Apri or File > Nuovo has put another project in its place, or the program has
// ended, none of them is left to show that project or to write its data into the next one. A
// command that replaces nothing (a cancelled open, an open whose main file cannot be read, a
// cancelled question) leaves them open. The storeys' plans name the project as it is called,
// also after "Salva con nome".
#include "ambiente.h"
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "finestresismiche.h"

#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/gestione.h"
#include "model/sisma.h"
#include "plans/frmcarpenterie.h"
#include "results/frmcolorasspessore.h"
#include "textio/files.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace idcomandi;

namespace {

namespace fs = std::filesystem;

class FinestreDelProgetto : public Ambiente {
protected:
    FinestreDelProgetto()
    {
        ApplicazioneDiProva();
        principale = std::make_unique<mainwindow::PRINC>();
    }
    ~FinestreDelProgetto() override
    {
        for (QWidget* finestra : FinestreSismiche())
            delete finestra;
        principale.reset();
        EliminaFinestreChiuse();
    }

    // The example, and beside it "altro.mur": the example with other site values, saved by the program.
    std::string AltroProgetto()
    {
        comandifile::ApriFile(*principale, Esempio());
        Csisma& sisma = *globals::ParametriSismici;
        sisma.ag = 1.5f, sisma.Fo = 2.5f, sisma.TcAsterisco = 0.35f;
        const fs::path altro = Cartella() / "altro.mur";
        piattaforma.fileDialogs.Answer(altro);
        principale->Esegui(ID_FILE_SAVE_AS);
        return altro.string();
    }

    // What the user can still do: OK in every seismic window on the screen.
    static void OkNelleFinestreSismiche()
    {
        for (QWidget* finestra : FinestreSismiche())
            for (auto* pulsante : finestra->findChildren<QPushButton*>())
                if (pulsante->text() == QStringLiteral("OK"))
                    QTest::mouseClick(pulsante, Qt::LeftButton);
    }

    // The main window's child of that class (which has no meta-object of its own).
    template <class Classe>
    Classe* Finestra() const
    {
        for (QWidget* figlia : principale->findChildren<QWidget*>())
            if (auto* finestra = dynamic_cast<Classe*>(figlia))
                return finestra;
        return nullptr;
    }

    // On the open project, its results marked valid: the legend of the thickness map and the list
    // of the storeys' plans.
    void ApriLegendaECarpenterie()
    {
        fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Coefficienti", Cartella() / "Files" / "Coefficienti",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        Tocca(Cartella() / "casa-due-piani.cal");
        principale->Esegui(ID_RISULTATI_SPESSORE);
        principale->Esegui(ID_RISULTATI_DISEGNOCARPENTERIE);
    }

    std::unique_ptr<mainwindow::PRINC> principale;
};

TEST_F(FinestreDelProgetto, SeismicOkAfterOpenLeavesTheProjectOpenedAsItsFilesHoldIt)
{
    const std::string altro = AltroProgetto();
    const auto fileAltro = FileDelSet(altro);
    comandifile::ApriFile(*principale, Esempio());
    const QPointer<QWidget> sismica = ApriParametriSismici(*principale);
    ASSERT_FALSE(sismica.isNull());

    piattaforma.fileDialogs.Cancel();
    principale->Esegui(ID_FILE_OPEN);
    EXPECT_TRUE(sismica && sismica->isVisible()) << "an open that replaces nothing keeps the window";

    piattaforma.fileDialogs.Answer(altro);
    principale->Esegui(ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, altro);
    OkNelleFinestreSismiche();
    principale->Esegui(ID_FILE_SAVE);
    for (const auto& [nome, byte] : FileDelSet(altro))
        EXPECT_EQ(byte, fileAltro.at(nome)) << nome;
    EliminaFinestreChiuse();
    EXPECT_TRUE(sismica.isNull());
}

TEST_F(FinestreDelProgetto, SeismicOkAfterNewLeavesTheNewProjectEmpty)
{
    principale->Esegui(ID_FILE_NEW);
    piattaforma.fileDialogs.Answer(Cartella() / "vuoto.mur");
    principale->Esegui(ID_FILE_SAVE_AS);

    comandifile::ApriFile(*principale, Esempio());
    ApriParametriSismici(*principale);
    ApriParametriSismici(*principale);
    ASSERT_EQ(FinestreSismiche().size(), 2u);
    principale->Esegui(ID_FILE_NEW);
    OkNelleFinestreSismiche();
    piattaforma.fileDialogs.Answer(Cartella() / "nuovo.mur");
    principale->Esegui(ID_FILE_SAVE_AS);
    EXPECT_EQ(textio::ReadFileBytes(Cartella() / "nuovo.sis"), textio::ReadFileBytes(Cartella() / "vuoto.sis"));
    EXPECT_TRUE(FinestreSismiche().empty());
}

TEST_F(FinestreDelProgetto, SeismicWindowsCloseWithTheProgram)
{
    comandifile::ApriFile(*principale, Esempio());
    const QPointer<QWidget> sismica = ApriParametriSismici(*principale);
    ASSERT_FALSE(sismica.isNull());
    principale->show();
    piattaforma.messageBoxes.Answer(platform::Button::No);
    ASSERT_TRUE(principale->close());
    EXPECT_TRUE(FinestreSismiche().empty());
}

struct Sostituzione {
    const char* nome;
    std::function<void(mainwindow::PRINC&, platform::ScriptedPlatform&, const std::string& altro)> esegui;
};

void PrintTo(const Sostituzione& sostituzione, std::ostream* os) { *os << sostituzione.nome; }

class LegendaECarpenterie : public FinestreDelProgetto, public ::testing::WithParamInterface<Sostituzione> {};

// The legend of a map of the project closed and the list of its storeys' plans go with it.
TEST_P(LegendaECarpenterie, CloseWhenAnotherProjectTakesTheirPlace)
{
    const std::string altro = AltroProgetto();
    comandifile::ApriFile(*principale, Esempio());
    ApriLegendaECarpenterie();
    const QPointer<QWidget> legenda = Finestra<risultati::FrmColoraSpessore>();
    const QPointer<plans::FrmCarpenterie> carpenterie = Finestra<plans::FrmCarpenterie>();
    ASSERT_TRUE(legenda && legenda->isVisible());
    ASSERT_TRUE(carpenterie && carpenterie->isVisible());
    ASSERT_GT(carpenterie->Lista().topLevelItemCount(), 0);

    GetParam().esegui(*principale, piattaforma, altro);
    EliminaFinestreChiuse();
    EXPECT_TRUE(legenda.isNull() || !legenda->isVisible());
    EXPECT_TRUE(carpenterie.isNull() || !carpenterie->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Comandi, LegendaECarpenterie,
    ::testing::Values(Sostituzione{"Apri",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform& piattaforma,
                                      const std::string& altro) {
                                       piattaforma.fileDialogs.Answer(altro);
                                       principale.Esegui(ID_FILE_OPEN);
                                   }},
                      Sostituzione{"Nuovo",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform&, const std::string&) {
                                       principale.Esegui(ID_FILE_NEW);
                                   }}),
    [](const ::testing::TestParamInfo<Sostituzione>& info) { return std::string(info.param.nome); });

class NessunaSostituzione : public FinestreDelProgetto, public ::testing::WithParamInterface<Sostituzione> {};

// The seismic data, the legend and the plans stay on the project that stays.
TEST_P(NessunaSostituzione, LeavesTheWindowsOfTheProjectOpen)
{
    const std::string esempio = Esempio();
    comandifile::ApriFile(*principale, esempio);
    const QPointer<QWidget> sismica = ApriParametriSismici(*principale);
    ApriLegendaECarpenterie();
    const std::vector<QPointer<QWidget>> finestre = {sismica, Finestra<risultati::FrmColoraSpessore>(),
                                                     Finestra<plans::FrmCarpenterie>()};
    for (const QPointer<QWidget>& finestra : finestre)
        ASSERT_TRUE(finestra && finestra->isVisible());

    GetParam().esegui(*principale, piattaforma, Cartella().string());
    EliminaFinestreChiuse();
    EXPECT_EQ(globals::FileAperto, esempio);
    for (const QPointer<QWidget>& finestra : finestre)
        EXPECT_TRUE(finestra && finestra->isVisible()) << (finestra ? finestra->windowTitle().toStdString() : "gone");
}

INSTANTIATE_TEST_SUITE_P(
    Comandi, NessunaSostituzione,
    ::testing::Values(Sostituzione{"ApriAnnullato",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform& piattaforma,
                                      const std::string&) {
                                       piattaforma.fileDialogs.Cancel();
                                       principale.Esegui(ID_FILE_OPEN);
                                   }},
                      Sostituzione{"ApriUnFileCheNonSiLegge",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform& piattaforma,
                                      const std::string& cartella) {
                                       piattaforma.fileDialogs.Answer(fs::path(cartella) / "mancante.mur");
                                       principale.Esegui(ID_FILE_OPEN);
                                   }},
                      Sostituzione{"NuovoAnnullato",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform& piattaforma,
                                      const std::string&) {
                                       globals::StatoModello->Variato = true;
                                       piattaforma.messageBoxes.Answer(platform::Button::Cancel);
                                       principale.Esegui(ID_FILE_NEW);
                                   }},
                      Sostituzione{"ChiusuraAnnullata",
                                   [](mainwindow::PRINC& principale, platform::ScriptedPlatform& piattaforma,
                                      const std::string&) {
                                       principale.show();
                                       piattaforma.messageBoxes.Answer(platform::Button::Cancel);
                                       EXPECT_FALSE(principale.close());
                                   }}),
    [](const ::testing::TestParamInfo<Sostituzione>& info) { return std::string(info.param.nome); });

// "Salva con nome" under another name: the plans the list names are those of the new name, which
// none has been made of yet.
TEST_F(FinestreDelProgetto, PlansListTheFilesOfTheNameSavedAs)
{
    comandifile::ApriFile(*principale, Esempio());
    Tocca(Cartella() / "casa-due-piani_1.dxf");
    principale->Esegui(ID_RISULTATI_DISEGNOCARPENTERIE);
    plans::FrmCarpenterie* carpenterie = Finestra<plans::FrmCarpenterie>();
    ASSERT_NE(carpenterie, nullptr);
    const QTreeWidget& lista = carpenterie->Lista();
    ASSERT_EQ(lista.topLevelItemCount(), 2);
    ASSERT_EQ(lista.topLevelItem(0)->text(2), QStringLiteral("SI"));

    piattaforma.fileDialogs.Answer(Cartella() / "altro.mur");
    principale->Esegui(ID_FILE_SAVE_AS);
    ASSERT_EQ(globals::FileAperto, (Cartella() / "altro.mur").string());
    ASSERT_TRUE(carpenterie->isVisible());
    ASSERT_EQ(lista.topLevelItemCount(), 2);
    for (int riga = 0; riga < 2; ++riga) {
        const std::string piano = "altro_" + std::to_string(riga + 1) + ".dxf";
        EXPECT_EQ(lista.topLevelItem(riga)->text(3).toStdString(), (Cartella() / piano).string());
        EXPECT_EQ(lista.topLevelItem(riga)->text(2), QStringLiteral("NO")) << piano;
    }
}

}  // namespace
