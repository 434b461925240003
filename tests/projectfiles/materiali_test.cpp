// <base>.ma1: the project's materials, in the layout each line holds.
#include "ambienteprogetto.h"
#include "model/globals.h"
#include "model/materiali.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Two ready-made materials, alike in every call but for the description, so a test can state the
// values it expects. They go into the project's list in the model and reach the file when the
// project is saved.
class FileMateriali : public AmbienteProgetto {
protected:
    // The arguments follow the order of the fields in the file. Normativa, the 24th, is 1 here and
    // 2 in Esistente, which tells the two apart when their names are equal.
    static void Nuova(const std::string& descr)
    {
        globals::MaterialiEdificio->Add(descr, "Laterizio", "Semipieno", "Orizzontale", 45, 750, 8.5f, 10, 2.5f,
                                        "M5", 2, 1.2f, 0.9f, 4.7f, 0.2f, 13, 4700, 1880, 2.5f, 2, 1.2f, 1.12f,
                                        1.88f, 1, "Categoria II", "A composizione prescritta",
                                        "2 - Controllo della malta");
    }
    // The type of component has a comma inside, so reading it back also proves that a quoted comma
    // does not split the field. The category "Pieno" given here is expected to come back empty.
    static void Esistente(const std::string& descr)
    {
        globals::MaterialiEdificio->Add(descr, "Pietre a spacco, buona tessitura", "Pieno", "Verticale", 0, 0, 0,
                                        0, 0, "", 3, 1, 1.5f, 2.6f, 0.056f, 21, 1740, 580, 2, 0, 0, 0, 0.65f, 2,
                                        "", "", "");
    }
    // Keeps the order of the list, so comparing with ElementsAre checks the order as well as the
    // names.
    static std::vector<std::string> Descrizioni(const Cmateriali& lista)
    {
        std::vector<std::string> d;
        for (const auto& m : lista)
            d.push_back(m->descr);
        return d;
    }
};

TEST_F(FileMateriali, VentisetteCampiPerMateriale)
{
    // Double quotes delimit the texts in the file, so those inside a name are written as single
    // ones; the original form cannot be read back.
    Nuova("Blocco \"semipieno\"");
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".ma1"),
              "\"Blocco 'semipieno'\",\"Laterizio\",\"Semipieno\",\"Orizzontale\",45,750,8.5,10,2.5,\"M5\",2,1.2,"
              "0.9,4.7,0.2,13,4700,1880,2.5,2,1.2,1.12,1.88,1,\"Categoria II\",\"A composizione prescritta\","
              "\"2 - Controllo della malta\"\r\n");
}

TEST_F(FileMateriali, RiletturaDiOgniCampo)
{
    Nuova("Semipieno");
    Esistente("Pietra");
    ASSERT_TRUE(Salva(Percorso()));
    // Empties the model between saving and opening, so the values compared below come from the
    // file and not from what Nuova and Esistente left in memory.
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::MaterialiEdificio->Count(), 2);
    const Cmateriale& m = *globals::MaterialiEdificio->Item(1);
    EXPECT_EQ(m.descr, "Semipieno");
    EXPECT_EQ(m.TipoComponente, "Laterizio");
    EXPECT_EQ(m.Categoria, "Semipieno");
    EXPECT_EQ(m.DirezioneForatura, "Orizzontale");
    EXPECT_EQ(m.PercFori, 45);
    // Exact comparison of the numbers is meant: the decimal written for a float must read back as
    // the same float, as 4.7 does for 4.7f.
    EXPECT_EQ(m.AreaBlocco, 750.0f);
    EXPECT_EQ(m.AreaFori, 8.5f);
    EXPECT_EQ(m.fbk, 10.0f);
    EXPECT_EQ(m.f1bk, 2.5f);
    EXPECT_EQ(m.TipoMalta, "M5");
    EXPECT_EQ(m.LivelloConoscenza, 2);
    EXPECT_EQ(m.FattoreConfidenza, 1.2f);
    EXPECT_EQ(m.CoeffCorr, 0.9f);
    EXPECT_EQ(m.fk, 4.7f);
    EXPECT_EQ(m.fkvo, 0.2f);
    EXPECT_EQ(m.PesoSpecifico, 13.0f);
    EXPECT_EQ(m.ModuloE, 4700.0f);
    EXPECT_EQ(m.ModuloG, 1880.0f);
    EXPECT_EQ(m.GammM, 2.5f);
    EXPECT_EQ(m.GammaRdTensioni, 2.0f);
    EXPECT_EQ(m.GammaRdSlu, 1.2f);
    EXPECT_EQ(m.fdTensioni, 1.12f);
    EXPECT_EQ(m.fdSlu, 1.88f);
    EXPECT_EQ(m.Normativa, 1);
    EXPECT_EQ(m.TipoCategoria, "Categoria II");
    EXPECT_EQ(m.Malta, "A composizione prescritta");
    EXPECT_EQ(m.Esecuzione, "2 - Controllo della malta");
    // Existing masonry has no element category in the current layout.
    EXPECT_EQ(globals::MaterialiEdificio->Item(2)->Categoria, "");
    EXPECT_EQ(globals::MaterialiEdificio->Item(2)->fkvo, 0.056f);
}

