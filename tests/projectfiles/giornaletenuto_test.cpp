// A save of one generated project over another stopped among its file operations, its journal
// kept beside the copies it left (casa.giornale.sospeso): every opening shows the box until a save
// moves the copies, also when only new files are left or the copies were taken away; a second save
// stopped over that state ends its own and leaves the first kept journal as it was; and the box
// says, for each cause, what is so.
#include "arresti.h"
#include "model/globals.h"
#include "nomicasi.h"
#include "textio/journal.h"
#include "textio/keptjournal.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* RiquadroInterrotto = "Un salvataggio del progetto è stato interrotto";

// How the journal is found after the crash.
enum class ComeGiornale { Intero, SenzaSomme, Alterato, Dimezzato, ConclusoDimezzato, Cancellato };

class GiornaleTenuto : public ArrestiTraDueInsiemi {
protected:
    fs::path Giornale() const { return Compagno(".giornale"); }

    // The journal written again as the build before the contents were told wrote it.
    void SenzaSomme() const
    {
        auto letto = textio::ReadJournal(Giornale());
        ASSERT_TRUE(letto);
        for (textio::Journal::Entry& voce : letto->entries)
            voce.content.reset();
        ScriviByte(Giornale(), textio::JournalBytes(*letto, CartellaProgetto()));
    }

    void Dimezza(const fs::path& giornale) const
    {
        const std::string byte = LeggiByte(giornale);
        ScriviByte(giornale, byte.substr(0, byte.size() / 2));
    }

    // An opening as the main window's that shows the box first and marks the project damaged;
    // the box's text.
    std::string ApreColRiquadro()
    {
        NuoviMessaggi();
        bool danneggiato = false;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const std::vector<std::string> messaggi = NuoviMessaggi();
        EXPECT_FALSE(messaggi.empty());
        EXPECT_TRUE(danneggiato);
        if (messaggi.empty())
            return {};
        EXPECT_THAT(messaggi[0], ::testing::StartsWith(RiquadroInterrotto));
        return messaggi[0];
    }

    void Guasta(ComeGiornale giornale) const
    {
        switch (giornale) {
        case ComeGiornale::Intero: break;
        case ComeGiornale::SenzaSomme: SenzaSomme(); break;
        case ComeGiornale::Alterato: GuastiGiornale[1].applica(Giornale()); break;
        case ComeGiornale::Dimezzato: Dimezza(Giornale()); break;
        case ComeGiornale::ConclusoDimezzato: Dimezza(Compagno(".giornale.fatto")); break;
        case ComeGiornale::Cancellato: fs::remove(Giornale()); break;
        }
    }

    // Every copy beside the set moved by another hand into `cartella`.
    void SpostaLeCopie(const fs::path& cartella) const
    {
        fs::create_directories(cartella);
        for (const auto& [nome, byte] : Copie())
            fs::rename(CartellaProgetto() / nome, cartella / nome);
    }
};

// Only new files left beside a kept journal: today's journal cut to half, or the journal of the
// build before the contents were told, whole, which cannot tell what the main file holds once
// its old copy was deleted by another hand.
struct SoloFileNuovi {
    const char* nome;
    Fermata fermata;
    bool senzaSomme;
    bool dimezzato;
    bool copiaVecchiaCancellata;
};

std::ostream& operator<<(std::ostream& out, const SoloFileNuovi& caso) { return out << caso.nome; }

class GiornaleTenutoConSoloFileNuovi : public GiornaleTenuto, public ::testing::WithParamInterface<SoloFileNuovi> {};

