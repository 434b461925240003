// What an open or a save does as a whole: the busy pointer, the toolbar refresh, a file that
// cannot be written, texts that hold quotes and line breaks, and the locale.
#include "ambienteprogetto.h"
#include "arresto.h"
#include "casaduepiani.h"
#include "foldercontent.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/vista.h"
#include "progettogenerato.h"
#include "projectfiles/csalva.h"
#include "projectfiles/fileprogetto.h"
#include "textio/journal.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <clocale>
#include <vector>

using ::testing::ElementsAre;
using platform::Pointer;

namespace fs = std::filesystem;

namespace {

class Salvataggio : public AmbienteProgetto {};

TEST_F(Salvataggio, LaClessidraDuraQuantoLOperazione)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    const auto& salvataggio = piattaforma.mousePointer.History();
    ASSERT_FALSE(salvataggio.empty());
    EXPECT_EQ(salvataggio.front(), Pointer::Hourglass);
    EXPECT_EQ(salvataggio.back(), Pointer::Default);
    const std::size_t prima = salvataggio.size();
    ASSERT_TRUE(Apri(Percorso()));
    const auto& apertura = piattaforma.mousePointer.History();
    EXPECT_EQ(apertura[prima], Pointer::Hourglass);
    EXPECT_EQ(apertura.back(), Pointer::Default);
}

TEST_F(Salvataggio, DopoOgniLetturaLaFinestraAggiornaLeListe)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(finestra.aggiornamenti, 0);  // the writer never touches them
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(finestra.aggiornamenti, 1);
    fs::remove(Compagno(".nod"));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(finestra.aggiornamenti, 2);
}

TEST_F(Salvataggio, LaLetturaNonToccaCioCheIlSetNonContiene)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    globals::OpzioniVista->npassi = 33;
    globals::TipoOperazione = globals::ModoStrumento::NodiTraDue;
    globals::StatoModello->Variato = true;
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::OpzioniVista->npassi, 33);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::NodiTraDue);
    EXPECT_TRUE(globals::StatoModello->Variato);
}

// A save is all or nothing: a file that cannot be written is named, and no file of the set
// is written.
TEST_F(Salvataggio, UnFileCheNonSiScriveESegnalatoENessunAltroEScritto)
{
    CostruisciCasaDuePiani();
    fs::create_directory(Compagno(".nod"));  // a folder of that name cannot be written
    EXPECT_FALSE(Salva(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + Compagno(".nod").string()));
    for (const auto& voce : fs::directory_iterator(cartella / "progetto"))
        EXPECT_EQ(voce.path(), Compagno(".nod"));
}

TEST_F(Salvataggio, SenzaCartellaIlPrimoFileESegnalatoENonRestaNulla)
{
    CostruisciCasaDuePiani();
    const fs::path altrove = cartella / "altrove" / "casa.mur";
    EXPECT_FALSE(Salva(altrove.string()));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + altrove.string()));
    EXPECT_FALSE(fs::exists(cartella / "altrove"));
}

// Only a whole save makes the model its files again: a failed one leaves both flags set.
TEST_F(Salvataggio, SoloIlSalvataggioRiuscitoSegnaIlModelloComeSalvato)
{
    CostruisciCasaDuePiani();
    const struct {
        std::string percorso;
        bool scritto;
    } casi[] = {
        {(cartella / "altrove" / "casa.mur").string(), false},
        {Percorso(), true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.percorso);
        globals::StatoModello->Variato = globals::StatoModello->Danneggiato = true;
        EXPECT_EQ(projectfiles::SalvaProgetto(caso.percorso), caso.scritto);
        EXPECT_EQ(globals::StatoModello->Variato, !caso.scritto);
        EXPECT_EQ(globals::StatoModello->Danneggiato, !caso.scritto);
        EXPECT_EQ(piattaforma.mousePointer.History().back(), Pointer::Default);
    }
}

