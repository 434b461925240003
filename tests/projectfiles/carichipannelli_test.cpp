// <base>.muc2008 and the older <base>.muc: the loads applied to the panels.
#include "ambienteprogetto.h"
#include "materialediprova.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "projectfiles/recordmateriale.h"

#include <gmock/gmock.h>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace fs = std::filesystem;

namespace {

class CarichiPannelli : public AmbienteProgetto {
protected:
    // `quote` storeys of three panels each, between two nodes, of one material.
    static void Edificio(int quote)
    {
        globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
        globals::NodiEdificio->Add(400, 0, 0, true, false, "", 0);
        materials::AggiungiMateriale(*globals::MaterialiEdificio, Materiale("M", 1));
        for (int q = 1; q <= quote; ++q) {
            Cquota& quota = *globals::QuoteEdificio->Add(static_cast<int16_t>(300 * q), "SI", true, 0, "", 0, 0);
            for (int p = 0; p < 3; ++p)
                quota.Muro->Add("1", "2", 30, "M", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
        }
    }
    static Cpannello& Pannello(int32_t quota, int32_t pannello)
    {
        return *globals::QuoteEdificio->Item(quota)->Muro->Item(pannello);
    }
    // "key ecc width" of every load of a list.
    static std::vector<std::string> Carichi(const CaricoAste& lista)
    {
        std::vector<std::string> c;
        for (const auto& a : lista)
            c.push_back(a->TipoCarico + " " + a->Ecc + " " + a->IncidenzaSolaio + " " + a->N + a->M + a->QOrtog);
        return c;
    }
};

TEST_F(CarichiPannelli, UnGruppoPerCasoEPannello)
{
    Edificio(1);
    Pannello(1, 3).Carico1->Add("2", 0, 1, 0, 0, 250);
    Pannello(1, 3).Carico1->Add("4", 0, -1, 0, 0, 87.5f);
    Pannello(1, 3).Carico3->Add("5", 0, 0, 0, 0, 1);
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".muc2008"),
              "\"Carico1\",2\r\n1,3,\"2\",\"1\",\"250\"\r\n1,3,\"4\",\"-1\",\"87.5\"\r\n"
              "\"Carico3\",1\r\n1,3,\"5\",\"0\",\"1\"\r\n");
    EXPECT_FALSE(fs::exists(Compagno(".muc")));
}

TEST_F(CarichiPannelli, RiletturaNelCasoENellOrdine)
{
    Edificio(2);
    Pannello(2, 2).Carico2->Add("3", 0, 1, 0, 0, 87.5f);
    Pannello(2, 2).Carico8->Add("1", 0, -1, 0, 0, 1);
    Pannello(2, 2).Carico8->Add("2", 0, 0, 0, 0, 12.25f);
    ASSERT_TRUE(Salva(Percorso()));
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(2, 2).Carico2), ElementsAre("3 1 87.5 000"));
    EXPECT_THAT(Carichi(*Pannello(2, 2).Carico8), ElementsAre("1 -1 1 000", "2 0 12.25 000"));
    for (int k = 1; k <= 8; ++k)
        if (k != 2 && k != 8) {
            EXPECT_EQ(Pannello(2, 2).Carico(static_cast<int16_t>(k))->Count(), 0) << k;
        }
    EXPECT_EQ(Pannello(1, 2).Carico2->Count(), 0);
}

TEST_F(CarichiPannelli, UnApplicazioneSuUnaQuotaOUnPannelloCheNonCiSonoELasciataFuori)
{
    Edificio(4);
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".muc2008",
           "\"Carico1\",4\r\n"
           "5,1,\"1\",\"1\",\"100\"\r\n"
           "4,1,\"2\",\"1\",\"100\"\r\n"
           "1,4,\"3\",\"1\",\"100\"\r\n"
           "0,1,\"4\",\"1\",\"100\"\r\n"
           "\"Carico2\",1\r\n"
           "1,1,\"5\",\"1,5\",\"12.5 cm\"\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(4, 1).Carico1), ElementsAre("2 1 100 000"));
    EXPECT_EQ(Pannello(1, 1).Carico1->Count(), 0);
    // A number kept as text is read from its start, with a point as separator.
    EXPECT_THAT(Carichi(*Pannello(1, 1).Carico2), ElementsAre("5 1 12.5 000"));
}

// A number kept as text as the file gives it, the form a save writes of it, and whether it is
// a number: a text that is wholly no number, unless it is empty, is a field the file lost.
struct TestoNumerico {
    const char* letto;
    const char* scritto;
    bool numero;
};
constexpr TestoNumerico TestiNumerici[] = {
    {"250", "250", true},          {"87.5", "87.5", true},         {"-1", "-1", true},
    {"1.50", "1.5", true},         {"007", "7", true},             {" 2", "2", true},
    {"+3", "3", true},             {"-0", "0", true},              {"abc", "0", false},
    {"", "0", true},               {"12.5 cm", "12.5", false},     {"1e3", "1000", true},
    {"1.2345678", "1.234568", true}, {"0.1", "0.1", true},         {"0.000987654", "0.000987654", true},
    {"0.0009876545", "0.0009876546", true}, {"9999999", "9999999", true}, {"99999999", "1E+08", true},
    {"0.00001", "1E-05", true},    {"0.0001", "0.0001", true},     {"123456.7", "123456.7", true},
    {".5", "0.5", true},           {"5.", "5", true},              {"3.4E+38", "3.4E+38", true},
    {"1,5", "1", false},           {"inf", "0", false},            {" ", "0", true},
};

