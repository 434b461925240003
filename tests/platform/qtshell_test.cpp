// The desktop's opener as the program runs it: none on the PATH, one that cannot open the file,
// one that does, one that cannot start; the file by its path and a link as written.
#include "applicazione.h"

#include "platform/apridocumento.h"
#include "platform/qt/qtshell.h"
#include "platform/scriptedplatform.h"

#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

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

    // An xdg-open on the PATH that notes what it was given and ends with `esito`.
    void Apritore(int esito) const
    {
        const fs::path script = cartella / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/dati\"\nexit " << esito << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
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

TEST_F(ApritoreDesktop, AnOpenerThatGivesUpSaysSoLater)
{
    for (const int esito : {2, 3, 4}) {
        SCOPED_TRACE(esito);
        fs::remove(cartella / "dati");
        Apritore(esito);
        nonAperti = 0;
        shell.OpenDocument("/tmp/casa.Relazione.rtf", [this] { ++nonAperti; });
        EXPECT_EQ(nonAperti, 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return nonAperti > 0; }, 10000));
        QTest::qWait(100);
        EXPECT_EQ(nonAperti, 1);
    }
}

// An opener on the PATH that cannot start, its interpreter missing: the box names the file.
TEST_F(ApritoreDesktop, AnOpenerThatCannotStartBringsTheBoxNamingTheFile)
{
    const fs::path script = cartella / "xdg-open";
    std::ofstream(script) << "#!" << (cartella / "interprete-mancante").string() << "\nexit 0\n";
    fs::permissions(script, fs::perms::owner_all);
    platform::ScriptedPlatform piattaforma;
    platform::Services servizi = piattaforma.AsServices();
    servizi.shell = &shell;
    const platform::ServicesGuard conIlDesktop(servizi);
    const fs::path file = "/tmp/casa due piani.Relazione.rtf";
    platform::ApriDocumento(file);
    const auto& finestre = piattaforma.messageBoxes.Shown();
    EXPECT_TRUE(QTest::qWaitFor([&finestre] { return !finestre.empty(); }, 10000));
    QTest::qWait(100);
    ASSERT_EQ(finestre.size(), 1u);
    EXPECT_EQ(finestre[0].text, platform::TestoNonAperto(file));
    EXPECT_EQ(finestre[0].icon, platform::Icon::Critical);
}

TEST_F(ApritoreDesktop, AnOpenerThatOpensTakesTheFileByItsPathAndALinkAsWritten)
{
    Apritore(0);
    shell.OpenDocument("/tmp/casa due piani.Relazione.rtf", [this] { ++nonAperti; });
    EXPECT_EQ(Dati(), "/tmp/casa due piani.Relazione.rtf\n");
    fs::remove(cartella / "dati");
    const std::string posta = "mailto:calcolo@lapidara.example?Subject=Assistenza%20Lapidara&body=Riga%0D%0A";
    shell.OpenDocument(posta, [this] { ++nonAperti; });
    EXPECT_EQ(Dati(), posta + "\n");
    QTest::qWait(300);
    EXPECT_EQ(nonAperti, 0);
}

}  // namespace
