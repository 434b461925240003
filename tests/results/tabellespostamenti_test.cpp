// The displacement and drift tables under both seismic kinds: the file each reads, the mode of
// <base>.NumModo in the caption, mm and rad/10^6, rows by storeys that stop at the file's end,
// and the grouping of the wall rows.
#include "cartellarisultati.h"
#include "tabelleprova.h"

#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "results/numeromodo.h"
#include "results/tabellespostamenti.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// Each test opens a sample project with Apri first, then changes the files or the model under it
// before building the tables.
class TabelleSpostamenti : public CartellaRisultati {
protected:
    // Raw text goes in without passing through ScriviNumModo. The temporary stream closes at the
    // end of the statement, so the file is complete before the next line reads it.
    void NumModo(const std::string& testo) { std::ofstream(File(Analisi::SuffissoNumeroModo), std::ios::trunc) << testo; }
};

TEST_F(TabelleSpostamenti, LineareSenzaNumModo)
{
    Apri("lineare");
    // A mode number left on disk must not reach the linear tables: 7 is written here, yet the
    // captions below carry no "Modo7".
    NumModo("7\n");
    // Displacements are read in cm and shown in mm, so 0.003862116 becomes 0.04; rotations are
    // multiplied by 10^6, so -7.184616E-08 becomes -0.07.
    const Tabella piani = TabellaSpostamentiSLU();
    EXPECT_EQ(piani.titolo, "Spostamenti relativi di piano (SLU)");
    // 0.003862116 cm, 1.138629E-08 rad, -7.184616E-08 rad
    EXPECT_THAT(Testi(Prima(piani).righe[0]), ElementsAre("1", "300", "0.04", "0.02", "0.01", "-0.12", "0.03", "-0.07"));
    const Tabella setti = TabellaSpostamentiSettiSLU();
    EXPECT_EQ(setti.titolo, "Spostamenti dei setti  (SLU)");
    EXPECT_EQ(Prima(setti).righe.size(), Righe(Analisi::SuffissoSpostamentiSetti));
    EXPECT_EQ(Prima(TabellaVerificaSLD()).righe.size(), 2u);
    EXPECT_EQ(TabellaVerificaSLD().didascalie.size(), 2u);
    EXPECT_EQ(Prima(TabellaDeformataSLU()).righe.size(), 2u);
    // Stopping after the model's two storeys is a normal end, so the tables above leave no
    // message.
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(TabelleSpostamenti, ModaleCombinatiConZero)
{
    Apri("modale");
    // Mode 0 stands for the combined modes: the captions get no "Modo" suffix, and the wall rows
    // match the combined X file in number rather than the file of one mode.
    ASSERT_TRUE(ScriviNumModo(0));
    const Tabella t = TabellaSpostamentiSLU();
    EXPECT_EQ(t.titolo, "Spostamenti relativi di piano (SLU)");
    // 0.00505586838828588 cm
    EXPECT_THAT(Testi(Prima(t).righe[0]), ElementsAre("1", "300", "0.05", "0.03", "0.00", "0.00", "0.00", "0.00"));
    const Tabella setti = TabellaSpostamentiSettiSLU();
    EXPECT_EQ(setti.titolo, "Spostamenti dei setti  (SLU)");
    EXPECT_EQ(Prima(setti).righe.size(), Righe(Analisi::SuffissoRisultatiModaliX));
}

TEST_F(TabelleSpostamenti, UnNumModoNonScrittoLasciaIlPrecedente)
{
    Apri("modale");
    ASSERT_TRUE(ScriviNumModo(2));
    const std::string prima = textio::ReadFileBytes(File(Analisi::SuffissoNumeroModo));
    // Empties the messages gathered so far, since each round below expects exactly its own one.
    NuoviMessaggi();
    // The new number passes through a write and a rename. A failure of either must make
    // ScriviNumModo return false, leave the old bytes untouched and give one message.
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        textio::FailFileOperation(operazione, 1);
        EXPECT_FALSE(ScriviNumModo(1));
        // The fault is lifted before the file is read back, so the check and the next round start
        // with working file operations.
        textio::ResetFileFaults();
        EXPECT_EQ(textio::ReadFileBytes(File(Analisi::SuffissoNumeroModo)), prima);
        EXPECT_THAT(NuoviMessaggi(),
                    ElementsAre("Impossibile scrivere il File " + File(Analisi::SuffissoNumeroModo).string()));
    }
    EXPECT_EQ(LeggiNumModo(), 2);
}