TEST_F(FileMateriali, IlTracciatoSiRiconosceDalFileNonDallArchivio)
{
    // Saving a project without materials gives the other companions their files; .ma1 alone is
    // then replaced by hand.
    ASSERT_TRUE(Salva(Percorso()));
    // The archive holds records, yet the first line has 24 fields and the second 27.
    Scrivi(".ma1",
           "\"Vecchia\",\"Pietre a spacco, buona tessitura\",\"Pieno\",\"Verticale\",0,0,0,0,0,\"\",1,1.35,1,"
           "2.6,0.056,21,1740,580,2,0,0,0,0.96,2\r\n"
           "\"Nuova\",\"Pietre a spacco, buona tessitura\",\"Pieno\",\"Verticale\",0,0,0,0,0,\"\",1,1.35,1,"
           "2.6,0.056,21,1740,580,2,0,0,0,0.96,2,\"Categoria I\",\"M\",\"E\"\r\n");
    // The layout is decided for each line by its number of fields. Both lines carry the same first
    // 24 values but for the name, so any difference in what is read comes from the layout.
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::MaterialiEdificio->Count(), 2);
    const Cmateriale& vecchia = *globals::MaterialiEdificio->Item(1);
    EXPECT_EQ(vecchia.Categoria, "Pieno");  // kept in the older layout
    // The 23rd field, next to last in the older layout: a reading shifted by one place would not
    // find 0.96 here.
    EXPECT_EQ(vecchia.fdSlu, 0.96f);
    EXPECT_EQ(vecchia.TipoCategoria, "");
    const Cmateriale& nuova = *globals::MaterialiEdificio->Item(2);
    // The line says "Pieno" just as the first one does, but with 27 fields the category is dropped
    // for this masonry of Normativa 2.
    EXPECT_EQ(nuova.Categoria, "");
    EXPECT_EQ(nuova.Esecuzione, "E");
}

TEST_F(FileMateriali, VentisetteCampiAncheConLArchivioVuoto)
{
    Nuova("Semipieno");
    ASSERT_TRUE(Salva(Percorso()));
    // Both archives are emptied after the save and before the opening, so the reading finds no
    // archive record from which a layout could be taken.
    ScriviByte(cartellaArchivi / "MatArch2008.txt", "");
    ScriviByte(cartellaArchivi / "MatArchGen2008.txt", "");
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::MaterialiEdificio->Count(), 1);
    // The 27th field: it is filled only if the line was read in the current layout to its end.
    EXPECT_EQ(globals::MaterialiEdificio->Item(1)->Esecuzione, "2 - Controllo della malta");
}

// Panels name their material: the reading keeps the first of one name, as the material window
// would, and names the file damaged.
TEST_F(FileMateriali, DiDueDescrizioniUgualiLaSecondaEEsclusaENominata)
{
    Nuova("Doppio");
    // Same name but Normativa 2, so the check on Normativa below shows which of the two records
    // was kept.
    Esistente("Doppio");
    Nuova("Unico");
    ASSERT_TRUE(Salva(Percorso()));
    // Takes away the messages collected so far; the list checked at the end then holds those of
    // the opening alone.
    NuoviMessaggi();
    bool danneggiato = false;
    // Opening succeeds even though a record is left out. The damage is told apart from failure,
    // through the flag and the box.
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(Descrizioni(*globals::MaterialiEdificio), ElementsAre("Doppio", "Unico"));
    EXPECT_EQ(globals::MaterialiEdificio->Item(1)->Normativa, 1);
    EXPECT_TRUE(danneggiato);
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Il progetto non è stato letto per intero: i file seguenti sono danneggiati.\r\n" +
                            Compagno(".ma1").string() +
                            ": record escluso perché ripete il nome \"Doppio\" di un record precedente"));
}

TEST_F(FileMateriali, DopoLaLetturaLArchivioHaOgniMaterialeDelProgettoInOrdine)
{
    // Zeta is added before Alfa, so the expected list, with Alfa first and Zeta last, cannot come
    // from the order of insertion. The five names between them belong to the archive, into which
    // the reading merges the project's two.
    Nuova("Zeta");
    Nuova("Alfa");
    ASSERT_TRUE(Salva(Percorso()));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Descrizioni(*globals::ArchivioMateriali),
                ElementsAre("Alfa", "Blocchi cls pieni fbk 15 - M10", "Blocchi semipieni fbk 10 - M5",
                            "Mattoni pieni fbk 20 - M10", "Muratura esistente in mattoni pieni e malta di calce",
                            "Muratura esistente in pietrame disordinato", "Zeta"));
}

TEST_F(FileMateriali, SenzaFileNessunMaterialeENessunaFusione)
{
    Nuova("Solo del progetto");
    ASSERT_TRUE(Salva(Percorso()));
    // Removed after the save, so the project is complete except for this companion.
    std::filesystem::remove(Compagno(".ma1"));
    ASSERT_TRUE(Apri(Percorso()));
    // A missing file has its own message; the box that lists damaged files must not appear beside
    // it.
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Compagno(".ma1").string()));
    EXPECT_EQ(globals::MaterialiEdificio->Count(), 0);
    // The two archives still hold the same bytes: nothing was merged into the first.
    EXPECT_EQ(LeggiByte(cartellaArchivi / "MatArch2008.txt"), LeggiByte(cartellaArchivi / "MatArchGen2008.txt"));
}

}  // namespace
