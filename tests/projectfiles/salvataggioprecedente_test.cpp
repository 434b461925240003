// A save of the example by an earlier build cut off by a crash, at each of its file operations
// and in tables of named states, the folder laid out as that build left it, then opened:
// - its journal whole, the project opens on the new set, whole and without a word, as that build
//   would have finished it; being undone, on the old set;
// - cut before its journal was named, by either earlier build, the old set opens without a word,
//   as those builds opened it, and the next save moves the copies, before it writes its journal,
//   into the folder beside the project, so that a crash of it is that save's own;
// - its journal cut or absent after that, or copies that may be old files, the opening names
//   every copy that build left beside the set and marks the project damaged; no file of either
//   set is lost, and a save moves every copy into the folder the box names (or, where a file
//   bears that name, the next free one), so that the box is shown once;
// - a save that finds a journal in any state beside the set leaves the copies no journal tells
//   of where they are.
#include "ambienteprogetto.h"
#include "arresto.h"
#include "foldercontent.h"
#include "nomicasi.h"
#include "salvataggioprecedente.h"

#include "model/globals.h"
#include "textio/filefaults.h"
#include "textio/journal.h"
#include "textio/keptjournal.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using salvataggioprecedente::Disposizione;
using salvataggioprecedente::Esegui;
using salvataggioprecedente::Insieme;

enum class GiornalePrecedente { Intero, InAnnullamento, Troncato, Mancante };
// Where the commit (or, for a journal being undone, the undo) stopped.
enum class PuntoDiArresto { PrimaDeiRinomini, TraIRinomini, DopoIRinomini };
enum class EsitoAtteso { Vecchio, Nuovo, VecchioConLeCopie, CopieNominate };

struct ArrestoPrecedente {
    const char* nome;
    GiornalePrecedente giornale;
    PuntoDiArresto punto;
    EsitoAtteso esito;
};

std::ostream& operator<<(std::ostream& out, const ArrestoPrecedente& arresto) { return out << arresto.nome; }

