// The archive upkeep of an opening: from the archive files found to the files left, which
// are those the reset and the merge leave when run one step after the other, written only
// when they change.
#include "ambienteprogetto.h"
#include "materialediprova.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "projectfiles/aperturaarchivi.h"
#include "projectfiles/archivi.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/statoarchivi.h"
#include "textio/filefaults.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <map>

using ::testing::ElementsAre;
using materials::Tracciato;

namespace fs = std::filesystem;

namespace {

const Tracciato Corrente = Tracciato::Corrente;
const Tracciato Precedente = Tracciato::Precedente;

// File name: bytes; a folder reads "<cartella>".
using Contenuto = std::map<std::string, std::string>;

// An archive of the materials "descr" fk, in the record given.
std::string Archivio(const std::vector<std::pair<std::string, float>>& materiali, Tracciato tracciato = Corrente)
{
    // The records are built in the order given and are not sorted here, so a test can ask for an
    // unsorted archive, such as Beta before Alfa.
    std::vector<Cmateriale> records;
    for (const auto& [descr, fk] : materiali)
        records.push_back(Materiale(descr, fk));
    return materials::ByteArchivio(records, tracciato);
}

// One line for each material: description, `fk` cut to a whole number, category. The space before
// the category stays when it is empty, so a material read from the older record shows as "Alfa 1 "
// and one from the current record as "Alfa 1 Categoria I".
std::vector<std::string> Lista(const Cmateriali& lista)
{
    std::vector<std::string> r;
    for (const auto& m : lista)
        r.push_back(m->descr + " " + std::to_string(static_cast<int>(m->fk)) + " " + m->TipoCategoria);
    return r;
}

// Everything under the folder, by path relative to it.
Contenuto FileIn(const fs::path& cartella)
{
    Contenuto c;
    // A missing folder gives an empty map instead of the exception the iterator would throw.
    if (!fs::exists(cartella))
        return c;
    for (const auto& voce : fs::recursive_directory_iterator(cartella))
        c[fs::relative(voce.path(), cartella).string()] = voce.is_directory() ? "<cartella>" : LeggiByte(voce.path());
    return c;
}

// What one run of the upkeep left: the files of the program's and the user's folders, the
// list, the boxes shown and the reading report, paths written from the run's own root.
struct Esito {
    // The outcome is compared as a whole, so two runs are equal when files, list and messages all
    // agree. Anything that depends on the run's own root must be taken out before it is stored
    // here.
    Contenuto archivi;  // the archive folder
    Contenuto tutto;    // program and user folders
    std::vector<std::string> lista;
    std::vector<std::string> messaggi;

    bool operator==(const Esito&) const = default;
};

// GoogleTest finds this by its name when a comparison fails. It leaves out `archivi`, whose files
// lie under the same root and are already in `tutto`.
void PrintTo(const Esito& e, std::ostream* os)
{
    for (const auto& [nome, byte] : e.tutto)
        *os << "\n  " << nome << ": " << ::testing::PrintToString(byte);
    *os << "\n  lista " << ::testing::PrintToString(e.lista) << "\n  messaggi "
        << ::testing::PrintToString(e.messaggi);
}

class AperturaArchivi : public AmbienteProgetto {
protected:
    // Runs `upkeep` under a fresh root `nome`, its program's archive folder holding `archivi`,
    // over the project's materials, with "Prima 0" in the list.
    template <class Upkeep>
    Esito Esegui(const std::string& nome, const Contenuto& archivi, const std::vector<Cmateriale>& progetto,
                 Upkeep&& upkeep)
    {
        const fs::path radice = cartella / nome;
        // The same root name is used again by later cases, so what an earlier run left there must
        // go first.
        fs::remove_all(radice);
        const fs::path programma = radice / "programma";
        Prepara(programma / "Files" / "Materiale", archivi);
        // The upkeep finds its folders through the scripted service, so both are pointed into this
        // run's root before it starts; files written there cannot mix with those of another run.
        piattaforma.folders.programFolder = programma;
        piattaforma.folders.userDataFolder = radice / "utente";
        // The two material lists are globals shared by the runs, so each run empties and refills
        // them to start from the same state.
        globals::MaterialiEdificio->Clear();
        for (const Cmateriale& m : progetto)
            materials::AggiungiMateriale(*globals::MaterialiEdificio, m);
        globals::ArchivioMateriali->Clear();
        // A marker: if "Prima 0" is still the only entry afterwards, the upkeep has not set the
        // list.
        materials::AggiungiMateriale(*globals::ArchivioMateriali, Materiale("Prima", 0));
        // The result is dropped on purpose: boxes of an earlier run must not be counted in this
        // one.
        NuoviMessaggi();
        projectfiles::IniziaRapporto();

        upkeep();

        // The reading report reaches the user as a box too, so it has to be shown before the
        // messages are collected below.
        projectfiles::MostraRapporto();
        std::vector<std::string> messaggi;
        for (std::string testo : NuoviMessaggi()) {
            // The two runs of a comparison have different roots, and a path in a message would
            // make them differ. The loop ends because the replacement does not contain the root it
            // replaces.
            for (std::size_t p; (p = testo.find(radice.string())) != std::string::npos;)
                testo.replace(p, radice.string().size(), "<radice>");
            messaggi.push_back(testo);
        }
        // With no usable archive folder the outcome describes the program's one, where the files
        // were laid out.
        const fs::path usata = materials::CartellaArchivi().value_or(programma / "Files" / "Materiale");
        return {FileIn(usata), FileIn(radice), Lista(*globals::ArchivioMateriali), messaggi};
    }

