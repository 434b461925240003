// Every signal and timer of src/ enters the program at the boundary, and the checker itself on a
// folder of made-up files.
#include "verificaconfine.h"

#include "nomicasi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The failure message lists the offending lines through Descrivi.
TEST(Confine, EverySignalAndTimerOfTheTreeGoesThroughTheBoundary)
{
    const auto violazioni = confine::ConnessioniFuoriConfine(fs::path(LAPIDARA_SOURCE_DIR) / "src");
    EXPECT_TRUE(violazioni.empty()) << livelli::Descrivi(violazioni);
}

struct RigaSorgente {
    const char* nome;
    const char* riga;
    const char* motivo;  // empty: the line is at the boundary
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const RigaSorgente& caso, std::ostream* os) { *os << caso.nome; }

// Each forbidden form has an accepted counterpart. The disconnect row matters because
// "disconnect(" contains "connect(": a plain text search would report it.
const RigaSorgente Righe[] = {
    {"connect di un form", "    connect(ok, &QPushButton::clicked, this, &QDialog::accept);",
     "a signal connected without Connetti"},
    {"QObject connect", "    QObject::connect(pulsante, &QPushButton::clicked, finestra, [] {});",
     "a signal connected without Connetti"},
    {"timer senza confine", "    QTimer::singleShot(0, this, [this] { Ridisegna(); });",
     "a timer's slot not made with AlConfine"},
    {"Connetti", "    Connetti(ok, &QPushButton::clicked, this, &QDialog::accept);", ""},
    {"disconnect", "    QObject::disconnect(addio_);", ""},
    {"timer al confine", "    QTimer::singleShot(0, this, AlConfine([this] { Ridisegna(); }));", ""},
};

class RigaAlConfine : public ::testing::TestWithParam<RigaSorgente> {
protected:
    // The process id keeps test processes running at the same time out of each other's folder, and
    // the removal clears what an interrupted run left.
    void SetUp() override
    {
        radice = fs::temp_directory_path() / ("lapidara-confine-" + std::to_string(::getpid()));
        fs::remove_all(radice);
        fs::create_directories(radice / "editing");
    }
    void TearDown() override { fs::remove_all(radice); }

    fs::path radice;
};

TEST_P(RigaAlConfine, IsNamedByFileAndLineUnlessAtTheBoundary)
{
    // The include and the blank line put the tested line third, hence the 3 expected below. The
    // temporary stream closes at the end of this statement, so the file is complete before it is
    // scanned.
    std::ofstream(radice / "editing" / "form.cpp") << "#include \"editing/form.h\"\n\n" << GetParam().riga << "\n";
    const auto violazioni = confine::ConnessioniFuoriConfine(radice);
    const std::string motivo = GetParam().motivo;
    if (motivo.empty()) {
        EXPECT_TRUE(violazioni.empty()) << livelli::Descrivi(violazioni);
        return;
    }
    // The whole text is compared, so a second report for the same line would fail too. The path is
    // relative to the scanned folder.
    EXPECT_EQ(livelli::Descrivi(violazioni), "editing/form.cpp:3: " + motivo + "\n");
}

INSTANTIATE_TEST_SUITE_P(Righe, RigaAlConfine, ::testing::ValuesIn(Righe), PerNome());

}  // namespace
