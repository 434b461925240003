// <base>.quo, <base>.nod and <base>.muq: storeys, nodes and panels.
#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "materialediprova.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "projectfiles/recordmateriale.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks the storey, node and panel files in both directions: the exact bytes a save writes, and
// the model an opening builds from them or from hand-written replacements. Panels belong to
// storeys, so the panel file gives, storey by storey, a count followed by that many records, and
// the version in the main file decides how many fields each record has. Most tests save the small
// model first to get a complete set, then overwrite or remove one file and open the set again.
// Some reset the model in between, so that values left in memory cannot pass for values read.
class Geometria : public AmbienteProgetto {
protected:
    // Two storeys, three nodes, one material, one panel on each storey.
    void ModelloPiccolo()
    {
        materials::AggiungiMateriale(*globals::MaterialiEdificio, Materiale("Muratura", 1));
        globals::QuoteEdificio->Add(300, "SI", true, 255, " 20", 0, 25)->QuotaIni = 0;
        globals::QuoteEdificio->Add(550, "NO", false, 65280, "", 0, 18.5f)->QuotaIni = 300;
        globals::NodiEdificio->Add(0, 0, 0, true, false, "angolo", -5);
        globals::NodiEdificio->Add(412.5f, 0, 300, false, true, "", 0);
        // The first two nodes get the keys "1" and "2"; an explicit "9" at position 3 lets the
        // tests tell a node's key from its position.
        std::string chiave = "9";
        globals::NodiEdificio->Add(412.5f, 700, 0, true, false, "", 25, chiave);
        Cpannello& p = *globals::QuoteEdificio->Item(1)->Muro->Add("1", "2", 30, "Muratura", true, 100, 90, 120,
                                                                     140, true, false, 5, 1, 2, 3, 4, 60);
        // The colour and the note are set only to show that they reach the file and yet are not
        // restored by an opening.
        p.Col = 12345;
        p.Tag = "nota";
        globals::QuoteEdificio->Item(2)->Muro->Add("2", "9", 25, "Muratura", false, 0, 0, 0, 0, false, true, -5,
                                                   0, 0, 0, 0, 0);
    }
};

TEST_F(Geometria, UnaRigaPerQuotaPerNodoEPerPannello)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    // The slab thickness is written as the text it was given, leading space included, and the
    // fifth field is QuotaIni: 0 for the first storey, 300 for the second.
    EXPECT_EQ(Leggi(".quo"), "300,255,\"SI\",\" 20\",0,25\r\n550,65280,\"NO\",\"\",300,18.5\r\n");
    EXPECT_EQ(Leggi(".nod"),
              "0,0,0,\"1\",\"angolo\",-5,#TRUE#\r\n"
              "412.5,0,300,\"2\",\"\",0,#FALSE#\r\n"
              "412.5,700,0,\"9\",\"\",25,#TRUE#\r\n");
    // Each storey opens with its panel count, here 1. The opening's sizes follow the flag in the
    // order BucoB, BucoH, BucoHv, BucoL (120, 140, 90, 100), and the end node "2" comes before the
    // start node "1".
    EXPECT_EQ(Leggi(".muq"),
              "1\r\n#TRUE#,120,140,90,100,12345,\"2\",\"1\",\"1\",\"Muratura\",30,5,1,2,3,4,\"nota\",60\r\n"
              "1\r\n#FALSE#,0,0,0,0,0,\"9\",\"2\",\"2\",\"Muratura\",25,-5,0,0,0,0,\"\",0\r\n");
}