    static void Prepara(const fs::path& dove, const Contenuto& archivi)
    {
        fs::create_directories(dove);
        for (const auto& [nome, byte] : archivi) {
            // The same mark that FileIn writes for a folder is read back here, so a case can put a
            // folder where a file is expected and compare the result in the same notation.
            if (byte == "<cartella>")
                fs::create_directory(dove / nome);
            else
                ScriviByte(dove / nome, byte);
        }
    }

    // The upkeep of an opening, and the same routines one step after the other, from the
    // same files: both must leave the same.
    Esito Confronta(const Contenuto& archivi, const std::vector<Cmateriale>& progetto, bool letti)
    {
        // The separate routines give the reference and ArchiviAllApertura must match it. Without
        // the project's materials (`letti` false) the merge is left out of the reference, as there
        // is nothing to merge.
        const Esito passi = Esegui("passi", archivi, progetto, [letti] {
            materials::RipristinaArchivioMateriali();
            if (letti)
                materials::ControlloEsistenza();
        });
        const Esito apertura = Esegui("apertura", archivi, progetto, [letti] { materials::ArchiviAllApertura(letti); });
        EXPECT_EQ(apertura, passi);
        return apertura;
    }
};

// `prima` and `dopo` are the whole archive folder, so a file missing from `dopo` must not exist
// afterwards, and one with empty bytes must exist and be empty.
struct Caso {
    const char* nome;
    Contenuto prima;
    std::vector<Cmateriale> progetto;
    bool letti;  // the project's material file was read
    Contenuto dopo;
    std::vector<std::string> lista;
};

// These constants are filled at run time from top to bottom, so they must stay above the table of
// cases that copies them.
const std::string AB = Archivio({{"Alfa", 1}, {"Beta", 2}});
const std::string ABC = Archivio({{"Alfa", 1}, {"Beta", 2}, {"Gamma", 3}});
const std::string AB24 = Archivio({{"Alfa", 1}, {"Beta", 2}}, Precedente);
const std::vector<std::string> ListaAB = {"Alfa 1 Categoria I", "Beta 2 Categoria I"};
const std::vector<std::string> ListaABC = {"Alfa 1 Categoria I", "Beta 2 Categoria I", "Gamma 3 Categoria I"};
// The list as Esegui leaves it before the upkeep, expected wherever no merge is completed.
const std::vector<std::string> Invariata = {"Prima 0 Categoria I"};

// Most outcomes follow from two steps: the reset copies the general archive over the project one,
// then the merge adds the project's materials in order. With ABC in the project archive, AB in the
// general one and Delta in the project, the reset drops Gamma and the merge gives Alfa, Beta,
// Delta. When the general archive is missing or empty the current pair ends up empty and the
// project's materials go to the older pair, whose record brings back no category in the list.
const std::vector<Caso> Casi = {
    {"archivi in ordine, materiali contenuti",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, {Materiale("Beta", 9)}, true,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, ListaAB},
    {"un materiale nuovo entra in ordine",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, {Materiale("Gamma", 3)}, true,
     {{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, ListaABC},
    {"il progetto riaperto con un materiale suo",
     {{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, {Materiale("Gamma", 3)}, true,
     {{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, ListaABC},
    {"un altro progetto toglie il materiale del precedente",
     {{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, {Materiale("Delta", 4)}, true,
     {{"MatArch2008.txt", Archivio({{"Alfa", 1}, {"Beta", 2}, {"Delta", 4}})}, {"MatArchGen2008.txt", AB}},
     {"Alfa 1 Categoria I", "Beta 2 Categoria I", "Delta 4 Categoria I"}},
    {"archivio non ordinato",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", Archivio({{"Beta", 2}, {"Alfa", 1}})}}, {}, true,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", Archivio({{"Beta", 2}, {"Alfa", 1}})}}, ListaAB},
    {"senza archivi: creati vuoti, la coppia precedente prende i materiali",
     {}, {Materiale("Beta", 2), Materiale("Alfa", 1)}, true,
     {{"MatArch2008.txt", ""}, {"MatArchGen2008.txt", ""}, {"MatArch.txt", AB24}, {"MatArchGen.txt", AB24}},
     {"Alfa 1 ", "Beta 2 "}},
    {"coppia precedente gia in ordine",
     {{"MatArch2008.txt", ""}, {"MatArchGen2008.txt", ""}, {"MatArch.txt", AB24}, {"MatArchGen.txt", AB24}},
     {Materiale("Alfa", 1)}, true,
     {{"MatArch2008.txt", ""}, {"MatArchGen2008.txt", ""}, {"MatArch.txt", AB24}, {"MatArchGen.txt", AB24}},
     {"Alfa 1 ", "Beta 2 "}},
    {"archivio generale mancante: il ripristino lascia il progetto senza archivio",
     {{"MatArch2008.txt", AB}}, {Materiale("Gamma", 3)}, true,
     {{"MatArch2008.txt", ""},
      {"MatArchGen2008.txt", ""},
      {"MatArch.txt", Archivio({{"Gamma", 3}}, Precedente)},
      {"MatArchGen.txt", Archivio({{"Gamma", 3}}, Precedente)}},
     {"Gamma 3 "}},
    {"archivio generale vuoto",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", ""}}, {Materiale("Gamma", 3)}, true,
     {{"MatArch2008.txt", ""},
      {"MatArchGen2008.txt", ""},
      {"MatArch.txt", Archivio({{"Gamma", 3}}, Precedente)},
      {"MatArchGen.txt", Archivio({{"Gamma", 3}}, Precedente)}},
     {"Gamma 3 "}},
    {"nessuna riga leggibile: l'archivio si svuota e l'ordinamento scrive la coppia precedente",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", "rotta\r\n"}}, {}, true,
     {{"MatArch2008.txt", ""}, {"MatArchGen2008.txt", "rotta\r\n"}, {"MatArch.txt", ""}, {"MatArchGen.txt", ""}},
     {}},
    {"righe danneggiate e ultima riga troncata nel generale",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", "rotta\r\n" + AB.substr(0, AB.size() - 2)}}, {}, true,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", "rotta\r\n" + AB.substr(0, AB.size() - 2)}}, ListaAB},
    {"file di appoggio rimasto: sostituito e tolto",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}, {"Temp.txt", "vecchio"}}, {}, true,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, ListaAB},
    {"file di appoggio che non si crea: messaggio, nulla cambia",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}, {"Temp.txt", "<cartella>"}}, {}, true,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}, {"Temp.txt", "<cartella>"}}, Invariata},
    {"archivio di progetto che e una cartella",
     {{"MatArch2008.txt", "<cartella>"}, {"MatArchGen2008.txt", AB}}, {Materiale("Gamma", 3)}, true,
     {{"MatArch2008.txt", "<cartella>"},
      {"MatArchGen2008.txt", AB},
      {"MatArch.txt", Archivio({{"Gamma", 3}}, Precedente)},
      {"MatArchGen.txt", Archivio({{"Gamma", 3}}, Precedente)}},
     {"Gamma 3 Categoria I"}},
    {"materiali non letti: solo il ripristino",
     {{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, {Materiale("Gamma", 3)}, false,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, Invariata},
    {"materiali non letti, archivi gia uguali",
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, {}, false,
     {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, Invariata},
    {"materiali non letti, coppia precedente",
     {{"MatArch.txt", ABC}, {"MatArchGen.txt", AB24}}, {}, false,
     {{"MatArch2008.txt", ""}, {"MatArch.txt", AB24}, {"MatArchGen.txt", AB24}}, Invariata},
};

TEST_F(AperturaArchivi, DaiFileTrovatiAiFileLasciati)
{
    for (const Caso& caso : Casi) {
        // The cases share one test, so this names the one that failed.
        SCOPED_TRACE(caso.nome);
        // Two checks in one: Confronta requires both ways of running the upkeep to agree, and the
        // lines below require that common result to be the expected one. Without them, both could
        // be wrong in the same way.
        const Esito esito = Confronta(caso.prima, caso.progetto, caso.letti);
        EXPECT_EQ(esito.archivi, caso.dopo);
        EXPECT_EQ(esito.lista, caso.lista);
    }
}

TEST_F(AperturaArchivi, LeRigheTroncateSonoNelRapporto)
{
    // The general archive loses its last two bytes, which leaves its last row cut short. The
    // report names MatArch2008.txt because the reset has copied the cut file there, and it is this
    // copy that the merge reads.
    const Esito esito = Confronta(
        {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB.substr(0, AB.size() - 2)}}, {}, true);
    ASSERT_EQ(esito.messaggi.size(), 1u);
    EXPECT_THAT(esito.messaggi[0], ::testing::HasSubstr("MatArch2008.txt: file troncato"));
}

TEST_F(AperturaArchivi, UnaScritturaCheFallisceLasciaIlFileIntero)
{
    // The first write is the reset's copy, the second the merge's scratch file, the fourth the
    // sort's; the third and fifth put a scratch file in the archive's place.
    for (const int n : {2, 4}) {
        SCOPED_TRACE(n);
        // The fault is armed before each of the two runs, since the first run uses it up.
        textio::FailFileOperation(textio::FileOperation::Write, n);
        const Esito passi = Esegui("passi", {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}},
                                   {Materiale("Gamma", 3)}, [] {
                                       materials::RipristinaArchivioMateriali();
                                       materials::ControlloEsistenza();
                                   });
        textio::FailFileOperation(textio::FileOperation::Write, n);
        const Esito apertura = Esegui("apertura", {{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}},
                                      {Materiale("Gamma", 3)}, [] { materials::ArchiviAllApertura(true); });
        // Faults are global to the program and must be cleared before another round or test writes
        // a file.
        textio::ResetFileFaults();
        EXPECT_EQ(apertura, passi);
        EXPECT_THAT(apertura.messaggi,
                    ElementsAre("Impossibile scrivere il File <radice>/programma/Files/Materiale/Temp.txt"));
        // With n = 2 the merge's scratch file fails and the archive stays as the reset left it,
        // Alfa and Beta. With n = 4 the merged file is already in place and the sort's scratch
        // file fails, so the project's Gamma still stands before Alfa and Beta.
        const std::string progetto = n == 2 ? AB : Archivio({{"Gamma", 3}, {"Alfa", 1}, {"Beta", 2}});
        EXPECT_EQ(apertura.archivi, (Contenuto{{"MatArch2008.txt", progetto}, {"MatArchGen2008.txt", AB}}));
        // The list follows the file: untouched when the merge failed, merged but unsorted when the
        // sort did.
        if (n == 2)
            EXPECT_EQ(apertura.lista, Invariata);
        else
            EXPECT_THAT(apertura.lista, ElementsAre("Gamma 3 Categoria I", "Alfa 1 Categoria I", "Beta 2 Categoria I"));
    }
}

