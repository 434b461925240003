// The shipped material archives read through the material editor, under both code editions:
// every new-masonry block passes the code checks, and every entry picked has positive design
// strengths. An entry stored under the 2008 code (no γR,d) picked in a 2005 project takes the
// edition's resistance factors.
#include "ambientemateriali.h"

#include "materials/numerieditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

using materials::Casella;
using materials::Elenco;

namespace {

namespace fs = std::filesystem;

// The lines of the checks that tell a rule is met.
const std::set<std::string> RegoleSoddisfatte{"Percentuale di foratura soddisfatta", "Area foro ammissibile",
                                              "Area fori soddisfatta"};
// The checks' lines that describe the block come first; an empty line and the closing line last.
constexpr std::size_t RigheDescrizione = 17;

class ArchivioSpedito : public AmbienteMateriali,
                        public ::testing::WithParamInterface<std::tuple<const char*, Normativa>> {
protected:
    // The shipped archive as the project archive the editor reads.
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        fs::copy_file(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale" / std::get<0>(GetParam()),
                      cartellaArchivi / "MatArch2008.txt", fs::copy_options::overwrite_existing);
    }
    double Valore(const materials::EditorMateriale& e, Casella c) const
    {
        return materials::NumeroIniziale(e.Stato(c).testo);
    }
};

TEST_P(ArchivioSpedito, OgniVocePassaLeVerificheEHaResistenzeDiProgetto)
{
    auto editor = Editor(std::get<1>(GetParam()));
    const auto& nomi = editor->Stato(Elenco::CmbM6).voci;
    ASSERT_GE(nomi.size(), 5u);
    for (int k = 0; k < static_cast<int>(nomi.size()); ++k) {
        editor->Scegli(Elenco::CmbM6, k);
        const std::string& nome = nomi[static_cast<std::size_t>(k)];
        EXPECT_GT(Valore(*editor, Casella::TxtM17), 0) << nome;
        if (!editor->MuraturaNuova())
            continue;
        EXPECT_GT(Valore(*editor, Casella::TxtM15), 0) << nome;
        const auto righe = editor->Verifiche();
        ASSERT_TRUE(righe.has_value()) << nome;
        ASSERT_GT(righe->size(), RigheDescrizione + 2) << nome;
        for (std::size_t i = RigheDescrizione; i + 2 < righe->size(); ++i)
            EXPECT_TRUE(RegoleSoddisfatte.count((*righe)[i])) << nome << ": " << (*righe)[i];
    }
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Archivi, ArchivioSpedito,
                         ::testing::Combine(::testing::Values("MatArch2008.txt", "MatArchGen2008.txt"),
                                            ::testing::Values(Normativa::NTC2005, Normativa::NTC2008)),
                         [](const auto& info) {
                             std::string nome = std::get<0>(info.param);
                             nome.erase(nome.find('.'));
                             return nome + (std::get<1>(info.param) == Normativa::NTC2005 ? "_2005" : "_2008");
                         });

class PrelievoSpedito : public AmbienteMateriali {};

// "Mattoni pieni fbk 20 - M10": fk 8, Categoria I, so γM 2 under both codes.
TEST_F(PrelievoSpedito, UnaVoceDel2008InUnProgetto2005PrendeIGammaRdDellEdizione)
{
    auto editor = Editor(Normativa::NTC2005);
    const auto& nomi = editor->Stato(Elenco::CmbM6).voci;
    const auto mattoni = std::find(nomi.begin(), nomi.end(), "Mattoni pieni fbk 20 - M10");
    ASSERT_NE(mattoni, nomi.end());
    editor->Scegli(Elenco::CmbM6, static_cast<int>(mattoni - nomi.begin()));
    EXPECT_EQ(editor->Stato(Casella::TxtM14).testo, "2");
    EXPECT_EQ(editor->Stato(Casella::TxtM16).testo, "1.2");
    EXPECT_EQ(editor->Stato(Casella::TxtM15).testo, "2.00");  // 8 / 2 / 2
    EXPECT_EQ(editor->Stato(Casella::TxtM17).testo, "3.33");  // 8 / 2 / 1.2
    ASSERT_TRUE(editor->Inserisci());
    EXPECT_EQ(lista.Riga(0)[22], "3.33");

    // The same entry in a 2008 project: no resistance factor, fk / 4.2 and fk / γM.
    auto dm2008 = Editor(Normativa::NTC2008);
    dm2008->Scegli(Elenco::CmbM6, static_cast<int>(mattoni - nomi.begin()));
    EXPECT_EQ(dm2008->Stato(Casella::TxtM15).testo, "1.90");
    EXPECT_EQ(dm2008->Stato(Casella::TxtM17).testo, "4.00");
}

}  // namespace