class CartellaPrecedente : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        salvataggio.emplace(
            salvataggioprecedente::SalvataggioDellEsempio(Progetto(), cartella / "altrove", DisposizioneSalvata()));
        ASSERT_NE(salvataggio->Vecchio(), salvataggio->Nuovo());
    }

    virtual Disposizione DisposizioneSalvata() const { return Disposizione::Giornale1; }

    fs::path Progetto() const { return cartella / "progetto"; }
    std::string Principale() const { return (Progetto() / "casa-due-piani.mur").string(); }
    // Where a save moves the copies of an interrupted one.
    virtual fs::path CartellaDelleCopie() const { return Progetto() / "casa-due-piani.salvataggio-interrotto"; }

    static Insieme SenzaGiornale(Insieme file)
    {
        std::erase_if(file, [](const auto& f) { return f.first.starts_with("casa-due-piani.giornale"); });
        return file;
    }

    // The folder holding the old set alone, saved long before, then the first `n` operations of
    // that build's commit.
    void FermaDopo(std::size_t n) const
    {
        salvataggio->DisponiIlVecchio();
        Esegui(salvataggio->Commit(), n);
    }

    // Opens the folder as it is: on `atteso`, whole and without a word; or (nullopt) with the box
    // that names every copy, the project damaged, the folder unchanged but for the journal, and
    // a save that moves every copy into the folder the box names and keeps there the files it
    // replaces, so that each set whole before it can still be put together; then the project
    // opens without a word.
    void SiApre(const std::optional<Insieme>& atteso)
    {
        const Insieme disposta = FileDellaCartella(Progetto()), copie = salvataggio->Copie();
        NuoviMessaggi();
        bool danneggiato = false;
        const bool aperto = ApriComeLaFinestra(Principale(), danneggiato);
        const auto messaggi = NuoviMessaggi();
        if (atteso) {
            EXPECT_TRUE(aperto);
            EXPECT_THAT(messaggi, ::testing::IsEmpty());
            EXPECT_FALSE(danneggiato);
            EXPECT_EQ(FileDellaCartella(Progetto()), *atteso);
            return;
        }
        ASSERT_FALSE(copie.empty());
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        EXPECT_THAT(messaggi[0], ::testing::HasSubstr(CartellaDelleCopie().string()));
        for (const auto& [nome, byte] : copie)
            EXPECT_THAT(messaggi[0], ::testing::HasSubstr((Progetto() / nome).string()));
        // Every set opens damaged, one without its main file from that file's old copy.
        EXPECT_TRUE(aperto);
        EXPECT_TRUE(danneggiato);
        if (!fs::exists(Principale())) {
            EXPECT_NE(globals::TitoloOpera, salvataggioprecedente::TitoloNuovo);
        }
        EXPECT_EQ(SenzaGiornale(FileDellaCartella(Progetto())), SenzaGiornale(disposta));
        EXPECT_TRUE(NessunFilePerso(salvataggio->Vecchio(), disposta) || NessunFilePerso(salvataggio->Nuovo(), disposta));
        ASSERT_TRUE(Salva(Principale()));
        EXPECT_THAT(salvataggio->Copie(), ::testing::IsEmpty());
        EXPECT_EQ(FileDellaCartella(CartellaDelleCopie()), copie);
        // A set that could be put together before the save still can, from the files it kept.
        for (const Insieme& insieme : {salvataggio->Vecchio(), salvataggio->Nuovo()})
            if (NessunFilePerso(insieme, disposta)) {
                EXPECT_THAT(FilePersi(insieme, CartelleConservate(Progetto(), CartellaDelleCopie())),
                            ::testing::IsEmpty());
            }
        ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        EXPECT_FALSE(danneggiato);
    }

    // Cut before its journal was named: the old set opens without a word, twice, the copies
    // beside it as they were; the next save moves them into the folder beside the project and
    // removes the journal's own temporary.
    void SiApreIlVecchioConLeCopie()
    {
        const Insieme disposta = FileDellaCartella(Progetto()), copie = salvataggio->Copie();
        ASSERT_NE(disposta, salvataggio->Vecchio());
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE("apertura " + std::to_string(volta));
            NuoviMessaggi();
            bool danneggiato = true;
            EXPECT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
            EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
            EXPECT_FALSE(danneggiato);
            EXPECT_EQ(FileDellaCartella(Progetto()), disposta);
            EXPECT_NE(globals::TitoloOpera, salvataggioprecedente::TitoloNuovo);
        }
        ASSERT_TRUE(Salva(Principale()));
        for (const auto& [nome, byte] : FileDellaCartella(Progetto()))
            EXPECT_EQ(nome.find(".~"), std::string::npos) << nome;
        EXPECT_EQ(FileDellaCartella(CartellaDelleCopie()), copie);
    }

    // The files of the set as they are, the copies and the journal left out.
    Insieme SetDelProgetto() const
    {
        Insieme set = SenzaGiornale(FileDellaCartella(Progetto()));
        std::erase_if(set, [](const auto& file) { return file.first.find(".~") != std::string::npos; });
        return set;
    }

    // Today's save of the new example over the old one, stopped once its main file took its name
    // (the old one aside, every other new file still under its temporary's name): the old main
    // file's copy; empty when the folder is not so.
    fs::path FermaIlSalvataggioDiOggiColPrincipaleNuovo();

    std::optional<salvataggioprecedente::Salvataggio> salvataggio;
};

// Either earlier build's save, its journal laid out as that build wrote it.
class VersionePrecedente : public CartellaPrecedente, public ::testing::WithParamInterface<Disposizione> {
protected:
    Disposizione DisposizioneSalvata() const override { return GetParam(); }
};

std::string NomeVersione(const ::testing::TestParamInfo<Disposizione>& info)
{
    return info.param == Disposizione::Giornale1 ? "Giornale1" : "Giornale2";
}

// Stopped at every operation of its commit: before its journal is named, the old set opens
// without a word; from then on the new set opens.
TEST_P(VersionePrecedente, UnSalvataggioFermatoAOgniOperazioneSiApreSulVecchioOSulNuovo)
{
    for (std::size_t n = 0; n <= salvataggio->Commit().size(); ++n) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(n + 1));
        FermaDopo(n);
        if (n == 0)
            SiApre(salvataggio->Vecchio());
        else if (n < salvataggio->GiornaleScritto())
            SiApreIlVecchioConLeCopie();
        else
            SiApre(salvataggio->Nuovo());
    }
}

