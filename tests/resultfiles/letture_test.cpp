// The readers of the result files over the files of a whole run on the sample house: every
// file reads whole with one record per pier, wall or storey and the values the writers put;
// a missing, cut or damaged file yields the records before the fault and says it is not whole.
#include "cartellarisultati.h"

#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/suffissi.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/recordmodali.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace Analisi;

// Each test opens a calculated project with Apri, reads its result files with the Leggi functions,
// and checks the completo flag and the list in record. The whole-run tests check the files against
// each other, with the pier parameters and the storey count as references. Other tests shorten,
// overwrite or delete a file between Apri and the read, or ask for a wrong number of storeys, to
// pin down how a fault differs from a proper end. Piani reads the global model, so it is called
// only after Apri.
std::size_t Piani() { return static_cast<std::size_t>(globals::QuoteEdificio->Count()); }

class Letture : public CartellaRisultati {};

// The pier parameters file gives n, and the other pier files must hold n records in the same
// order, so that record i speaks of the same pier in each.
TEST_F(Letture, FileStaticiInteriUnRecordPerMaschio)
{
    Apri("lineare");
    const auto maschi = LeggiParMasc(File(projectfiles::SuffissoParMaschi));
    ASSERT_TRUE(maschi.completo);
    const std::size_t n = maschi.record.size();
    EXPECT_EQ(n, Righe(projectfiles::SuffissoParMaschi));
    // One record per storey would give exactly Piani(), so a larger count shows the records go by
    // pier.
    EXPECT_GT(n, Piani());
    for (auto suffisso : {SuffissoFTest, SuffissoFMez, SuffissoFPie}) {
        const auto forze = LeggiForzeSezione(File(suffisso));
        EXPECT_TRUE(forze.completo) << suffisso;
        EXPECT_EQ(forze.record.size(), n) << suffisso;
    }
    const auto flex = LeggiVerFlex(File(SuffissoVerFlex));
    const auto pflex = LeggiVerPFlex(File(SuffissoVerPFlex));
    const auto testa = LeggiForzeSezione(File(SuffissoFTest));
    // These stop the test before the loop, whose index runs up to n - 1 in both lists.
    ASSERT_TRUE(flex.completo && pflex.completo);
    ASSERT_EQ(flex.record.size(), n);
    ASSERT_EQ(pflex.record.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = maschi.record[i].posizione;
        EXPECT_EQ(flex.record[i].posizione.piano, p.piano);
        EXPECT_EQ(flex.record[i].posizione.pannello, p.pannello);
        EXPECT_EQ(flex.record[i].posizione.numero, p.numero);
        // The bending check carries over cdc and Nd from the head section of the same pier; Nd
        // passes through two files, so it is compared with float tolerance.
        EXPECT_EQ(flex.record[i].cdcTesta, testa.record[i].cdc);
        EXPECT_FLOAT_EQ(flex.record[i].NdTesta, testa.record[i].Nd);
        EXPECT_THAT(flex.record[i].esito, ::testing::AnyOf("VERIFICA", "NON VERIFICA"));
        EXPECT_THAT(pflex.record[i].esito, ::testing::AnyOf("VERIFICA", "NON VERIFICA"));
        EXPECT_EQ(flex.record[i].ini, maschi.record[i].ini);
    }
    const auto& primo = maschi.record.front().posizione;
    EXPECT_EQ(primo.piano, 1);
    // The model's quota is narrowed to float first because the comparison is exact.
    EXPECT_EQ(primo.quota, static_cast<float>(globals::QuoteEdificio->Item(1)->Quota));
    EXPECT_EQ(primo.pannello, 1);
    EXPECT_EQ(primo.numero, 1);
    const auto fondazione = LeggiFonSta(File(SuffissoFonSta));
    ASSERT_TRUE(fondazione.completo);
    ASSERT_FALSE(fondazione.record.empty());
    // Foundation records belong to storey 1 alone; the check for an empty list above keeps this
    // loop from passing without a single comparison.
    for (const auto& r : fondazione.record)
        EXPECT_EQ(r.posizione.piano, 1);
}