// The inode and the time of last write of each file of the folder.
std::map<std::string, std::pair<ino_t, fs::file_time_type>> Identita(const fs::path& cartella)
{
    // Both values are needed: a file replaced by a renamed scratch file gets another inode, and
    // one rewritten in place keeps its inode but gets a new time. Comparing bytes would show
    // neither when the content is the same.
    std::map<std::string, std::pair<ino_t, fs::file_time_type>> id;
    for (const auto& voce : fs::directory_iterator(cartella)) {
        // The word `struct` is required, because `stat` is also the name of the function called
        // below.
        struct stat s {};
        EXPECT_EQ(::stat(voce.path().c_str(), &s), 0);
        id[voce.path().filename().string()] = {s.st_ino, fs::last_write_time(voce.path())};
    }
    return id;
}

TEST_F(AperturaArchivi, NullaSiScriveQuandoNullaCambia)
{
    struct Fermo {
        Contenuto archivi;
        Cmateriale progetto;
        bool letti;
    };
    // In the first case the reset alone would take Gamma out and the merge would put it back: the
    // end equals the start, so no file may be touched on the way. The second does the same with
    // the older pair, the third with the reset alone.
    const std::vector<Fermo> casi = {
        {{{"MatArch2008.txt", ABC}, {"MatArchGen2008.txt", AB}}, Materiale("Gamma", 3), true},
        {{{"MatArch2008.txt", ""}, {"MatArchGen2008.txt", ""}, {"MatArch.txt", AB24}, {"MatArchGen.txt", AB24}},
         Materiale("Alfa", 1), true},
        {{{"MatArch2008.txt", AB}, {"MatArchGen2008.txt", AB}}, Materiale("Gamma", 3), false},
    };
    for (const Fermo& caso : casi) {
        SCOPED_TRACE(caso.progetto.descr);
        const Esito esito = Esegui("apertura", caso.archivi, {caso.progetto}, [&] {
            // Taken inside the upkeep step, after Esegui has laid out the files; earlier, the
            // folder would not be there to look at.
            const auto prima = Identita(*materials::CartellaArchivi());
            materials::ArchiviAllApertura(caso.letti);
            EXPECT_EQ(Identita(*materials::CartellaArchivi()), prima);
        });
        EXPECT_EQ(esito.archivi, caso.archivi);
        EXPECT_EQ(esito.lista == Invariata, !caso.letti);  // the list is set only after a merge
    }
}