INSTANTIATE_TEST_SUITE_P(Versioni, VersionePrecedente,
                         ::testing::Values(Disposizione::Giornale1, Disposizione::Giornale2), NomeVersione);

// The earlier build's save cut before its journal, opened without a word, then today's save
// stopped before each of its file operations: the next opening finds today's save finished or
// undone, without a word, and every copy that build left in the folder beside the project or
// still beside the set.
TEST_F(CartellaPrecedente, IlSalvataggioDiOggiDopoUnoTroncatoPrimaDelGiornaleSiFermaComeIlSuo)
{
    const std::size_t taglio = salvataggio->GiornaleScritto() - 1;
    bool danneggiato = false;
    FermaDopo(taglio);
    const Insieme copie = salvataggio->Copie();
    ASSERT_FALSE(copie.empty());
    ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
    int32_t operazioni = 0;
    textio::WatchFileOperations([&operazioni](textio::FileOperation) { ++operazioni; });
    ASSERT_TRUE(Salva(Principale()));
    textio::WatchFileOperations({});
    const Insieme vecchio = SenzaGiornale(salvataggio->Vecchio()), nuovo = SetDelProgetto();
    for (int32_t n = 1; n <= operazioni; ++n) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(n));
        FermaDopo(taglio);
        ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Principale()); }));
        NuoviMessaggi();
        EXPECT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        EXPECT_FALSE(danneggiato);
        const Insieme set = SetDelProgetto();
        EXPECT_TRUE(set == vecchio || set == nuovo);
        Insieme conservate = FileDellaCartella(Progetto());
        if (fs::exists(CartellaDelleCopie()))
            conservate.merge(FileDellaCartella(CartellaDelleCopie()));
        for (const auto& [nome, byte] : copie)
            EXPECT_EQ(conservate.count(nome) ? conservate.at(nome) : "(persa)", byte) << nome;
    }
}

fs::path CartellaPrecedente::FermaIlSalvataggioDiOggiColPrincipaleNuovo()
{
    salvataggio->DisponiIlVecchio();
    EXPECT_TRUE(Apri((cartella / "altrove" / "casa-due-piani.mur").string()));
    const std::string principaleNuovo = salvataggio->Nuovo().at("casa-due-piani.mur");
    const auto salva = [this] { Salva(Principale()); };
    const int32_t n = foldercontent::FirstOperationWhen(
        [&] { return fs::exists(Principale()) && LeggiByte(Principale()) == principaleNuovo; }, salva);
    EXPECT_GT(n, 0);
    salvataggio->DisponiIlVecchio();
    EXPECT_TRUE(ArrestaAllOperazione(n, salva));
    std::vector<std::string> vecchie, nuove;
    for (const auto& [nome, byte] : FileDellaCartella(Progetto()))
        if (nome.ends_with(".vecchio"))
            vecchie.push_back(nome);
        else if (nome.ends_with(".nuovo"))
            nuove.push_back(nome);
    EXPECT_EQ(vecchie.size(), 1u);
    EXPECT_EQ(nuove.size(), salvataggio->Nuovo().size() - 1);
    if (vecchie.size() != 1u || !vecchie[0].starts_with("casa-due-piani.mur.~"))
        return {};
    return Progetto() / vecchie[0];
}

// Today's save stopped there, the old main file's copy deleted by another hand: the journal tells
// that the main file holds the new one, and the opening finishes the save, without a word, instead
// of putting the old files back around it.
TEST_F(CartellaPrecedente, LaCopiaVecchiaDelPrincipaleCancellataFinisceIlSalvataggioDiOggi)
{
    const fs::path copiaVecchia = FermaIlSalvataggioDiOggiColPrincipaleNuovo();
    ASSERT_FALSE(copiaVecchia.empty());
    fs::remove(copiaVecchia);
    SiApre(salvataggio->Nuovo());
    EXPECT_EQ(globals::TitoloOpera, salvataggioprecedente::TitoloNuovo);
}

