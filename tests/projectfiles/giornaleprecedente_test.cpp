// The earliest build's save (journal "giornale 1", every copy "<file>.~<n>.tmp") of one generated
// project over another, every file of the two different, cut off by a crash and opened today:
// - its journal whole but for one of its names (a target, a temporary, an old file's name, a name
//   with a separator, a removal of a file it writes): the opening renames and removes no file of
//   the folder, shows the box of an interrupted save and marks the project damaged;
// - its journal genuine, with removals or with a file new to the folder: the opening finishes or
//   undoes the save, without a word;
// - its journal lost after a file was placed (cut, emptied, garbled or deleted), each target
//   beside one copy and every copy newer than the files of the set: the save that follows, after
//   one opening or two, keeps each file it replaces, so that both sets can still be put together.
#include "ambienteprogetto.h"
#include "model/globals.h"
#include "nomicasi.h"
#include "progettogenerato.h"
#include "salvataggioprecedente.h"
#include "textio/filefaults.h"
#include "textio/journal.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using salvataggioprecedente::Esegui;
using salvataggioprecedente::Insieme;

constexpr const char* TestoInterrotto = "Un salvataggio del progetto è stato interrotto";

// Without applied loads the first set holds an empty .muc, which the second removes.
void ProgettoDiPrima() { CostruisciProgettoDistinto(2, 6, 0, "Prima"); }
void ProgettoNuovo() { CostruisciProgettoDistinto(3, 9, 2, "Nuovo"); }

// A name of a journal line as that build wrote it: " <length>:<bytes>".
std::string NomeNelGiornale(std::string_view nome) { return " " + std::to_string(nome.size()) + ":" + std::string(nome); }

// The names of a target's line of a journal.
struct RigaDelGiornale {
    std::string bersaglio, temporaneo, vecchio;

    std::string Byte() const
    {
        return "T" + NomeNelGiornale(bersaglio) + NomeNelGiornale(temporaneo) + NomeNelGiornale(vecchio) + "\n";
    }
};

class GiornaleUno : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        prima = SetSalvato(ProgettoDiPrima);
        nuovo = SetSalvato(ProgettoNuovo);
        // Beside its base loads, the older file of a set an older program saved without any.
        prima.emplace("casa.cc1", "");
        ASSERT_TRUE(prima.count("casa.muc"));
        ASSERT_FALSE(nuovo.count("casa.muc") || nuovo.count("casa.cc1"));
        salvataggio.emplace(salvataggioprecedente::SalvataggioTraInsiemi(Cartella(), "casa", prima, nuovo));
    }

    fs::path Cartella() const { return cartella / "progetto"; }
    fs::path CartellaDelleCopie() const { return Compagno(".salvataggio-interrotto"); }

    // The set `costruisci` makes, as a save writes it.
    Insieme SetSalvato(void (*costruisci)())
    {
        costruisci();
        EXPECT_TRUE(Salva(Percorso()));
        return FileDelSet(Percorso());
    }

    // The folder holding the first set alone, saved long before, then the first `n` operations
    // of that build's save of the new one.
    void FermaDopo(std::size_t n) const
    {
        salvataggio->DisponiIlVecchio();
        Esegui(salvataggio->Commit(), n);
    }

    static Insieme SenzaGiornale(Insieme file)
    {
        file.erase("casa.giornale");
        return file;
    }

    // The line of the journal that names `bersaglio` and where it lies in its bytes.
    static std::pair<RigaDelGiornale, std::size_t> RigaDi(const std::string& byte, const std::string& bersaglio)
    {
        const std::size_t inizio = byte.find("T" + NomeNelGiornale(bersaglio) + " ");
        EXPECT_NE(inizio, std::string::npos) << bersaglio;
        RigaDelGiornale riga;
        std::size_t posizione = inizio + 1;
        for (std::string* nome : {&riga.bersaglio, &riga.temporaneo, &riga.vecchio}) {
            const std::size_t duePunti = byte.find(':', posizione);
            const std::size_t lunghezza = std::stoul(byte.substr(posizione + 1, duePunti - posizione - 1));
            *nome = byte.substr(duePunti + 1, lunghezza);
            posizione = duePunti + 1 + lunghezza;
        }
        return {riga, inizio};
    }

    // The journal with the line of `bersaglio` written anew by `cambia`, its line count kept.
    void CambiaLaRiga(const std::string& bersaglio, void (*cambia)(RigaDelGiornale& riga)) const
    {
        std::string byte = LeggiByte(salvataggio->Giornale());
        auto [riga, inizio] = RigaDi(byte, bersaglio);
        const std::size_t lunghezza = riga.Byte().size();
        cambia(riga);
        ScriviByte(salvataggio->Giornale(), byte.replace(inizio, lunghezza, riga.Byte()));
    }

    // Opens the folder as it lies: the box of an interrupted save, the project damaged, and
    // every file of the folder as it was, the journal kept under its own name and, when it cannot
    // be read, the list of the copies the box names beside it; the box's text.
    std::string SiApreSenzaToccareNulla()
    {
        const bool illeggibile = !textio::ReadJournal(salvataggio->Giornale());
        Insieme attesa = FileDellaCartella(Cartella());
        attesa["casa.giornale.sospeso"] = attesa.at("casa.giornale");
        attesa.erase("casa.giornale");
        NuoviMessaggi();
        bool danneggiato = false;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        EXPECT_FALSE(messaggi.empty());
        if (messaggi.empty())
            return {};
        EXPECT_THAT(messaggi[0], ::testing::StartsWith(TestoInterrotto));
        EXPECT_TRUE(danneggiato);
        Insieme trovata = FileDellaCartella(Cartella());
        EXPECT_EQ(trovata.erase("casa.giornale.sospeso-2"), illeggibile ? 1u : 0u);
        EXPECT_EQ(trovata, attesa);
        return messaggi[0];
    }

    // Opens the folder without a word on `atteso`, no copy left.
    void SiApreSu(const Insieme& atteso)
    {
        NuoviMessaggi();
        bool danneggiato = true;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        EXPECT_FALSE(danneggiato);
        EXPECT_EQ(FileDellaCartella(Cartella()), atteso);
    }

    Insieme prima, nuovo;
    std::optional<salvataggioprecedente::Salvataggio> salvataggio;
};