TEST_F(Geometria, RiletturaDelleQuote)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    globals::InizializzaModello();
    NuoviMessaggi();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
    // An opening fills two lists of storeys, the project's and a backup, and both must hold the
    // same values.
    for (const CQuote* quote : {globals::QuoteEdificio.get(), globals::QuoteBak.get()}) {
        ASSERT_EQ(quote->Count(), 2);
        const Cquota& prima = *quote->Item(1);
        EXPECT_EQ(prima.Quota, 300);
        EXPECT_EQ(prima.colore, 255);
        EXPECT_EQ(prima.Sismico, "SI");
        EXPECT_EQ(prima.Tag, " 20");
        // The thickness is the number parsed from the Tag text: " 20" gives 20, while the text
        // itself keeps its space.
        EXPECT_EQ(prima.SpesSolaio, 20.0f);
        EXPECT_EQ(prima.QuotaIni, 0);
        EXPECT_EQ(prima.GammaCord, 25.0f);
        EXPECT_TRUE(prima.Vedi);
        const Cquota& seconda = *quote->Item(2);
        EXPECT_EQ(seconda.SpesSolaio, 0.0f);
        EXPECT_EQ(seconda.QuotaIni, 300);
        EXPECT_TRUE(seconda.Vedi);  // every storey read is visible
    }
    // The backup holds storeys of its own, so changing one list leaves the other alone, and its
    // storeys carry no panels.
    EXPECT_NE(globals::QuoteBak->Item(1), globals::QuoteEdificio->Item(1));
    EXPECT_EQ(globals::QuoteBak->Item(1)->Muro->Count(), 0);
}

TEST_F(Geometria, RiletturaDeiNodiEDeiPannelli)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    ASSERT_EQ(globals::NodiEdificio->Count(), 3);
    const Cnodo& nodo = *globals::NodiEdificio->Item("2");
    EXPECT_EQ(nodo.X, 412.5f);
    EXPECT_EQ(nodo.Z, 300.0f);
    EXPECT_FALSE(nodo.Ved);
    // The node record has no field for the selection, so a node read back is never selected,
    // whatever it was when saved.
    EXPECT_FALSE(nodo.Sel);
    EXPECT_EQ(globals::NodiEdificio->Item("1")->Tag, "angolo");
    EXPECT_EQ(globals::NodiEdificio->Item("1")->Temp, -5);
    // Keys come from the file and are not renumbered by position.
    EXPECT_EQ(globals::NodiEdificio->Item(3)->IDCHIAVE, "9");

    const Cpannello& p = *globals::QuoteEdificio->Item(1)->Muro->Item("1");
    EXPECT_EQ(p.ini, "1");
    EXPECT_EQ(p.fin, "2");
    EXPECT_TRUE(p.Buco);
    EXPECT_EQ(p.BucoL, 100);
    EXPECT_EQ(p.BucoHv, 90);
    EXPECT_EQ(p.BucoB, 120);
    EXPECT_EQ(p.BucoH, 140);
    EXPECT_EQ(p.spessore, 30);
    EXPECT_EQ(p.mat, "Muratura");
    EXPECT_EQ(p.dX, 5);
    EXPECT_EQ(p.dXi, 1);
    EXPECT_EQ(p.dYi, 2);
    EXPECT_EQ(p.dXj, 3);
    EXPECT_EQ(p.dYj, 4);
    EXPECT_EQ(p.Magrone(), 60);
    EXPECT_FALSE(p.Sel);
    EXPECT_TRUE(p.Ved);
    EXPECT_EQ(p.Col, 0);  // written, not restored
    EXPECT_EQ(p.Tag, "");
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(1)->dX, -5);
}

TEST_F(Geometria, INodiDiServizioSonoTolti)
{
    ModelloPiccolo();
    // Two such nodes in a row and one at the very end, because removing while walking the list
    // could skip a neighbour or miss the last.
    for (int i = 0; i < 2; ++i)
        globals::NodiEdificio->Add(100, 0, 0, false, false, "", 1);
    globals::NodiEdificio->Add(200, 0, 0, true, false, "", 0);
    globals::NodiEdificio->Add(300, 0, 0, false, false, "", 1);
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_NE(Leggi(".nod").find("\"\",1,#FALSE#"), std::string::npos);  // written with the others
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    // Seven nodes were saved and three are dropped: those hidden with Temp 1. Node "2" is hidden
    // too but has Temp 0, so being hidden is not enough to be removed.
    ASSERT_EQ(globals::NodiEdificio->Count(), 4);
    EXPECT_EQ(globals::NodiEdificio->Item(4)->X, 200.0f);
}

