// A save of the example by the earlier build cut off by a crash, at each of its file operations
// and in a table of named states, the folder laid out as that build left it, then opened:
// - its journal whole, the project opens on the new set, whole and without a word, as that build
//   would have finished it; being undone, on the old set;
// - its journal cut or absent, the opening names every copy that build left beside the set and
//   marks the project damaged; no file of either set is lost, and a save keeps every copy.
#include "ambienteprogetto.h"
#include "foldercontent.h"
#include "nomicasi.h"
#include "salvataggioprecedente.h"

#include "projectfiles/capri.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using salvataggioprecedente::Esegui;

enum class GiornalePrecedente { Intero, InAnnullamento, Troncato, Mancante };
// Where the commit (or, for a journal being undone, the undo) stopped.
enum class PuntoDiArresto { PrimaDeiRinomini, TraIRinomini, DopoIRinomini };
enum class EsitoAtteso { Vecchio, Nuovo, CopieNominate };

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
        salvataggio.emplace(salvataggioprecedente::SalvataggioDellEsempio(Progetto(), cartella / "altrove"));
        ASSERT_NE(salvataggio->Vecchio(), salvataggio->Nuovo());
    }

    fs::path Progetto() const { return cartella / "progetto"; }
    std::string Principale() const { return (Progetto() / "casa-due-piani.mur").string(); }

    static salvataggioprecedente::Insieme SenzaGiornale(salvataggioprecedente::Insieme file)
    {
        std::erase_if(file, [](const auto& f) { return f.first.starts_with("casa-due-piani.giornale"); });
        return file;
    }

    // The folder holding the old set alone, then the first `n` operations of that build's commit.
    void FermaDopo(std::size_t n) const
    {
        foldercontent::Restore(Progetto(), salvataggio->Vecchio());
        Esegui(salvataggio->Commit(), n);
    }

    // Opens the folder as it is: on `atteso`, whole and without a word; or (nullopt) with the box
    // that names every copy, the project damaged, the folder unchanged but for the journal, and
    // a save and a second opening that keep every copy.
    void SiApre(const std::optional<salvataggioprecedente::Insieme>& atteso)
    {
        const salvataggioprecedente::Insieme disposta = FileDellaCartella(Progetto()), copie = salvataggio->Copie();
        NuoviMessaggi();
        projectfiles::Capri apertura(finestra);
        const bool aperto = apertura.Nome(Principale());
        const auto messaggi = NuoviMessaggi();
        if (atteso) {
            EXPECT_TRUE(aperto);
            EXPECT_THAT(messaggi, ::testing::IsEmpty());
            EXPECT_FALSE(apertura.Danneggiato());
            EXPECT_EQ(FileDellaCartella(Progetto()), *atteso);
            return;
        }
        ASSERT_FALSE(copie.empty());
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        for (const auto& [nome, byte] : copie)
            EXPECT_THAT(messaggi[0], ::testing::HasSubstr((Progetto() / nome).string()));
        // A set without its main file does not open; any other opens damaged.
        EXPECT_EQ(aperto, fs::exists(Principale()));
        EXPECT_TRUE(!aperto || apertura.Danneggiato());
        EXPECT_EQ(SenzaGiornale(FileDellaCartella(Progetto())), SenzaGiornale(disposta));
        EXPECT_TRUE(NessunFilePerso(salvataggio->Vecchio(), disposta) || NessunFilePerso(salvataggio->Nuovo(), disposta));
        ASSERT_TRUE(Salva(Principale()));
        EXPECT_EQ(salvataggio->Copie(), copie);
        ASSERT_TRUE(Apri(Principale()));
        EXPECT_THAT(NuoviMessaggi(), ::testing::Contains(::testing::StartsWith("Un salvataggio del progetto")));
    }

    std::optional<salvataggioprecedente::Salvataggio> salvataggio;
};

// Stopped at every operation of its commit: before its journal is named, the new files written
// so far are told as copies; from then on the new set opens.
TEST_F(CartellaPrecedente, UnSalvataggioFermatoAOgniOperazioneSiApreInteroOConLeCopieNominate)
{
    for (std::size_t n = 0; n <= salvataggio->Commit().size(); ++n) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(n + 1));
        FermaDopo(n);
        if (n == 0)
            SiApre(salvataggio->Vecchio());
        else if (n < salvataggio->GiornaleScritto())
            SiApre(std::nullopt);
        else
            SiApre(salvataggio->Nuovo());
    }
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

TEST_P(SalvataggioPrecedente, SiApreInteroOConLeCopieNominateCheNessunSalvataggioToglie)
{
    Disponi();
    switch (GetParam().esito) {
    case EsitoAtteso::Vecchio: SiApre(salvataggio->Vecchio()); break;
    case EsitoAtteso::Nuovo: SiApre(salvataggio->Nuovo()); break;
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
        {"GiornaleMancantePrimaDeiRinomini", Mancante, PrimaDeiRinomini, CopieNominate},
        {"GiornaleMancanteTraIRinomini", Mancante, TraIRinomini, CopieNominate},
        {"GiornaleMancanteDopoIRinomini", Mancante, DopoIRinomini, CopieNominate},
    };
}

INSTANTIATE_TEST_SUITE_P(Crash, SalvataggioPrecedente, ::testing::ValuesIn(ArrestiPrecedenti()),
                         PerNome());

}  // namespace