// There, the old main file's copy deleted with the journal, as a user tidying the folder after the
// crash deletes them, or with the journal written as the build before the contents were told wrote
// it, which the first opening keeps and the user then deletes: the new files left of every file
// but the first tell that the save had begun its renames. Each opening names them and marks the
// project damaged, the main file read as it lies; the save moves them into the folder beside the
// project, and the new set can still be put together.
class CopieDiOggiSenzaGiornale : public CartellaPrecedente, public ::testing::WithParamInterface<bool> {};

TEST_P(CopieDiOggiSenzaGiornale, LeCopieNuoveDopoIlPrincipaleSiNominanoESiTengono)
{
    const bool senzaSomme = GetParam();
    const fs::path copiaVecchia = FermaIlSalvataggioDiOggiColPrincipaleNuovo();
    ASSERT_FALSE(copiaVecchia.empty());
    const fs::path giornale = salvataggio->Giornale();
    if (senzaSomme) {
        auto letto = textio::ReadJournal(giornale);
        ASSERT_TRUE(letto);
        for (textio::Journal::Entry& voce : letto->entries)
            voce.content.reset();
        ScriviByte(giornale, textio::JournalBytes(*letto, Progetto()));
    }
    fs::remove(copiaVecchia);
    bool danneggiato = false;
    if (senzaSomme) {
        NuoviMessaggi();
        ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::Contains(::testing::StartsWith("Un salvataggio del progetto")));
        ASSERT_TRUE(fs::exists(textio::KeptJournalName(giornale)));
        fs::remove(textio::KeptJournalName(giornale));
    } else {
        fs::remove(giornale);
    }
    Insieme nuove = FileDellaCartella(Progetto());
    std::erase_if(nuove, [](const auto& file) { return !file.first.ends_with(".nuovo"); });
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE("apertura " + std::to_string(volta));
        NuoviMessaggi();
        ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto e il suo "
                                                       "giornale manca o non si può leggere"));
        for (const auto& [nome, byte] : nuove)
            EXPECT_THAT(messaggi[0], ::testing::HasSubstr((Progetto() / nome).string()));
        EXPECT_TRUE(danneggiato);
        EXPECT_EQ(globals::TitoloOpera, salvataggioprecedente::TitoloNuovo);
    }
    ASSERT_TRUE(Salva(Principale()));
    EXPECT_EQ(FileDellaCartella(CartellaDelleCopie()), nuove);
    EXPECT_THAT(FilePersi(salvataggio->Nuovo(), CartelleConservate(Progetto(), CartellaDelleCopie())),
                ::testing::IsEmpty());
    NuoviMessaggi();
    ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(danneggiato);
}

INSTANTIATE_TEST_SUITE_P(Giornali, CopieDiOggiSenzaGiornale, ::testing::Bool(), NomeDa([](bool senzaSomme) {
                             return senzaSomme ? "SenzaSommeTenutoECancellato" : "Cancellato";
                         }));

// The earliest build's save cut with its main file set aside and the new one not in place, its
// journal then cut: the project opens from the main file's old copy, with the box.
TEST_F(CartellaPrecedente, UnPrincipaleMessoDaParteColGiornaleTroncatoSiApreDallaSuaCopiaVecchia)
{
    FermaDopo(salvataggio->MessoDaParte(1));
    ScriviByte(salvataggio->Giornale(), LeggiByte(salvataggio->Giornale()).substr(0, 60));
    ASSERT_FALSE(fs::exists(Principale()));
    SiApre(std::nullopt);
}

