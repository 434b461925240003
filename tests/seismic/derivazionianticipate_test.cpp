// The derivations the seismic dialog writes before its confirmation: the behaviour factor at
// opening, the spectrum and the factor at once on a change, and what closing without a
// confirmation puts back.
#include "seismic/derivazionianticipate.h"

#include "model/sisma.h"
#include "seismic/dialogosismico.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Analisi::DerivazioniAnticipate;

// A 2005 project whose derived values are stale: its choices give q = 2.1 (new, one storey, not
// regular in height), and its site a spectrum other than the one stored.
Csisma SismaStantio()
{
    Csisma s;
    s.RegolareAltezza = 1;
    s.FattStruttura = 1.5f;
    s.Suolo = 2;
    s.ag = 2, s.Fo = 2.5f, s.TcAsterisco = 0.3f;
    s.agSLD = 1, s.FoSLD = 2.5f, s.TcAsteriscoSLD = 0.25f;
    s.TC = 0.1f, s.TCSLD = 0.2f, s.ss = 1.1f;
    return s;
}

class Derivazioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        valori_ = Analisi::ValoriDaRecord(sisma_, "");
        derivazioni_.Apri(sisma_, valori_);
    }

    Csisma sisma_ = SismaStantio();
    Analisi::ValoriDialogoSismico valori_;
    DerivazioniAnticipate derivazioni_;
};

TEST_F(Derivazioni, OpeningDerivesTheBehaviourFactorAndNothingElse)
{
    Csisma atteso = SismaStantio();
    atteso.FattStruttura = 2.1f;
    EXPECT_EQ(DerivazioniAnticipate::Leggi(sisma_), DerivazioniAnticipate::Leggi(atteso));
}

TEST_F(Derivazioni, ChangesWriteAtOnceAndClosingPutsBackTheOpeningValues)
{
    const auto apertura = DerivazioniAnticipate::Leggi(sisma_);
    valori_.ag = "3";
    derivazioni_.Spettro(sisma_, valori_);
    EXPECT_NE(sisma_.TC, 0.1f);
    EXPECT_NE(sisma_.ss, 1.1f);
    EXPECT_NE(sisma_.TCSLD, 0.2f);  // both limit states are derived together
    valori_.tipologia = 1;
    derivazioni_.Fattore(sisma_, valori_);
    EXPECT_EQ(sisma_.FattStruttura, 2.25f);
    EXPECT_EQ(sisma_.ag, 2);  // only derived values are written

    derivazioni_.Annulla(sisma_);
    EXPECT_EQ(DerivazioniAnticipate::Leggi(sisma_), apertura);
}

// A value the confirmation refuses derives nothing: no negative or infinite corner period reaches
// the record while the box is red.
TEST_F(Derivazioni, ARefusedSiteValueDerivesNothing)
{
    const auto apertura = DerivazioniAnticipate::Leggi(sisma_);
    const std::pair<std::string Analisi::ValoriDialogoSismico::*, const char*> rifiuti[] = {
        {&Analisi::ValoriDialogoSismico::ag, "-5"},
        {&Analisi::ValoriDialogoSismico::ag, "1e50"},
        {&Analisi::ValoriDialogoSismico::TcAsterisco, "1e50"},
        {&Analisi::ValoriDialogoSismico::FoSLD, "-2"}};
    for (const auto& [casella, testo] : rifiuti) {
        Analisi::ValoriDialogoSismico valori = valori_;
        valori.*casella = testo;
        derivazioni_.Spettro(sisma_, valori);
        EXPECT_EQ(DerivazioniAnticipate::Leggi(sisma_), apertura) << testo;
    }
}

// Another dialog's confirmation, or another project, wrote the derived values after this one:
// closing this one leaves them.
TEST_F(Derivazioni, ClosingLeavesValuesWrittenSinceBySomethingElse)
{
    derivazioni_.Fattore(sisma_, valori_);
    valori_.ag = "3";
    derivazioni_.Spettro(sisma_, valori_);
    sisma_.TC = 0.7f;
    const auto altrui = DerivazioniAnticipate::Leggi(sisma_);
    derivazioni_.Annulla(sisma_);
    EXPECT_EQ(DerivazioniAnticipate::Leggi(sisma_), altrui);
}

}  // namespace