TEST_F(Salvataggio, VirgoletteEACapoNelleDescrizioni)
{
    CostruisciCasaDuePiani();
    globals::CarichiBase->Item(1)->descr = "Solaio \"tipo A\"\r\nsopra";
    globals::ElencoSetCarico->Item(1)->descr = "Set\n\"1\"";
    globals::CondizioniCarico->Item(1)->descr = "SLU, \"A1\"";
    globals::NodiEdificio->Item(1)->Tag = "a\"b";
    ASSERT_TRUE(Salva(Percorso()));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::CarichiBase->Item(1)->descr, "Solaio 'tipo A' sopra");
    EXPECT_EQ(globals::ElencoSetCarico->Item(1)->descr, "Set '1'");
    EXPECT_EQ(globals::CondizioniCarico->Item(1)->descr, "SLU, 'A1'");
    EXPECT_EQ(globals::NodiEdificio->Item(1)->Tag, "a'b");
    EXPECT_EQ(globals::CarichiBase->Count(), 5);
    EXPECT_EQ(globals::CondizioniCarico->Count(), 4);
}

// Under an Italian locale the C library writes "0,5": every number of the files keeps its point.
TEST_F(Salvataggio, INumeriHannoIlPuntoInQualunqueLocale)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso("c.mur")));
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        GTEST_SKIP() << "locale it_IT.UTF-8 non installato";
    const bool salvato = Salva(Percorso("italiano.mur"));
    const bool aperto = Apri(Percorso("c.mur"));
    const std::string incidenza = globals::QuoteEdificio->Item(1)->Muro->Item(6)->Carico1->Item(1)->IncidenzaSolaio;
    std::setlocale(LC_ALL, locale.c_str());
    ASSERT_TRUE(salvato);
    ASSERT_TRUE(aperto);
    EXPECT_EQ(incidenza, "247.5");
    for (const char* suffisso : {".mur", ".sis", ".quo", ".ma1", ".att", ".nod", ".muq", ".cc2008", ".muc2008", ".cdc"})
        EXPECT_EQ(LeggiByte(Compagno(suffisso, "italiano.mur")), LeggiByte(Compagno(suffisso, "c.mur"))) << suffisso;
}

// The files a save writes, in the order it writes them, and those it removes are among those
// the opening knows a save by, the main file first: without applied loads the older .muc is
// written empty, with them removed.
TEST_F(Salvataggio, ScriveIFileNellOrdineInCuiLAperturaLiCerca)
{
    const auto file = projectfiles::FileProgetto::Da(Percorso());
    ASSERT_TRUE(file);
    const std::vector<fs::path> noti = file->FileDelSalvataggio();
    for (const int carichi : {0, 2}) {
        SCOPED_TRACE(std::to_string(carichi) + " carichi per pannello");
        CostruisciProgettoDistinto(2, 6, carichi, "Ordine");
        ASSERT_TRUE(Salva(Percorso()));
        const auto salva = [this] { Salva(Percorso()); };
        const int32_t n = foldercontent::FirstOperationWhen([&] { return fs::exists(file->Giornale()); }, salva);
        ASSERT_GT(n, 0);
        ASSERT_TRUE(ArrestaAllOperazione(n, salva));
        const auto giornale = textio::ReadJournal(file->Giornale());
        ASSERT_TRUE(giornale);
        std::vector<fs::path> scritti;
        for (const textio::Journal::Entry& voce : giornale->entries)
            scritti.push_back(voce.target);
        std::vector<fs::path> inOrdine = noti;
        std::erase_if(inOrdine,
                      [&](const fs::path& f) { return std::find(scritti.begin(), scritti.end(), f) == scritti.end(); });
        EXPECT_EQ(scritti, inOrdine);
        ASSERT_FALSE(scritti.empty());
        EXPECT_EQ(scritti.front(), file->principale);
        for (const fs::path& rimosso : giornale->removals)
            EXPECT_NE(std::find(noti.begin(), noti.end(), rimosso), noti.end()) << rimosso;
        fs::remove(file->Giornale());
    }
}

}  // namespace