class SalvataggioPrecedente : public CartellaPrecedente, public ::testing::WithParamInterface<ArrestoPrecedente> {
protected:
    // The folder as the row's crash left it.
    void Disponi() const
    {
        const ArrestoPrecedente& arresto = GetParam();
        if (arresto.giornale == GiornalePrecedente::InAnnullamento) {
            // The storey file's new one lost with its old one aside: that build undid the commit.
            FermaDopo(salvataggio->MessoDaParte(3));
            fs::remove(salvataggio->Temporaneo(3));
            const auto annullamento = salvataggio->Annullamento();
            const std::size_t fatti[] = {1, 2, annullamento.size() - 1};
            Esegui(annullamento, fatti[static_cast<int>(arresto.punto)]);
            return;
        }
        // Named but not yet used; the main file and .sis replaced; every new file in place and
        // the first old one gone. Absent before the renames: never named.
        const std::size_t fatti[] = {salvataggio->GiornaleScritto() - (arresto.giornale == GiornalePrecedente::Mancante),
                                     salvataggio->Collocato(2), salvataggio->VecchiRimossi(1)};
        FermaDopo(fatti[static_cast<int>(arresto.punto)]);
        const fs::path giornale = salvataggio->Giornale();
        if (arresto.giornale == GiornalePrecedente::Troncato)
            ScriviByte(giornale, LeggiByte(giornale).substr(0, 60));
        if (arresto.giornale == GiornalePrecedente::Mancante)
            fs::remove(giornale);
    }
};

TEST_P(SalvataggioPrecedente, SiApreInteroOConLeCopieNominateCheIlSalvataggioSposta)
{
    Disponi();
    switch (GetParam().esito) {
    case EsitoAtteso::Vecchio: SiApre(salvataggio->Vecchio()); break;
    case EsitoAtteso::Nuovo: SiApre(salvataggio->Nuovo()); break;
    case EsitoAtteso::VecchioConLeCopie: SiApreIlVecchioConLeCopie(); break;
    case EsitoAtteso::CopieNominate: SiApre(std::nullopt); break;
    }
}

std::vector<ArrestoPrecedente> ArrestiPrecedenti()
{
    using enum GiornalePrecedente;
    using enum PuntoDiArresto;
    using enum EsitoAtteso;
    return {
        {"GiornaleInteroPrimaDeiRinomini", Intero, PrimaDeiRinomini, Nuovo},
        {"GiornaleInteroTraIRinomini", Intero, TraIRinomini, Nuovo},
        {"GiornaleInteroDopoIRinomini", Intero, DopoIRinomini, Nuovo},
        {"AnnullamentoPrimaDiRimettereIVecchi", InAnnullamento, PrimaDeiRinomini, Vecchio},
        {"AnnullamentoTraIRinomini", InAnnullamento, TraIRinomini, Vecchio},
        {"AnnullamentoDopoIRinomini", InAnnullamento, DopoIRinomini, Vecchio},
        {"GiornaleTroncatoPrimaDeiRinomini", Troncato, PrimaDeiRinomini, CopieNominate},
        {"GiornaleTroncatoTraIRinomini", Troncato, TraIRinomini, CopieNominate},
        {"GiornaleTroncatoDopoIRinomini", Troncato, DopoIRinomini, CopieNominate},
        {"GiornaleMancantePrimaDeiRinomini", Mancante, PrimaDeiRinomini, VecchioConLeCopie},
        {"GiornaleMancanteTraIRinomini", Mancante, TraIRinomini, CopieNominate},
        {"GiornaleMancanteDopoIRinomini", Mancante, DopoIRinomini, CopieNominate},
    };
}

INSTANTIATE_TEST_SUITE_P(Crash, SalvataggioPrecedente, ::testing::ValuesIn(ArrestiPrecedenti()),
                         PerNome());

// The earliest build's save cut after one, two or all but one of its files were placed, its
// journal then removed: whether the files bear the times that build gave them or, as after a
// copy of the folder, times in the order of their names (each copy then newer than its own
// file), the opening names every copy and the save keeps them all.
enum class Date { ComeScritte, PerNome };

struct TaglioSenzaGiornale {
    const char* nome;
    int collocati;  // 0: all but one
    Date date;
};

std::ostream& operator<<(std::ostream& out, const TaglioSenzaGiornale& taglio) { return out << taglio.nome; }

// Every file of `cartella` dated a second after the one before it by name.
void DataPerNome(const fs::path& cartella)
{
    const auto inizio = fs::file_time_type::clock::now() - std::chrono::hours(2);
    int secondi = 0;
    for (const auto& [nome, byte] : FileDellaCartella(cartella))
        fs::last_write_time(cartella / nome, inizio + std::chrono::seconds(++secondi));
}

class TraIRinominiSenzaGiornale : public CartellaPrecedente,
                                  public ::testing::WithParamInterface<TaglioSenzaGiornale> {};

