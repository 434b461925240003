// <base>.cc2008 with <base>.SetCarico, and the older <base>.cc1.
#include "ambienteprogetto.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/setcarichi.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

// Each test fills or empties the global model, saves it, may alter the companion files on disk,
// and opens the project again. The helpers supply known sets and loads, so the expected file bytes
// can be written out literally in the tests.
class FileCarichi : public AmbienteProgetto {
protected:
    // The first two sets are added without a key and get 1 and 2; the third brings its own, 7,
    // leaving a gap that a reader numbering by position would lose. Its description holds a comma
    // and double quotes, the characters that matter in a quoted, comma-separated record.
    static void TreSet()
    {
        globals::ElencoSetCarico->Add("Solai");
        globals::ElencoSetCarico->Add("Copertura");
        std::string chiave = "7";
        globals::ElencoSetCarico->Add("Vento, \"raffiche\"", chiave);
    }
    static void DueCarichi()
    {
        // After the description and type come p1 to p5, then Categoria, SetCarico and CasoCarico.
        // With no key given, this load gets 1.
        globals::CarichiBase->Add("Solaio", 3, 520.5f, 0, 520.5f, 1, 2.5f, 0, 1, 0);
        std::string chiave = "12";
        globals::CarichiBase->Add("Neve", 3, 120, 0, 120, 1, 0, 10, 2, 7, chiave);
    }
    // Flattens the list to "key description" in list order, so one ElementsAre checks keys, texts
    // and sequence together.
    static std::vector<std::string> Set()
    {
        std::vector<std::string> set;
        for (const auto& s : *globals::ElencoSetCarico)
            set.push_back(std::to_string(s->IDCHIAVE) + " " + s->descr);
        return set;
    }
};

TEST_F(FileCarichi, UndiciCampiPerCaricoEDuePerSet)
{
    TreSet();
    DueCarichi();
    ASSERT_TRUE(Salva(Percorso()));
    // The key is the eighth field, between p5 and Categoria, although Add takes it last: Neve ends
    // 12,10,2,7 for key 12, category 10, set 2 and case 7.
    EXPECT_EQ(Leggi(".cc2008"), "\"Solaio\",3,520.5,0,520.5,1,2.5,1,0,1,0\r\n\"Neve\",3,120,0,120,1,0,12,10,2,7\r\n");
    // A double quote inside a description is saved as a single one, since double quotes delimit
    // the field. The comma can stay because the field is quoted.
    EXPECT_EQ(Leggi(".SetCarico"), "1,\"Solai\"\r\n2,\"Copertura\"\r\n7,\"Vento, 'raffiche'\"\r\n");
    EXPECT_FALSE(fs::exists(Compagno(".cc1")));
}

TEST_F(FileCarichi, RiletturaConLeChiavi)
{
    TreSet();
    DueCarichi();
    // p6 is not among the eleven saved fields. Setting it to 9 here shows that it comes back as 0
    // after the reload.
    globals::CarichiBase->Item(1)->p6 = 9;
    ASSERT_TRUE(Salva(Percorso()));
    // Resetting the model first means the values checked below can only come from the files.
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::CarichiBase->Count(), 2);
    // Item with a string looks up by key, with a number by position: Neve is "12" by key but
    // second in the list.
    const Ccarico& neve = *globals::CarichiBase->Item("12");
    EXPECT_EQ(neve.descr, "Neve");
    EXPECT_EQ(neve.Tipo, 3);
    EXPECT_EQ(neve.p1, 120.0f);
    EXPECT_EQ(neve.p3, 120.0f);
    EXPECT_EQ(neve.p4, 1.0f);
    EXPECT_EQ(neve.Categoria, 10);
    EXPECT_EQ(neve.SetCarico, 2);
    EXPECT_EQ(neve.CasoCarico, 7);
    EXPECT_EQ(neve.IDCHIAVE, 12);
    EXPECT_EQ(globals::CarichiBase->Item("1")->p5, 2.5f);
    EXPECT_EQ(globals::CarichiBase->Item("1")->p6, 0.0f);
    // The substitution of quotes is not undone on reading; the single quotes are now part of the
    // description.
    EXPECT_THAT(Set(), ElementsAre("1 Solai", "2 Copertura", "7 Vento, 'raffiche'"));
    EXPECT_EQ(globals::ElencoSetCarico->Item("7")->CasoCarico, 0);
}