// The tester's state: stopped with its journal named and no file renamed, the "." of casa.att in
// the journal's line for that file turned into 0x0E. That build's completion would give the
// file's new copy the name "casa\016att" and put every other new file over the old one.
TEST_F(GiornaleUno, UnPuntoCambiatoNelNomeDiUnFileNonRinominaNulla)
{
    FermaDopo(salvataggio->GiornaleScritto());
    std::string byte = LeggiByte(salvataggio->Giornale());
    const std::size_t punto = byte.find("T 8:casa.att ") + std::string("T 8:casa").size();
    ASSERT_EQ(byte.at(punto), '.');
    byte[punto] = '\x0E';
    ScriviByte(salvataggio->Giornale(), byte);
    SiApreSenzaToccareNulla();
}

// One name of the journal's line for casa.att (or of its removals) not as that build named it.
struct NomeGuasto {
    const char* nome;
    void (*guasta)(RigaDelGiornale& riga);
};

std::ostream& operator<<(std::ostream& out, const NomeGuasto& guasto) { return out << guasto.nome; }

const NomeGuasto NomiGuasti[] = {
    {"BersaglioFuoriDalSet", [](RigaDelGiornale& r) { r.bersaglio = "casa-att"; }},
    {"BersaglioDiUnAltroSet", [](RigaDelGiornale& r) { r.bersaglio = "cosa.att"; }},
    {"TemporaneoDiUnAltroNome", [](RigaDelGiornale& r) { r.temporaneo.replace(0, 8, "casa.atu"); }},
    {"TemporaneoSenzaCifre", [](RigaDelGiornale& r) { r.temporaneo = "casa.att.~.tmp"; }},
    {"TemporaneoNonTmp", [](RigaDelGiornale& r) { r.temporaneo.back() = 'q'; }},
    {"VecchioNomeDiUnAltroFile", [](RigaDelGiornale& r) { r.vecchio.replace(0, 8, "casa.nod"); }},
    {"VecchioNomeUgualeAlTemporaneo", [](RigaDelGiornale& r) { r.vecchio = r.temporaneo; }},
    {"SeparatoreNelSuffisso",
     [](RigaDelGiornale& r) {
         for (std::string* nome : {&r.bersaglio, &r.temporaneo, &r.vecchio})
             nome->replace(0, 8, "casa.a/t");
     }},
    {"SeparatoreDavanti",
     [](RigaDelGiornale& r) {
         for (std::string* nome : {&r.bersaglio, &r.temporaneo, &r.vecchio})
             nome->insert(0, "./");
     }},
};

