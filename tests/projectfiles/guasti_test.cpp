// Every companion missing, cut in the middle of a record, or full of junk: no crash, the
// boxes the file set shows, and nothing of the project open before survives in the model.
#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/sisma.h"
#include "progettogenerato.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <random>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// The box that names the damaged files of a reading.
const std::string Rapporto = "Il progetto non è stato letto per intero: i file seguenti sono danneggiati.";

struct FileCompagno {
    std::string suffisso;
    std::string messaggio;
    // The number of records of its part in the model, and how many the house has.
    std::function<int32_t()> record;
    int32_t completo;
};

int32_t Pannelli()
{
    int32_t n = 0;
    for (const auto& q : *globals::QuoteEdificio)
        n += q->Muro->Count();
    return n;
}

int32_t CarichiApplicati()
{
    int32_t n = 0;
    for (const auto& q : *globals::QuoteEdificio)
        for (const auto& p : *q->Muro)
            for (int16_t k = 1; k <= 8; ++k)
                n += p->Carico(k)->Count();
    return n;
}

int32_t LineeSisma()
{
    const Csisma& s = *globals::ParametriSismici;
    return (s.Verifica != AnalisiSismica::SoloStatica) + (s.SldA != 0) + (s.SluA != 0) + (s.VN != 0) +
           (s.Comune != "") + (s.SSLD != 0);
}

// The file cut in the middle of its last line longer than one character.
std::string TroncatoNellUltimoRecord(const std::string& byte)
{
    std::vector<std::size_t> inizi = {0};
    for (std::size_t p = byte.find("\r\n"); p != std::string::npos; p = byte.find("\r\n", p + 2))
        inizi.push_back(p + 2);
    for (std::size_t i = inizi.size() - 1; i-- > 0;) {
        const std::size_t lunghezza = inizi[i + 1] - 2 - inizi[i];
        if (lunghezza >= 2)
            return byte.substr(0, inizi[i] + lunghezza / 2);
    }
    return "";
}

const std::vector<FileCompagno>& Compagni()
{
    const std::string leggere = "Impossibile leggere il File ";
    static const std::vector<FileCompagno> c = {
        {".sis", leggere, LineeSisma, 6},
        {".quo", "Impossibile aprire il File ", [] { return globals::QuoteEdificio->Count(); }, 2},
        {".ma1", leggere, [] { return globals::MaterialiEdificio->Count(); }, 2},
        {".att", leggere, [] { return static_cast<int32_t>(globals::LarghezzaMagrone != 0); }, 1},
        {".nod", leggere, [] { return globals::NodiEdificio->Count(); }, 6},
        {".muq", leggere, Pannelli, 14},
        {".cc2008", leggere, [] { return globals::CarichiBase->Count(); }, 5},
        {".SetCarico", leggere, [] { return globals::ElencoSetCarico->Count(); }, 2},
        {".muc2008", leggere, CarichiApplicati, 13},
        {".cdc", leggere, [] { return globals::CondizioniCarico->Count(); }, 4},
    };
    return c;
}

class Guasti : public AmbienteProgetto, public ::testing::WithParamInterface<FileCompagno> {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        CostruisciCasaDuePiani();
        ASSERT_TRUE(Salva(Percorso()));
        // The project open before: other keys, names and numbers everywhere.
        CostruisciProgettoGenerato(3, 40, 8);
        globals::ComuneOpera = "Precedente";
        globals::ParametriSismici->Comune = "Precedente";
        globals::ParametriSismici->SldH = 7;
        globals::MaterialeAttivo = "Muratura A";
        NuoviMessaggi();
    }

    // Nothing in the model comes from the project open before.
    static void NienteDelProgettoPrecedente()
    {
        EXPECT_NE(globals::ComuneOpera, "Precedente");
        EXPECT_NE(globals::ParametriSismici->Comune, "Precedente");
        EXPECT_EQ(globals::ParametriSismici->SldH, 0.0f);
        EXPECT_NE(globals::MaterialeAttivo, "Muratura A");
        EXPECT_LE(globals::QuoteEdificio->Count(), 2);
        EXPECT_LE(globals::QuoteBak->Count(), 2);
        EXPECT_LE(Pannelli(), 14);
        for (const auto& n : *globals::NodiEdificio)
            EXPECT_LE(std::stoi(n->IDCHIAVE), 6);
        for (const auto& m : *globals::MaterialiEdificio)
            EXPECT_NE(m->descr, "Muratura A");
        for (const auto& c : *globals::CarichiBase)
            EXPECT_NE(c->descr.substr(0, 7), "Carico ");
        for (const auto& s : *globals::ElencoSetCarico)
            EXPECT_NE(s->descr, "Set generato");
        for (const auto& c : *globals::CondizioniCarico)
            EXPECT_NE(c->descr, "SLU");
        EXPECT_LE(CarichiApplicati(), 13);
    }
};

TEST_P(Guasti, FileMancante)
{
    const FileCompagno& c = GetParam();
    fs::remove(Compagno(c.suffisso));
    ASSERT_TRUE(Apri(Percorso()));
    const auto messaggi = NuoviMessaggi();
    ASSERT_FALSE(messaggi.empty());
    EXPECT_EQ(messaggi[0], c.messaggio + Compagno(c.suffisso).string());
    // What had nowhere to go (panels without storeys, loads without panels) is reported.
    EXPECT_THAT(std::vector<std::string>(messaggi.begin() + 1, messaggi.end()),
                AllOf(SizeIs(::testing::Le(1u)), Each(StartsWith(Rapporto))));
    EXPECT_EQ(c.record(), 0);
    NienteDelProgettoPrecedente();
    EXPECT_EQ(finestra.aggiornamenti, 1);
}

