// The upkeep of the material archives: reset, merge with reload and sort, update.
#include "ambienteprogetto.h"
#include "materialediprova.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "projectfiles/archivi.h"
#include "projectfiles/recordmateriale.h"
#include "projectfiles/righe.h"
#include "textio/filefaults.h"
#include "textio/recordwriter.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using materials::Tracciato;

namespace fs = std::filesystem;

namespace {

// Runs the routines that rewrite the material archives on real files in a test folder. A typical
// test writes archive files with ScriviArchivio, fills the project's list through Progetto, calls
// a routine and compares the outcome on disk (Records) and in memory (Lista). Both helpers give
// strings of the same form, so one expectation can serve for both. The routines take no arguments:
// they work on the lists in globals and on files of fixed names, so all state has to be in place
// before the call.
class Archivi : public AmbienteProgetto {
protected:
    fs::path Archivio(const char* nome) const { return cartellaArchivi / nome; }

    // The records are gathered in one buffer and written in one go; an empty vector gives an empty
    // file. Tracciato picks the record form, which must suit the file name: the tests give
    // Precedente to the names without 2008.
    void ScriviArchivio(const char* nome, const std::vector<Cmateriale>& materiali,
                        Tracciato tracciato = Tracciato::Corrente) const
    {
        textio::RecordWriter w;
        for (const Cmateriale& m : materiali)
            materials::ScriviMateriale(w, m, tracciato);
        ScriviByte(Archivio(nome), w.Bytes());
    }

    // "descr fk" of each record of an archive file.
    std::vector<std::string> Records(const char* nome) const
    {
        std::vector<std::string> r;
        projectfiles::Righe righe = projectfiles::Righe::DaFile(Archivio(nome));
        while (!righe.Finite()) {
            textio::RecordReader riga = righe.Prossima();
            // The form is found row by row, so archives of either form can be read. The result is
            // dereferenced unchecked: call this only on files whose rows all have a recognised
            // form.
            const Cmateriale m = materials::LeggiMateriale(riga, *materials::TracciatoDellaRiga(riga));
            r.push_back(m.descr + " " + std::to_string(static_cast<int>(m.fk)));
        }
        return r;
    }

    static std::vector<std::string> Lista(const Cmateriali& lista)
    {
        std::vector<std::string> r;
        for (const auto& m : lista)
            r.push_back(m->descr + " " + std::to_string(static_cast<int>(m->fk)));
        return r;
    }

    // Appends to the project's list without clearing it. Only the name, fk and TipoCategoria are
    // carried over; the other fields get fixed fillers, so a test cannot rely on them.
    static void Progetto(const std::vector<Cmateriale>& materiali)
    {
        for (const Cmateriale& m : materiali)
            globals::MaterialiEdificio->Add(m.descr, "", "", "", 0, 0, 0, 0, 0, "", 0, 0, 0, m.fk, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 1, m.TipoCategoria, "", "");
    }
};

// The copy replaces the project archive whole: Vecchio is gone afterwards, not merged with
// Generale.
TEST_F(Archivi, IlRipristinoCopiaLArchivioGeneraleSuQuelloDiProgetto)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Vecchio", 1)});
    ScriviArchivio("MatArchGen2008.txt", {Materiale("Generale", 2)});
    materials::RipristinaArchivioMateriali();
    EXPECT_THAT(Records("MatArch2008.txt"), ElementsAre("Generale 2"));
    EXPECT_THAT(Records("MatArchGen2008.txt"), ElementsAre("Generale 2"));
}

// The reset falls back to the files without 2008 in their names, so both are written in the
// earlier record form.
TEST_F(Archivi, ConMatArch2008MancanteSiUsaLaCoppiaPrecedente)
{
    fs::remove(Archivio("MatArch2008.txt"));
    ScriviArchivio("MatArch.txt", {Materiale("Vecchio", 1)}, Tracciato::Precedente);
    ScriviArchivio("MatArchGen.txt", {Materiale("Generale vecchio", 2)}, Tracciato::Precedente);
    materials::RipristinaArchivioMateriali();
    EXPECT_EQ(LeggiByte(Archivio("MatArch2008.txt")), "");  // created empty by the test
    EXPECT_THAT(Records("MatArch.txt"), ElementsAre("Generale vecchio 2"));
}

