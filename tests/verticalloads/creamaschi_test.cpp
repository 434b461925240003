// Pier derivation: one pier per panel, two around an opening with helper nodes on the axis,
// and the checks that stop it before anything changes.
#include "verticalloads/creamaschi.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "modelloprova.h"
#include "verticalloads/geometriamaschi.h"
#include "verticalloads/materialepannello.h"
#include "nomicasi.h"
#include "textio/numbers.h"

#include <gmock/gmock.h>

namespace {

using Analisi::CreaMaschi;

class CreaMaschiTest : public ModelloProva {};

// The storey at 600 cm above one at 300, slab 20 cm, panel 30 cm thick from (0, 0) to
// (400, 300): 500 cm long, opening 120 cm wide at 100 cm from node I.
TEST_F(CreaMaschiTest, EsempioConAperturaDueMaschiEDueNodiAusiliari)
{
    Quota(300);
    Quota(600);
    const std::string I = Nodo(0, 0, 300);
    const std::string J = Nodo(400, 300, 300);
    Cpannello& pannello = Pannello(2, I, J);
    pannello.BucoL = 100;
    pannello.BucoB = 120;

    ASSERT_TRUE(CreaMaschi());

    const Cnodi& nodi = *globals::NodiEdificio;
    ASSERT_EQ(nodi.Count(), 4);
    const Cnodo& primo = *nodi.Item("3");  // the first helper node takes the smaller key
    const Cnodo& secondo = *nodi.Item("4");
    EXPECT_NEAR(primo.X, 80, 1e-3);  // d = 100, cos 0.8, sin 0.6
    EXPECT_NEAR(primo.Y, 60, 1e-3);
    EXPECT_NEAR(secondo.X, 176, 1e-3);  // d = 220
    EXPECT_NEAR(secondo.Y, 132, 1e-3);
    for (const Cnodo* nodo : {&primo, &secondo}) {
        EXPECT_EQ(nodo->Temp, 1);
        EXPECT_FALSE(nodo->Ved);
        EXPECT_EQ(nodo->Z, 300);  // Z of node I
    }

    const CMaschi& maschi = *pannello.MaschioPannello;
    ASSERT_EQ(maschi.Count(), 2);
    const CMaschio& m1 = *maschi.Item(1);
    const CMaschio& m2 = *maschi.Item(2);
    EXPECT_EQ(m1.IDCHIAVE, "1");
    EXPECT_EQ(m2.IDCHIAVE, "2");
    EXPECT_EQ(m1.ini, I);
    EXPECT_EQ(m1.fin, "3");
    EXPECT_EQ(m2.ini, "4");
    EXPECT_EQ(m2.fin, J);
    EXPECT_EQ(m1.Lunghezza(), 100);
    EXPECT_NEAR(m1.Area(), 3000, 0.01);  // 30 x 100
    EXPECT_EQ(m2.Lunghezza(), 280);
    EXPECT_EQ(m2.Area(), 8400);          // 30 x 280
    EXPECT_EQ(m1.spessore(), 30);
    // h = 600 - 300, lambda = (300 - 20) / 30 for both piers.
    EXPECT_EQ(m1.Snellezza(), "9.333333");
    EXPECT_EQ(m2.Snellezza(), "9.333333");
    EXPECT_EQ(globals::QuotaInCalcolo, 2);
}

TEST_F(CreaMaschiTest, EsempioInversoNodiDaJversoI)
{
    Quota(300);
    Quota(600);
    const std::string I = Nodo(400, 300);
    const std::string J = Nodo(0, 0);
    Cpannello& pannello = Pannello(2, I, J);
    pannello.BucoL = 100;
    pannello.BucoB = 120;

    ASSERT_TRUE(CreaMaschi());

    EXPECT_NEAR(globals::NodiEdificio->Item("3")->X, 320, 1e-3);
    EXPECT_NEAR(globals::NodiEdificio->Item("3")->Y, 240, 1e-3);
    EXPECT_NEAR(globals::NodiEdificio->Item("4")->X, 224, 1e-3);
    EXPECT_NEAR(globals::NodiEdificio->Item("4")->Y, 168, 1e-3);
    EXPECT_EQ(pannello.MaschioPannello->Item(1)->Lunghezza(), 100);
    EXPECT_EQ(pannello.MaschioPannello->Item(2)->Lunghezza(), 280);
}

TEST_F(CreaMaschiTest, PannelloParalleloAYVersoYDecrescenti)
{
    Quota(300);
    Cpannello& pannello = Pannello(1, Nodo(100, 500), Nodo(100, 0));
    pannello.BucoL = 200;
    pannello.BucoB = 100;

    ASSERT_TRUE(CreaMaschi());

    EXPECT_NEAR(globals::NodiEdificio->Item("3")->X, 100, 1e-3);
    EXPECT_NEAR(globals::NodiEdificio->Item("3")->Y, 300, 1e-3);
    EXPECT_NEAR(globals::NodiEdificio->Item("4")->Y, 200, 1e-3);
    EXPECT_EQ(pannello.MaschioPannello->Item(2)->Lunghezza(), 200);
}

// A panel without an opening, Buco False or no width, with BucoL 0: one pier over its whole
// length, whatever the other sizes say.
struct CasoSenzaApertura {
    const char* nome;
    bool Buco;
    int16_t BucoB;
};

class SenzaApertura : public ModelloProva, public ::testing::WithParamInterface<CasoSenzaApertura> {};

TEST_P(SenzaApertura, UnSoloMaschioSullInteraLunghezza)
{
    Quota(300);
    const std::string I = Nodo(0, 0);
    const std::string J = Nodo(300, 400);
    Cpannello& pannello = Pannello(1, I, J);
    pannello.Buco = GetParam().Buco;
    pannello.BucoB = GetParam().BucoB;
    pannello.BucoH = 100;

    ASSERT_TRUE(CreaMaschi());

    ASSERT_EQ(pannello.MaschioPannello->Count(), 1);
    const CMaschio& maschio = *pannello.MaschioPannello->Item(1);
    EXPECT_EQ(maschio.ini, I);
    EXPECT_EQ(maschio.fin, J);
    EXPECT_EQ(maschio.Lunghezza(), 500);
    EXPECT_EQ(maschio.Area(), 15000);
    EXPECT_EQ(globals::NodiEdificio->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casi, SenzaApertura,
                         ::testing::Values(CasoSenzaApertura{"BucoFalsoConLarghezza", false, 100},
                                           CasoSenzaApertura{"BucoSenzaLarghezza", true, 0}),
                         PerNome());

TEST_F(CreaMaschiTest, AperturaDiLarghezzaNullaDueNodiNelloStessoPunto)
{
    Quota(300);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    pannello.BucoL = 150;

    ASSERT_TRUE(CreaMaschi());

    const Cnodo& primo = *globals::NodiEdificio->Item("3");
    const Cnodo& secondo = *globals::NodiEdificio->Item("4");
    EXPECT_EQ(primo.X, secondo.X);
    EXPECT_EQ(primo.Y, secondo.Y);
    EXPECT_EQ(pannello.MaschioPannello->Item(1)->Lunghezza(), 150);
    EXPECT_EQ(pannello.MaschioPannello->Item(2)->Lunghezza(), 250);
}

// Keys run over the storey in panel order and restart at 1 on the next storey.
TEST_F(CreaMaschiTest, ChiaviDeiMaschiPerQuota)
{
    Quota(300);
    Quota(600);
    const std::string a = Nodo(0, 0);
    const std::string b = Nodo(400, 0);
    const std::string c = Nodo(400, 400);
    const std::string d = Nodo(0, 400);
    Pannello(1, a, b);
    Pannello(1, b, c).BucoL = 100;
    Pannello(1, c, d);
    Pannello(2, a, b);

    ASSERT_TRUE(CreaMaschi());

    const Cpannelli& primo = *globals::QuoteEdificio->Item(1)->Muro;
    EXPECT_EQ(primo.Item(1)->MaschioPannello->Item(1)->IDCHIAVE, "1");
    EXPECT_EQ(primo.Item(2)->MaschioPannello->Item(1)->IDCHIAVE, "2");
    EXPECT_EQ(primo.Item(2)->MaschioPannello->Item(2)->IDCHIAVE, "3");
    EXPECT_EQ(primo.Item(3)->MaschioPannello->Item(1)->IDCHIAVE, "4");
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(1)->MaschioPannello->Item(1)->IDCHIAVE,
              "1");
}

TEST_F(CreaMaschiTest, DueDerivazioniDiSeguitoDannoGliStessiMaschiENodi)
{
    Quota(300);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    pannello.BucoL = 100;
    pannello.BucoB = 100;

    ASSERT_TRUE(CreaMaschi());
    ASSERT_TRUE(CreaMaschi());

    EXPECT_EQ(globals::NodiEdificio->Count(), 4);
    EXPECT_TRUE(globals::NodiEdificio->ContainsKey("3"));
    EXPECT_TRUE(globals::NodiEdificio->ContainsKey("4"));
    ASSERT_EQ(pannello.MaschioPannello->Count(), 2);
    EXPECT_EQ(pannello.MaschioPannello->Item(1)->fin, "3");
    EXPECT_EQ(pannello.MaschioPannello->Item(2)->ini, "4");
}

TEST_F(CreaMaschiTest, NumeroDelMaterialeUltimaCorrispondenzaOZero)
{
    Quota(300);
    Materiale("Tufo", 16, 1);
    Materiale("Muratura", 18, 2);
    Materiale("Muratura", 19, 3);
    Cpannello& noto = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Cpannello& ignoto = Pannello(1, Nodo(0, 400), Nodo(400, 400), 30, "muratura");

    ASSERT_TRUE(CreaMaschi());

    EXPECT_EQ(noto.MaschioPannello->Item(1)->mat(), "3");
    EXPECT_EQ(ignoto.MaschioPannello->Item(1)->mat(), "0");  // case counts
    EXPECT_EQ(Analisi::DescrizioneMateriale(1), "Tufo");
    EXPECT_EQ(Analisi::DescrizioneMateriale(0), "");
    EXPECT_EQ(Analisi::DescrizioneMateriale(4), "");
    EXPECT_EQ(Analisi::MaterialeDi("Muratura"), globals::MaterialiEdificio->Item(3).get());
    EXPECT_EQ(Analisi::MaterialeDi("muratura"), nullptr);
}

TEST(DistanzaPunti, LeDueXPrimaDelleDueY)
{
    EXPECT_EQ(Analisi::DistanzaPunti(0, 3, 0, 4), 5);
    EXPECT_EQ(Analisi::DistanzaPunti(0, 0, 3, 4), 1);
}

// Input the derivation cannot compute stops it with a message naming the place, before
// anything changes.
struct CasoAnomalo {
    const char* nome;
    void (*prepara)();
    const char* testo;
};

class AnomalieModello : public ModelloProva, public ::testing::WithParamInterface<CasoAnomalo> {};

// The test's one panel: storey 1 at 300 cm, 400 cm long from node 1 to node 2.
Cpannello& Base() { return *globals::QuoteEdificio->Item(1)->Muro->Item(1); }

// The base panel between two new nodes: node 3 at the origin, node 4 at X = `xJ` cm.
void EstremiNuovi(float xJ)
{
    Base().ini = Nodo(0, 0);
    Base().fin = Nodo(xJ, 0);
}

TEST_P(AnomalieModello, FermaConMessaggioSenzaCambiareIlModello)
{
    Quota(300);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    GetParam().prepara();
    const int32_t nodiPrima = globals::NodiEdificio->Count();

    EXPECT_FALSE(CreaMaschi());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.title, "Verifica input");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.buttons, platform::ButtonSet::Ok);
    EXPECT_EQ(box.text, GetParam().testo);
    EXPECT_EQ(globals::NodiEdificio->Count(), nodiPrima);
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            EXPECT_EQ(pannello->MaschioPannello->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AnomalieModello,
    ::testing::Values(
        CasoAnomalo{"SpessoreNullo", []() { Base().spessore = 0; },
                    "Spessore del pannello nullo o negativo.\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"NodiCoincidenti", []() { Base().fin = Base().ini; },
                    "Pannello di lunghezza nulla: i nodi di estremità coincidono.\r\nQuota 1  "
                    "IDPannello 1"},
        CasoAnomalo{"NodiDistintiNelloStessoPunto", []() { Base().fin = Nodo(0, 0, 300); },
                    "Pannello di lunghezza nulla: i nodi di estremità coincidono.\r\nQuota 1  "
                    "IDPannello 1"},
        CasoAnomalo{"NodoMancante", []() { Base().fin = "99"; },
                    "Nodo di estremità del pannello inesistente: 99\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"AperturaOltreJ",
                    []() {
                        Base().BucoL = 300;
                        Base().BucoB = 120;
                    },
                    "L'apertura non è interna al pannello.\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"AperturaPrimaDiI", []() { Base().BucoL = -50; },
                    "L'apertura non è interna al pannello.\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"PortaSulNodoI",
                    []() {
                        Base().Buco = true;
                        Base().BucoB = 120;
                    },
                    "L'apertura deve iniziare all'interno del pannello: la sua distanza dal nodo I "
                    "deve essere maggiore di 0.\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"PortaDietroIlNodoI",
                    []() {
                        Base().Buco = true;
                        Base().BucoL = -50;
                        Base().BucoB = 120;
                    },
                    "L'apertura deve iniziare all'interno del pannello: la sua distanza dal nodo I "
                    "deve essere maggiore di 0.\r\nQuota 1  IDPannello 1"},
        CasoAnomalo{"DueChiaviDelloStessoNumero",
                    []() {
                        std::string chiave = "01";
                        globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0, chiave);
                    },
                    "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: 1 e 01."},
        CasoAnomalo{"AperturaFinoAJ",
                    []() {
                        Base().BucoL = 300;
                        Base().BucoB = 100;
                    },
                    "Maschio di lunghezza nulla.\r\nQuota 1  IDPannello 1  Maschio 2"},
        CasoAnomalo{"MaschioOltre32767cm", []() { EstremiNuovi(32768); },
                    "Maschio di lunghezza oltre 32767 cm: 32768 cm, nel pannello dal nodo 3 al nodo 4. Correggere "
                    "le coordinate dei nodi.\r\nQuota 1  IDPannello 1  Maschio 1"},
        // The pier list rounds halves to even: 32767.5 cm is kept as 32768.
        CasoAnomalo{"MaschioDi32767cmEMezzo", []() { EstremiNuovi(32767.5f); },
                    "Maschio di lunghezza oltre 32767 cm: 32768 cm, nel pannello dal nodo 3 al nodo 4. Correggere "
                    "le coordinate dei nodi.\r\nQuota 1  IDPannello 1  Maschio 1"},
        CasoAnomalo{"SecondoMaschioOltre32767cm",
                    []() {
                        EstremiNuovi(40000);
                        Base().BucoL = 100;
                        Base().BucoB = 120;
                    },
                    "Maschio di lunghezza oltre 32767 cm: 39780 cm, nel pannello dal nodo 3 al nodo 4. Correggere "
                    "le coordinate dei nodi.\r\nQuota 1  IDPannello 1  Maschio 2"},
        CasoAnomalo{
            "QuotaNonSopraQuellaSotto",
            []() { globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25); },
            "Altezza di interpiano non valida: la quota deve superare quella sottostante.\r\n"
            "Quota 2"},
        CasoAnomalo{"SolaioPiuSpessoDellInterpiano",
                    []() { globals::QuoteEdificio->Item(1)->SpesSolaio = 300; },
                    "Altezza netta di interpiano nulla o negativa: lo spessore del solaio non è "
                    "minore dell'altezza di interpiano.\r\nQuota 1"}),
    PerNome());

