// A save stopped at any point, as a crash stops it: the folder opens on the set saved before
// or on the new one, whole, never on a mix of the two.
#include "arresti.h"
#include "model/globals.h"
#include "projectfiles/capri.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST_F(Arresti, UnSalvataggioFermatoAOgniPassoLasciaIlVecchioInsiemeOIlNuovo)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    ASSERT_TRUE(nuovo.count("casa.muc") == 0 && vecchio.count("casa.muc") == 1);
    for (const auto& [nome, byte] : nuovo)
        EXPECT_TRUE(byte.empty() || vecchio.at(nome) != byte) << nome;
    Ripristina(vecchio);
    int32_t operazioni = 0;
    textio::WatchFileOperations([&operazioni](textio::FileOperation) { ++operazioni; });
    ASSERT_TRUE(Salva(Percorso()));
    textio::WatchFileOperations({});
    int32_t vecchi = 0, nuovi = 0;
    for (int32_t n = 1; n <= operazioni; ++n) {
        SCOPED_TRACE("operazione " + std::to_string(n));
        Ripristina(vecchio);
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        bool nuovoTrovato = false;
        EXPECT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoTrovato));
        (nuovoTrovato ? nuovi : vecchi) += 1;
    }
    EXPECT_GT(vecchi, 0);
    EXPECT_GT(nuovi, 0);
}

// A child saving the 10 x 200 project, killed at a random moment of the save, again and again:
// each time the folder opens on one of the two sets, and the next save starts from there.
TEST_F(Arresti, UnSalvataggioUccisoInUnMomentoQualsiasiLasciaUnInsiemeIntero)
{
    const auto primo = [] { CostruisciProgettoDistinto(10, 200, 2, "Primo"); };
    const auto secondo = [] { CostruisciProgettoDistinto(10, 200, 1, "Secondo"); };
    const Insieme insiemi[] = {SetSalvato(primo), SetSalvato(secondo)};
    // The child's renames and removals are slowed, as a busy disk slows them, so that a fair
    // share of the kills falls among them.
    const auto salvaAdagio = [this] {
        textio::WatchFileOperations([](textio::FileOperation operazione) {
            if (operazione == textio::FileOperation::Rename || operazione == textio::FileOperation::Remove)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
        Salva(Percorso());
    };
    // Each model kept by a process of its own, which saves it from a child at each call.
    Custode custodi[] = {{primo, salvaAdagio}, {secondo, salvaAdagio}};
    // How long a save takes in the child, the middle of five, so that the kills fall all over it.
    std::vector<int64_t> durate;
    for (int i = 0; i < 5; ++i)
        durate.push_back(custodi[0].Durata());
    std::nth_element(durate.begin(), durate.begin() + 2, durate.end());
    std::mt19937 caso(33);
    int64_t limite = durate[2];
    int32_t uccisi = 0, vecchi = 0;
    bool suDisco = false;  // which of the two sets the folder holds: the first, saved last
    for (int32_t prova = 0; uccisi < 200 && prova < 400; ++prova) {
        const bool ucciso = custodi[!suDisco].UccidiDopo(std::uniform_int_distribution<int64_t>(0, limite)(caso));
        if (!ucciso)
            limite = limite * 9 / 10;  // saves go quicker than measured
        bool nuovoTrovato = false;
        ASSERT_TRUE(ApreUnoDeiDue(insiemi[suDisco], insiemi[!suDisco], nuovoTrovato)) << prova;
        uccisi += ucciso;
        vecchi += ucciso && !nuovoTrovato;
        suDisco = suDisco != nuovoTrovato;
    }
    EXPECT_EQ(uccisi, 200);
    EXPECT_GT(vecchi, 0);
    EXPECT_LT(vecchi, uccisi);
}


// A save killed among its renames, then one copy it left deleted by another hand, each in turn: an
// old file set aside (a user tidying the folder) or a new file not yet in place. The opening reads
// the set the deletion left whole, without a word: the new one once an old file is gone, the old
// one once a new file is (either, for a file the same in both), never a mix of the two.
TEST_F(Arresti, UnaCopiaCancellataDopoUnArrestoTraIRinominiLasciaAprireLInsiemeIntero)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    const std::vector<int32_t> traIRinomini = TraIRinomini(vecchio);
    ASSERT_FALSE(traIRinomini.empty());
    for (const int32_t n : traIRinomini) {
        Ripristina(vecchio);
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        const Insieme fermato = FileDellaCartella(CartellaProgetto());
        for (const auto& [copia, byte] : Copie()) {
            SCOPED_TRACE("operazione " + std::to_string(n) + ", cancellata " + copia);
            foldercontent::Restore(CartellaProgetto(), fermato);
            fs::remove(CartellaProgetto() / copia);
            bool nuovoTrovato = false;
            EXPECT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoTrovato));
            // A file the same in both sets (.sez, .trv) leaves both whole when one copy goes.
            const std::string bersaglio = copia.substr(0, copia.find(".~"));
            if (!vecchio.count(bersaglio) || !nuovo.count(bersaglio) || vecchio.at(bersaglio) != nuovo.at(bersaglio)) {
                EXPECT_EQ(nuovoTrovato, copia.ends_with(".vecchio"));
            }
        }
    }
}