TEST_P(TraIRinominiSenzaGiornale, SiApreConLeCopieNominateEIlSalvataggioLeTiene)
{
    const int collocati = GetParam().collocati;
    const std::size_t file = salvataggio->Nuovo().size();
    FermaDopo(salvataggio->Collocato(collocati > 0 ? static_cast<std::size_t>(collocati) : file - 1));
    fs::remove(salvataggio->Giornale());
    if (GetParam().date == Date::PerNome)
        DataPerNome(Progetto());
    SiApre(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(DateDeiFile, TraIRinominiSenzaGiornale,
                         ::testing::Values(TaglioSenzaGiornale{"UnoCollocatoDateComeScritte", 1, Date::ComeScritte},
                                           TaglioSenzaGiornale{"DueCollocatiDateComeScritte", 2, Date::ComeScritte},
                                           TaglioSenzaGiornale{"TuttiMenoUnoDateComeScritte", 0, Date::ComeScritte},
                                           TaglioSenzaGiornale{"UnoCollocatoDatePerNome", 1, Date::PerNome},
                                           TaglioSenzaGiornale{"DueCollocatiDatePerNome", 2, Date::PerNome},
                                           TaglioSenzaGiornale{"TuttiMenoUnoDatePerNome", 0, Date::PerNome}),
                         PerNome());

// Either earlier build's save cut before its journal was named, at each of those operations.
class PrimaDelGiornale : public VersionePrecedente {};

TEST_P(PrimaDelGiornale, SiApreSenzaParolaSulVecchioEIlSalvataggioTogliLeCopie)
{
    for (std::size_t n = 1; n < salvataggio->GiornaleScritto(); ++n) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(n + 1));
        FermaDopo(n);
        SiApreIlVecchioConLeCopie();
    }
}

INSTANTIATE_TEST_SUITE_P(Versioni, PrimaDelGiornale,
                         ::testing::Values(Disposizione::Giornale1, Disposizione::Giornale2), NomeVersione);

// Copies with no journal beside them: new files of a save cut before its journal open without a
// word; copies that may be old files are told once.
struct CopieSenzaGiornale {
    const char* nome;
    Disposizione disposizione;
    void (*disponi)(const salvataggioprecedente::Salvataggio& salvataggio);
    bool incerte;
    const char* cartella = "casa-due-piani.salvataggio-interrotto";  // where the save moves them
};

std::ostream& operator<<(std::ostream& out, const CopieSenzaGiornale& caso) { return out << caso.nome; }

// Beside the old set, a copy of a result file that the project does not have.
fs::path CopiaDeiRisultati(const salvataggioprecedente::Salvataggio& salvataggio, int n)
{
    return salvataggio.Giornale().parent_path() / ("casa-due-piani.FTest.~" + std::to_string(n) + ".tmp");
}

// The main file's new file written, with the others, before the journal.
void PrimaDelSuoGiornale(const salvataggioprecedente::Salvataggio& salvataggio)
{
    salvataggio.DisponiIlVecchio();
    Esegui(salvataggio.Commit(), salvataggio.GiornaleScritto() - 1);
}

fs::path PrincipaleDi(const salvataggioprecedente::Salvataggio& salvataggio)
{
    return salvataggio.Giornale().parent_path() / "casa-due-piani.mur";
}