TEST_P(Guasti, FileTroncatoDentroLUltimoRecord)
{
    const FileCompagno& c = GetParam();
    Scrivi(c.suffisso, TroncatoNellUltimoRecord(Leggi(c.suffisso)));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(AllOf(StartsWith(Rapporto),
                                                   HasSubstr(Compagno(c.suffisso).string() + ": file troncato"))));
    // The record cut short is left out (for .sis and .att, its last field); the others are read.
    EXPECT_EQ(c.record(), c.completo - 1);
    NienteDelProgettoPrecedente();
}

TEST_P(Guasti, ByteSenzaSenso)
{
    const FileCompagno& c = GetParam();
    std::mt19937 caso(7);
    const std::string alfabeto = "\",,,\r\n#TRUE#0123456789.-E \x80\x9d\xe8\xff\x01";
    for (int prova = 0; prova < 20; ++prova) {
        std::string byte;
        for (int i = 0; i < 400; ++i)
            byte += alfabeto[caso() % alfabeto.size()];
        Scrivi(c.suffisso, byte);
        CostruisciProgettoGenerato(3, 40, 8);
        ASSERT_TRUE(Apri(Percorso()));
        // The box names the file, whichever it is.
        EXPECT_THAT(NuoviMessaggi(), ElementsAre(AllOf(StartsWith(Rapporto), HasSubstr(Compagno(c.suffisso).string() + ":"))))
            << prova;
        NienteDelProgettoPrecedente();
    }
}

TEST_P(Guasti, ByteSenzaSensoInCodaAUnFileBuono)
{
    const FileCompagno& c = GetParam();
    Scrivi(c.suffisso, Leggi(c.suffisso) + "\x8f\"\",#FALSE,,9e9999\r\n\xff\xfe,\"\r\n");
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), AllOf(SizeIs(::testing::Le(1u)), Each(StartsWith(Rapporto))));
    EXPECT_EQ(c.record(), c.completo);
}

// The file with its first unquoted number field after `salta` of them written as `parola`;
// nullopt when the file has no more numbers.
std::optional<std::string> ConNumeroSostituito(const std::string& byte, const std::string& parola, int salta)
{
    bool virgolette = false;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i <= byte.size(); ++i) {
        const char c = i < byte.size() ? byte[i] : '\n';
        if (c == '"')
            virgolette = !virgolette;
        if (virgolette || (c != ',' && c != '\r' && c != '\n'))
            continue;
        const std::string campo = byte.substr(inizio, i - inizio);
        const bool numero = !campo.empty() && campo.find_first_not_of("-0123456789.E+") == std::string::npos &&
                            campo.find_first_of("0123456789") != std::string::npos;
        if (numero && salta-- == 0)
            return byte.substr(0, inizio) + parola + byte.substr(i);
        inizio = i + 1;
    }
    return std::nullopt;
}

// A number written as infinity or "not a number" is damage, named in the reading's report.
TEST_P(Guasti, NumeroNonFinito)
{
    const FileCompagno& c = GetParam();
    const std::string buono = Leggi(c.suffisso);
    ASSERT_TRUE(ConNumeroSostituito(buono, "inf", 0));
    for (const char* parola : {"inf", "-inf", "nan"})
        for (int salta : {0, 2, 5}) {
            const auto guasto = ConNumeroSostituito(buono, parola, salta);
            if (!guasto)
                continue;
            Scrivi(c.suffisso, *guasto);
            ASSERT_TRUE(Apri(Percorso()));
            EXPECT_THAT(NuoviMessaggi(),
                        ElementsAre(AllOf(StartsWith(Rapporto), HasSubstr(Compagno(c.suffisso).string()))))
                << parola << " as number " << salta;
        }
}

// A panel file cut between two storeys is named as cut, never the applied loads whose panels
// it lost, whether the storey lost carries loads or not.
class PannelliTroncati : public AmbienteProgetto {};

TEST_F(PannelliTroncati, UnFileFinitoTraDuePianiENominatoLuiSolo)
{
    for (const bool carichiSulSecondo : {true, false}) {
        SCOPED_TRACE(carichiSulSecondo);
        CostruisciCasaDuePiani();
        int32_t carichi = 0;
        for (const auto& p : *globals::QuoteEdificio->Item(2)->Muro)
            for (int16_t k = 1; k <= 8; ++k) {
                if (!carichiSulSecondo)
                    p->Carico(k)->Clear();
                carichi += p->Carico(k)->Count();
            }
        ASSERT_EQ(carichi > 0, carichiSulSecondo);
        const int32_t primoPiano = CarichiApplicati() - carichi;
        ASSERT_TRUE(Salva(Percorso()));
        const int32_t primo = globals::QuoteEdificio->Item(1)->Muro->Count();
        // The first storey's group: its count line and a line for each of its panels.
        const std::string muq = Leggi(".muq");
        std::size_t fine = 0;
        for (int32_t riga = 0; riga <= primo; ++riga)
            fine = muq.find("\r\n", fine) + 2;
        Scrivi(".muq", muq.substr(0, fine));
        NuoviMessaggi();
        ASSERT_TRUE(Apri(Percorso()));
        EXPECT_THAT(NuoviMessaggi(), ElementsAre(AllOf(StartsWith(Rapporto),
                                                       HasSubstr(Compagno(".muq").string() + ": file troncato"),
                                                       ::testing::Not(HasSubstr(".muc2008")))));
        EXPECT_EQ(Pannelli(), primo);
        EXPECT_EQ(CarichiApplicati(), primoPiano);
    }
}

INSTANTIATE_TEST_SUITE_P(Compagni, Guasti, ::testing::ValuesIn(Compagni()),
                         NomeDa([](const FileCompagno& c) { return c.suffisso; }));

}  // namespace