// Every opening shows the box, the journal kept, until a save; the save leaves every set whole
// before whole in the folder or in the folder of copies.
TEST_P(GiornaleTenutoConSoloFileNuovi, OgniAperturaNeParlaEIlSalvataggioLasciaRicomporreLInsiemeIntero)
{
    const SoloFileNuovi& caso = GetParam();
    const int32_t n = Operazione(caso.fermata);
    ASSERT_GT(n, 0);
    FermatoAllOperazione(n);
    if (caso.senzaSomme)
        SenzaSomme();
    if (caso.copiaVecchiaCancellata)
        CancellaLaCopiaVecchia();
    if (caso.dimezzato)
        Dimezza(Giornale());
    for (const auto& [nome, byte] : Copie())
        ASSERT_TRUE(nome.ends_with(".nuovo")) << nome;
    ApreColRiquadro();
    EXPECT_FALSE(textio::KeptJournals(Giornale()).empty());
    ApreColRiquadroESalva(vecchio, nuovo);
    EXPECT_TRUE(textio::KeptJournals(Giornale()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GiornaleTenutoConSoloFileNuovi,
    ::testing::Values(
        SoloFileNuovi{"DimezzatoPrimaDeiRinomini", Fermata::GiornaleScritto, false, true, false},
        SoloFileNuovi{"DimezzatoColPrincipaleDaParte", Fermata::PrincipaleDaParte, false, true, true},
        SoloFileNuovi{"DimezzatoColPrincipaleCollocato", Fermata::PrincipaleCollocato, false, true, true},
        SoloFileNuovi{"SenzaSommeColPrincipaleCollocato", Fermata::PrincipaleCollocato, true, false, true}),
    PerNome());

// Today's copies, the journal found damaged or deleted after the save stopped halfway through
// its renames: every opening tells of them as the first did and marks the project damaged, until
// a save.
class RiaperturaConLeCopieDiOggi : public GiornaleTenuto, public ::testing::WithParamInterface<GuastoGiornale> {};

TEST_P(RiaperturaConLeCopieDiOggi, OgniAperturaNeParlaFinoAlSalvataggio)
{
    FermatoAllOperazione(Operazione(Fermata::TraIRinomini));
    GetParam().applica(Giornale());
    const std::string prima = ApreColRiquadro();
    for (int volta = 2; volta <= 3; ++volta) {
        SCOPED_TRACE("apertura " + std::to_string(volta));
        EXPECT_EQ(ApreColRiquadro(), prima);
    }
    ApreColRiquadroESalva(vecchio, nuovo);
}

INSTANTIATE_TEST_SUITE_P(Guasti, RiaperturaConLeCopieDiOggi, ::testing::ValuesIn(GuastiGiornale),
                         NomeDa([](const GuastoGiornale& guasto) { return guasto.nome; }));

// How the copies of a save stopped among its renames come to be told by what is kept beside them.
struct CopieTenute {
    const char* nome;
    Fermata fermata;
    ComeGiornale giornale;
    bool copiaVecchiaCancellata;
    bool cartellaPrecedente;  // a folder of copies left by an earlier, settled incident
};

std::ostream& operator<<(std::ostream& out, const CopieTenute& caso) { return out << caso.nome; }

class CopieDelRiquadroSpostate : public GiornaleTenuto, public ::testing::WithParamInterface<CopieTenute> {
protected:
    void Disponi()
    {
        const CopieTenute& caso = GetParam();
        FermatoAllOperazione(Operazione(caso.fermata));
        Guasta(caso.giornale);
        if (caso.copiaVecchiaCancellata)
            CancellaLaCopiaVecchia();
        if (caso.cartellaPrecedente) {
            fs::create_directories(Compagno(".salvataggio-interrotto"));
            ScriviByte(Compagno(".salvataggio-interrotto") / "casa.mur.~1.nuovo", "prima\r\n");
        }
    }
};

// The box shown, every copy then taken away by another hand: into the folder of copies, where a
// save moves them, the save is settled without a word; anywhere else, every opening shows the box,
// saying the copies are gone, and the save that settles it keeps every file it replaces.
TEST_P(CopieDelRiquadroSpostate, NellaLoroCartellaChiudonoIlSalvataggio)
{
    Disponi();
    ApreColRiquadro();
    SpostaLeCopie(Compagno(".salvataggio-interrotto"));
    NuoviMessaggi();
    bool danneggiato = true;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(danneggiato);
    EXPECT_TRUE(textio::KeptJournals(Giornale()).empty());
}

TEST_P(CopieDelRiquadroSpostate, AltroveTengonoIlRiquadroEIlSalvataggioTieneISostituiti)
{
    Disponi();
    ApreColRiquadro();
    SpostaLeCopie(cartella / "altrove");
    const fs::path copie = Compagno(".salvataggio-interrotto");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE("apertura " + std::to_string(volta));
        EXPECT_THAT(ApreColRiquadro(),
                    ::testing::HasSubstr("le copie che ha lasciato non sono più accanto ai file del progetto né "
                                         "nella cartella " + copie.string()));
    }
    Insieme inPosto = FileDelSet(Principale());
    inPosto.erase(copie.filename().string());
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(FileDellaCartella(copie / "file sostituiti"), inPosto);
    EXPECT_TRUE(textio::KeptJournals(Giornale()).empty());
    NuoviMessaggi();
    bool danneggiato = true;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(danneggiato);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CopieDelRiquadroSpostate,
    ::testing::Values(
        CopieTenute{"GiornaleAlterato", Fermata::TraIRinomini, ComeGiornale::Alterato, false, false},
        CopieTenute{"GiornaleCancellatoPrimaDellaPrimaApertura", Fermata::TraIRinomini, ComeGiornale::Cancellato,
                    false, false},
        CopieTenute{"UnaCartellaDiCopiePrecedente", Fermata::TraIRinomini, ComeGiornale::Alterato, false, true},
        // Kept whole: it names its copies.
        CopieTenute{"GiornaleTenutoLeggibile", Fermata::PrincipaleCollocato, ComeGiornale::SenzaSomme, true,
                    false}),
    PerNome());

// A save that ended, its journal marked done with every old file still aside, then a file it wrote
// deleted by another hand: the opening keeps every old file, saying that the save ended and the
// file was removed since; the save that follows keeps them, and the old set can be put together.
TEST_F(GiornaleTenuto, UnFileToltoDopoUnSalvataggioConclusoTieneLeCopieDiPrima)
{
    FermatoAllOperazione(Operazione(Fermata::GiornaleConcluso));
    ASSERT_TRUE(fs::exists(Compagno(".giornale.fatto")));
    fs::remove(Compagno(".SetCarico"));
    NuoviMessaggi();
    bool danneggiato = false;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    const std::vector<std::string> messaggi = NuoviMessaggi();
    ASSERT_FALSE(messaggi.empty());
    EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è terminato, ma poi il file "
                                                   + Compagno(".SetCarico").string() + " è stato rimosso o cambiato"));
    EXPECT_TRUE(danneggiato);
    EXPECT_TRUE(NessunFilePerso(vecchio, FileDellaCartella(CartellaProgetto())));
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_THAT(FilePersi(vecchio, CartelleConservate(CartellaProgetto(), Compagno(".salvataggio-interrotto"))),
                ::testing::IsEmpty());
    NuoviMessaggi();
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::Each(::testing::Not(::testing::StartsWith("Un salvataggio"))));
    EXPECT_FALSE(danneggiato);
}