// A save killed among its renames, its journal then damaged or deleted: opening says the save
// was interrupted and names every copy it left, the project is damaged, no file of either set
// is lost, and the next save moves the copies into the folder the box names.
TEST_F(Arresti, UnGiornaleIlleggibileDopoUnArrestoTraIRinominiLasciaLeCopieENeParla)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    const fs::path giornale = Compagno(".giornale");
    const std::vector<int32_t> traIRinomini = TraIRinomini(vecchio);
    ASSERT_FALSE(traIRinomini.empty());
    for (const GuastoGiornale& guasto : GuastiGiornale)
        for (const int32_t n : traIRinomini) {
            SCOPED_TRACE(std::string(guasto.nome) + ", operazione " + std::to_string(n));
            Ripristina(vecchio);
            Nuovo();
            ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
            guasto.applica(giornale);
            const Insieme copie = Copie();
            NuoviMessaggi();
            projectfiles::Capri apertura(finestra);
            const bool aperto = apertura.Nome(Percorso());
            const auto messaggi = NuoviMessaggi();
            ASSERT_FALSE(messaggi.empty());
            EXPECT_TRUE(messaggi[0].starts_with("Un salvataggio del progetto è stato interrotto")) << messaggi[0];
            EXPECT_NE(messaggi[0].find(Compagno(".salvataggio-interrotto").string()), std::string::npos);
            // Each copy under its heading: old files set aside, then new files not in place.
            std::set<std::string> vecchie, nuove;
            for (const auto& [nome, byte] : copie)
                (nome.ends_with(".vecchio") ? vecchie : nuove).insert((CartellaProgetto() / nome).string());
            EXPECT_EQ(RigheSotto(messaggi[0], "Copie dei file di prima:"), vecchie) << messaggi[0];
            EXPECT_EQ(RigheSotto(messaggi[0], "File nuovi non messi al loro posto:"), nuove) << messaggi[0];
            // Every set opens damaged, one without its main file from that file's copy.
            EXPECT_TRUE(aperto);
            EXPECT_TRUE(apertura.Danneggiato());
            const Insieme cartella = FileDellaCartella(CartellaProgetto());
            EXPECT_TRUE(NessunFilePerso(vecchio, cartella));
            EXPECT_TRUE(NessunFilePerso(nuovo, cartella));
            ASSERT_TRUE(Salva(Percorso())) << ::testing::PrintToString(NuoviMessaggi()) << ::testing::PrintToString(ElencoCartella());
            EXPECT_TRUE(Copie().empty());
            EXPECT_EQ(FileDellaCartella(Compagno(".salvataggio-interrotto")), copie);
        }
}

// The files of `insieme` that the folder, its copies' folder and the folders in that one no longer
// hold: the set can be put together again when there are none.
std::vector<std::string> NonRicomponibili(const Insieme& insieme, const fs::path& progetto, const fs::path& copie)
{
    return FilePersi(insieme, CartelleConservate(progetto, copie));
}

