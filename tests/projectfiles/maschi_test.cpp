// <base>.ParMasc and <base>.CdcMasc: the piers and their checks, by position.
#include "ambienteprogetto.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/quote.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

// Puts storeys, panels and piers straight into the model, because opening a project gives back
// none. Each test calls DueQuote first, saves, and compares the companions with the text it
// expects.
class FileMaschi : public AmbienteProgetto {
protected:
    // Storey 1: one panel with one pier; storey 2: one panel with two piers.
    static void DueQuote()
    {
        // The storeys are added in this order, so 300 is at position 1 and 600 at position 2; the
        // expected lines begin 1,300 and 2,600.
        for (int16_t q : {300, 600}) {
            Cquota& quota = *globals::QuoteEdificio->Add(q, "SI", true, 0, "", 0, 0);
            quota.Muro->Add("1", "2", 30, "M", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
        }
        // 412.5 is the one length here with a fraction. The file must hold 412 for it, so the half
        // is not rounded up to 413.
        Maschio(1, "1", "2", 412.5f, 9.666667f);
        Maschio(2, "1", "7", 150, 8);
        Maschio(2, "8", "2", 162, 8);
    }
    static CMaschio& Maschio(int32_t quota, const char* ini, const char* fin, float lunghezza, float snellezza)
    {
        // The storey and its first panel must already be there, and both positions count from 1.
        CMaschi& maschi = *globals::QuoteEdificio->Item(quota)->Muro->Item(1)->MaschioPannello;
        // The key is the next position in the panel: on storey 2 the first pier gets "1" and the
        // second "2".
        std::string chiave = std::to_string(maschi.Count() + 1);
        return *maschi.Add(ini, fin, 30, lunghezza, 30.0 * lunghezza, 1, snellezza, false, false, chiave);
    }
};

TEST_F(FileMaschi, UnaRigaPerMaschioNumerataPerPosizione)
{
    DueQuote();
    ASSERT_TRUE(Salva(Percorso()));
    // The fourth field starts again from 1 in each panel, so the piers are 1 on storey 1, then 1
    // and 2 on storey 2.
    EXPECT_EQ(Leggi(".ParMasc"),
              "1,300,1,1,30,412,\"1\",\"9.666667\",\"1\",\"2\"\r\n"
              "2,600,1,1,30,150,\"1\",\"8\",\"1\",\"7\"\r\n"
              "2,600,1,2,30,162,\"1\",\"8\",\"8\",\"2\"\r\n");
    EXPECT_EQ(Leggi(".CdcMasc"), "");  // piers without checks
}

TEST_F(FileMaschi, UnaRigaPerVerificaConIPrimiQuattroCampiDelMaschio)
{
    DueQuote();
    // The checks go to the second pier of storey 2 alone. The other two piers have none and must
    // add no line, hence the prefix 2,600,1,2 on all the lines.
    CdcMaschi& verifiche = *globals::QuoteEdificio->Item(2)->Muro->Item(1)->MaschioPannello->Item(2)->CdcMaschio;
    // Two values of c by three sections make six checks. The last argument, 99, does not appear in
    // the expected line, which ends with 1.5.
    for (int16_t c = 1; c <= 2; ++c)
        for (const char* sezione : {"Testa", "Mezzeria", "Piede"})
            verifiche.Add(c, sezione, 12000, 4.5f, 0.1f, 3000, 1, 2, 3, 1.35f, 0, 7, 8, 9, 10, 0, 1.2f, 0.75f, 15000,
                          21000.5f, "STU", 0, 1.5f, 99);
    ASSERT_TRUE(Salva(Percorso()));
    const std::string cdc = Leggi(".CdcMasc");
    EXPECT_EQ(cdc.substr(0, cdc.find("\r\n") + 2),
              "2,600,1,2,\"1\",\"Testa\",\"12000\",\"4.5\",\"0.1\",\"3000\",\"1\",\"2\",\"3\",\"1.35\",\"0\",\"7\","
              "\"8\",\"9\",\"10\",\"0\",\"1.2\",\"0.75\",\"15000\",\"21000.5\",\"STU\",\"0\",\"1.5\"\r\n");
    std::vector<std::string> righe;
    // The condition sets fine before the body uses it. Text after the last CRLF would not be
    // collected.
    for (std::size_t inizio = 0, fine; (fine = cdc.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
        righe.push_back(cdc.substr(inizio, fine - inizio));
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_THAT(righe, ::testing::Each(::testing::StartsWith("2,600,1,2,")));
    // Index 4 is the fifth line: three for c = 1, then Testa and Mezzeria for c = 2.
    EXPECT_THAT(righe[4], ::testing::StartsWith("2,600,1,2,\"2\",\"Mezzeria\""));
}

TEST_F(FileMaschi, SenzaMaschiInMemoriaIFileRestanoComeErano)
{
    DueQuote();
    ASSERT_TRUE(Salva(Percorso()));
    // This text is no check at all, so finding it again after the next save shows that the bytes
    // were left alone, not written anew.
    Scrivi(".CdcMasc", "verifiche del calcolo\r\n");
    const std::string maschi = Leggi(".ParMasc");
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso()));  // no piers after an open
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".ParMasc"), maschi);
    EXPECT_EQ(Leggi(".CdcMasc"), "verifiche del calcolo\r\n");
    // A new name has no earlier file to keep, and without piers in memory none is created.
    ASSERT_TRUE(Salva(Percorso("nuovo.mur")));
    EXPECT_FALSE(fs::exists(Compagno(".ParMasc", "nuovo.mur")));
}

}  // namespace