TEST_F(Letture, FileSismiciInteri)
{
    Apri("lineare");
    const std::size_t piani = Piani();
    const auto forze = LeggiForzeSismiche(File(SuffissoForzeSismiche));
    ASSERT_TRUE(forze.completo);
    ASSERT_EQ(forze.record.size(), piani);
    EXPECT_GT(forze.record[0].T, 0);
    // Record 1 is storey 2, so the sample needs at least two storeys; the first two share one Fh.
    EXPECT_EQ(forze.record[1].Fh, forze.record[0].Fh);
    EXPECT_EQ(forze.record[1].piano, 2);
    const auto bar = LeggiBaricentri(File(SuffissoBaricentri));
    ASSERT_TRUE(bar.completo);
    EXPECT_EQ(bar.record.size(), piani);
    EXPECT_GT(bar.record[0].Wi, 0);
    const auto orto = LeggiSismaOrtogonale(File(SuffissoSismaOrtogonale));
    EXPECT_TRUE(orto.completo);
    EXPECT_EQ(orto.record.size(), Righe(projectfiles::SuffissoParMaschi));
    const auto setti = LeggiVerificaSetti(File(SuffissoVerificaSettiSLU));
    const auto spostamenti = LeggiSpostamentiSetti(File(SuffissoSpostamentiSetti));
    ASSERT_TRUE(setti.completo && spostamenti.completo);
    // The two wall files pair up by position, so their sizes must agree before the front records
    // are compared.
    ASSERT_EQ(setti.record.size(), spostamenti.record.size());
    EXPECT_EQ(setti.record.front().posizione.piano, static_cast<int16_t>(piani));  // from the top down
    EXPECT_EQ(setti.record.front().voce5, spostamenti.record.front().ini);
    const auto muri = LeggiSetti(File(SuffissoSetti));
    ASSERT_TRUE(muri.completo);
    EXPECT_EQ(muri.record.size(), setti.record.size());
    EXPECT_EQ(muri.record.front().piano, 1);  // from the first storey up
    EXPECT_EQ(muri.record.front().setto, 1);
    EXPECT_GT(muri.record.front().lunghezza, 0);
    EXPECT_FALSE(muri.record.front().materiale.empty());
    const auto fonsis = LeggiFonSis(File(SuffissoFondazioneSismica));
    EXPECT_TRUE(fonsis.completo);
    EXPECT_EQ(fonsis.record.front().voce5, "0");
    // These readers are told how many storeys to read, so completo here means that many records
    // were found.
    for (auto lettura : {LeggiVerificaSLD(File(SuffissoVerificaSLD), piani).completo,
                         LeggiSpostamentiPiano(File(SuffissoSpostamentiSLU), piani).completo,
                         LeggiDeformata(File(SuffissoDeformataSLU), piani).completo})
        EXPECT_TRUE(lettura);
}