// A save killed among its renames, its journal then removed: the opening names the copies, and
// the save that follows ("Sì" to its question) first keeps each file of the set it replaces in a
// folder of its own within the copies' folder, as the box says, so that the set saved before and
// the new one can both still be put together.
TEST_F(Arresti, DopoIlSalvataggioDiUnMiscuglioSiRicompongonoSiaIlVecchioInsiemeSiaIlNuovo)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    const std::vector<int32_t> traIRinomini = TraIRinomini(vecchio);
    ASSERT_FALSE(traIRinomini.empty());
    const fs::path copie = Compagno(".salvataggio-interrotto");
    for (const int32_t n : traIRinomini) {
        SCOPED_TRACE("operazione " + std::to_string(n));
        Ripristina(vecchio);
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        fs::remove(Compagno(".giornale"));
        NuoviMessaggi();
        bool danneggiato = false;
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::HasSubstr((copie / "file sostituiti").string()));
        EXPECT_TRUE(danneggiato);
        ASSERT_TRUE(Salva(Percorso()));
        EXPECT_THAT(NonRicomponibili(vecchio, CartellaProgetto(), copie), ::testing::IsEmpty());
        EXPECT_THAT(NonRicomponibili(nuovo, CartellaProgetto(), copie), ::testing::IsEmpty());
    }
}

// Two saves killed among their renames in a row, the second over the set the first "Sì" saved,
// each journal then garbled: the box of each opening names its own folder for the files the save
// replaces, "file sostituiti" then "file sostituiti-2", and each save keeps there every file of
// the set it replaces, as it was; the second leaves the first folder as it was.
TEST_F(Arresti, DueSalvataggiInterrottiDiSeguitoTengonoCiascunoIFileCheSostituisce)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t interruzione = InMezzoAiRinomini(vecchio);
    ASSERT_GT(interruzione, 0);
    const fs::path copie = Compagno(".salvataggio-interrotto");
    Ripristina(vecchio);
    std::map<std::string, Insieme> sostituiti;  // by folder: the set its save replaced
    for (const char* nome : {"file sostituiti", "file sostituiti-2"}) {
        SCOPED_TRACE(nome);
        const Insieme lasciate = NuovoInterrottoColGiornaleAlterato(interruzione);
        ASSERT_TRUE(std::any_of(lasciate.begin(), lasciate.end(),
                                [](const auto& f) { return f.first.ends_with(".vecchio"); }));
        NuoviMessaggi();
        bool danneggiato = false;
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::HasSubstr(" nella cartella " + (copie / nome).string() + ": "));
        Insieme set = FileDelSet(Principale());
        set.erase(copie.filename().string());
        ASSERT_TRUE(Salva(Percorso()));
        sostituiti[nome] = set;
        for (const auto& [cartella, tenuti] : sostituiti) {
            ASSERT_TRUE(fs::is_directory(copie / cartella)) << cartella;
            EXPECT_EQ(FileDellaCartella(copie / cartella), tenuti) << cartella;
        }
    }
}

// A save killed among its renames, its journal whole, and the opening unable to finish it (the
// folder not flushed, a new file not renamed): the box names the file, the project is damaged,
// the old files set aside stay with the journal, and the next opening finishes the save
// without a word.
TEST_F(Arresti, UnSalvataggioCheLAperturaNonRiesceACompletareLoDiceETieneIVecchiFile)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    const std::vector<int32_t> traIRinomini = TraIRinomini(vecchio);
    ASSERT_FALSE(traIRinomini.empty());
    for (const textio::FileOperation guasto : {textio::FileOperation::Flush, textio::FileOperation::Rename})
        for (const int32_t n : traIRinomini) {
            SCOPED_TRACE(std::to_string(static_cast<int>(guasto)) + ", operazione " + std::to_string(n));
            Ripristina(vecchio);
            Nuovo();
            ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
            Insieme messiDaParte = Copie();
            // Every new file in place, the completion renames nothing but the journal, marked
            // done: that one failing stops nothing.
            const bool rinominaFile = std::any_of(messiDaParte.begin(), messiDaParte.end(),
                                                  [](const auto& file) { return file.first.ends_with(".nuovo"); });
            std::erase_if(messiDaParte, [](const auto& file) { return !file.first.ends_with(".vecchio"); });
            NuoviMessaggi();
            textio::FailFileOperation(guasto, 1);
            bool danneggiato = false;
            const bool aperto = [&] {
                projectfiles::Capri apertura(finestra);
                const bool letto = apertura.Nome(Percorso());
                danneggiato = apertura.Danneggiato();
                return letto;
            }();
            textio::ResetFileFaults();
            const auto messaggi = NuoviMessaggi();
            if (guasto == textio::FileOperation::Rename && !rinominaFile) {
                EXPECT_THAT(messaggi, ::testing::IsEmpty());
                EXPECT_FALSE(danneggiato);
            } else {
                ASSERT_FALSE(messaggi.empty());
                EXPECT_TRUE(messaggi[0].starts_with("Impossibile scrivere il File " + CartellaProgetto().string()))
                    << messaggi[0];
                EXPECT_EQ(aperto, fs::exists(Principale()));
                EXPECT_TRUE(!aperto || danneggiato);
            }
            EXPECT_TRUE(fs::exists(Compagno(".giornale")));
            const Insieme cartella = FileDellaCartella(CartellaProgetto());
            for (const auto& [nome, byte] : messiDaParte)
                EXPECT_EQ(cartella.count(nome) ? cartella.at(nome) : "(nessuno)", byte) << nome;
            bool nuovoTrovato = false;
            EXPECT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoTrovato));
            EXPECT_TRUE(nuovoTrovato);
        }
}