TEST_F(Geometria, UnaChiaveRipetutaONonNumericaLasciaFuoriIlRecord)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".nod",
           "1,1,0,\"4\",\"primo\",0,#TRUE#\r\n"
           "2,2,0,\"4\",\"doppio\",0,#TRUE#\r\n"
           "3,3,0,\"N7\",\"\",0,#TRUE#\r\n"
           "4,4,0,\"5\",\"\",0,#TRUE#\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    // Of four records the second repeats key "4" and the third has the key "N7"; both are skipped,
    // the first "4" wins, and "5" moves up to position 2.
    ASSERT_EQ(globals::NodiEdificio->Count(), 2);
    EXPECT_EQ(globals::NodiEdificio->Item("4")->Tag, "primo");
    EXPECT_EQ(globals::NodiEdificio->Item(2)->IDCHIAVE, "5");
}

// The slab thickness is kept as text: a text that is no number (or none a Single holds) reads as 0
// and is a field the file lost; an empty text is a thickness of 0, as before.
TEST_F(Geometria, UnoSpessoreDelSolaioCheNonENumeroEUnCampoIlleggibile)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    // "1E+39" is a well-formed number, but the largest Single is about 3.4E+38, so it counts as
    // unreadable just like "venti".
    Scrivi(".quo", "300,255,\"SI\",\"venti\",0,25\r\n"
                   "550,65280,\"NO\",\"1E+39\",300,18.5\r\n");
    NuoviMessaggi();
    ASSERT_TRUE(Apri(Percorso()));
    for (const CQuote* quote : {globals::QuoteEdificio.get(), globals::QuoteBak.get()}) {
        ASSERT_EQ(quote->Count(), 2);
        EXPECT_EQ(quote->Item(1)->SpesSolaio, 0.0f);
        EXPECT_EQ(quote->Item(1)->Tag, "venti");
        EXPECT_EQ(quote->Item(2)->SpesSolaio, 0.0f);
    }
    // Two fields are lost, one for each storey; filling the backup list as well must not count
    // them twice.
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Il progetto non è stato letto per intero: i file seguenti sono danneggiati.\r\n" +
                            Compagno(".quo").string() + ": 2 campi illeggibili"));
}

TEST_F(Geometria, UnaAperturaLargaZeroNonEUnaApertura)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    // The flag says there is an opening, but the width after it, BucoB, is 0. The closing 0 is the
    // second storey's panel count.
    Scrivi(".muq", "1\r\n#TRUE#,0,140,90,100,0,\"2\",\"1\",\"1\",\"Muratura\",30,0,0,0,0,0,\"\",0\r\n0\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    const Cpannello& p = *globals::QuoteEdificio->Item(1)->Muro->Item(1);
    EXPECT_FALSE(p.Buco);
    // Only the flag is dropped; the other sizes are kept as read.
    EXPECT_EQ(p.BucoH, 140);
    EXPECT_EQ(p.BucoHv, 90);
    EXPECT_EQ(p.BucoL, 100);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 0);
}

TEST_F(Geometria, LaVersionePrecedenteLeggeDiciassetteCampi)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    // Version 13 makes the reader expect panel records of seventeen fields, without the foundation
    // width at the end. Read as eighteen, each record would run into the next.
    Scrivi(".mur", "\"C\",\"P\",\"T\",\"K\",\"D\",13,0\r\n");
    Scrivi(".muq",
           "2\r\n"
           "#FALSE#,0,0,0,0,0,\"2\",\"1\",\"1\",\"Muratura\",30,0,0,0,0,0,\"\"\r\n"
           "#FALSE#,0,0,0,0,0,\"9\",\"3\",\"2\",\"Muratura\",45,0,0,0,0,0,\"\"\r\n"
           "1\r\n"
           "#FALSE#,0,0,0,0,0,\"9\",\"2\",\"2\",\"Muratura\",25,0,0,0,0,0,\"\"\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::VersioneFile, 13);
    const Cpannelli& terra = *globals::QuoteEdificio->Item(1)->Muro;
    ASSERT_EQ(terra.Count(), 2);
    // Lacking the field, a panel of the first storey takes its own thickness as foundation width,
    // 30 and 45 here, while the one on the second storey gets 0 despite its thickness of 25.
    EXPECT_EQ(terra.Item(1)->Magrone(), 30);
    EXPECT_EQ(terra.Item(2)->Magrone(), 45);
    ASSERT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 1);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(1)->Magrone(), 0);
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());

    // The next save writes the current layout, which reads back the same.
    ASSERT_TRUE(Salva(Percorso()));
    ASSERT_TRUE(Apri(Percorso()));
    // The 45 now comes from the eighteenth field, since the save wrote the current version into
    // the main file.
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(2)->Magrone(), 45);
}

