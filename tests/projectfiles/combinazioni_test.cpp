// <base>.cdc, and the companions that carry no data, <base>.sez and <base>.trv.
#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "model/condizioni.h"
#include "model/globals.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

class Combinazioni : public AmbienteProgetto {};

TEST_F(Combinazioni, UndiciCampiNellOrdineDellaLista)
{
    // The arguments are in file order: description, eight coefficients, spectrum and tag. The
    // double space and the double underscore must both survive, as neither text is trimmed or
    // normalised.
    globals::CondizioniCarico->Add("Sisma  X", 1, 0.3f, 0, 0, 0, 0, 0, 1.5f, "SLU", "Sisma__X");
    globals::CondizioniCarico->Add("Rara", 1, 1, 1, 1, 1, 1, 1, 1, "STU", "Rara");
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".cdc"),
              "\"Sisma  X\",1,0.3,0,0,0,0,0,1.5,\"SLU\",\"Sisma__X\"\r\n"
              "\"Rara\",1,1,1,1,1,1,1,1,\"STU\",\"Rara\"\r\n");
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::CondizioniCarico->Count(), 2);
    const Ccdc& sisma = *globals::CondizioniCarico->Item(1);
    EXPECT_EQ(sisma.descr, "Sisma  X");
    // Exact comparison is intended: 0.3 in the file must read back as the same float that was
    // saved.
    EXPECT_EQ(sisma.CoeffB, 0.3f);
    EXPECT_EQ(sisma.CoeffH, 1.5f);
    EXPECT_EQ(sisma.Spettro, "SLU");
    EXPECT_EQ(sisma.Tag, "Sisma__X");
    EXPECT_EQ(globals::CondizioniCarico->Item(2)->descr, "Rara");
}

TEST_F(Combinazioni, SenzaCondizioniIlFileEVuotoELaListaAnche)
{
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".cdc"), "");
    // Added after the save, this entry exists only in memory. An open that appended to the list,
    // or skipped an empty file, would leave it there.
    globals::CondizioniCarico->Add("Vecchia", 1, 1, 1, 1, 1, 1, 1, 1, "STU", "Vecchia");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::CondizioniCarico->Count(), 0);
}

TEST_F(Combinazioni, SenzaFileLaListaRestaVuotaENonQuellaDelProgettoAperto)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso("altro.mur")));
    ASSERT_TRUE(Salva(Percorso()));
    fs::remove(Compagno(".cdc"));
    ASSERT_TRUE(Apri(Percorso("altro.mur")));
    // Confirms that four combinations are loaded before the second open; otherwise an empty list
    // afterwards would prove nothing.
    ASSERT_EQ(globals::CondizioniCarico->Count(), 4);
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Compagno(".cdc").string()));
    EXPECT_EQ(globals::CondizioniCarico->Count(), 0);
}

TEST_F(Combinazioni, SezETrvSonoSempreVuotiDopoIlSalvataggio)
{
    // Existing content in both files must be replaced by nothing, not preserved.
    Scrivi(".sez", "\"S\",1,2,3,4,5,6,7,8,9,10,11,12,13,\"a\",\"b\"\r\n");
    Scrivi(".trv", "dati");
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".sez"), "");
    EXPECT_EQ(Leggi(".trv"), "");
}

TEST_F(Combinazioni, SezConRecordNonCambiaNullaEMancanteESegnalato)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".sez", "\"S\",1,2,3,4,5,6,7,8,9,10,11,12,13,\"a\",\"b\"\r\n");
    // A missing .trv passes silently, whereas a missing .sez is reported below. Neither makes the
    // open fail.
    fs::remove(Compagno(".trv"));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
    fs::remove(Compagno(".sez"));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Compagno(".sez").string()));
    // The combinations still load in full, so the missing .sez costs a message and no data.
    EXPECT_EQ(globals::CondizioniCarico->Count(), 4);
}

}  // namespace