// A save whose first removal of an old file fails once went through: its journal stays marked
// done and keeps the old files accounted for, and the next opening retires them without a word,
// the project whole.
TEST_F(Arresti, UnaCopiaCheNonSiRimuoveRestaColGiornaleFattoELAperturaTace)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    Ripristina(vecchio);
    Nuovo();
    textio::FailFileOperation(textio::FileOperation::Remove, 1);
    const bool salvato = Salva(Percorso());
    textio::ResetFileFaults();
    ASSERT_TRUE(salvato);
    EXPECT_TRUE(fs::exists(Compagno(".giornale.fatto"))) << ::testing::PrintToString(ElencoCartella());
    EXPECT_FALSE(Copie().empty());

    NuoviMessaggi();
    projectfiles::Capri apertura(finestra);
    EXPECT_TRUE(apertura.Nome(Percorso()));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(apertura.Danneggiato());
    EXPECT_EQ(FileDelSet(Principale()), nuovo);
    EXPECT_THAT(Copie(), ::testing::IsEmpty());
    EXPECT_FALSE(fs::exists(Compagno(".giornale.fatto")));
}

// An ambiguous state opened with its box, then the save that moves the copies stopped before
// each of its file operations, and the project opened and saved again: every copy the box named
// is in the folder it named or still beside the project. While a copy is beside the project,
// each opening marks the project damaged, since the files may still mix two sets; once the save
// moved them all, none.
TEST_F(Arresti, UnSalvataggioCheSpostaLeCopieFermatoAOgniOperazioneLeTieneTutte)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    const Insieme nuovo = SetSalvato(Nuovo);
    const int32_t interruzione = InMezzoAiRinomini(vecchio);
    ASSERT_GT(interruzione, 0);
    const fs::path cartellaCopie = Compagno(".salvataggio-interrotto");
    bool danneggiato = false;
    const Insieme copie = InterrottoColGiornaleAlterato(vecchio, interruzione);
    ASSERT_TRUE(std::any_of(copie.begin(), copie.end(), [](const auto& f) { return f.first.ends_with(".vecchio"); }));
    ASSERT_TRUE(std::any_of(copie.begin(), copie.end(), [](const auto& f) { return f.first.ends_with(".nuovo"); }));
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    ASSERT_TRUE(danneggiato);
    int32_t operazioni = 0;
    textio::WatchFileOperations([&operazioni](textio::FileOperation) { ++operazioni; });
    ASSERT_TRUE(Salva(Percorso()));
    textio::WatchFileOperations({});
    ASSERT_EQ(FileDellaCartella(cartellaCopie), copie);
    for (int32_t n = 1; n <= operazioni; ++n) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(n));
        const Insieme copie = InterrottoColGiornaleAlterato(vecchio, interruzione);
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        const bool copieAccanto = !Copie().empty();
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        EXPECT_EQ(danneggiato, copieAccanto);
        ASSERT_TRUE(Salva(Percorso()));
        Insieme conservate = FileDellaCartella(CartellaProgetto());
        if (fs::exists(cartellaCopie))
            conservate.merge(FileDellaCartella(cartellaCopie));
        for (const auto& [nome, byte] : copie)
            EXPECT_EQ(conservate.count(nome) ? conservate.at(nome) : "(persa)", byte) << nome;
        NuoviMessaggi();
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        EXPECT_FALSE(danneggiato);
        for (const std::string& messaggio : NuoviMessaggi())
            EXPECT_THAT(messaggio,
                        ::testing::Not(::testing::StartsWith("Un salvataggio del progetto è stato interrotto")));
    }
}