TEST_F(Archivi, UnArchivioDiProgettoMancanteNonENullaDaCancellare)
{
    // Removing a file that is not there returns false without throwing, so this line holds whether
    // or not the fixture made one.
    fs::remove(Archivio("MatArch.txt"));
    ScriviByte(Archivio("MatArch2008.txt"), "");
    EXPECT_NO_THROW(materials::RipristinaArchivioMateriali());
    EXPECT_FALSE(fs::exists(Archivio("MatArch.txt")));  // no general archive to copy either
}

TEST_F(Archivi, LaFusioneAggiungeIMaterialiMancantiEOrdina)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Beta", 1), Materiale("alfa", 2)});
    ScriviArchivio("MatArchGen2008.txt", {Materiale("Beta", 1), Materiale("alfa", 2)});
    // Each entry tries one case against Beta 1 and alfa 2: the exact name Beta is already held, so
    // its 9 is dropped, while beta, "Beta " with a trailing blank and Alfa differ and are added.
    Progetto({Materiale("Beta", 9), Materiale("beta", 3), Materiale("Beta ", 4), Materiale("Alfa", 5)});
    materials::ControlloEsistenza();
    // Letter case and blanks count; a material the archive holds keeps the archive's values.
    const auto attesi = ElementsAre("Alfa 5", "Beta 1", "Beta  4", "alfa 2", "beta 3");
    // The order is by character code: capitals come before small letters, and Beta before the
    // longer "Beta ". The double blank in "Beta  4" is the name's own plus the separator added by
    // Lista.
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), attesi);
    EXPECT_THAT(Records("MatArch2008.txt"), attesi);
    // Still in the order it was written, which shows that neither the additions nor the sort reach
    // the general archive.
    EXPECT_THAT(Records("MatArchGen2008.txt"), ElementsAre("Beta 1", "alfa 2"));  // untouched
    EXPECT_FALSE(fs::exists(Archivio("Temp.txt")));
}

TEST_F(Archivi, LaFusioneCreaLArchivioGeneraleMancante)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Uno", 1)});
    fs::remove(Archivio("MatArchGen2008.txt"));
    Progetto({Materiale("Due", 2)});
    materials::ControlloEsistenza();
    // Tested empty, the general archive gives the older record; it is created from the
    // project archive as it was before the merge.
    EXPECT_THAT(Records("MatArch2008.txt"), ElementsAre("Due 2", "Uno 1"));
    EXPECT_EQ(LeggiByte(Archivio("MatArchGen2008.txt")), "");
    EXPECT_THAT(Records("MatArchGen.txt"), ElementsAre("Uno 1"));
    // Items count from 1, so this is Due. The list is loaded again from the file, and a field the
    // shorter record does not carry comes back empty.
    EXPECT_EQ(globals::ArchivioMateriali->Item(1)->TipoCategoria, "");  // 24-field record
}

// With nothing to add, the merge still sorts: Zeta, Alfa on disk becomes Alfa, Zeta.
TEST_F(Archivi, SenzaMaterialiDiProgettoLArchivioERiscrittoERicaricato)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Zeta", 1), Materiale("Alfa", 2)});
    materials::ControlloEsistenza();
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("Alfa 2", "Zeta 1"));
    EXPECT_THAT(Records("MatArch2008.txt"), ElementsAre("Alfa 2", "Zeta 1"));
}

TEST_F(Archivi, LOrdinamentoMantieneLOrdineDeiNomiUguali)
{
    // This material is not in the list in memory. Its absence from the file at the end shows that
    // the sort writes out the list as it stands and does not load the archive first.
    ScriviArchivio("MatArch2008.txt", {Materiale("x", 0)});
    for (const Cmateriale& m : {Materiale("B", 1), Materiale("A", 2), Materiale("B", 3), Materiale("A", 4)})
        materials::AggiungiMateriale(*globals::ArchivioMateriali, m);
    // Taken before the sort, when the first entry holds B 1; afterwards the same entry must hold A
    // 2. Code that keeps hold of an entry across a sort therefore finds another material in it.
    const auto primo = globals::ArchivioMateriali->Item(1);
    materials::OrdinaAlfabeto();
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("A 2", "A 4", "B 1", "B 3"));
    EXPECT_EQ(globals::ArchivioMateriali->Item(1), primo);  // entries stay, values move
    EXPECT_THAT(Records("MatArch2008.txt"), ElementsAre("A 2", "A 4", "B 1", "B 3"));
}

