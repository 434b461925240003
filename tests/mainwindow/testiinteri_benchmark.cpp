// The cost of fitting the captions on a generated project of 10 storeys x 200 panels, calculated
// in full (modal analysis), in this machine's fonts (run under tests/support/serverx.sh): the
// measure and the fitting of the result table with the most cells and of the main window with
// the project open and a panel selected; and a whole calculation run from the calculation
// window, with how many times the main window was fitted again during it.
#include "applicazionegl.h"
#include "cartellaprogramma.h"
#include "contaadattamenti.h"
#include "edificiogenerato.h"

#include "dialogs/testiinteri.h"
#include "editing/gestionepanel.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/csalva.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// 200 panels a storey.
constexpr Griglia Edificio{10, 20, 5};

const fs::path Cartella = fs::temp_directory_path() / ("lapidara-testi-bench-" + std::to_string(::getpid()));

void Gira()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void CalcoloDallaFinestra(mainwindow::PRINC& principale);

// The main window, fitted as the program fits every window, with the project generated, saved,
// opened, calculated and a panel selected.
mainwindow::PRINC& Principale()
{
    static mainwindow::PRINC* principale = [] {
        provavista::ApplicazioneGL();
        dialogs::AdattaTestiAllaMostra(*qApp);
        static platform::ScriptedPlatform piattaforma;
        PreparaCartellaProgramma(piattaforma, Cartella);
        CostruisciEdificio(Edificio, 2, 1);
        const std::string progetto = (Cartella / "generato.mur").string();
        if (!projectfiles::Csalva().Nome(progetto))
            return static_cast<mainwindow::PRINC*>(nullptr);
        auto* finestra = new mainwindow::PRINC;
        finestra->resize(1024, 768);
        finestra->show();
        comandifile::ApriFile(*finestra, progetto);
        CalcoloDallaFinestra(*finestra);
        globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
        GestionePanel::AggiornaProprietaPannello();
        Gira();
        return finestra;
    }();
    return *principale;
}

// "Esegui  tutto in sequenza" pressed in the calculation window the command opens, which is
// then closed.
void CalcoloDallaFinestra(mainwindow::PRINC& principale)
{
    QTimer custode;
    QObject::connect(&custode, &QTimer::timeout, [&custode] {
        auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!finestra)
            return;
        custode.stop();
        if (auto* sequenza = finestra->findChild<QPushButton*>(QStringLiteral("CmdCascata")))
            sequenza->click();
        finestra->reject();
    });
    custode.start(1);
    principale.Esegui(idcomandi::ID_ELABORA_CALCOLOMODELLOFEM);
}

// The table with the most cells among those the calculated project has.
risultati::Tabella TabellaMaggiore()
{
    risultati::Tabella maggiore;
    std::size_t celleMaggiore = 0;
    for (int f = static_cast<int>(risultati::FinestraTabella::DatiMuratura);
         f <= static_cast<int>(risultati::FinestraTabella::VerSismaModale); ++f) {
        risultati::Tabella tabella = risultati::CreaTabella(static_cast<risultati::FinestraTabella>(f));
        std::size_t celle = 0;
        for (const risultati::Riquadro& riquadro : tabella.griglie)
            celle += riquadro.griglia.righe.size() * riquadro.griglia.Colonne();
        if (celle > celleMaggiore) {
            celleMaggiore = celle;
            maggiore = std::move(tabella);
        }
    }
    return maggiore;
}

// The largest table's window, shown and fitted, with its cells and rows as counters.
std::unique_ptr<risultati::FrmTabella> FinestraTabella(benchmark::State& stato)
{
    Principale();
    const risultati::Tabella tabella = TabellaMaggiore();
    double righe = 0, celle = 0;
    for (const risultati::Riquadro& riquadro : tabella.griglie) {
        righe += static_cast<double>(riquadro.griglia.righe.size());
        celle += static_cast<double>(riquadro.griglia.righe.size() * riquadro.griglia.Colonne());
    }
    stato.counters["righe"] = righe;
    stato.counters["celle"] = celle;
    auto finestra = std::make_unique<risultati::FrmTabella>(tabella, [](const std::string&) {});
    finestra->show();
    Gira();
    return finestra;
}

void BM_TestiTagliatiTabella(benchmark::State& stato)
{
    const auto finestra = FinestraTabella(stato);
    for (auto _ : stato)
        benchmark::DoNotOptimize(dialogs::TestiTagliati(finestra.get()));
}
BENCHMARK(BM_TestiTagliatiTabella)->Unit(benchmark::kMillisecond);

void BM_AdattaTestiTabella(benchmark::State& stato)
{
    const auto finestra = FinestraTabella(stato);
    for (auto _ : stato)
        dialogs::AdattaTesti(finestra.get());
}
BENCHMARK(BM_AdattaTestiTabella)->Unit(benchmark::kMillisecond);

// The table's window from its construction until it is shown and fitted.
void BM_MostraTabella(benchmark::State& stato)
{
    Principale();
    const risultati::Tabella tabella = TabellaMaggiore();
    for (auto _ : stato) {
        risultati::FrmTabella finestra(tabella, [](const std::string&) {});
        finestra.show();
        Gira();
    }
}
BENCHMARK(BM_MostraTabella)->Unit(benchmark::kMillisecond);

void BM_TestiTagliatiPrincipale(benchmark::State& stato)
{
    mainwindow::PRINC& principale = Principale();
    for (auto _ : stato)
        benchmark::DoNotOptimize(dialogs::TestiTagliati(&principale));
}
BENCHMARK(BM_TestiTagliatiPrincipale)->Unit(benchmark::kMillisecond);

void BM_AdattaTestiPrincipale(benchmark::State& stato)
{
    mainwindow::PRINC& principale = Principale();
    for (auto _ : stato)
        dialogs::AdattaTesti(&principale);
}
BENCHMARK(BM_AdattaTestiPrincipale)->Unit(benchmark::kMillisecond);

// A whole run; "adattamenti" is how many times the main window was fitted during one.
void BM_CalcoloDallaFinestra(benchmark::State& stato)
{
    mainwindow::PRINC& principale = Principale();
    ContaAdattamenti conta(principale);
    for (auto _ : stato) {
        CalcoloDallaFinestra(principale);
        Gira();
    }
    stato.counters["adattamenti"] =
        benchmark::Counter(conta.volte, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalcoloDallaFinestra)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Cartella);
    return 0;
}