// The save that moves the copies, one rename of them refused, at each of them: the move stops
// there, the copies from that one on stay beside the set, and the next opening names them all,
// the project damaged.
TEST_F(Arresti, UnRinominoRifiutatoFermaLoSpostamentoDelleCopieELAperturaNominaQuelleRimaste)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t interruzione = InMezzoAiRinomini(vecchio);
    ASSERT_GT(interruzione, 0);
    bool danneggiato = false;
    const Insieme copie = InterrottoColGiornaleAlterato(vecchio, interruzione);
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    textio::ResetFileFaults();
    ASSERT_TRUE(Salva(Percorso()));
    // The save's last renames move the copies, one each.
    const int32_t primoSpostamento =
        textio::FileOperationCount(textio::FileOperation::Rename) - static_cast<int32_t>(copie.size()) + 1;
    for (std::size_t rifiutato = 0; rifiutato < copie.size(); ++rifiutato) {
        SCOPED_TRACE("rifiutata la copia " + std::to_string(rifiutato + 1));
        InterrottoColGiornaleAlterato(vecchio, interruzione);
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        textio::FailFileOperation(textio::FileOperation::Rename, primoSpostamento + static_cast<int32_t>(rifiutato));
        const bool salvato = Salva(Percorso());
        textio::ResetFileFaults();
        EXPECT_TRUE(salvato);
        std::set<std::string> rimaste;
        for (const auto& [nome, byte] : Copie())
            rimaste.insert((CartellaProgetto() / nome).string());
        EXPECT_EQ(rimaste.size(), copie.size() - rifiutato);
        NuoviMessaggi();
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        std::set<std::string> nominate = RigheSotto(messaggi[0], "Copie dei file di prima:");
        nominate.merge(RigheSotto(messaggi[0], "File nuovi non messi al loro posto:"));
        EXPECT_EQ(nominate, rimaste);
        EXPECT_TRUE(danneggiato);
    }
}

// A save killed with the main file set aside and its new one not in place, its journal then
// garbled: the project opens from the main file's old copy, with the box, damaged; the save
// writes the main file and moves every copy, and the project then opens without a word.
TEST_F(Arresti, UnPrincipaleMessoDaParteSiApreDallaSuaCopiaVecchiaEIlSalvataggioSpostaLeCopie)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t n = MessoDaParteNonCollocato(vecchio, ".mur");
    ASSERT_GT(n, 0);
    const Insieme copie = InterrottoColGiornaleAlterato(vecchio, n);
    ASSERT_FALSE(fs::exists(Principale()));
    NuoviMessaggi();
    bool danneggiato = false;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    const auto messaggi = NuoviMessaggi();
    ASSERT_EQ(messaggi.size(), 1u) << ::testing::PrintToString(messaggi);
    EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
    EXPECT_TRUE(danneggiato);
    EXPECT_EQ(globals::TitoloOpera, "Vecchio");
    ASSERT_TRUE(Salva(Percorso()));
    Insieme set = FileDelSet(Principale());
    set.erase("casa.salvataggio-interrotto");
    EXPECT_EQ(set, vecchio);
    EXPECT_THAT(Copie(), ::testing::IsEmpty());
    EXPECT_EQ(FileDellaCartella(Compagno(".salvataggio-interrotto")), copie);
    EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_FALSE(danneggiato);
}

