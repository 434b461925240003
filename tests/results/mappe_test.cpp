// The colour maps as data: ten classes between the minimum and the maximum, the palette and its
// extension, the legend texts, and every map on the files of whole runs on the sample house,
// with a file that cannot be read, a vertical-load check that stops and a failed foundation.
#include "cartellarisultati.h"

#include "model/gestione.h"
#include "model/materiali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "resultfiles/suffissi.h"
#include "results/caricamappa.h"
#include "results/mappeproprieta.h"
#include "results/mapperisultati.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace risultati;
using ::testing::Contains;
using ::testing::ElementsAre;

// Colours are packed with red in the low byte, green in the next and blue in the third: 65535 is
// 0x00FFFF, red and green full, hence yellow, and 12632256 is 0xC0C0C0.
constexpr int32_t Giallo = 65535, Viola = 8388736, GrigioChiaro = 12632256;

TEST(ScalaDieciClassi, SoglieDalMinimoAlMassimo)
{
    // Ten thresholds span nine equal steps, Soglia(k) = minimo + (k - 1) * (massimo - minimo) / 9.
    // Here the step is (11 - 2) / 9 = 1, so the thresholds run 2, 3, ... 11. The input is unsorted
    // on purpose: the extremes must not depend on its order.
    const ScalaDieciClassi scala = ScalaDi({11, 2, 5});
    EXPECT_EQ(scala.minimo, 2);
    EXPECT_EQ(scala.massimo, 11);
    for (int k = 1; k <= 10; ++k)
        EXPECT_DOUBLE_EQ(scala.Soglia(k), 1 + k);
    const struct {
        double valore;
        // A value takes the first class whose threshold it does not exceed: 3 sits on the second
        // threshold and stays in class 2, while 3.0001 goes to class 3. The minimum alone fills
        // class 1, and 11.5, beyond the maximum, is held at class 10.
        int classe;
    } casi[] = {{2, 1}, {2.5, 2}, {3, 2}, {3.0001, 3}, {10.5, 10}, {11, 10}, {11.5, 10}};
    for (const auto& c : casi)
        EXPECT_EQ(scala.Classe(c.valore), c.classe) << c.valore;
}

TEST(ScalaDieciClassi, ValoriUgualiTuttiInPrimaClasse)
{
    // With equal values the step is 0 and the ten thresholds coincide, so the first one already
    // takes the value.
    const ScalaDieciClassi scala = ScalaDi({4, 4, 4});
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(scala.Soglia(k), 4);
    EXPECT_EQ(scala.Classe(4), 1);
}

TEST(ScalaDieciClassi, MassimoMaiSottoZero)
{
    // The maximum is raised to 0 when the values are all negative. The step is then (0 + 3) / 9 =
    // 1/3, and -1 lies on the seventh threshold, -3 + 6 / 3, which belongs to class 7. An empty
    // list gives the degenerate scale from 0 to 0.
    const ScalaDieciClassi negativi = ScalaDi({-3, -1});
    EXPECT_EQ(negativi.minimo, -3);
    EXPECT_EQ(negativi.massimo, 0);
    EXPECT_EQ(negativi.Classe(-1), 7);
    const ScalaDieciClassi vuota = ScalaDi({});
    EXPECT_EQ(vuota.minimo, 0);
    EXPECT_EQ(vuota.massimo, 0);
}

TEST(ColoriLegenda, PaletteEPaletteEstesa)
{
    EXPECT_EQ(ColoreRiga(1), Giallo);
    EXPECT_EQ(ColoreRiga(2), 255 | 255 << 16);
    EXPECT_EQ(ColoreRiga(3), ColoreRosso);
    EXPECT_EQ(ColoreRiga(5), ColoreVerde);
    EXPECT_EQ(ColoreRiga(8), GrigioChiaro);
    EXPECT_EQ(ColoreRiga(10), Viola);
    EXPECT_EQ(ColoreRiga(15), 0);
    // Legend rows are told apart by colour alone, so a repeated colour among the first 45 would
    // make insert() report false. The neutral colour must stay out of them, or a wall without an
    // outcome would look like one of a legend row.
    std::set<int32_t> visti;
    for (std::size_t riga = 1; riga <= 45; ++riga)
        EXPECT_TRUE(visti.insert(ColoreRiga(riga)).second) << riga;
    EXPECT_FALSE(visti.count(ColoreNeutro));
}

