// The desktop's opener as the program runs it: none on the PATH, one that cannot open the file,
// one that does, one that cannot start; the file by its path and a link as written.
#include "applicazione.h"
#include "nomicasi.h"

#include "platform/apridocumento.h"
#include "platform/qt/qtshell.h"
#include "platform/scriptedplatform.h"

#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The processes this program started that have not yet been reaped: the openers still running.
int ProcessiFigli()
{
    int figli = 0;
    for (const auto& filo : fs::directory_iterator("/proc/self/task")) {
        std::ifstream elenco(filo.path() / "children");
        for (std::string pid; elenco >> pid;)
            ++figli;
    }
    return figli;
}

class ApritoreDesktop : public testing::Test {
protected:
    ApritoreDesktop() : percorso_(qgetenv("PATH"))
    {
        ApplicazioneDiProva();
        fs::create_directories(cartella);
        qputenv("PATH", QByteArray::fromStdString(cartella.string()));
    }
    ~ApritoreDesktop() override
    {
        qputenv("PATH", percorso_);
        fs::remove_all(cartella);
    }

    // An xdg-open on the PATH that notes what it was given and ends with `esito`, and with
    // `esitoDopo` once it has been run before; killed by the signal -esito when it is negative.
    void Apritore(int esito, int esitoDopo) const
    {
        const fs::path script = cartella / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nesito=" << esito << "\n[ -e \"${0%/*}/dati\" ] && esito=" << esitoDopo
                              << "\nprintf '%s\\n' \"$1\" >> \"${0%/*}/dati\"\n"
                              << "[ $esito -lt 0 ] && kill -$((-esito)) $$\nexit $esito\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    void Apritore(int esito) const { Apritore(esito, esito); }
    // What the opener was given, once it has written a whole line: the file is there before
    // its line is. A failure when no whole line comes.
    std::string Dati() const
    {
        std::string testo;
        const bool scritta = QTest::qWaitFor(
            [&] {
                std::ifstream in(cartella / "dati");
                testo.assign(std::istreambuf_iterator<char>(in), {});
                return !testo.empty() && testo.back() == '\n';
            },
            10000);
        EXPECT_TRUE(scritta) << "the opener wrote no whole line, only \"" << testo << '"';
        return testo;
    }

    const fs::path cartella = fs::temp_directory_path() / ("lapidara-apritore-" + std::to_string(::getpid()));
    platform::qt::QtShell shell;
    int nonAperti = 0;

private:
    QByteArray percorso_;
};

TEST_F(ApritoreDesktop, WithoutAnOpenerTheFileIsNotOpenedAtOnce)
{
    shell.OpenDocument("/tmp/casa.Relazione.rtf", [this] { ++nonAperti; });
    EXPECT_EQ(nonAperti, 1);
}

struct CasoApritore {
    std::string nome;
    int esito, esitoDopo;
    int volte;      // how many times the opener runs
    int nonAperti;  // how many times the file is said not opened
};

void PrintTo(const CasoApritore& caso, std::ostream* os) { *os << caso.nome; }

class EsitiApritore : public ApritoreDesktop, public testing::WithParamInterface<CasoApritore> {};

// The opener's answer comes later, from the event loop; a program that failed is asked once
// more, and only a second failure says the file is not opened.
TEST_P(EsitiApritore, TheFileIsSaidNotOpenedOnceWhenTheOpenerGivesUp)
{
    const CasoApritore& caso = GetParam();
    Apritore(caso.esito, caso.esitoDopo);
    shell.OpenDocument("/tmp/casa.Relazione.rtf", [this] { ++nonAperti; });
    EXPECT_EQ(nonAperti, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return ProcessiFigli() == 0; }, 20000))
        << "the opener still running after 20 s: " << ProcessiFigli() << " processes";
    std::string righe;
    for (int i = 0; i < caso.volte; ++i)
        righe += "/tmp/casa.Relazione.rtf\n";
    EXPECT_EQ(Dati(), righe);
    EXPECT_EQ(nonAperti, caso.nonAperti);
}

INSTANTIATE_TEST_SUITE_P(
    Esiti, EsitiApritore,
    testing::Values(CasoApritore{"Aperto", 0, 0, 1, 0}, CasoApritore{"File mancante", 2, 2, 1, 1},
                    CasoApritore{"Nessun programma", 3, 3, 1, 1}, CasoApritore{"Programma fallito due volte", 4, 4, 2, 1},
                    CasoApritore{"Programma occupato poi aperto", 4, 0, 2, 0},
                    CasoApritore{"Programma fallito poi ucciso", 4, -SIGTERM, 2, 1}),
    PerNome());

struct CasoNonAperto {
    std::string nome;
    bool parte;  // the opener starts (and is killed by a signal), or cannot start at all
};

void PrintTo(const CasoNonAperto& caso, std::ostream* os) { *os << caso.nome; }

class ApritoreCheNonApre : public ApritoreDesktop, public testing::WithParamInterface<CasoNonAperto> {};

// An opener on the PATH that cannot start, its interpreter missing, or that is killed: one box,
// naming the file.
TEST_P(ApritoreCheNonApre, OneBoxNamesTheFile)
{
    if (GetParam().parte) {
        Apritore(-SIGKILL);
    } else {
        const fs::path script = cartella / "xdg-open";
        std::ofstream(script) << "#!" << (cartella / "interprete-mancante").string() << "\nexit 0\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    platform::ScriptedPlatform piattaforma;
    platform::Services servizi = piattaforma.AsServices();
    servizi.shell = &shell;
    const platform::ServicesGuard conIlDesktop(servizi);
    const fs::path file = "/tmp/casa due piani.Relazione.rtf";
    platform::ApriDocumento(file);
    const auto& finestre = piattaforma.messageBoxes.Shown();
    EXPECT_TRUE(QTest::qWaitFor([&finestre] { return !finestre.empty() && ProcessiFigli() == 0; }, 20000))
        << finestre.size() << " boxes, " << ProcessiFigli() << " openers running";
    ASSERT_EQ(finestre.size(), 1u);
    EXPECT_EQ(finestre[0].text, platform::TestoNonAperto(file));
    EXPECT_EQ(finestre[0].icon, platform::Icon::Critical);
}

INSTANTIATE_TEST_SUITE_P(Apritori, ApritoreCheNonApre,
                         testing::Values(CasoNonAperto{"NonParte", false}, CasoNonAperto{"UccisoDaUnSegnale", true}),
                         PerNome());

TEST_F(ApritoreDesktop, AnOpenerThatOpensTakesTheFileByItsPathAndALinkAsWritten)
{
    Apritore(0);
    shell.OpenDocument("/tmp/casa due piani.Relazione.rtf", [this] { ++nonAperti; });
    EXPECT_EQ(Dati(), "/tmp/casa due piani.Relazione.rtf\n");
    fs::remove(cartella / "dati");
    const std::string posta = "mailto:calcolo@lapidara.example?Subject=Assistenza%20Lapidara&body=Riga%0D%0A";
    shell.OpenDocument(posta, [this] { ++nonAperti; });
    EXPECT_EQ(Dati(), posta + "\n");
    EXPECT_TRUE(QTest::qWaitFor([] { return ProcessiFigli() == 0; }, 20000)) << ProcessiFigli() << " openers running";
    EXPECT_EQ(nonAperti, 0);
}

}  // namespace