// A save killed with the materials file set aside and its new one not in place, its journal then
// garbled: the mix opens damaged, without materials, and is saved all the same ("Sì"). The empty
// materials file is then the program's own: each later opening says which records the panels
// call and the project lacks, never that the file is empty, and the project is not damaged, so
// that no save asks first. A file bearing the copies' folder name sends the copies to the next
// free name, and the outcome is the same.
TEST_F(Arresti, DopoIlSalvataggioDiUnMiscuglioSenzaMaterialiSiDiceCosaMancaNelProgetto)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t n = MessoDaParteNonCollocato(vecchio, ".ma1");
    ASSERT_GT(n, 0);
    const std::string riga = "\r\n" + Compagno(".ma1").string() + ": ";
    // The set saved and the boxes of the later openings, without such a file.
    std::optional<std::pair<Insieme, std::vector<std::string>>> senzaFile;
    for (const bool fileColNome : {false, true}) {
        SCOPED_TRACE(fileColNome ? "un file col nome della cartella delle copie" : "nessun file");
        const Insieme copie = InterrottoColGiornaleAlterato(vecchio, n);
        if (fileColNome)
            ScriviByte(Compagno(".salvataggio-interrotto"), "appunti\r\n");
        bool danneggiato = false;
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        ASSERT_TRUE(danneggiato);
        ASSERT_TRUE(Salva(Percorso()));
        ASSERT_EQ(Leggi(".ma1"), "");
        EXPECT_EQ(FileDellaCartella(Compagno(fileColNome ? ".salvataggio-interrotto-2" : ".salvataggio-interrotto")),
                  copie);
        Insieme salvato = FileDelSet(Principale());
        std::erase_if(salvato, [](const auto& file) { return file.first.starts_with("casa.salvataggio-interrotto"); });
        std::vector<std::string> aperture;
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE("apertura " + std::to_string(volta));
            NuoviMessaggi();
            ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
            const auto messaggi = NuoviMessaggi();
            EXPECT_FALSE(danneggiato);
            ASSERT_EQ(messaggi.size(), 1u) << ::testing::PrintToString(messaggi);
            EXPECT_THAT(messaggi[0], ::testing::Not(::testing::HasSubstr("file vuoto")));
            EXPECT_THAT(messaggi[0], ::testing::HasSubstr("Nel progetto mancano dati che i suoi file richiamano"));
            EXPECT_THAT(messaggi[0],
                        ::testing::ContainsRegex(riga + "[0-9]+ record mancant[ei], richiamat[oi] da casa\\.muq"));
            aperture.push_back(messaggi[0]);
        }
        if (!senzaFile) {
            senzaFile.emplace(salvato, aperture);
        } else {
            EXPECT_EQ(salvato, senzaFile->first);
            EXPECT_EQ(aperture, senzaFile->second);
        }
    }
}

// The same mix saved ("Sì"), that save stopped before each of its file operations: whenever the
// materials file it wrote empty is in place, the next opening does not call it empty.
TEST_F(Arresti, UnSalvataggioDelMiscuglioFermatoNonDiceVuotoIlFileDeiMaterialiCheHaScritto)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t n = MessoDaParteNonCollocato(vecchio, ".ma1");
    ASSERT_GT(n, 0);
    bool danneggiato = false;
    InterrottoColGiornaleAlterato(vecchio, n);
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    const int32_t operazioni = foldercontent::OperationsOf([this] { Salva(Percorso()); });
    int32_t vuoti = 0;
    for (int32_t fermata = 1; fermata <= operazioni; ++fermata) {
        SCOPED_TRACE("fermato prima dell'operazione " + std::to_string(fermata));
        InterrottoColGiornaleAlterato(vecchio, n);
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        ASSERT_TRUE(ArrestaAllOperazione(fermata, [this] { Salva(Percorso()); }));
        NuoviMessaggi();
        ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        vuoti += fs::exists(Compagno(".ma1")) && Leggi(".ma1").empty();
        for (const std::string& messaggio : NuoviMessaggi())
            EXPECT_THAT(messaggio, ::testing::Not(::testing::HasSubstr(Compagno(".ma1").string() + ": file vuoto")));
    }
    EXPECT_GT(vuoti, 0);
}