TEST_F(FileCarichi, ChiaviOltre32767SalvateERilette)
{
    // 40000 does not fit a signed 16-bit integer, whose maximum is 32767. The same value serves as
    // set key, load key and the load's reference to its set, so each of these paths has to be
    // wider.
    std::string set = "40000";
    globals::ElencoSetCarico->Add("Solai", set);
    std::string chiave = "40000";
    globals::CarichiBase->Add("Solaio", 3, 520.5f, 0, 520.5f, 1, 0, 0, 40000, 2, chiave);
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".cc2008"), "\"Solaio\",3,520.5,0,520.5,1,0,40000,0,40000,2\r\n");
    EXPECT_EQ(Leggi(".SetCarico"), "40000,\"Solai\"\r\n");
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
    ASSERT_EQ(globals::CarichiBase->Count(), 1);
    const Ccarico& solaio = *globals::CarichiBase->Item("40000");
    EXPECT_EQ(solaio.IDCHIAVE, 40000);
    EXPECT_EQ(solaio.SetCarico, 40000);
    EXPECT_THAT(Set(), ElementsAre("40000 Solai"));
    // With 40000 as the highest key read, both counters stand one past it, at 40001.
    EXPECT_EQ(CCarichi::ultimachiave(), 40001);
    EXPECT_EQ(SetCarichi::ultimachiave(), 40001);
}

TEST_F(FileCarichi, UnProgettoSenzaCarichiTieneISuoiSet)
{
    TreSet();
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".cc2008"), "");
    // A save without loads leaves an empty .cc1 beside the empty .cc2008; a save with loads leaves
    // no .cc1.
    EXPECT_EQ(Leggi(".cc1"), "");
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::CarichiBase->Count(), 0);
    EXPECT_THAT(Set(), ElementsAre("1 Solai", "2 Copertura", "7 Vento, 'raffiche'"));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
}

TEST_F(FileCarichi, IlFormatoPrecedenteQuandoManca2008)
{
    // Saving first creates the other companions, so that only the load files differ from a
    // complete project.
    ASSERT_TRUE(Salva(Percorso()));
    fs::remove(Compagno(".cc2008"));
    fs::remove(Compagno(".SetCarico"));
    // The older record has eight fields and stops at the key: Muro has p5 = 3 and key 2. Category,
    // set and case are missing and must be supplied by the reader.
    Scrivi(".cc1", "\"Solaio\",3,500,0,500,1,0,4\r\n\"Muro\",0,1.5,0,1.5,1,3,2\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    // The older layout has no sets, so the reader makes one with key 1 and assigns every load to
    // it.
    EXPECT_THAT(Set(), ElementsAre("1 Carichi generati con versione precedenti"));
    ASSERT_EQ(globals::CarichiBase->Count(), 2);
    for (const auto& c : *globals::CarichiBase) {
        EXPECT_EQ(c->Categoria, 1);
        EXPECT_EQ(c->SetCarico, 1);
        EXPECT_EQ(c->CasoCarico, 0);
    }
    EXPECT_EQ(globals::CarichiBase->Item("2")->p5, 3.0f);
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());

    // The next save writes the current files and removes the older one.
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_FALSE(fs::exists(Compagno(".cc1")));
    EXPECT_EQ(Leggi(".cc2008"), "\"Solaio\",3,500,0,500,1,0,4,1,1,0\r\n\"Muro\",0,1.5,0,1.5,1,3,2,1,1,0\r\n");
}

// An empty .cc2008 does not count as the current data when .cc1 holds records. The older loads
// win, and the generated set replaces the three read from .SetCarico.
TEST_F(FileCarichi, IlFormatoPrecedenteQuando2008EVuotoECc1No)
{
    TreSet();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".cc1", "\"Solaio\",3,500,0,500,1,0,4\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Set(), ElementsAre("1 Carichi generati con versione precedenti"));
    EXPECT_EQ(globals::CarichiBase->Count(), 1);
}

// The project has the current layout: the box names its file, never an older one it lacks.
TEST_F(FileCarichi, SenzaNessunFileDeiCarichiIlMessaggioNominaCc2008)
{
    TreSet();
    DueCarichi();
    ASSERT_TRUE(Salva(Percorso()));
    // The save above had loads and so left no .cc1, which means there is nothing to fall back on.
    fs::remove(Compagno(".cc2008"));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Compagno(".cc2008").string()));
    EXPECT_EQ(globals::CarichiBase->Count(), 0);
    EXPECT_THAT(Set(), ElementsAre("1 Solai", "2 Copertura", "7 Vento, 'raffiche'"));  // a file of their own, whole
}

TEST_F(FileCarichi, SenzaFileDeiSetICarichiSonoLettiEISetNo)
{
    TreSet();
    DueCarichi();
    ASSERT_TRUE(Salva(Percorso()));
    fs::remove(Compagno(".SetCarico"));
    ASSERT_TRUE(Apri(Percorso()));
    // The loads name their sets: the project is damaged.
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Impossibile leggere il File " + Compagno(".SetCarico").string(),
                            ::testing::EndsWith("\r\n" + Compagno(".SetCarico").string() + ": file mancante")));
    // The loads are kept even though the sets they refer to could not be read.
    EXPECT_EQ(globals::CarichiBase->Count(), 2);
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 0);
}