TEST_F(Archivi, UnFileDAppoggioCheNonSiCreaFermaTuttoConIlMessaggio)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Uno", 1)});
    const std::string prima = LeggiByte(Archivio("MatArch2008.txt"));
    // A directory under the scratch file's name makes its creation fail.
    fs::create_directory(Archivio("Temp.txt"));
    Progetto({Materiale("Due", 2)});
    materials::AggiungiMateriale(*globals::ArchivioMateriali, Materiale("Tre", 3));
    materials::ControlloEsistenza();
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + Archivio("Temp.txt").string()));
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
    EXPECT_EQ(LeggiByte(Archivio("MatArch2008.txt")), prima);
    // The list is as it was before the call: neither Uno from the archive nor Due from the project
    // has entered it.
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("Tre 3"));
    materials::OrdinaAlfabeto();
    materials::AggiornaArchivio();
    // The first box was already taken by the earlier NuoviMessaggi, so these two belong to the
    // sort and the update.
    EXPECT_EQ(NuoviMessaggi().size(), 2u);
    EXPECT_EQ(LeggiByte(Archivio("MatArch2008.txt")), prima);
}

// Every write and rename of each upkeep routine failing in turn: each archive holds its old
// bytes or those the routine writes when nothing fails, never a part, and no scratch file or
// temporary stays; a box names every file that could not be written.
TEST_F(Archivi, UnaScritturaFallitaLasciaOgniArchivioVecchioONuovo)
{
    const std::vector<std::pair<const char*, void (*)()>> routine = {
        {"ripristino", [] { materials::RipristinaArchivioMateriali(); }},
        {"fusione", [] { materials::ControlloEsistenza(); }},
        {"ordinamento", [] { materials::OrdinaAlfabeto(); }},
        {"aggiornamento", [] { materials::AggiornaArchivio(); }}};
    // Sorted already, so that a merge written before its sort is the merge sorted.
    Progetto({Materiale("Alfa", 2), Materiale("Uno", 9)});
    // Puts folder and list back to one starting state before each run, so that nothing left by an
    // earlier failure is counted against the next. The project's list is filled once, outside.
    const auto prepara = [this] {
        for (const auto& voce : fs::directory_iterator(cartellaArchivi))
            fs::remove(voce.path());
        // The values make the results differ: the reset leaves Generale 3, the merge Alfa 2, Uno
        // 1, Zeta 1, the sort Tre 3, and the update Alfa 2, Uno 9, Zeta 1.
        ScriviArchivio("MatArch2008.txt", {Materiale("Uno", 1), Materiale("Zeta", 1)});
        ScriviArchivio("MatArchGen2008.txt", {Materiale("Generale", 3)});
        globals::ArchivioMateriali->Clear();
        materials::AggiungiMateriale(*globals::ArchivioMateriali, Materiale("Tre", 3));
        return FileDellaCartella(cartellaArchivi);
    };
    for (const auto& [nome, esegui] : routine) {
        const auto vecchi = prepara();
        // Comes after prepara, so that the counts read below are those of the routine and not of
        // the setup.
        textio::ResetFileFaults();
        esegui();
        const auto nuovi = FileDellaCartella(cartellaArchivi);
        const std::map<textio::FileOperation, int32_t> conti = {
            {textio::FileOperation::Write, textio::FileOperationCount(textio::FileOperation::Write)},
            {textio::FileOperation::Rename, textio::FileOperationCount(textio::FileOperation::Rename)}};
        // Without a write counted, the loop below would have nothing to fail and the test would
        // pass without checking anything. Renames may be zero.
        ASSERT_GT(conti.at(textio::FileOperation::Write), 0) << nome;
        // Discards the boxes of the undisturbed run, which would otherwise mix with those of the
        // first failure.
        NuoviMessaggi();
        for (const auto& [operazione, quante] : conti)
            for (int32_t n = 1; n <= quante; ++n) {
                SCOPED_TRACE(std::string(nome) + (operazione == textio::FileOperation::Write ? " write " : " rename ") +
                             std::to_string(n));
                prepara();
                // Set only after prepara, so that the failure strikes the routine; it is cleared
                // again before the folder is examined.
                textio::FailFileOperation(operazione, n);
                esegui();
                textio::ResetFileFaults();
                const auto dopo = FileDellaCartella(cartellaArchivi);
                for (const auto& [file, byte] : dopo) {
                    const auto vecchio = vecchi.find(file);
                    const auto nuovo = nuovi.find(file);
                    // A name found in neither snapshot fails too, which is how a leftover
                    // temporary is caught.
                    EXPECT_TRUE((vecchio != vecchi.end() && vecchio->second == byte) ||
                                (nuovo != nuovi.end() && nuovo->second == byte))
                        << file;
                }
                // Checked by name as well: a scratch file left even by the undisturbed run would
                // be in nuovi and pass the loop above.
                EXPECT_FALSE(dopo.contains("Temp.txt"));
                const auto messaggi = NuoviMessaggi();
                for (const auto& [file, byte] : nuovi)
                    if (vecchi.contains(file) && dopo.contains(file) && dopo.at(file) != byte) {
                        // An archive that kept its old bytes must be accounted for. The box may
                        // name the scratch file instead, when the failure came before the archive
                        // itself was touched.
                        EXPECT_THAT(messaggi, ::testing::Contains(::testing::AnyOf(
                                                  "Impossibile scrivere il File " + Archivio(file.c_str()).string(),
                                                  "Impossibile scrivere il File " + Archivio("Temp.txt").string())))
                            << file;
                    }
                for (const std::string& messaggio : messaggi)
                    EXPECT_THAT(messaggio,
                                ::testing::StartsWith("Impossibile scrivere il File " + cartellaArchivi.string()));
            }
    }
}