TEST(ColoriLegenda, MisureDellaFinestra)
{
    // The height is 86 plus 30 for each row: 86 + 30 * 10 = 386. The X server test samples the
    // colour boxes at the same 30 pixel pitch.
    EXPECT_EQ(AltezzaLegenda(1), 116);
    EXPECT_EQ(AltezzaLegenda(2), 146);
    EXPECT_EQ(AltezzaLegenda(10), 386);
    // 160 wide, unless the caption needs more between the icon and buttons of its title bar.
    EXPECT_EQ(LarghezzaLegenda(0), 160);
    // The caption's width needs 140 more around it, so 20 still fits exactly in 160 and 21 is the
    // first to widen the window.
    EXPECT_EQ(LarghezzaLegenda(20), 160);
    EXPECT_EQ(LarghezzaLegenda(21), 161);
    EXPECT_EQ(LarghezzaLegenda(150), 290);
}

TEST(ColoriLegenda, TestoSnellezza)
{
    // At most two decimals are kept, a whole number still shows ".0", and a value below 1 loses
    // its leading zero. The legend groups walls by this text, so its form matters beyond looks.
    const struct {
        double valore;
        const char* testo;
    } casi[] = {{12, "12.0"}, {2.5, "2.5"}, {0.5, ".5"}, {1.0 / 3, ".33"}, {9.333333, "9.33"}, {20, "20.0"}};
    for (const auto& c : casi)
        EXPECT_EQ(TestoSnellezza(c.valore), c.testo);
}

TEST(ColoriLegenda, RossoQualunqueSiaLOrdineDegliEsiti)
{
    // Three separate panels that stand for a mixed outcome, a passing one and one with an
    // unrecognised text.
    const auto a = std::make_shared<Cpannello>(), b = std::make_shared<Cpannello>(), c = std::make_shared<Cpannello>();
    const GraficaValue passa = std::string("VERIFICA"), fallisce = std::string("NON VERIFICA"), altro = std::string("?");
    // a's walls are not consecutive: a failing run, b, then a passing run.
    const MappaColori mappa = MappaVerdeRosso("T", {{a, &fallisce}, {b, &passa}, {a, &passa}, {c, &altro}, {b, &passa}});
    // Green comes first in the legend even though the first outcome given is a failure: the rows
    // do not follow the order of the data.
    EXPECT_THAT(mappa.legenda, ElementsAre(RigaLegenda{ColoreVerde, "VERIFICATO"}, RigaLegenda{ColoreRosso, "NON VERIFICATO"}));
    ASSERT_NE(ColoreDi(mappa, *a), nullptr);
    // The later pass of the same panel must not overwrite its earlier failure. An unrecognised
    // outcome leaves the panel out of the map, which ColoreDi reports as a null pointer.
    EXPECT_EQ(*ColoreDi(mappa, *a), ColoreRosso);
    EXPECT_EQ(*ColoreDi(mappa, *b), ColoreVerde);
    EXPECT_EQ(ColoreDi(mappa, *c), nullptr);
}

class Mappe : public CartellaRisultati {
protected:
    // Tests start from the linear static run; one that needs another run calls Apri again, after
    // which the globals describe that run.
    void SetUp() override
    {
        CartellaRisultati::SetUp();
        Apri("lineare");
    }

    // Storey and position count from 1. The reference is to the live model, so a test can also
    // change the panel through it; the position must exist, as nothing is checked here.
    static Cpannello& Pannello(int32_t piano, int32_t posizione)
    {
        return *globals::QuoteEdificio->Item(piano)->Muro->Item(posizione);
    }