// The box shown for a save stopped halfway through its renames, its journal garbled and kept; a
// second save of the project, retitled, then stopped at each operation while its own journal is
// named, that journal whole or garbled in turn. The opening ends the second save, or keeps its
// garbled journal under a name of its own, and leaves the first kept journal as it was: the set
// in place is the one the second save found or the one it wrote, the box still tells of the copies
// beside it, and no set that could be put together before is lost.
TEST_F(GiornaleTenuto, UnSecondoSalvataggioFermatoFinisceIlSuoENonToccaIlPrimoGiornaleTenuto)
{
    const int32_t primo = Operazione(Fermata::TraIRinomini);
    const fs::path tenuto = textio::KeptJournalName(Giornale());
    // The first save's state opened with the box, the model retitled; the first kept journal.
    const auto disponi = [&] {
        InterrottoColGiornaleAlterato(vecchio, primo);
        ApreColRiquadro();
        globals::TitoloOpera = "Secondo";
        return LeggiByte(tenuto);
    };
    disponi();
    const Insieme trovato = FileDelSet(Principale());
    std::vector<int32_t> colGiornale;
    int32_t operazione = 0;
    textio::WatchFileOperations([&](textio::FileOperation) {
        ++operazione;
        if (fs::exists(Giornale()))
            colGiornale.push_back(operazione);
    });
    ASSERT_TRUE(Salva(Percorso()));
    textio::WatchFileOperations({});
    Insieme scritto = FileDelSet(Principale());
    scritto.erase("casa.salvataggio-interrotto");
    ASSERT_FALSE(colGiornale.empty());
    for (const int32_t n : colGiornale)
        for (const bool alterato : {false, true}) {
            SCOPED_TRACE("operazione " + std::to_string(n) + (alterato ? ", giornale alterato" : ""));
            const std::string primoTenuto = disponi();
            const Insieme disposta = FileDellaCartella(CartellaProgetto());
            ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
            ASSERT_TRUE(fs::exists(Giornale()));
            if (alterato)
                GuastiGiornale[1].applica(Giornale());
            const std::string secondo = LeggiByte(Giornale());
            ApreColRiquadro();
            EXPECT_FALSE(fs::exists(Giornale()));
            EXPECT_EQ(LeggiByte(tenuto), primoTenuto);
            if (alterato) {
                // Kept after the first kept journal and the list of its copies.
                EXPECT_EQ(LeggiByte(CartellaProgetto() / "casa.giornale.sospeso-3"), secondo);
            } else {
                Insieme set = FileDelSet(Principale());
                set.erase("casa.salvataggio-interrotto");
                EXPECT_TRUE(set == trovato || set == scritto) << ::testing::PrintToString(ElencoCartella());
            }
            const auto conservate = CartelleConservate(CartellaProgetto(), Compagno(".salvataggio-interrotto"));
            for (const Insieme* insieme : {&std::as_const(vecchio), &std::as_const(nuovo), &trovato})
                if (NessunFilePerso(*insieme, disposta)) {
                    EXPECT_THAT(FilePersi(*insieme, conservate), ::testing::IsEmpty());
                }
        }
}

