// <base>.sis: the sixty seismic properties in six lines and the topographic category.
#include "ambienteprogetto.h"
#include "model/globals.h"
#include "model/sisma.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace {

// One stored property: its name, and how to set and read it as a number.
struct Proprieta {
    const char* nome;
    std::function<void(Csisma&, float)> imposta;
    std::function<float(const Csisma&)> valore;
};

#define CAMPO(p) \
    Proprieta { #p, [](Csisma& s, float v) { s.p = static_cast<decltype(s.p)>(v); }, [](const Csisma& s) { return static_cast<float>(s.p); } }
#define INTERO(p) \
    Proprieta { #p, [](Csisma& s, float v) { s.Set##p(v); }, [](const Csisma& s) { return s.p(); } }

// The numeric properties in file order; Comune, the sixth field of line 5, is a text.
const std::vector<Proprieta>& Memorizzate()
{
    static const std::vector<Proprieta> p = {
        CAMPO(Verifica), CAMPO(Zona), CAMPO(Suolo), CAMPO(Destinazione), CAMPO(Importanza), CAMPO(Tipologia),
        CAMPO(RegolareAltezza), CAMPO(alfa), CAMPO(Modale), CAMPO(FattStruttura),
        CAMPO(SldA), CAMPO(SldB), CAMPO(SldC), CAMPO(SldD), CAMPO(SldE), CAMPO(SldF), CAMPO(SldG), CAMPO(SldH),
        CAMPO(SluA), CAMPO(SluB), CAMPO(SluC), CAMPO(SluD), CAMPO(SluE), CAMPO(SluF), CAMPO(SluG), CAMPO(SluH),
        INTERO(VitaNominale), CAMPO(VN), INTERO(ClasseUso), CAMPO(Cu), CAMPO(VR),
        CAMPO(RegolarePianta), CAMPO(Latitudine), CAMPO(Longitudine), INTERO(StatiLimite), CAMPO(ag),
        CAMPO(Fo), CAMPO(TcAsterisco), CAMPO(ss), CAMPO(cc), CAMPO(st), CAMPO(TB), CAMPO(TC), CAMPO(TD),
        CAMPO(PVR), CAMPO(TR), CAMPO(S),
        CAMPO(agSLD), CAMPO(FoSLD), CAMPO(TcAsteriscoSLD), CAMPO(ssSLD), CAMPO(ccSLD), CAMPO(stSLD),
        CAMPO(TBSLD), CAMPO(TCSLD), CAMPO(TDSLD), CAMPO(PVRSLD), CAMPO(TRSLD), CAMPO(SSLD),
        INTERO(Topografia),
    };
    return p;
}

class FileSisma : public AmbienteProgetto {
protected:
    // Property i gets i + 1 (whole numbers, as the integer ones need); Comune a text.
    void ValoriDistinti()
    {
        Csisma& s = *globals::ParametriSismici;
        for (std::size_t i = 0; i < Memorizzate().size(); ++i)
            Memorizzate()[i].imposta(s, static_cast<float>(i + 1));
        s.Comune = "L'Aquila, \"centro\"";
    }
};

TEST_F(FileSisma, SeiRigheNellOrdineDeiCampiPiuLaTopografia)
{
    ValoriDistinti();
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".sis"),
              "1,2,3,4,5,6,7,8,9,10\r\n"
              "11,12,13,14,15,16,17,18\r\n"
              "19,20,21,22,23,24,25,26\r\n"
              "27,28,29,30,31\r\n"
              "32,\"L'Aquila, 'centro'\",33,34,35,36,37,38,39,40,41,42,43,44,45,46,47\r\n"
              "48,49,50,51,52,53,54,55,56,57,58,59\r\n"
              "60\r\n");
}