    // Gives the panels a known colour before a map is loaded, so that a test can tell a panel the
    // map painted from one it left alone.
    static void ColoraTutti(int32_t colore)
    {
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& p : *quota->Muro)
                p->Col = colore;
    }

    static bool TuttiDiColore(int32_t colore)
    {
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& p : *quota->Muro)
                if (p->Col != colore)
                    return false;
        return true;
    }

    // Line `riga` (from 0) of the file with its last item replaced.
    void CambiaUltimaVoce(std::string_view suffisso, std::size_t riga, const std::string& voce) const
    {
        std::ifstream in(File(suffisso));
        std::vector<std::string> righe;
        for (std::string r; std::getline(in, r);)
            righe.push_back(r);
        in.close();
        // The cut falls just after the last comma, so the old last item must not contain one. The
        // new item is written as given: a text must bring its own quotes. A line number past the
        // end throws from at().
        righe.at(riga) = righe.at(riga).substr(0, righe.at(riga).find_last_of(',') + 1) + voce;
        std::ofstream out(File(suffisso), std::ios::trunc);
        for (const std::string& r : righe)
            out << r << "\r\n";
    }

    // A map that draws nothing: the box of the file, panels as they were, results mode off.
    void NessunaMappa(const std::string& tipoRes, std::string_view suffisso)
    {
        // Results mode is switched on first, so that finding it off afterwards shows that the
        // failed load itself turned it off. The colour 77 does the same job for the panels: a map
        // that painted some of them before failing would be caught.
        ColoraTutti(77);
        globals::OpzioniVista->Risultati = true;
        EXPECT_FALSE(CaricaMappa(tipoRes));
        EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + File(suffisso).string()));
        EXPECT_TRUE(TuttiDiColore(77));
        EXPECT_FALSE(globals::OpzioniVista->Risultati);
    }
};

TEST_F(Mappe, TensioniInTestaInDieciClassi)
{
    const auto mappa = CaricaMappa("STATICAINTESTA");
    ASSERT_TRUE(mappa);
    EXPECT_TRUE(NuoviMessaggi().empty());
    EXPECT_EQ(mappa->titolo, "Sigma Statica in testa");
    ASSERT_EQ(mappa->legenda.size(), 10u);
    EXPECT_EQ(mappa->legenda[0], (RigaLegenda{Giallo, "-3.13 daN/cmq"}));
    EXPECT_EQ(mappa->legenda[9], (RigaLegenda{Viola, "0.85 daN/cmq"}));
    EXPECT_TRUE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(Pannello(1, 7).Col, Giallo);         // the minimum
    EXPECT_EQ(Pannello(1, 2).Col, Viola);          // the maximum
    // The step is (0.85 + 3.13) / 9, about 0.442, which puts threshold 7 near -0.48 and threshold
    // 8 near -0.03; -0.45 falls between them.
    EXPECT_EQ(Pannello(2, 3).Col, GrigioChiaro);   // -0.45: class 8
    // Grafica can hold other types than a number, and std::get throws if it does. The value is
    // compared as a float, since it is not expected to agree to double precision.
    const auto& secondo = Pannello(1, 1).MaschioPannello->Item(2)->Grafica;
    EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(secondo)), 0.80652f);
}

TEST_F(Mappe, FileMancanteOCortoNessunaMappa)
{
    // Three kinds of damage, each to the file of a different map, must end in the same way: too
    // few lines, a truncated file and a missing one.
    TieniRighe(Analisi::SuffissoFMez, 5);
    NessunaMappa("STATICAINMEZZERIA", Analisi::SuffissoFMez);
    Tronca(Analisi::SuffissoVerPFlex);
    NessunaMappa("VERPRESSOFLESSIONE", Analisi::SuffissoVerPFlex);
    std::filesystem::remove(File(Analisi::SuffissoFondazioneSismica));
    NessunaMappa("FONDAZIONE", Analisi::SuffissoFondazioneSismica);
}

TEST_F(Mappe, FondazioneSismicaCedutaFuoriDallaScala)
{
    ColoraTutti(77);
    const auto mappa = CaricaMappa("FONDAZIONE");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Pressione in Fondazione");
    ASSERT_EQ(mappa->legenda.size(), 11u);
    EXPECT_EQ(mappa->legenda[0].testo, "0.25 daN/cmq");  // not 0: the failed walls stay out
    EXPECT_EQ(mappa->legenda[9].testo, "1.20 daN/cmq");
    // The failed walls get a row of their own after the ten classes, with the next palette colour,
    // instead of stretching the scale.
    EXPECT_EQ(mappa->legenda[10], (RigaLegenda{ColoreRiga(11), "non verificato"}));
    EXPECT_EQ(Pannello(1, 7).Col, ColoreRiga(11));
    EXPECT_EQ(Pannello(1, 6).Col, Giallo);
    EXPECT_EQ(Pannello(1, 2).Col, Viola);
    // The foundation concerns the first storey only. The walls above are painted white rather than
    // skipped, otherwise they would still show the 77 set above.
    for (const auto& p : *globals::QuoteEdificio->Item(2)->Muro)
        EXPECT_EQ(p->Col, ColoreBianco);
}