// The longest pier the pier list holds, 32767 cm once rounded halves to even, is derived.
TEST_F(CreaMaschiTest, UnMaschioFinoA32767cmSiDeriva)
{
    Quota(300);
    Cpannello& intero = Pannello(1, Nodo(0, 0), Nodo(32767, 0));
    Cpannello& arrotondato = Pannello(1, Nodo(0, 400), Nodo(32766.5f, 400));
    ASSERT_TRUE(CreaMaschi());
    EXPECT_EQ(intero.MaschioPannello->Item(1)->Lunghezza(), 32767);
    EXPECT_EQ(arrotondato.MaschioPannello->Item(1)->Lunghezza(), 32766);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

// The helper nodes of an opening take the keys after the largest: past a node keyed 32767 the
// derivation stops at the first panel whose opening needs one, naming that node and the panel.
TEST_F(CreaMaschiTest, SenzaChiaviPerINodiAusiliariNominaIlNodoEIlPannello)
{
    Quota(300);
    Quota(600);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Cpannello& aperto = Pannello(2, Nodo(0, 400), Nodo(400, 400));
    aperto.BucoL = 100;
    aperto.BucoB = 100;
    std::string chiave = "32767";
    globals::NodiEdificio->Add(2000, 2000, 0, true, false, "", 0, chiave);
    EXPECT_THAT([] { CreaMaschi(); },
                ::testing::ThrowsMessage<textio::OverflowError>(::testing::StrEq(
                    "Nessuna chiave libera per i nodi ausiliari dell'apertura: prendono le chiavi che seguono la "
                    "più grande, quella del nodo 32767, e una chiave oltre 32767 non è ammessa.\r\nQuota 2  "
                    "IDPannello " + aperto.IDCHIAVE)));
}

// A failed check leaves the piers and helper nodes of the previous derivation in place.
TEST_F(CreaMaschiTest, UnaFermataLasciaLaDerivazionePrecedente)
{
    Quota(300);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    pannello.BucoL = 100;
    pannello.BucoB = 100;
    ASSERT_TRUE(CreaMaschi());

    pannello.spessore = -30;
    EXPECT_FALSE(CreaMaschi());

    EXPECT_EQ(globals::NodiEdificio->Count(), 4);
    EXPECT_EQ(pannello.MaschioPannello->Count(), 2);
}

// The derivation of a run, of the plans and of the maps also stops on an opening the drawing
// does not show: a distance or width other than 0 needs "Bucatura" and a width above 0. The
// derivation's own checks come first. The panel runs 400 cm along X on a storey 300 cm high.
struct CasoDisegno {
    const char* nome;
    bool Buco;
    int16_t BucoL, BucoB, BucoH, BucoHv;
    int32_t maschi;         // piers made; 0 when stopped
    const char* testo = "";  // the start of the stop's message
};

void PrintTo(const CasoDisegno& caso, std::ostream* os) { *os << caso.nome; }

class AperturaDisegnata : public ModelloProva, public ::testing::WithParamInterface<CasoDisegno> {};

TEST_P(AperturaDisegnata, SoloUnaBucaturaDisegnataDivideIlPannello)
{
    const CasoDisegno& c = GetParam();
    Quota(300);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    pannello.Buco = c.Buco;
    pannello.BucoL = c.BucoL;
    pannello.BucoB = c.BucoB;
    pannello.BucoH = c.BucoH;
    pannello.BucoHv = c.BucoHv;

    EXPECT_EQ(Analisi::CreaMaschiDelDisegno(), c.maschi > 0);

    EXPECT_EQ(pannello.MaschioPannello->Count(), c.maschi);
    if (c.maschi == 0) {
        ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
        const std::string testo = piattaforma.messageBoxes.Shown()[0].text;
        EXPECT_EQ(testo.substr(0, std::string(c.testo).size()), c.testo);
        EXPECT_TRUE(testo.ends_with("\r\nQuota 1  IDPannello 1")) << testo;
    } else {
        EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaDisegnata,
    ::testing::Values(CasoDisegno{"ApertaDisegnata", true, 100, 120, 210, 0, 2},
                      CasoDisegno{"PienaSenzaMisure", false, 0, 0, 0, 0, 1},
                      CasoDisegno{"PienaConLeSoleAltezze", false, 0, 0, 210, 90, 1},
                      CasoDisegno{"NonSpuntataConAperturaIntera", false, 100, 120, 210, 0, 0, "Apertura non disegnata"},
                      CasoDisegno{"NonSpuntataConLaSolaLarghezza", false, 0, 120, 210, 0, 0, "Apertura non disegnata"},
                      CasoDisegno{"SpuntataSenzaLarghezza", true, 200, 0, 210, 0, 0, "Apertura non disegnata"},
                      CasoDisegno{"SpuntataConLarghezzaNegativaInI", true, 0, -20, 210, 0, 0, "Apertura non disegnata"},
                      CasoDisegno{"PrimaLAperturaFuoriDalPannello", false, -50, 120, 0, 0, 0,
                                  "L'apertura non è interna al pannello."}),
    PerNome());

// The derivation of a run, of the plans and of the maps stops on two panels of one storey whose
// ends stand at the same two places: on storey 2, panel 3 runs from node 3, at node 1's place, to
// node 2, beside panel 2 from 1 to 2. The stop names both panels and their nodes.
TEST_F(CreaMaschiTest, DuePannelliSugliStessiPuntiFermanoLaDerivazioneDelDisegno)
{
    Quota(300);
    Quota(600);
    const std::string uno = Nodo(0, 0);
    const std::string due = Nodo(400, 0);
    const std::string tre = Nodo(0, 0);
    Pannello(1, uno, due);
    Pannello(2, uno, due);
    Pannello(2, tre, due);

    EXPECT_FALSE(Analisi::CreaMaschiDelDisegno());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Due pannelli della stessa quota hanno gli estremi negli stessi due punti: pannelli 2 e 3 (nodi 1 e "
              "2, 3 e 2). Eliminare uno dei due pannelli.\r\nQuota 2");
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            EXPECT_EQ(pannello->MaschioPannello->Count(), 0);
}

}  // namespace