class NomeGuastoNelGiornale : public GiornaleUno, public ::testing::WithParamInterface<NomeGuasto> {};

TEST_P(NomeGuastoNelGiornale, NonRinominaNeRimuoveNulla)
{
    FermaDopo(salvataggio->GiornaleScritto());
    CambiaLaRiga("casa.att", GetParam().guasta);
    SiApreSenzaToccareNulla();
}

INSTANTIATE_TEST_SUITE_P(Guasti, NomeGuastoNelGiornale, ::testing::ValuesIn(NomiGuasti), PerNome());

// A removal of a file the save writes: that build would remove the new file once in place.
TEST_F(GiornaleUno, UnaRimozioneDiUnFileScrittoNonRinominaNeRimuoveNulla)
{
    FermaDopo(salvataggio->GiornaleScritto());
    std::string byte = LeggiByte(salvataggio->Giornale());
    const std::size_t rimozione = byte.find("R 8:casa.muc\n");
    ASSERT_NE(rimozione, std::string::npos);
    ScriviByte(salvataggio->Giornale(), byte.replace(rimozione, 13, "R 8:casa.att\n"));
    SiApreSenzaToccareNulla();
}

// The new copy of casa.att moved into the folder above and its line naming it there
// ("../casa.att.~<n>.tmp"), every other name as that build wrote it: the copy stays where it is.
TEST_F(GiornaleUno, UnTemporaneoNellaCartellaSopraNonRinominaNulla)
{
    FermaDopo(salvataggio->GiornaleScritto());
    const fs::path temporaneo = salvataggio->Temporaneo(5);
    ASSERT_EQ(temporaneo.filename().string().substr(0, 9), "casa.att.");
    const fs::path sopra = Cartella().parent_path() / temporaneo.filename();
    fs::rename(temporaneo, sopra);
    CambiaLaRiga("casa.att", [](RigaDelGiornale& r) { r.temporaneo.insert(0, "../"); });
    SiApreSenzaToccareNulla();
    EXPECT_TRUE(fs::exists(sopra));
}

// A removal that names no file of the set, alone in the journal: the file it names stays.
struct RimozioneGuasta {
    const char* nome;
    const char* riga;
    const char* file;  // written before the opening, in the project's folder
};

std::ostream& operator<<(std::ostream& out, const RimozioneGuasta& guasto) { return out << guasto.nome; }

class RimozioneGuastaNelGiornale : public GiornaleUno, public ::testing::WithParamInterface<RimozioneGuasta> {};

TEST_P(RimozioneGuastaNelGiornale, IlFileCheNominaResta)
{
    FermaDopo(salvataggio->GiornaleScritto());
    ScriviByte(Cartella() / GetParam().file, "altro\r\n");
    std::string byte = LeggiByte(salvataggio->Giornale());
    const std::size_t rimozione = byte.find("R 8:casa.muc\n");
    ASSERT_NE(rimozione, std::string::npos);
    ScriviByte(salvataggio->Giornale(), byte.replace(rimozione, 13, GetParam().riga));
    SiApreSenzaToccareNulla();
    EXPECT_EQ(LeggiByte(Cartella() / GetParam().file), "altro\r\n");
}

INSTANTIATE_TEST_SUITE_P(Guasti, RimozioneGuastaNelGiornale,
                         ::testing::Values(RimozioneGuasta{"UnFileDiUnAltroProgetto", "R 8:cosa.muc\n", "cosa.muc"},
                                           RimozioneGuasta{"UnNomeFuoriDaOgniProgetto", "R 7:leggimi\n", "leggimi"},
                                           RimozioneGuasta{"UnNomeConUnSeparatore", "R 10:./casa.muc\n", "casa.muc"}),
                         PerNome());

