// The sample house with the panels of its upper storey listed in the reverse order: every
// pier's WMaschio and out-of-plane check are those of the house as shipped, pier by pier
// (piers matched by storey, panel key and position in the panel).
#include "cartellarisultati.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Storey, panel key, pier position.
using Maschio = std::tuple<int16_t, std::string, int16_t>;

struct EsitoMaschio {
    double WMaschio = 0;
    Analisi::RecordSismaOrtogonale verifica;
};

// The WMaschio of the first check and the out-of-plane record of every pier of the open,
// calculated project.
std::map<Maschio, EsitoMaschio> Esiti()
{
    std::map<Maschio, EsitoMaschio> esiti;
    const auto file = Analisi::LeggiSismaOrtogonale(Analisi::FileRisultati(Analisi::SuffissoSismaOrtogonale));
    EXPECT_TRUE(file.completo);
    for (const auto& r : file.record) {
        const auto& p = r.posizione;
        const Cpannello& pannello = *globals::QuoteEdificio->Item(p.piano)->Muro->Item(p.pannello);
        const CdcMaschio& prima = *pannello.MaschioPannello->Item(p.numero)->CdcMaschio->Item(1);
        esiti[{p.piano, pannello.IDCHIAVE, p.numero}] = {prima.WMaschio.AsDouble(), r};
    }
    return esiti;
}

// The storey's panels, the same records under the same keys, listed from the last.
void InvertiOrdine(Cpannelli& muro)
{
    const std::vector<std::shared_ptr<Cpannello>> pannelli(muro.begin(), muro.end());
    muro.Clear();
    for (auto p = pannelli.rbegin(); p != pannelli.rend(); ++p) {
        std::string chiave = (*p)->IDCHIAVE;
        *muro.Add((*p)->ini, (*p)->fin, 0, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0, chiave) = **p;
    }
}

class OrdinePannelli : public CartellaRisultati {};

TEST_F(OrdinePannelli, UpperPanelsInAnotherOrderLeaveEveryPierAsItWas)
{
    ASSERT_TRUE(CalcolaEsempio(cartella / "spedita", 1));
    const auto attesi = Esiti();
    ASSERT_TRUE(CalcolaEsempio(cartella / "invertita", 1, [] {
        Cpannelli& muro = *globals::QuoteEdificio->Item(2)->Muro;
        const std::string primo = muro.Item(1)->IDCHIAVE;
        InvertiOrdine(muro);
        ASSERT_EQ(muro.Item(muro.Count())->IDCHIAVE, primo);
    }));
    EXPECT_TRUE(NuoviMessaggi().empty());
    const auto ottenuti = Esiti();
    ASSERT_EQ(ottenuti.size(), attesi.size());
    ASSERT_GT(attesi.size(), 20u);
    for (const auto& [maschio, atteso] : attesi) {
        const auto& [piano, pannello, numero] = maschio;
        SCOPED_TRACE(testing::Message() << "quota " << piano << " pannello " << pannello << " maschio " << numero);
        ASSERT_TRUE(ottenuti.contains(maschio));
        const EsitoMaschio& ottenuto = ottenuti.at(maschio);
        EXPECT_EQ(ottenuto.WMaschio, atteso.WMaschio);
        const auto& a = atteso.verifica;
        const auto& o = ottenuto.verifica;
        EXPECT_EQ(o.posizione.numero, a.posizione.numero);
        EXPECT_EQ(o.Pa, a.Pa);
        EXPECT_EQ(o.Mv, a.Mv);
        EXPECT_EQ(o.Mecc, a.Mecc);
        EXPECT_EQ(o.Nd, a.Nd);
        EXPECT_EQ(o.Md, a.Md);
        EXPECT_EQ(o.Mrd, a.Mrd);
        EXPECT_EQ(o.esito, a.esito);
    }
}

}  // namespace