TEST_F(Letture, FileModaliInteri)
{
    Apri("modale");
    const std::size_t piani = Piani();
    const auto x = LeggiParametriModali(File(SuffissoParametriModaliX));
    const auto y = LeggiParametriModali(File(SuffissoParametriModaliY));
    ASSERT_TRUE(x.completo && y.completo);
    ASSERT_EQ(x.record.size(), piani);
    // With as many modes as storeys, the fraction accumulated up to the last mode reaches 1,
    // within 0.001.
    EXPECT_NEAR(x.record.back().frazioneAccumulata, 1.0, 1e-3);
    const auto inviluppo = LeggiVerificaSetti(File(SuffissoRisultatiModali));
    const auto rx = LeggiRisultatiModaliDirezione(File(SuffissoRisultatiModaliX));
    const auto ry = LeggiRisultatiModaliDirezione(File(SuffissoRisultatiModaliY));
    ASSERT_TRUE(inviluppo.completo && rx.completo && ry.completo);
    EXPECT_EQ(rx.record.size(), ry.record.size());
    EXPECT_EQ(inviluppo.record.size(), rx.record.size());
    // In the modal envelope voce5 is 0, while the linear file read by the same function carries
    // the wall's ini there.
    EXPECT_EQ(inviluppo.record.front().voce5, 0);
    // Modes count from 1, one per storey: a house of 2 storeys has the files of modes 1 and 2.
    for (int16_t k = 1; k <= static_cast<int16_t>(piani); ++k) {
        const auto modo = LeggiForzeSettiModo(FileModo(SuffissoForzeSettiModoX, k));
        ASSERT_TRUE(modo.completo);
        EXPECT_EQ(modo.record.size(), rx.record.size());
        EXPECT_EQ(modo.record.front().modo, k);
        EXPECT_TRUE(LeggiSpostamentiPiano(FileModo(SuffissoSpostamentiModaliSLU, k), piani).completo);
    }
    // The suffix without a mode number names the file of the combined displacements, kept apart
    // from those of the single modes read above.
    const auto combinati = LeggiSpostamentiPiano(File(SuffissoSpostamentiModaliSLU), piani);
    ASSERT_TRUE(combinati.completo);
    EXPECT_EQ(combinati.record.front().TetaxNeg, 0.0);
    EXPECT_TRUE(LeggiVerificaSLD(File(SuffissoVerificaModaleSLD), piani).completo);
    EXPECT_TRUE(LeggiDeformata(File(SuffissoDeformataModaleSLU), piani).completo);
}

TEST_F(Letture, FileTroncatoDaIRecordPrimaDelGuasto)
{
    Apri("lineare");
    const std::size_t n = Righe(SuffissoVerFlex);
    Tronca(SuffissoVerFlex);
    const auto troncato = LeggiVerFlex(File(SuffissoVerFlex));
    EXPECT_FALSE(troncato.completo);
    // Only the last line is spoilt: of 10 lines, 9 records would remain.
    EXPECT_EQ(troncato.record.size(), n - 1);
    EXPECT_EQ(troncato.file, File(SuffissoVerFlex));
}

TEST_F(Letture, RecordGuastoFermaLaLettura)
{
    Apri("lineare");
    std::filesystem::path file = File(SuffissoBaricentri);
    {
        std::ofstream(file, std::ios::trunc) << "1,300,1000,10,20,30,40\n2,abc,1,2,3,4,5\n3,900,1,2,3,4,5\n";
    }
    const auto letto = LeggiBaricentri(file);
    EXPECT_FALSE(letto.completo);
    ASSERT_EQ(letto.record.size(), 1u);
    EXPECT_EQ(letto.record[0].YR, 40.0f);
}

TEST_F(Letture, FileMancanteNessunRecord)
{
    Apri("lineare");
    std::filesystem::remove(File(SuffissoFTest));
    const auto letto = LeggiForzeSezione(File(SuffissoFTest));
    // A missing file and an empty one both give no records; completo alone tells them apart, false
    // here and true for the empty file.
    EXPECT_FALSE(letto.completo);
    EXPECT_TRUE(letto.record.empty());
}

// The count asked for decides when the read is whole. One storey fewer leaves the last record
// unread and is still complete; one more meets the end of the file early, so completo is false but
// the records found are kept.
TEST_F(Letture, PerPianoLeggeEsattamenteIPiani)
{
    Apri("lineare");
    const std::size_t piani = Piani();
    const auto meno = LeggiDeformata(File(SuffissoDeformataSLU), piani - 1);
    EXPECT_TRUE(meno.completo);
    EXPECT_EQ(meno.record.size(), piani - 1);
    const auto piu = LeggiDeformata(File(SuffissoDeformataSLU), piani + 1);
    EXPECT_FALSE(piu.completo);
    EXPECT_EQ(piu.record.size(), piani);
}

TEST_F(Letture, FileVuotoInteroSenzaRecord)
{
    Apri("lineare");
    // With no expected count, the end of the file is a proper end even before the first record.
    TieniRighe(SuffissoSismaOrtogonale, 0);
    const auto letto = LeggiSismaOrtogonale(File(SuffissoSismaOrtogonale));
    EXPECT_TRUE(letto.completo);
    EXPECT_TRUE(letto.record.empty());
}

}  // namespace
