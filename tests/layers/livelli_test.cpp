// The include lines of src/ against the layer table of docs/ARCHITECTURE.md, and the checker
// itself on a copy of the tree with a fault added.
#include "verificalivelli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Sorgenti = fs::path(LAPIDARA_SOURCE_DIR) / "src";
const fs::path Architettura = fs::path(LAPIDARA_SOURCE_DIR) / "docs" / "ARCHITECTURE.md";

TEST(Livelli, EveryIncludeOfTheTreeRunsDownTheTable)
{
    const auto tabella = livelli::LeggiTabella(Architettura);
    EXPECT_EQ(tabella.at("app"), 1);
    EXPECT_LT(tabella.at("seismic"), tabella.at("verticalloads"));
    const auto violazioni = livelli::VerificaInclude(Sorgenti, tabella);
    EXPECT_TRUE(violazioni.empty()) << livelli::Descrivi(violazioni);
}

TEST(Livelli, NoFileOfTheCoreIncludesQt)
{
    const auto violazioni = livelli::VerificaQtNelCore(Sorgenti);
    EXPECT_TRUE(violazioni.empty()) << livelli::Descrivi(violazioni);
}

// A copy of src/ in a temporary folder, where a test adds one fault.
class CopiaAlbero : public ::testing::Test {
protected:
    void SetUp() override
    {
        radice = fs::temp_directory_path() /
                 ("lapidara-livelli-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(radice);
        fs::create_directories(radice);
        fs::copy(Sorgenti, radice / "src", fs::copy_options::recursive);
        fs::copy_file(Architettura, radice / "ARCHITECTURE.md");
    }
    void TearDown() override { fs::remove_all(radice); }

    // Appends `riga` to the file; returns its line number.
    int Aggiungi(const fs::path& relativo, const std::string& riga)
    {
        const fs::path file = radice / "src" / relativo;
        fs::create_directories(file.parent_path());
        int righe = 0;
        {
            std::ifstream in(file);
            for (std::string r; std::getline(in, r);)
                ++righe;
        }
        std::ofstream(file, std::ios::app) << riga << "\n";
        return righe + 1;
    }

    fs::path radice;
};

TEST_F(CopiaAlbero, UpwardIncludeIsNamedByFileAndLine)
{
    const int riga = Aggiungi("model/globals.cpp", "#include \"view3d/camera.h\"");
    const auto violazioni = livelli::VerificaInclude(radice / "src", livelli::LeggiTabella(radice / "ARCHITECTURE.md"));
    ASSERT_EQ(violazioni.size(), 1u) << livelli::Descrivi(violazioni);
    EXPECT_EQ(violazioni[0].file, fs::path("model/globals.cpp"));
    EXPECT_EQ(violazioni[0].riga, riga);
    EXPECT_NE(violazioni[0].motivo.find("model (layer 11) includes view3d (layer 4)"), std::string::npos);
}

TEST_F(CopiaAlbero, IncludeWithinOneLayerAndUnknownFoldersAreRefused)
{
    Aggiungi("seismic/spettri.cpp", "#include \"seismic/spettri.h\"");  // own folder: allowed
    Aggiungi("reports/nuovo.h", "");
    Aggiungi("plans/vecchio.h", "#include \"reports/nuovo.h\"");
    Aggiungi("nuovacartella/x.h", "#include \"model/globals.h\"");
    Aggiungi("model/nodi.h", "#include \"sconosciuta/y.h\"");
    const auto violazioni = livelli::VerificaInclude(radice / "src", livelli::LeggiTabella(radice / "ARCHITECTURE.md"));
    const auto testo = livelli::Descrivi(violazioni);
    ASSERT_EQ(violazioni.size(), 3u) << testo;
    EXPECT_NE(testo.find("plans/vecchio.h:1: plans (layer 3) includes reports (layer 3)"), std::string::npos) << testo;
    EXPECT_NE(testo.find("nuovacartella/x.h:1: folder nuovacartella is not in the layer table"), std::string::npos) << testo;
    EXPECT_NE(testo.find("folder sconosciuta is not in the layer table"), std::string::npos) << testo;
}

TEST_F(CopiaAlbero, QtHeaderInACoreFileIsNamed)
{
    const int inCpp = Aggiungi("seismic/spettri.cpp", "#include <QString>");
    const int inH = Aggiungi("model/nodi.h", "#include <QtCore/QList>");
    Aggiungi("calculation/frmcalcolo.cpp", "#include <QLabel>");  // a form: allowed
    const auto violazioni = livelli::VerificaQtNelCore(radice / "src");
    const auto testo = livelli::Descrivi(violazioni);
    ASSERT_EQ(violazioni.size(), 2u) << testo;
    EXPECT_NE(testo.find("seismic/spettri.cpp:" + std::to_string(inCpp)), std::string::npos) << testo;
    EXPECT_NE(testo.find("model/nodi.h:" + std::to_string(inH)), std::string::npos) << testo;
}

}  // namespace
