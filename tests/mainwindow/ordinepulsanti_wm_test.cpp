// Tab through the buttons of every window a command of the menus opens, and of the windows with
// "?" that other windows open, under a window manager with real keys: Tab runs the buttons in
// the order they stand (row by row from the top, left to right in a row), and from the window's
// other controls it comes to the first of them first, "?" where it stands first.
#include "finestredeicomandi.h"
#include "infila.h"
#include "nomicasi.h"
#include "programmawm.h"

#include "editing/formattributi.h"
#include "editing/frmquote.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcdc.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmsetcarico.h"
#include "finestredeimenu.h"
#include "materials/editormateriale.h"
#include "materials/frmmaterialinuovo.h"
#include "materials/listamateriali.h"
#include "model/pannelli.h"
#include "model/quote.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

std::string Titolo(const QWidget& finestra) { return finestra.windowTitle().toStdString(); }

// The push buttons of `finestra` that Tab can reach, in the order they stand.
std::vector<QPushButton*> PulsantiInFila(QWidget& finestra) { return InFila(PulsantiRaggiungibili(finestra), finestra); }

// The controls Tab brings the keyboard to, from the window's own first focus round to it again
// (the last).
std::vector<QWidget*> GiroDiTab(QWidget& finestra)
{
    std::vector<QWidget*> giro;
    QWidget* partenza = QApplication::focusWidget();
    for (int passo = 0; passo < 150; ++passo) {
        QTest::keyClick(finestra.windowHandle(), Qt::Key_Tab);
        QWidget* fuoco = QApplication::focusWidget();
        giro.push_back(fuoco);
        if (!partenza)
            partenza = fuoco;
        else if (fuoco == partenza)
            return giro;
    }
    ADD_FAILURE() << Titolo(finestra) << ": Tab never came round to where it started";
    return giro;
}

std::vector<std::string> Testi(const std::vector<QPushButton*>& pulsanti)
{
    std::vector<std::string> testi;
    for (const QPushButton* pulsante : pulsanti)
        testi.push_back(pulsante->text().toStdString());
    return testi;
}

void VerificaGiro(QWidget& finestra)
{
    SCOPED_TRACE(Titolo(finestra));
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&finestra] { return QApplication::activeWindow() == &finestra; }, 10000));
    const std::vector<QPushButton*> fila = PulsantiInFila(finestra);
    if (fila.empty())
        return;
    const std::vector<QWidget*> giro = GiroDiTab(finestra);
    const auto pulsante = [&fila](const QWidget* w) { return std::find(fila.begin(), fila.end(), w) != fila.end(); };
    std::vector<QPushButton*> raggiunti;
    for (QWidget* w : giro)
        if (pulsante(w) && std::find(raggiunti.begin(), raggiunti.end(), w) == raggiunti.end())
            raggiunti.push_back(static_cast<QPushButton*>(w));
    const auto primo = std::find(raggiunti.begin(), raggiunti.end(), fila.front());
    ASSERT_NE(primo, raggiunti.end()) << "Tab never reaches \"" << fila.front()->text().toStdString() << "\"";
    std::rotate(raggiunti.begin(), primo, raggiunti.end());
    EXPECT_EQ(Testi(raggiunti), Testi(fila));
    // What Tab comes from to the first button: another control, where the window has one.
    const auto prima = std::find(giro.begin(), giro.end(), fila.front());
    const QWidget* daDove = prima == giro.begin() ? giro.back() : *(prima - 1);
    if (!std::all_of(giro.begin(), giro.end(), pulsante)) {
        EXPECT_FALSE(pulsante(daDove)) << "Tab comes to \"" << fila.front()->text().toStdString()
                                       << "\" from \"" << static_cast<const QPushButton*>(daDove)->text().toStdString()
                                       << "\", not from the window's other controls";
    }
}

class OrdinePulsanti : public ProgrammaWm {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
        // A panel and a node selected, as the commands on a selection ask.
        globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
        globals::NodiEdificio->Item(1)->Sel = true;
    }
};

TEST_F(OrdinePulsanti, TabRunsTheButtonsOfEveryWindowOfTheMenusInTheOrderTheyStand)
{
    std::size_t finestre = 0;
    for (const int32_t comando : ComandiDeiMenu())
        FinestreDelComando(*principale, comando, [&finestre](QWidget& finestra) {
            ++finestre;
            VerificaGiro(finestra);
        });
    EXPECT_GT(finestre, 30u);
}

// A window with "?" that another window opens, made on the lists it edits.
struct FinestraInterna {
    const char* nome;
    std::function<std::unique_ptr<QWidget>()> apri;
};

void PrintTo(const FinestraInterna& f, std::ostream* os) { *os << f.nome; }

class OrdinePulsantiInterni : public OrdinePulsanti, public ::testing::WithParamInterface<FinestraInterna> {};

TEST_P(OrdinePulsantiInterni, TabRunsItsButtonsInTheOrderTheyStand)
{
    const std::unique_ptr<QWidget> finestra = GetParam().apri();
    finestra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    VerificaGiro(*finestra);
}

// The lists the windows edit, as their callers hold them.
materials::EditorMateriale& EditorDiProva()
{
    static materials::ListaMateriali materiali;
    static std::unique_ptr<materials::EditorMateriale> editor;
    materiali.Carica();
    editor = std::make_unique<materials::EditorMateriale>(materiali);
    return *editor;
}

const FinestraInterna FinestreInterne[] = {
    {"NuovaQuota", [] { return std::make_unique<editing::FrmQuotaNuova>(0, editing::CampiQuota{}); }},
    {"Bucature", [] { return std::make_unique<editing::FrmBucature>(); }},
    {"Disassamenti", [] { return std::make_unique<editing::FrmDisassamenti>(); }},
    {"Materiale",
     []() -> std::unique_ptr<QWidget> {
         auto finestra = std::make_unique<materials::FrmMaterialiNuovo>(EditorDiProva());
         EXPECT_TRUE(finestra->Prepara());
         return finestra;
     }},
    {"NuovoCarico",
     []() -> std::unique_ptr<QWidget> {
         static carichi::ElencoCarichiBase carichi = carichi::ElencoCarichiBase::DaModello();
         carichi = carichi::ElencoCarichiBase::DaModello();
         return std::make_unique<FrmCaricoNuovo>(carichi, std::nullopt);
     }},
    {"NuovaCondizione",
     []() -> std::unique_ptr<QWidget> {
         static carichi::ElencoCondizioni condizioni = carichi::ElencoCondizioni::DaModello();
         condizioni = carichi::ElencoCondizioni::DaModello();
         return std::make_unique<FrmCdcNuova>(condizioni, std::nullopt);
     }},
    {"SetCarico", [] { return std::make_unique<FrmSetCarico>("Set di prova"); }},
    {"ModificaCarico", [] { return std::make_unique<FrmEditaAssegnaCarichi>(); }},
    {"SceltaCarico", [] { return std::make_unique<FrmScegliCarico>(); }},
};

INSTANTIATE_TEST_SUITE_P(Finestre, OrdinePulsantiInterni, ::testing::ValuesIn(FinestreInterne), PerNome());

}  // namespace