TEST_F(TabelleSpostamenti, ModaleUnModo)
{
    Apri("modale");
    ASSERT_TRUE(ScriviNumModo(2));
    EXPECT_EQ(TabellaSpostamentiSLU().titolo, "Spostamenti relativi di piano (SLU)   Modo2");
    const Tabella setti = TabellaSpostamentiSettiSLU();
    EXPECT_EQ(setti.titolo, "Spostamenti dei setti  (SLU)   Modo2");
    // The mode number ends the file's suffix as well as the caption, so with 2 stored the wall
    // rows are as many as the lines of ".ForzSetModx2".
    EXPECT_EQ(Prima(setti).righe.size(), Righe(".ForzSetModx2"));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(TabelleSpostamenti, SettiModaliPianoUnaVoltaEQuotaDelModello)
{
    Apri("modale");
    ASSERT_TRUE(ScriviNumModo(0));
    // The files say level 999 while the model says 300, which tells the two sources apart in the
    // rows below. The last field is the displacement in cm: 0.2 in X and 0.1 in Y become 2.0 and
    // 1.0 mm.
    std::ofstream(File(Analisi::SuffissoRisultatiModaliX), std::ios::trunc)
        << "1,999,1,1,0,0,0,0,\"VERIFICA\",0,0.2\n1,999,1,2,0,0,0,0,\"VERIFICA\",0,0.2\n"
        << "1,999,2,1,0,0,0,0,\"VERIFICA\",0,0.2\n2,999,2,1,0,0,0,0,\"VERIFICA\",0,0.2\n";
    // Three lines against the four in X: the X line of storey 2 has no partner here, so it gives
    // no row.
    std::ofstream(File(Analisi::SuffissoRisultatiModaliY), std::ios::trunc)
        << "1,999,1,1,0,0,0,0,\"VERIFICA\",0,0.1\n1,999,1,2,0,0,0,0,\"VERIFICA\",0,0.1\n"
        << "1,999,2,1,0,0,0,0,\"VERIFICA\",0,0.1\n";
    const Griglia g = Prima(TabellaSpostamentiSettiSLU());
    ASSERT_EQ(g.righe.size(), 3u);  // the y file ends early
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "2.0", "1.0"));
    // The second pier of a panel repeats neither storey, level nor panel.
    EXPECT_THAT(Testi(g.righe[1]), ElementsAre("", "", "", "2", "2.0", "1.0"));
    // A new panel on the same storey shows its key but still leaves storey and level blank.
    EXPECT_THAT(Testi(g.righe[2]), ElementsAre("", "", Chiave(1, 2), "1", "2.0", "1.0"));
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Impossibile leggere il File " + File(Analisi::SuffissoRisultatiModaliY).string()));
}

TEST_F(TabelleSpostamenti, VerificaSLDColonnaPerColonnaSottoEntrambiITipi)
{
    struct Caso {
        const char* progetto;
        std::string_view suffisso;
    };
    // The same lines must give the same grid under both kinds, though each kind reads a file with
    // its own suffix.
    for (const Caso c : {Caso{"lineare", Analisi::SuffissoVerificaSLD}, Caso{"modale", Analisi::SuffissoVerificaModaleSLD}}) {
        Apri(c.progetto);
        // storey, level, drift in X and in Y, allowed drift (cm), outcome
        std::ofstream(File(c.suffisso), std::ios::trunc)
            << "1,300,0.02,-0.035,0.84,\"VERIFICA\"\n2,600,0.1234,0.5,0.84,\"NON VERIFICA\"\n";
        const Griglia g = Prima(TabellaVerificaSLD());
        ASSERT_EQ(g.righe.size(), 2u) << c.progetto;
        // The sign survives the change to mm: -0.035 gives -0.35. At least one decimal is shown
        // and at most two, so 0.1234 gives 1.23 and 0.5 gives 5.0.
        EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", "0.2", "-0.35", "8.4", "VERIFICA")) << c.progetto;
        EXPECT_THAT(Testi(g.righe[1]), ElementsAre("2", "600", "1.23", "5.0", "8.4", "NON VERIFICA")) << c.progetto;
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    }
}

TEST_F(TabelleSpostamenti, PianiAggiuntiNonLeggonoOltreLaFine)
{
    Apri("lineare");
    // The model gets a third storey that has no line in the file: the two rows read are kept and
    // the file is reported.
    globals::QuoteEdificio->Add(900, "Si", true, 0, "", 20, 0);
    const Griglia g = Prima(TabellaDeformataSLU());
    EXPECT_EQ(g.righe.size(), 2u);
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + File(Analisi::SuffissoDeformataSLU).string()));
}

TEST_F(TabelleSpostamenti, NumModoIlleggibileSoloIntestazione)
{
    Apri("modale");
    // The modal kind needs the mode number before it can read rows, so the single message names
    // the number's file and the grid stays empty.
    std::filesystem::remove(File(Analisi::SuffissoNumeroModo));
    EXPECT_TRUE(Prima(TabellaSpostamentiSLU()).righe.empty());
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + File(Analisi::SuffissoNumeroModo).string()));
}

TEST_F(TabelleSpostamenti, TipoStaticoSoloIntestazione)
{
    Apri("lineare");
    // The kind is changed in the model alone, with the linear project already opened: the tables
    // follow the kind and stay empty without reporting a file.
    globals::ParametriSismici->Verifica = AnalisiSismica::SoloStatica;
    for (const Tabella& t : {TabellaVerificaSLD(), TabellaSpostamentiSLU(), TabellaSpostamentiSettiSLU(), TabellaDeformataSLU()})
        EXPECT_TRUE(Prima(t).righe.empty()) << t.titolo;
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

}  // namespace