TEST_F(FileCarichi, UnaChiaveRipetutaOFuoriIntervalloLasciaFuoriIlCarico)
{
    ASSERT_TRUE(Salva(Percorso()));
    // Doppio repeats key 5 and Enorme's 3000000000 exceeds the 32-bit signed maximum of
    // 2147483647. Both are dropped, the first holder of a key stays, and reading goes on to
    // Ultimo, which becomes the second item.
    Scrivi(".cc2008",
           "\"Primo\",0,1,0,1,1,0,5,0,1,0\r\n"
           "\"Doppio\",0,2,0,2,1,0,5,0,1,0\r\n"
           "\"Enorme\",0,3,0,3,1,0,3000000000,0,1,0\r\n"
           "\"Ultimo\",0,4,0,4,1,0,6,0,1,0\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::CarichiBase->Count(), 2);
    EXPECT_EQ(globals::CarichiBase->Item("5")->descr, "Primo");
    EXPECT_EQ(globals::CarichiBase->Item(2)->descr, "Ultimo");
}

// Keys that are no whole number take the form a save writes; one that then meets a key
// already taken is left out and named, so what is read is what is saved.
TEST_F(FileCarichi, LeChiaviPrendonoLaFormaCheIlSalvataggioScrive)
{
    ASSERT_TRUE(Salva(Percorso()));
    // Here 2.5 becomes 2 and collides with Primo, while 7.0 becomes 7 and is kept.
    Scrivi(".cc2008",
           "\"Primo\",0,1,0,1,1,0,2,0,2,0\r\n"
           "\"Mezzo\",0,2,0,2,1,0,2.5,0,2,0\r\n"
           "\"Sette\",0,3,0,3,1,0,7.0,0,2,0\r\n");
    Scrivi(".SetCarico", "2,\"Solai\"\r\n2.5,\"Doppio\"\r\n3.2,\"Terzo\"\r\n");
    // The result is discarded: the call only clears earlier messages, so the next check sees those
    // of this open alone.
    NuoviMessaggi();
    ASSERT_TRUE(Apri(Percorso()));
    // One message covers both files, hence a single element matched against two substrings.
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre(::testing::AllOf(
                    ::testing::HasSubstr(Compagno(".cc2008").string() + ": 1 record escluso"),
                    ::testing::HasSubstr(Compagno(".SetCarico").string() + ": 1 record escluso"))));
    EXPECT_THAT(Set(), ElementsAre("2 Solai", "3 Terzo"));
    ASSERT_EQ(globals::CarichiBase->Count(), 2);
    EXPECT_EQ(globals::CarichiBase->Item("7")->descr, "Sette");

    ASSERT_TRUE(Salva(Percorso()));
    // Once normalised, the files must be a fixed point: they reopen without messages and save to
    // the same bytes.
    const std::string carichi = Leggi(".cc2008"), set = Leggi(".SetCarico");
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".cc2008"), carichi);
    EXPECT_EQ(Leggi(".SetCarico"), set);
}

TEST_F(FileCarichi, SeCc1NonSiScriveICarichiCorrentiRestanoComeErano)
{
    TreSet();
    DueCarichi();
    ASSERT_TRUE(Salva(Percorso()));
    const std::string carichi = Leggi(".cc2008");
    const std::string set = Leggi(".SetCarico");
    fs::create_directory(Compagno(".cc1"));  // a folder of that name cannot be written
    // Only a project without loads writes .cc1, so the list is emptied to reach the failing write.
    // The current files must then keep their earlier records instead of being emptied too.
    globals::CarichiBase->Clear();
    globals::ElencoSetCarico->Clear();
    NuoviMessaggi();
    EXPECT_FALSE(Salva(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + Compagno(".cc1").string()));
    EXPECT_EQ(Leggi(".cc2008"), carichi);
    EXPECT_EQ(Leggi(".SetCarico"), set);
    EXPECT_TRUE(fs::exists(Compagno(".cdc")));  // the other files are written all the same
}

// The older file keeps its loads until the current one has been written.
TEST_F(FileCarichi, SeCc2008NonSiScriveCc1TieneISuoiCarichi)
{
    ASSERT_TRUE(Salva(Percorso()));
    // With both current files gone, the open below takes its loads from .cc1, which is then their
    // only copy on disk.
    fs::remove(Compagno(".cc2008"));
    fs::remove(Compagno(".SetCarico"));
    const std::string vecchi = "\"Solaio\",3,500,0,500,1,0,4\r\n";
    Scrivi(".cc1", vecchi);
    ASSERT_TRUE(Apri(Percorso()));
    fs::create_directory(Compagno(".cc2008"));  // a folder of that name cannot be written
    NuoviMessaggi();
    EXPECT_FALSE(Salva(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + Compagno(".cc2008").string()));
    EXPECT_EQ(Leggi(".cc1"), vecchi);
    // Removing the folder and resetting the model proves that the loads can still be recovered
    // from .cc1 after the failed save.
    fs::remove(Compagno(".cc2008"));
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::CarichiBase->Count(), 1);
    EXPECT_EQ(globals::CarichiBase->Item("4")->descr, "Solaio");
}

}  // namespace