TEST_F(FileSisma, SalvareERileggereRestituisceOgniProprieta)
{
    Csisma& s = *globals::ParametriSismici;
    for (std::size_t i = 0; i < Memorizzate().size(); ++i)
        Memorizzate()[i].imposta(s, 0.25f + static_cast<float>(i));
    s.SetClasseUso(3);
    s.SetStatiLimite(1);
    s.SetTopografia(2);
    s.SetVitaNominale(2);
    s.Comune = "Norcia";
    s.Decreto = Normativa::NTC2008;
    s.KWinkler = 7.5f;
    s.Wtot = 1234;
    ASSERT_TRUE(Salva(Percorso()));
    const Csisma scritto = s;
    globals::InizializzaModello();
    Csisma& letto = *globals::ParametriSismici;
    letto.Wtot = 99;
    ASSERT_TRUE(Apri(Percorso()));
    for (const Proprieta& p : Memorizzate())
        EXPECT_EQ(p.valore(letto), p.valore(scritto)) << p.nome;
    EXPECT_EQ(letto.ClasseUso(), 3.0f);
    EXPECT_EQ(letto.StatiLimite(), 1.0f);
    EXPECT_EQ(letto.Topografia(), 2.0f);
    EXPECT_EQ(letto.Comune, "Norcia");
    EXPECT_EQ(letto.KWinkler, 5.0f);  // the default of a new model: not in the file
    EXPECT_EQ(letto.Wtot, 99.0f);     // the analyses' results are not touched
}

TEST_F(FileSisma, UnFileDiTreRigheAzzeraIlResto)
{
    ValoriDistinti();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".sis", "1,2,3,4,5,6,7,8,9,10\r\n11,12,13,14,15,16,17,18\r\n19,20,21,22,23,24,25,26\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    const Csisma& s = *globals::ParametriSismici;
    for (std::size_t i = 0; i < Memorizzate().size(); ++i)
        EXPECT_EQ(Memorizzate()[i].valore(s), i < 26 ? static_cast<float>(i + 1) : 0.0f) << Memorizzate()[i].nome;
    EXPECT_EQ(s.Comune, "");
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(FileSisma, UnFileSenzaLaSettimaRigaDaLaTopografiaT1)
{
    globals::ParametriSismici->SetTopografia(3);
    ASSERT_TRUE(Salva(Percorso()));
    const std::string sis = Leggi(".sis");
    Scrivi(".sis", sis.substr(0, sis.size() - 3));  // without "3\r\n"
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::ParametriSismici->Topografia(), 0.0f);
}

TEST_F(FileSisma, UnCampoIlleggibileValeZeroEGliAltriSonoLetti)
{
    ValoriDistinti();
    ASSERT_TRUE(Salva(Percorso()));
    std::string sis = Leggi(".sis");
    sis.replace(sis.find(",3,"), 3, ",x!,");
    Scrivi(".sis", sis);
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::ParametriSismici->Suolo, 0);
    EXPECT_EQ(globals::ParametriSismici->Destinazione, 4);
    EXPECT_EQ(globals::ParametriSismici->SldA, 11.0f);
}

TEST_F(FileSisma, LeCopieSlvTornanoAZeroEIlDecretoVieneDalPrincipale)
{
    Csisma& s = *globals::ParametriSismici;
    s.agSLV = 3;
    s.TDSLV = 4;
    globals::DecretoRiferimento = 1;
    s.Decreto = Normativa::NTC2005;
    ASSERT_TRUE(Salva(Percorso()));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(s.agSLV, 0.0f);
    EXPECT_EQ(s.TDSLV, 0.0f);
    EXPECT_EQ(s.Decreto, Normativa::NTC2008);
}

TEST_F(FileSisma, UnFileMancanteLasciaIDatiSismiciVuoti)
{
    ValoriDistinti();
    ASSERT_TRUE(Salva(Percorso()));
    std::filesystem::remove(Compagno(".sis"));
    ASSERT_TRUE(Apri(Percorso()));
    // The program never writes it empty: the project is damaged.
    EXPECT_THAT(NuoviMessaggi(),
                ::testing::ElementsAre("Impossibile leggere il File " + Compagno(".sis").string(),
                                       ::testing::EndsWith("\r\n" + Compagno(".sis").string() + ": file mancante")));
    for (const Proprieta& p : Memorizzate())
        EXPECT_EQ(p.valore(*globals::ParametriSismici), 0.0f) << p.nome;
    EXPECT_EQ(globals::ParametriSismici->Comune, "");
}

// A file whose lines do not hold their layout (one removed, doubled or changed): the lines that
// surely hold their own values are read, the others are named as left out, and no property
// takes another's value.
struct GuastoSisma {
    const char* nome;
    std::function<std::string(const std::string&)> guasta;
    int righeLette;  // from the first
    int escluse;     // the lines the box names as left out
    // A file cut inside the line after those: the fields of that line read before the cut
    // (Comune counted), and the box says "file troncato". Without a cut and a line left out,
    // no box.
    int campiPrimaDelTaglio = -1;
};

void PrintTo(const GuastoSisma& guasto, std::ostream* out) { *out << guasto.nome; }