// A number kept as text is stored in the form a save writes, whatever form the file gave it.
TEST_F(CarichiPannelli, IlTestoLettoPrendeLaFormaCheScriveIlSalvataggio)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    std::string file;
    for (const auto& [letto, scritto, numero] : TestiNumerici)
        file += "\"Carico1\",1\r\n1,1,\"1\",\"" + std::string(letto) + "\",\"" + letto + "\"\r\n";
    Scrivi(".muc2008", file);
    ASSERT_TRUE(Apri(Percorso()));
    const CaricoAste& lista = *Pannello(1, 1).Carico1;
    ASSERT_EQ(lista.Count(), static_cast<int32_t>(std::size(TestiNumerici)));
    for (int32_t i = 1; i <= lista.Count(); ++i) {
        const auto& [letto, scritto, numero] = TestiNumerici[i - 1];
        EXPECT_EQ(lista.Item(i)->Ecc, scritto) << letto;
        EXPECT_EQ(lista.Item(i)->IncidenzaSolaio, scritto) << letto;
    }
}

// The eccentricity and the floor width of an application, each a field of its own. The loads
// name base loads the project lacks: the box names that file too.
TEST_F(CarichiPannelli, UnTestoCheNonENumeroEUnCampoIlleggibile)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    const std::string muc2008 = Compagno(".muc2008").string();
    NuoviMessaggi();
    for (const auto& [letto, scritto, numero] : TestiNumerici) {
        Scrivi(".muc2008", "\"Carico1\",1\r\n1,1,\"1\",\"" + std::string(letto) + "\",\"" + letto + "\"\r\n");
        ASSERT_TRUE(Apri(Percorso())) << letto;
        EXPECT_THAT(Carichi(*Pannello(1, 1).Carico1), ElementsAre("1 " + std::string(scritto) + " " + scritto + " 000"))
            << letto;
        if (numero)
            EXPECT_THAT(NuoviMessaggi(), Each(Not(HasSubstr(muc2008)))) << letto;
        else
            EXPECT_THAT(NuoviMessaggi(), ElementsAre(HasSubstr(muc2008 + ": 2 campi illeggibili"))) << letto;
    }
}

// The older layout has an eccentricity alone: its floor width, 1, is the reader's.
TEST_F(CarichiPannelli, NelFormatoPrecedenteUnaEccentricitaCheNonENumeroEUnCampoIlleggibile)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    fs::remove(Compagno(".muc2008"));
    Scrivi(".muc", "\"Carico4\",2\r\n1,2,\"7\",\"meno\"\r\n1,2,\"8\",\"\"\r\n");
    NuoviMessaggi();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(1, 2).Carico4), ElementsAre("7 0 1 000", "8 0 1 000"));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(HasSubstr(Compagno(".muc").string() + ": 1 campo illeggibile")));
}

TEST_F(CarichiPannelli, IlFormatoPrecedenteHaLarghezzaUno)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".muc2008"), "");
    EXPECT_EQ(Leggi(".muc"), "");
    Scrivi(".muc", "\"Carico4\",2\r\n1,2,\"7\",\"-1\"\r\n1,2,\"8\",\"0\"\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(1, 2).Carico4), ElementsAre("7 -1 1 000", "8 0 1 000"));
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_FALSE(fs::exists(Compagno(".muc")));
    EXPECT_EQ(Leggi(".muc2008"), "\"Carico4\",2\r\n1,2,\"7\",\"-1\",\"1\"\r\n1,2,\"8\",\"0\",\"1\"\r\n");
}

TEST_F(CarichiPannelli, UnIntestazioneSconosciutaESaltataConLeSueRighe)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".muc2008",
           "\"Carico9\",2\r\n1,1,\"1\",\"1\",\"100\"\r\n1,1,\"2\",\"1\",\"100\"\r\n"
           "\"Carico5\",1\r\n1,1,\"3\",\"1\",\"100\"\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(1, 1).Carico5), ElementsAre("3 1 100 000"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Pannello(1, 1).Carico(static_cast<int16_t>(k))->Count(), 0);
}

TEST_F(CarichiPannelli, UnGruppoTroncatoDaSoloLeApplicazioniPresenti)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".muc2008", "\"Carico1\",3\r\n1,1,\"1\",\"1\",\"100\"\r\n1,1,\"2\",\"1\",\"1");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(1, 1).Carico1), ElementsAre("1 1 100 000"));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(::testing::HasSubstr(Compagno(".muc2008").string() +
                                                                  ": file troncato; 2 record esclusi")));
}

// The project has the current layout: the box names its file, never an older one it lacks.
TEST_F(CarichiPannelli, SenzaNessunFileIlMessaggioNominaMuc2008)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    fs::remove(Compagno(".muc2008"));
    fs::remove(Compagno(".muc"));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Compagno(".muc2008").string()));
}

// The older file keeps its applications until the current one has been written.
TEST_F(CarichiPannelli, SeMuc2008NonSiScriveMucTieneLeSueApplicazioni)
{
    Edificio(1);
    ASSERT_TRUE(Salva(Percorso()));
    const std::string vecchie = "\"Carico4\",1\r\n1,2,\"7\",\"-1\"\r\n";
    Scrivi(".muc", vecchie);
    ASSERT_TRUE(Apri(Percorso()));
    fs::remove(Compagno(".muc2008"));
    fs::create_directory(Compagno(".muc2008"));  // a folder of that name cannot be written
    NuoviMessaggi();
    EXPECT_FALSE(Salva(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + Compagno(".muc2008").string()));
    EXPECT_EQ(Leggi(".muc"), vecchie);
    fs::remove(Compagno(".muc2008"));
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(Carichi(*Pannello(1, 2).Carico4), ElementsAre("7 -1 1 000"));
}

}  // namespace