TEST_F(Archivi, LAggiornamentoPortaIValoriDelProgettoNellArchivio)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("A", 1), Materiale("B", 2)});
    const std::string generale = LeggiByte(Archivio("MatArchGen2008.txt"));
    // The archive's B takes 8 from the first project entry of that name, and the second, 9, is
    // ignored. A, which the project lacks, stays.
    Progetto({Materiale("Nuovo", 7), Materiale("B", 8), Materiale("B", 9)});
    materials::AggiornaArchivio();
    EXPECT_THAT(Records("MatArch2008.txt"), ElementsAre("A 1", "B 8", "Nuovo 7"));
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("A 1", "B 8", "Nuovo 7"));
    EXPECT_EQ(LeggiByte(Archivio("MatArchGen2008.txt")), generale);
}

// An empty archive receives nothing, not even Nuovo, and the list in memory is emptied with it:
// Vecchio does not survive the update.
TEST_F(Archivi, LAggiornamentoLasciaVuotoUnArchivioVuoto)
{
    ScriviByte(Archivio("MatArch2008.txt"), "");
    Progetto({Materiale("Nuovo", 7)});
    materials::AggiungiMateriale(*globals::ArchivioMateriali, Materiale("Vecchio", 1));
    materials::AggiornaArchivio();
    EXPECT_EQ(LeggiByte(Archivio("MatArch2008.txt")), "");
    EXPECT_EQ(globals::ArchivioMateriali->Count(), 0);
}

TEST_F(Archivi, UnaRigaDanneggiataDellArchivioELasciataFuori)
{
    ScriviArchivio("MatArch2008.txt", {Materiale("Uno", 1), Materiale("Due", 2)});
    std::string byte = LeggiByte(Archivio("MatArch2008.txt"));
    // Goes in right after the first record, so good rows lie on both sides. One bad row has only
    // four fields; the other ends in a quote that is never closed, which must not swallow the
    // record of Due after it.
    byte.insert(byte.find("\r\n") + 2, "\"Rotta\",\"x\",1,2\r\n\x8f\xff,\"\r\n");
    ScriviByte(Archivio("MatArch2008.txt"), byte);
    materials::ControlloEsistenza();
    EXPECT_THAT(Lista(*globals::ArchivioMateriali), ElementsAre("Due 2", "Uno 1"));
}

}  // namespace