TEST_F(Mappe, FondazioneStaticaSulPrimoPiano)
{
    // Changing the analysis type is enough to take the static pressures. That map has no row for
    // failed walls, hence ten rows instead of eleven.
    globals::ParametriSismici->Verifica = AnalisiSismica::SoloStatica;
    const auto mappa = CaricaMappa("FONDAZIONE");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->legenda.size(), 10u);
    EXPECT_NE(Pannello(1, 1).Col, ColoreBianco);
    EXPECT_EQ(Pannello(2, 1).Col, ColoreBianco);
}

TEST_F(Mappe, VerificaAFlessionePannelloRossoSeUnMaschioNonVerifica)
{
    CambiaUltimaVoce(Analisi::SuffissoVerFlex, 1, "\"NON VERIFICA\"");  // second pier of (1, 1)
    CambiaUltimaVoce(Analisi::SuffissoVerFlex, 10, "\"\"");             // the one pier of (1, 6)
    ColoraTutti(77);
    const auto mappa = CaricaMappa("VERFLESSIONE");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Verifica a Flessione");
    // One failing pier is enough to turn the whole panel red.
    EXPECT_EQ(Pannello(1, 1).Col, ColoreRosso);
    EXPECT_EQ(Pannello(1, 6).Col, ColoreNeutro);  // no outcome: no colour of an earlier map
    EXPECT_EQ(Pannello(1, 2).Col, ColoreVerde);
    EXPECT_EQ(Pannello(2, 7).Col, ColoreVerde);
}

TEST_F(Mappe, VerificaSismaSLUSuiSetti)
{
    const auto mappa = CaricaMappa("VERSISMASLU");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Verifica a Sisma SLU");
    EXPECT_EQ(Pannello(1, 7).Col, ColoreRosso);
    EXPECT_EQ(Pannello(1, 1).Col, ColoreVerde);
    EXPECT_EQ(Pannello(2, 6).Col, ColoreVerde);
    EXPECT_EQ(Pannello(2, 7).Col, ColoreRosso);
}

TEST_F(Mappe, VerificaSismaSLUModaleDallInviluppo)
{
    Apri("modale");
    ASSERT_EQ(globals::ParametriSismici->Verifica, AnalisiSismica::Modale);
    const auto mappa = CaricaMappa("VERSISMASLU");
    ASSERT_TRUE(mappa);
    // This wall is green in the linear run's test above, so red here shows that the outcome comes
    // from the modal results and not from the run opened by SetUp.
    EXPECT_EQ(Pannello(2, 6).Col, ColoreRosso);
    EXPECT_EQ(Pannello(2, 5).Col, ColoreVerde);
    EXPECT_EQ(Pannello(1, 7).Col, ColoreRosso);
}

TEST_F(Mappe, VerificaCaricoVerticaleFermaNessunaMappa)
{
    // A thickness map needs no material by itself, but loading any map first repeats the
    // vertical-load check, which stops on a material that is not in the list.
    Pannello(1, 3).mat = "Materiale che non c'è";
    ColoraTutti(77);
    globals::OpzioniVista->Risultati = true;
    EXPECT_FALSE(CaricaMappa("SPESSORE"));
    EXPECT_FALSE(NuoviMessaggi().empty());  // the check's own box
    EXPECT_TRUE(TuttiDiColore(77));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
}

// A ring beam of 1E+30 kN/m³ on storey 1: the walls the maps rebuild after a seismic run meet a
// value they cannot compute, named as the run names it.
TEST_F(Mappe, UnValoreNonFinitoFermaNessunaMappa)
{
    // The weight is still finite as a float; it is the calculation with it that overflows to -inf.
    // The message must name the storey and wall where this happens.
    globals::QuoteEdificio->Item(1)->GammaCord = 1e30f;
    ColoraTutti(77);
    globals::OpzioniVista->Risultati = true;
    EXPECT_FALSE(CaricaMappa("SPESSORE"));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(::testing::AllOf(::testing::StartsWith("Risultato non finito (-inf)"),
                                                              ::testing::EndsWith("\r\nQuota 1  Setto 1"))));
    EXPECT_TRUE(TuttiDiColore(77));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
}

TEST_F(Mappe, UnaMappaNonSegnaIlModelloModificatoENonTogleIlCalcolo)
{
    // Loading a map rebuilds walls and paints panels, yet it must not count as an edit. If it
    // removed the file that marks the run as valid, the next map would be refused for lack of
    // results.
    ASSERT_TRUE(CaricaMappa("VERSISMAORTO"));
    EXPECT_FALSE(globals::StatoModello->Variato);
    EXPECT_TRUE(std::filesystem::exists(File(Analisi::SuffissoCalcoloValido)));
}