// Version 14 is the first with the foundation width: its eighteenth field is read, not the
// thickness put in its place.
TEST_F(Geometria, LaVersioneQuattordiciLeggeLaLarghezzaDelMagrone)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".mur", "\"C\",\"P\",\"T\",\"K\",\"D\",14,0\r\n");
    Scrivi(".muq",
           "1\r\n"
           "#FALSE#,0,0,0,0,0,\"2\",\"1\",\"1\",\"Muratura\",30,0,0,0,0,0,\"\",70\r\n"
           "0\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::VersioneFile, 14);
    ASSERT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), 1);
    // The width 70 differs from the thickness 30, so falling back on the thickness would show.
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Magrone(), 70);
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
}

TEST_F(Geometria, IlFileDeiPannelliCheFiniscePrimaLasciaVuoteLeQuoteSeguenti)
{
    ModelloPiccolo();
    ASSERT_TRUE(Salva(Percorso()));
    const std::string muq = Leggi(".muq");
    // The match begins at the line end of the first storey's record and runs over the second
    // storey's count. Adding 2 keeps that line end, so the file stops exactly where the next count
    // should be.
    Scrivi(".muq", muq.substr(0, muq.find("\r\n1\r\n") + 2));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), 1);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 0);
}

TEST_F(Geometria, SenzaFileDelleQuoteNonCiSonoQuoteNePannelli)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    std::filesystem::remove(Compagno(".quo"));
    // A missing companion does not make the opening fail; only the main file can do that in these
    // tests.
    ASSERT_TRUE(Apri(Percorso()));
    // Without storeys the panels and their loads have nowhere to go: the storey file's loss,
    // named alone.
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Impossibile aprire il File " + Compagno(".quo").string(),
                            ::testing::AllOf(::testing::EndsWith("\r\n" + Compagno(".quo").string() + ": file mancante"),
                                             ::testing::Not(::testing::HasSubstr(".muq")),
                                             ::testing::Not(::testing::HasSubstr(".muc2008")))));
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);
    EXPECT_EQ(globals::QuoteBak->Count(), 0);
    // The nodes do not depend on the storeys and are all read.
    EXPECT_EQ(globals::NodiEdificio->Count(), 6);
    // The window is refreshed once, as the project did open despite the loss.
    EXPECT_EQ(finestra.aggiornamenti, 1);
}

// An earlier save may hold an active storey past the storeys (one never confirmed in the
// storey manager): it names none of the project's, so no storey is active.
TEST_F(Geometria, LaQuotaAttivaLettaENessunaSeIlProgettoNonHaQuellaQuota)
{
    ModelloPiccolo();
    // Each pair is the value saved and the value expected back. With two storeys, 2 is the last
    // valid one, while 3 lies above the range and -1 below it, so both become 0.
    for (const auto& [salvata, letta] : {std::pair<int16_t, int16_t>{2, 2}, {3, 0}, {-1, 0}}) {
        SCOPED_TRACE("quota attiva salvata " + std::to_string(salvata));
        globals::QuotaAttiva = salvata;
        ASSERT_TRUE(Salva(Percorso()));
        // This opening also rebuilds the two storeys that the next round saves again.
        ASSERT_TRUE(Apri(Percorso()));
        EXPECT_EQ(globals::QuoteEdificio->Count(), 2);
        EXPECT_EQ(globals::QuotaAttiva, letta);
    }
}

}  // namespace