// Stopped once every new file took its name and the main file's old copy was removed, the last
// digit of the old copy's name in the line of casa.att changed (the journal still well formed):
// by its names that copy is gone while the copies after it are there. The opening renames and
// removes nothing, reads the new set, and does not promise that both sets can be put together,
// since the main file's old copy is gone.
TEST_F(GiornaleUno, UnaCifraCambiataNelNomeDiUnaCopiaNonAnnullaNulla)
{
    FermaDopo(salvataggio->VecchiRimossi(1));
    CambiaLaRiga("casa.att", [](RigaDelGiornale& r) {
        const std::size_t cifra = r.vecchio.size() - std::string(".tmp").size() - 1;
        r.vecchio[cifra] = static_cast<char>(r.vecchio[cifra] ^ 0x01);
    });
    const std::string testo = SiApreSenzaToccareNulla();
    EXPECT_THAT(testo, ::testing::Not(::testing::HasSubstr("sia i file di prima sia quelli nuovi")));
    EXPECT_EQ(globals::TitoloOpera, "Nuovo");
}

// Genuine journals of that build: its save of the new set, which removes casa.cc1 and casa.muc,
// or of the new set over one without casa.trv, new to the folder; stopped among its renames,
// then finished, or undone once the storey file's new copy was lost with its old one aside.
struct GiornaleGenuino {
    const char* nome;
    const char* mancante;  // the file the first set lacks; nullptr: none
    bool annullato;
};

std::ostream& operator<<(std::ostream& out, const GiornaleGenuino& giornale) { return out << giornale.nome; }

class GiornaleGenuinoPrecedente : public GiornaleUno, public ::testing::WithParamInterface<GiornaleGenuino> {
protected:
    void SetUp() override
    {
        GiornaleUno::SetUp();
        if (const char* mancante = GetParam().mancante) {
            prima.erase(mancante);
            salvataggio.emplace(salvataggioprecedente::SalvataggioTraInsiemi(Cartella(), "casa", prima, nuovo));
        }
    }
};

TEST_P(GiornaleGenuinoPrecedente, SiFinisceOSiAnnullaSenzaParola)
{
    const std::string giornale = salvataggio->ByteDelGiornale();
    if (GetParam().mancante) {
        EXPECT_EQ(RigaDi(giornale, GetParam().mancante).first.vecchio, "");
    } else {
        EXPECT_THAT(giornale, ::testing::HasSubstr("R 8:casa.cc1\nR 8:casa.muc\n"));
    }
    if (!GetParam().annullato) {
        FermaDopo(salvataggio->Collocato(2));
        SiApreSu(nuovo);
        return;
    }
    FermaDopo(salvataggio->MessoDaParte(3));
    fs::remove(salvataggio->Temporaneo(3));
    SiApreSu(prima);
}

INSTANTIATE_TEST_SUITE_P(Genuini, GiornaleGenuinoPrecedente,
                         ::testing::Values(GiornaleGenuino{"ConLeRimozioniFinito", nullptr, false},
                                           GiornaleGenuino{"ConLeRimozioniAnnullato", nullptr, true},
                                           GiornaleGenuino{"ConUnFileNuovoFinito", "casa.trv", false},
                                           GiornaleGenuino{"ConUnFileNuovoAnnullato", "casa.trv", true}),
                         PerNome());

// The save stopped right after its fourth file took its name: each target beside one copy, its
// old file or its new one. Its journal then lost, and the files dated as a copy of the folder
// made in that order leaves them, the files of the set first, then the copies, 10 ms apart.
struct GiornalePerso {
    const char* nome;
    void (*perdi)(const fs::path& giornale);
    int aperture;      // before the save
    bool riquadro;     // the first opening tells of the interrupted save
};

std::ostream& operator<<(std::ostream& out, const GiornalePerso& giornale) { return out << giornale.nome; }

void Dimezza(const fs::path& giornale)
{
    const std::string byte = LeggiByte(giornale);
    ScriviByte(giornale, byte.substr(0, byte.size() / 2));
}

const GiornalePerso GiornaliPersi[] = {
    {"Dimezzato", Dimezza, 1, true},
    {"Svuotato", [](const fs::path& g) { ScriviByte(g, ""); }, 1, true},
    {"Illeggibile", [](const fs::path& g) { ScriviByte(g, "\x7f\x03giornale?\n"); }, 1, true},
    {"DimezzatoERiapertoPrimaDiSalvare", Dimezza, 2, true},
    {"Cancellato", [](const fs::path& g) { fs::remove(g); }, 1, false},
};