TEST_F(Mappe, SpessoriOrdinatiSenzaDoppioni)
{
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& p : *quota->Muro)
            p->spessore = 30;
    auto mappa = CalcolaMappa("SPESSORE");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Vedi Spessori");
    EXPECT_THAT(mappa->legenda, ElementsAre(RigaLegenda{Giallo, "30  cm"}));
    // The panel before this one keeps 30, so 25 in the first row shows that the rows are sorted by
    // value and not by first appearance. With two thicknesses the title also gains a leading
    // blank.
    Pannello(1, 2).spessore = 25;
    mappa = CalcolaMappa("SPESSORE");
    EXPECT_EQ(mappa->titolo, " Vedi Spessori");
    EXPECT_THAT(mappa->legenda, ElementsAre(RigaLegenda{Giallo, "25  cm"}, RigaLegenda{ColoreRiga(2), "30  cm"}));
    EXPECT_EQ(*ColoreDi(*mappa, Pannello(1, 2)), Giallo);
    EXPECT_EQ(*ColoreDi(*mappa, Pannello(2, 2)), ColoreRiga(2));
}

TEST_F(Mappe, MaterialiUnaRigaPerMaterialeDescrizioneEsatta)
{
    const std::string& primo = globals::MaterialiEdificio->Item(1)->descr;
    const auto mappa = CalcolaMappa("MATERIALE");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Vedi Materiali");
    // The rows come from the building's list of materials, one for each entry, whether or not a
    // wall uses it.
    ASSERT_EQ(mappa->legenda.size(), static_cast<std::size_t>(globals::MaterialiEdificio->Count()));
    EXPECT_EQ(mappa->legenda[0], (RigaLegenda{Giallo, primo}));
    std::string altroCaso = primo;
    // Swaps the case of each letter. Walls are matched to materials by exact text, so the changed
    // name finds no row and the panel gets no colour.
    for (char& c : altroCaso)
        c = static_cast<char>(std::islower(static_cast<unsigned char>(c)) ? std::toupper(c) : std::tolower(c));
    Pannello(1, 1).mat = altroCaso;
    EXPECT_EQ(ColoreDi(*CalcolaMappa("MATERIALE"), Pannello(1, 1)), nullptr);
}

TEST_F(Mappe, SnellezzaDalFileInOrdineDiComparsa)
{
    // CalcolaMappa works on the piers already in the model, so they must be built by a full load
    // before the file is altered.
    ASSERT_TRUE(CaricaMappa("SPESSORE"));  // the piers, as every map rebuilds them
    std::ifstream in(File(".ParMasc"));
    std::stringstream testo;
    testo << in.rdbuf();
    in.close();
    std::string righe = testo.str();
    // The 10 characters replaced are the eight of the number and its two quotes. Only the first
    // occurrence changes; if there were none, replace() would throw.
    righe.replace(righe.find("\"9.333333\""), 10, "\"12.5\"");
    // The unnamed stream is closed at the end of this statement, so the new text is on disk before
    // the map reads it.
    std::ofstream(File(".ParMasc"), std::ios::trunc) << righe;
    const auto mappa = CalcolaMappa("SNELLEZZA");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(mappa->titolo, "Vedi Snellezza");
    ASSERT_GE(mappa->legenda.size(), 2u);
    // 12.5 comes before 9.33 because rows follow the order in the file; sorted like the
    // thicknesses, they would be the other way round.
    EXPECT_EQ(mappa->legenda[0], (RigaLegenda{Giallo, "12.5"}));
    EXPECT_EQ(mappa->legenda[1].testo, "9.33");
    EXPECT_EQ(Pannello(1, 1).MaschioPannello->Item(1)->Snellezza(), "12.5");
    EXPECT_EQ(*ColoreDi(*mappa, Pannello(1, 1)), Giallo);
}

TEST_F(Mappe, SnellezzaSenzaFileNessunaMappa)
{
    // The load does not write this file again, so its absence is reported like that of a result
    // file.
    std::filesystem::remove(File(".ParMasc"));
    NessunaMappa("SNELLEZZA", ".ParMasc");
}

TEST_F(Mappe, TipoSconosciutoNessunaMappa)
{
    // An unknown map type yields an empty result and leaves results mode off.
    EXPECT_FALSE(CaricaMappa("ALTRO"));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
}

}  // namespace