const CopieSenzaGiornale CasiSenzaGiornale[] = {
    {"CopiaSolaDiUnFileCheIlProgettoNonHa", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         s.DisponiIlVecchio();
         ScriviByte(CopiaDeiRisultati(s, 9001), "forze\r\n");
     },
     false},
    {"DueCopieDiUnFileCheIlProgettoNonHa", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         s.DisponiIlVecchio();
         ScriviByte(CopiaDeiRisultati(s, 9001), "forze\r\n");
         ScriviByte(CopiaDeiRisultati(s, 9002), "altre forze\r\n");
     },
     true},
    // Coarse file times give a new file its target's.
    {"CopiaDellaStessaOraDelSuoFile", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         PrimaDelSuoGiornale(s);
         fs::last_write_time(s.Temporaneo(1), fs::last_write_time(PrincipaleDi(s)));
     },
     true},
    // Only a copy newer than every file of the set can be a new file that never took its name.
    {"CopiaDellaStessaOraDelPiuNuovoDelSet", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         PrimaDelSuoGiornale(s);
         auto piuNuovo = fs::file_time_type::min();
         for (const auto& [nome, byte] : s.Vecchio())
             piuNuovo = std::max(piuNuovo, fs::last_write_time(PrincipaleDi(s).parent_path() / nome));
         fs::last_write_time(s.Temporaneo(1), piuNuovo);
     },
     true},
    {"CopiaPiuVecchiaDelSuoFile", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         PrimaDelSuoGiornale(s);
         salvataggioprecedente::Retrodata(s.Temporaneo(1), 2);
     },
     true},
    {"FileDiPrimaMessoDaParteSenzaGiornale", Disposizione::Giornale2,
     [](const salvataggioprecedente::Salvataggio& s) {
         s.DisponiIlVecchio();
         Esegui(s.Commit(), s.MessoDaParte(2));
         fs::remove(s.Giornale());
     },
     true},
    // A file, not a folder, bears the folder's name: the copies go to the next free one.
    {"UnFileColNomeDellaCartellaDelleCopie", Disposizione::Giornale1,
     [](const salvataggioprecedente::Salvataggio& s) {
         s.DisponiIlVecchio();
         ScriviByte(CopiaDeiRisultati(s, 9001), "forze\r\n");
         ScriviByte(CopiaDeiRisultati(s, 9002), "altre forze\r\n");
         ScriviByte(s.Giornale().parent_path() / "casa-due-piani.salvataggio-interrotto", "appunti\r\n");
     },
     true, "casa-due-piani.salvataggio-interrotto-2"},
};

class CopieSenzaIlLoroGiornale : public CartellaPrecedente,
                                 public ::testing::WithParamInterface<CopieSenzaGiornale> {
protected:
    Disposizione DisposizioneSalvata() const override { return GetParam().disposizione; }
    fs::path CartellaDelleCopie() const override { return Progetto() / GetParam().cartella; }
};

TEST_P(CopieSenzaIlLoroGiornale, SiApreSenzaParolaOConLeCopieNominateUnaVolta)
{
    GetParam().disponi(*salvataggio);
    ASSERT_FALSE(fs::exists(salvataggio->Giornale()));
    if (GetParam().incerte)
        SiApre(std::nullopt);
    else
        SiApreIlVecchioConLeCopie();
}

INSTANTIATE_TEST_SUITE_P(Stati, CopieSenzaIlLoroGiornale, ::testing::ValuesIn(CasiSenzaGiornale), PerNome());

// A save that finds a journal beside the set, named, marked done or being undone, with a copy
// beside it that no journal tells of: the save leaves that copy where it is, for the opening
// that follows to tell, and makes no folder for it.
class SalvataggioColGiornale : public CartellaPrecedente, public ::testing::WithParamInterface<const char*> {};

TEST_P(SalvataggioColGiornale, LasciaOgniCopiaDoveSta)
{
    salvataggio->DisponiIlVecchio();
    bool danneggiato = true;
    ASSERT_TRUE(ApriComeLaFinestra(Principale(), danneggiato));
    ASSERT_FALSE(danneggiato);
    // The storey file's new one lost with its old one aside, as when that build undid the commit.
    FermaDopo(salvataggio->MessoDaParte(3));
    fs::remove(salvataggio->Temporaneo(3));
    fs::rename(salvataggio->Giornale(), fs::path(salvataggio->Giornale()) += GetParam());
    const fs::path copia = CopiaDeiRisultati(*salvataggio, 9001);
    ScriviByte(copia, "forze\r\n");
    ASSERT_TRUE(Salva(Principale()));
    ASSERT_TRUE(fs::exists(copia));
    EXPECT_EQ(LeggiByte(copia), "forze\r\n");
    EXPECT_FALSE(fs::exists(CartellaDelleCopie()));
}

INSTANTIATE_TEST_SUITE_P(Stati, SalvataggioColGiornale, ::testing::Values("", ".fatto", ".annullo"),
                         NomeDa([](const char* stato) { return std::string("giornale") + stato; }));

}  // namespace