// The same kind of state in a folder that cannot be written, its journal damaged or missing:
// the box names every copy under its heading, as in a folder that can, and says that the
// folder cannot be written.
TEST_F(Arresti, InUnaCartellaDiSolaLetturaIlSalvataggioInterrottoMostraLeSueCopie)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t interruzione = InMezzoAiRinomini(vecchio);
    ASSERT_GT(interruzione, 0);
    for (const GuastoGiornale& guasto : GuastiGiornale) {
        SCOPED_TRACE(guasto.nome);
        Ripristina(vecchio);
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(interruzione, [this] { Salva(Percorso()); }));
        guasto.applica(Compagno(".giornale"));
        const Insieme copie = Copie();
        const Insieme disposta = FileDellaCartella(CartellaProgetto());
        NuoviMessaggi();
        bool danneggiato = false;
        const bool aperto = ApriInSolaLettura(danneggiato);
        const auto messaggi = NuoviMessaggi();
        ASSERT_FALSE(messaggi.empty());
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        std::set<std::string> vecchie, nuove;
        for (const auto& [nome, byte] : copie)
            (nome.ends_with(".vecchio") ? vecchie : nuove).insert((CartellaProgetto() / nome).string());
        EXPECT_EQ(RigheSotto(messaggi[0], "Copie dei file di prima:"), vecchie);
        EXPECT_EQ(RigheSotto(messaggi[0], "File nuovi non messi al loro posto:"), nuove);
        EXPECT_THAT(messaggi[0],
                    ::testing::HasSubstr("La cartella " + CartellaProgetto().string() + " non si può scrivere"));
        EXPECT_TRUE(aperto);
        EXPECT_TRUE(danneggiato);
        EXPECT_EQ(FileDellaCartella(CartellaProgetto()), disposta);
    }
}

// An opening of such a state killed once it made its probe of the folder's writability, before
// it removed it: the next opening removes the probe.
TEST_F(Arresti, LaProvaDiScritturaDiUnAperturaUccisaLaRimuoveLaProssima)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const int32_t interruzione = InMezzoAiRinomini(vecchio);
    ASSERT_GT(interruzione, 0);
    const auto prove = [this] {
        std::vector<std::string> nomi = ElencoCartella();
        std::erase_if(nomi, [](const std::string& nome) { return !nome.starts_with("prova-scrittura"); });
        return nomi;
    };
    InterrottoColGiornaleAlterato(vecchio, interruzione);
    const int32_t rimozione =
        foldercontent::FirstOperationWhen([&prove] { return !prove().empty(); }, [this] { Apri(Percorso()); });
    ASSERT_GT(rimozione, 0);
    InterrottoColGiornaleAlterato(vecchio, interruzione);
    ASSERT_TRUE(ArrestaAllOperazione(rimozione, [this] { Apri(Percorso()); }));
    ASSERT_EQ(prove().size(), 1u);
    EXPECT_TRUE(Apri(Percorso()));
    EXPECT_THAT(prove(), ::testing::IsEmpty());
}

// A damaged journal beside a whole set, in a folder that cannot be written: the journal cannot
// be removed, and one box says so; the set opens, damaged, as the journal stays for the next
// opening.
TEST_F(Arresti, UnGiornaleIlleggibileAccantoAUnInsiemeInteroInSolaLetturaLoDiceUnaVolta)
{
    const Insieme vecchio = SetSalvato(Vecchio);
    SetSalvato(Nuovo);
    const std::vector<int32_t> traIRinomini = TraIRinomini(vecchio);
    ASSERT_FALSE(traIRinomini.empty());
    const fs::path giornale = Compagno(".giornale");
    // The material archives take the project's materials at an opening that can write them.
    Ripristina(vecchio);
    ASSERT_TRUE(Apri(Percorso()));
    for (const GuastoGiornale& guasto : GuastiGiornale) {
        if (std::string(guasto.nome) == "mancante")
            continue;
        SCOPED_TRACE(guasto.nome);
        Ripristina(vecchio);
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(traIRinomini.front(), [this] { Salva(Percorso()); }));
        const std::string byte = LeggiByte(giornale);
        Ripristina(vecchio);
        ScriviByte(giornale, byte);
        guasto.applica(giornale);
        const Insieme disposta = FileDellaCartella(CartellaProgetto());
        NuoviMessaggi();
        bool danneggiato = false;
        EXPECT_TRUE(ApriInSolaLettura(danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre("Impossibile scrivere il File " + giornale.string()));
        EXPECT_TRUE(danneggiato);
        EXPECT_EQ(globals::TitoloOpera, "Vecchio");
        EXPECT_EQ(FileDellaCartella(CartellaProgetto()), disposta);
    }
}

}  // namespace