// For each cause, the box says why the files may mix two sets and promises no set it cannot see.

struct CausaDelRiquadro {
    const char* nome;
    Fermata fermata;
    ComeGiornale giornale;
    bool copiaVecchiaCancellata;
    bool copiaNonNominata;  // a copy of the active-values file beside the set
    bool copiePortateVia;   // after a first opening, by another hand
    const char* perche;
    const char* insiemi;
};

std::ostream& operator<<(std::ostream& out, const CausaDelRiquadro& causa) { return out << causa.nome; }

class RiquadroPerCausa : public GiornaleTenuto, public ::testing::WithParamInterface<CausaDelRiquadro> {
protected:
    void Disponi()
    {
        const CausaDelRiquadro& causa = GetParam();
        FermatoAllOperazione(Operazione(causa.fermata));
        Guasta(causa.giornale);
        if (causa.copiaVecchiaCancellata)
            CancellaLaCopiaVecchia();
        if (causa.copiaNonNominata)
            ScriviByte(Compagno(".att.~424242.nuovo"), "attivi\r\n");
        if (causa.copiePortateVia) {
            ApreColRiquadro();
            SpostaLeCopie(cartella / "altrove");
        }
    }
};

TEST_P(RiquadroPerCausa, DiceCosaESuccessoENonPromettePiuDiQuantoVede)
{
    Disponi();
    const std::string testo = ApreColRiquadro();
    EXPECT_THAT(testo, ::testing::HasSubstr(GetParam().perche));
    EXPECT_THAT(testo, ::testing::HasSubstr(GetParam().insiemi));
    EXPECT_THAT(testo, ::testing::Not(::testing::HasSubstr("sia i file di prima sia quelli nuovi")));
}

constexpr const char* GiornaleIlleggibile = "interrotto e il suo giornale manca o non si può leggere";
constexpr const char* NessunaPromessa = "senza il giornale non si può dire se uno dei due insiemi è ancora intero";
constexpr const char* UnoDeiDue = "si potranno ricomporre i file di prima o quelli nuovi, ma forse non entrambi";

INSTANTIATE_TEST_SUITE_P(
    Cause, RiquadroPerCausa,
    ::testing::Values(
        CausaDelRiquadro{"GiornaleCancellato", Fermata::TraIRinomini, ComeGiornale::Cancellato, false, false, false,
                         GiornaleIlleggibile, NessunaPromessa},
        CausaDelRiquadro{"GiornaleDimezzato", Fermata::TraIRinomini, ComeGiornale::Dimezzato, false, false, false,
                         GiornaleIlleggibile, NessunaPromessa},
        // Every new file was in place, as the journal's name told, and the old set is gone in part.
        CausaDelRiquadro{"GiornaleConclusoDimezzatoDopoLaPrimaCopiaVecchiaRimossa", Fermata::VecchiRimossi,
                         ComeGiornale::ConclusoDimezzato, false, false, false, GiornaleIlleggibile, NessunaPromessa},
        CausaDelRiquadro{"GiornaleDimezzatoELaSolaCopiaVecchiaCancellata", Fermata::PrincipaleCollocato,
                         ComeGiornale::Dimezzato, true, false, false, GiornaleIlleggibile, NessunaPromessa},
        CausaDelRiquadro{"UnaCopiaCheIlGiornaleNominaCancellata", Fermata::PrincipaleCollocato,
                         ComeGiornale::SenzaSomme, true, false, false,
                         "interrotto e una copia che il suo giornale nomina manca o non è dove il giornale dice",
                         UnoDeiDue},
        CausaDelRiquadro{"UnaCopiaCheIlGiornaleNonNomina", Fermata::GiornaleScritto, ComeGiornale::SenzaSomme, false,
                         true, false,
                         "interrotto e accanto ai file del progetto ci sono copie che il suo giornale non nomina",
                         UnoDeiDue},
        CausaDelRiquadro{"LeCopiePortateVia", Fermata::TraIRinomini, ComeGiornale::Dimezzato, false, false, true,
                         "interrotto e le copie che ha lasciato non sono più accanto ai file del progetto",
                         "il prossimo salvataggio ne metterà una copia nella cartella"}),
    PerNome());

}  // namespace