// The file cut just after the "4" of line 5's field "40", which is then left out.
std::string TroncatoDentroLaRiga5(const std::string& byte) { return byte.substr(0, byte.find(",39,40,") + 5); }

std::function<std::string(const std::string&)> RigaRipetuta(int riga, int volte)
{
    return [riga, volte](const std::string& byte) { return ConRigaRipetuta(byte, riga, volte); };
}

const GuastoSisma GuastiSisma[] = {
    {"SenzaLaRiga1", RigaRipetuta(1, 0), 0, 6},
    {"SenzaLaRiga2", RigaRipetuta(2, 0), 1, 5},  // line 3 in its place has its layout: not sure
    {"SenzaLaRiga3", RigaRipetuta(3, 0), 1, 5},
    {"SenzaLaRiga4", RigaRipetuta(4, 0), 3, 3},
    {"SenzaLaRiga5", RigaRipetuta(5, 0), 4, 2},
    {"SenzaLaRiga6", RigaRipetuta(6, 0), 5, 1},
    {"ConLaRiga2Doppia", RigaRipetuta(2, 2), 2, 6},
    {"ConLaRiga6Doppia", RigaRipetuta(6, 2), 6, 2},
    {"ConLaRiga7Doppia", RigaRipetuta(7, 2), 7, 1},
    {"ConUnCampoInPiuNellaRiga4", [](std::string b) { return b.replace(b.find(",31\r\n"), 5, ",31,0\r\n"); }, 3, 4},
    {"ConIlComuneSenzaVirgolette",
     [](std::string b) { return b.replace(b.find("\"L'Aquila, 'centro'\""), 20, "Norcia"); }, 4, 3},
    {"SenzaLaRiga7", RigaRipetuta(7, 0), 6, 0},
    {"TroncatoDentroLaRiga5", TroncatoDentroLaRiga5, 4, 0, 9},
    {"TroncatoDentroLaRiga5ConUnCampoInMenoNellaRiga4",
     [](std::string b) { return TroncatoDentroLaRiga5(b.replace(b.find(",31\r\n"), 5, "\r\n")); }, 3, 2, 0},
};

class FileSismaGuasto : public FileSisma, public ::testing::WithParamInterface<GuastoSisma> {};

TEST_P(FileSismaGuasto, LeggeSoloLeRigheAlLoroPostoENominaLeAltre)
{
    const GuastoSisma& g = GetParam();
    ValoriDistinti();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".sis", g.guasta(Leggi(".sis")));
    ASSERT_TRUE(Apri(Percorso()));
    const bool troncato = g.campiPrimaDelTaglio >= 0;
    if (g.escluse == 0 && !troncato) {
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    } else {
        const std::string escluse = std::to_string(g.escluse) + (g.escluse == 1 ? " record escluso" : " record esclusi");
        EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre(::testing::EndsWith(
                                         "\r\n" + Compagno(".sis").string() + ": " +
                                         (troncato ? "file troncato; " : "") + escluse)));
    }
    // Where each line's properties end in Memorizzate (Comune is in line 5, its second field).
    const std::size_t fineRiga[] = {10, 18, 26, 31, 47, 59, 60};
    const Csisma& s = *globals::ParametriSismici;
    for (std::size_t i = 0, riga = 0; i < Memorizzate().size(); ++i) {
        riga += i == fineRiga[riga] ? 1 : 0;
        const std::size_t campo = i - (riga == 0 ? 0 : fineRiga[riga - 1]) + (riga == 4 && i > 31 ? 1 : 0);
        const bool letta = static_cast<int>(riga) < g.righeLette ||
                           (static_cast<int>(riga) == g.righeLette && static_cast<int>(campo) < g.campiPrimaDelTaglio);
        EXPECT_EQ(Memorizzate()[i].valore(s), letta ? static_cast<float>(i + 1) : 0.0f) << Memorizzate()[i].nome;
    }
    const bool comuneLetto = g.righeLette >= 5 || (g.righeLette == 4 && g.campiPrimaDelTaglio >= 2);
    EXPECT_EQ(s.Comune, comuneLetto ? "L'Aquila, 'centro'" : "");
}

INSTANTIATE_TEST_SUITE_P(Righe, FileSismaGuasto, ::testing::ValuesIn(GuastiSisma),
                         [](const ::testing::TestParamInfo<GuastoSisma>& info) { return std::string(info.param.nome); });

}  // namespace