TEST_F(AperturaArchivi, RiaprireUnProgettoNonRiscriveGliArchivi)
{
    materials::AggiungiMateriale(*globals::MaterialiEdificio, Materiale("Gamma", 3));
    ASSERT_TRUE(Salva(Percorso()));
    // The first opening may change the archives, since it brings Gamma into the project one; the
    // state to preserve is therefore taken after it.
    ASSERT_TRUE(Apri(Percorso()));
    const auto archivi = Identita(cartellaArchivi);
    const std::string progetto = LeggiByte(cartellaArchivi / "MatArch2008.txt");
    // If the two archives were equal, the reset would have nothing to undo and the test would pass
    // without proving anything.
    EXPECT_NE(progetto, LeggiByte(cartellaArchivi / "MatArchGen2008.txt"));
    // Emptied so that the count checked below can come only from the second opening.
    globals::ArchivioMateriali->Clear();
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(Identita(cartellaArchivi), archivi);
    EXPECT_EQ(LeggiByte(cartellaArchivi / "MatArch2008.txt"), progetto);
    const auto records = materials::LeggiArchivio(cartellaArchivi / "MatArch2008.txt");
    EXPECT_EQ(static_cast<std::size_t>(globals::ArchivioMateriali->Count()), records.size());
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

// The upkeep worked out in memory, without a file.
TEST(StatoArchivi, IlRipristinoELaFusioneInMemoria)
{
    using materials::NomeArchivio;
    materials::StatoArchivi stato;
    stato[NomeArchivio::Progetto] = ABC;
    // Unsorted on purpose: the reset must carry the bytes over as they are, with Beta first, and
    // the ordering is left to the merge.
    stato[NomeArchivio::Generale] = Archivio({{"Beta", 2}, {"Alfa", 1}});
    const materials::StatoArchivi ripristinato = materials::DopoRipristino(stato);
    EXPECT_EQ(ripristinato[NomeArchivio::Progetto], stato[NomeArchivio::Generale]);

    Cmateriali progetto;
    materials::AggiungiMateriale(progetto, Materiale("Gamma", 3));
    const materials::Fusione fusione = materials::DopoFusione(ripristinato, progetto, "Materiale");
    EXPECT_EQ(fusione.stato, stato);  // the project archive back as it was: nothing to write
    // Alfa and Beta from the general archive and Gamma from the project.
    EXPECT_EQ(fusione.archivio.size(), 3u);

    // Without MatArch2008.txt the test creates it empty and the older pair is reset.
    materials::StatoArchivi senza;
    // An archive not set in the state is a missing file, which differs from an empty one: the
    // expected state gets an empty project archive, while the current general archive stays
    // missing.
    senza[NomeArchivio::GeneralePrecedente] = AB24;
    materials::StatoArchivi atteso = senza;
    atteso[NomeArchivio::Progetto] = "";
    atteso[NomeArchivio::ProgettoPrecedente] = AB24;
    EXPECT_EQ(materials::DopoRipristino(senza), atteso);
}

// Files/Materiale cannot be a folder where a file named Files stands.
void ProgrammaSenzaCartellaArchivi(const fs::path& programma)
{
    // Esegui has already created this folder, so it must be removed before a plain file can take
    // its name.
    fs::remove_all(programma / "Files");
    ScriviByte(programma / "Files", "");
}

TEST_F(AperturaArchivi, CartellaDelProgrammaNonScrivibileSiUsaQuellaDellUtente)
{
    // The user's folder is filled inside the upkeep step because Esegui deletes the whole root at
    // its start; anything written before the call would be lost.
    const auto esegui = [this](const std::string& nome, auto&& upkeep) {
        return Esegui(nome, {}, {Materiale("Gamma", 3)}, [&] {
            ProgrammaSenzaCartellaArchivi(piattaforma.folders.programFolder);
            const fs::path utente = piattaforma.folders.userDataFolder / "Materiale";
            fs::create_directories(utente);
            ScriviByte(utente / "MatArch2008.txt", ABC);
            ScriviByte(utente / "MatArchGen2008.txt", AB);
            upkeep();
        });
    };
    const Esito passi = esegui("passi", [] {
        materials::RipristinaArchivioMateriali();
        materials::ControlloEsistenza();
    });
    const Esito apertura = esegui("apertura", [] { materials::ArchiviAllApertura(true); });
    EXPECT_EQ(apertura, passi);
    // The whole root is compared here, not just the archive folder, to show also that nothing was
    // written on the program's side, where Files is still an empty file.
    EXPECT_EQ(apertura.tutto, (Contenuto{{"programma", "<cartella>"},
                                         {"programma/Files", ""},
                                         {"utente", "<cartella>"},
                                         {"utente/Materiale", "<cartella>"},
                                         {"utente/Materiale/MatArch2008.txt", ABC},
                                         {"utente/Materiale/MatArchGen2008.txt", AB}}));
    EXPECT_EQ(apertura.lista, ListaABC);
}

TEST_F(AperturaArchivi, NellaCartellaDellUtenteLaFusioneRitrovaLArchivioSpedito)
{
    // Shipped without a general archive: the reset deletes the project archive, and the
    // merge, preparing the user's folder again, finds the shipped one copied anew.
    const fs::path spedita = cartella / "spedita";
    const fs::path utente = cartella / "utente" / "Materiale";
    fs::create_directories(spedita);
    ScriviByte(spedita / "MatArch2008.txt", Archivio({{"Alfa", 1}}));
    materials::PreparaCartellaUtente(spedita, utente);
    materials::AggiungiMateriale(*globals::MaterialiEdificio, Materiale("Gamma", 3));
    // The archives in use come first, then the shipped folder they can be copied from again.
    // Passing the place directly leaves the folders service out of this test.
    const materials::PostoArchivi posto{utente, spedita};
    materials::RipristinaArchivioMateriali(posto);
    EXPECT_FALSE(fs::exists(utente / "MatArch2008.txt"));
    materials::ControlloEsistenza(posto);
    // Merged in the older record (the general archive tested empty), sorted in the current one.
    Cmateriale alfa = Materiale("Alfa", 1);
    Cmateriale gamma = Materiale("Gamma", 3);
    alfa.TipoCategoria.clear();
    gamma.TipoCategoria.clear();
    // MatArchGen.txt holds the same bytes as the shipped project archive, category included, while
    // the project archive was rewritten by the merge and the sort.
    EXPECT_EQ(FileIn(utente), (Contenuto{{"MatArch2008.txt", materials::ByteArchivio({alfa, gamma}, Corrente)},
                                        {"MatArchGen2008.txt", ""},
                                        {"MatArchGen.txt", Archivio({{"Alfa", 1}})}}));
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("Alfa 1 ", "Gamma 3 "));
}

}  // namespace