class CopiePrecedentiAlSalvataggio : public GiornaleUno,
                                     public ::testing::WithParamInterface<GiornalePerso> {
protected:
    // Every file of the project's folder dated an hour back, those of the set first, then the
    // copies, each 10 ms after the one before it.
    void DataIlSetPrimaDelleCopie() const
    {
        auto quando = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const bool copie : {false, true})
            for (const auto& [nome, byte] : FileDellaCartella(Cartella()))
                if ((nome.find(".~") != std::string::npos) == copie)
                    fs::last_write_time(Cartella() / nome, quando += std::chrono::milliseconds(10));
    }
};

TEST_P(CopiePrecedentiAlSalvataggio, IlSalvataggioLasciaRicomporreEntrambiGliInsiemi)
{
    FermaDopo(salvataggio->Collocato(4));
    ASSERT_EQ(salvataggio->Copie().size(), salvataggio->Nuovo().size());
    DataIlSetPrimaDelleCopie();
    GetParam().perdi(salvataggio->Giornale());
    NuoviMessaggi();
    bool danneggiato = false;
    for (int volta = 0; volta < GetParam().aperture; ++volta)
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    const auto messaggi = NuoviMessaggi();
    const fs::path sostituiti = CartellaDelleCopie() / "file sostituiti";
    if (GetParam().riquadro) {
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith(TestoInterrotto));
        EXPECT_THAT(messaggi[0], ::testing::HasSubstr(sostituiti.string() + ":"));
    }
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_TRUE(fs::is_directory(sostituiti));
    const auto conservate = CartelleConservate(Cartella(), CartellaDelleCopie());
    EXPECT_THAT(FilePersi(prima, conservate), ::testing::IsEmpty());
    EXPECT_THAT(FilePersi(nuovo, conservate), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Giornali, CopiePrecedentiAlSalvataggio, ::testing::ValuesIn(GiornaliPersi), PerNome());

// The same, its journal cut, emptied or garbled: every opening until a save tells of the copies
// and marks the project damaged, the first as the second, though the copies are all newer than
// the files of the set.
class RiaperturaSenzaSalvare : public CopiePrecedentiAlSalvataggio {
protected:
    // An opening as the main window's that tells of the interrupted save first and marks the
    // project damaged.
    void AperturaCheNeParla()
    {
        NuoviMessaggi();
        bool danneggiato = false;
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith(TestoInterrotto));
        EXPECT_TRUE(danneggiato);
    }
};

TEST_P(RiaperturaSenzaSalvare, OgniAperturaNeParla)
{
    FermaDopo(salvataggio->Collocato(4));
    DataIlSetPrimaDelleCopie();
    GetParam().perdi(salvataggio->Giornale());
    for (int volta = 1; volta <= 3; ++volta) {
        SCOPED_TRACE("apertura " + std::to_string(volta));
        AperturaCheNeParla();
    }
    ASSERT_TRUE(Salva(Percorso()));
    NuoviMessaggi();
    bool danneggiato = true;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(danneggiato);
}

// The save that follows the first opening, its first move of a copy refused: the copies stay
// beside the set, and the next opening tells of them again, the project damaged.
TEST_P(RiaperturaSenzaSalvare, DopoUnoSpostamentoRifiutatoLAperturaNeParla)
{
    const auto disponi = [this] {
        FermaDopo(salvataggio->Collocato(4));
        DataIlSetPrimaDelleCopie();
        GetParam().perdi(salvataggio->Giornale());
        bool danneggiato = false;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    };
    disponi();
    textio::ResetFileFaults();
    ASSERT_TRUE(Salva(Percorso()));
    // The save's last renames move the copies, one each.
    const int32_t primoSpostamento = textio::FileOperationCount(textio::FileOperation::Rename)
                                     - static_cast<int32_t>(salvataggio->Nuovo().size()) + 1;
    disponi();
    textio::FailFileOperation(textio::FileOperation::Rename, primoSpostamento);
    const bool salvato = Salva(Percorso());
    textio::ResetFileFaults();
    EXPECT_TRUE(salvato);
    ASSERT_FALSE(salvataggio->Copie().empty());
    AperturaCheNeParla();
}

INSTANTIATE_TEST_SUITE_P(Giornali, RiaperturaSenzaSalvare,
                         ::testing::Values(GiornaliPersi[0], GiornaliPersi[1], GiornaliPersi[2]), PerNome());

}  // namespace
