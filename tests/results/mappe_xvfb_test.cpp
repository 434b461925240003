// The colour maps on the X server as the user reaches them: the sample house calculated, each of
// the eleven maps chosen from the "Risultati" menu, its legend read back and closed with "Esci";
// every wall a map classifies drawn in exactly its legend row's colour; the frame of the seismic
// wall check red on a failing wall and green on a passing one, and the model drawing back after
// "Esci", drawn as before the map and as the view pane says; the refusals without results or
// without a seismic run.
#include "applicazionegl.h"
#include "pannellovista.h"
#include "risultatinelprogramma.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "resultfiles/suffissi.h"
#include "results/frmcolorasspessore.h"
#include "view3d/vistagl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>

namespace {

using mainwindow::PRINC;
using risultati::FrmColoraSpessore;
using namespace idcomandi;

QColor ColoreQt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

constexpr int32_t Mappe[] = {ID_RISULTATI_SPESSORE, ID_RISULTATI_MATERIALE, ID_RISULTATI_SNELLEZZA,
                             ID_RISULTATI_FORZASTATICAINTESTA, ID_RISULTATI_FORZASTATICAINMEZZERIA,
                             ID_RISULTATI_FORZASTATICAALPIEDE, ID_RISULTATI_VERIFICAAFLESSIONE,
                             ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, ID_RISULTATI_VERIFICASISMAORTOGONALE,
                             ID_RISULTATI_VERIFICASISMASLU, ID_RISULTATI_PRESSIONEFONDAZIONE};

struct Posizione {
    int32_t quota, pannello;
};

class MappeMostrate : public RisultatiNelProgramma {
protected:
    static void Esci(FrmColoraSpessore& legenda)
    {
        const QPointer<FrmColoraSpessore> finestra(&legenda);
        QPushButton& esci = legenda.CmdEsci();
        QTest::mouseClick(&esci, Qt::LeftButton, {}, esci.rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&finestra] { return finestra.isNull(); }, 30000))
            << "after 30 s the legend closed with \"Esci\" is still there";
    }

    QImage Frame() const { return principale_->Vista().grabFramebuffer(); }

    static Cpannello& Pannello(Posizione p) { return *globals::QuoteEdificio->Item(p.quota)->Muro->Item(p.pannello); }

    // The panels shown, storey by storey.
    static std::vector<Posizione> Visibili()
    {
        std::vector<Posizione> visibili;
        for (int32_t k = 1; k <= globals::QuoteEdificio->Count(); ++k)
            for (int32_t j = 1; j <= globals::QuoteEdificio->Item(k)->Muro->Count(); ++j)
                if (Pannello({k, j}).Ved)
                    visibili.push_back({k, j});
        return visibili;
    }

    // Every panel hidden but those given, so none hides another.
    static void SoloPannelli(const std::vector<Posizione>& mostrati)
    {
        for (int32_t k = 1; k <= globals::QuoteEdificio->Count(); ++k)
            for (int32_t j = 1; j <= globals::QuoteEdificio->Item(k)->Muro->Count(); ++j)
                Pannello({k, j}).Ved = std::any_of(mostrati.begin(), mostrati.end(), [&](Posizione p) {
                    return p.quota == k && p.pannello == j;
                });
    }
    static void SoloPannelli(std::initializer_list<int32_t> primoPiano)
    {
        std::vector<Posizione> mostrati;
        for (int32_t j : primoPiano)
            mostrati.push_back({1, j});
        SoloPannelli(mostrati);
    }

    // A point of masonry of the panel (the middle of the pier beside its opening, at mid-height
    // of its storey), in the last frame.
    QPoint PuntoDelPannello(Posizione posizione) const
    {
        const Cpannello& p = Pannello(posizione);
        const Cnodo& i = *globals::NodiEdificio->Item(p.ini);
        const Cnodo& j = *globals::NodiEdificio->Item(p.fin);
        const double xi = i.X + p.dXi, yi = i.Y + p.dYi, xj = j.X + p.dXj, yj = j.Y + p.dYj;
        const double l = std::hypot(xj - xi, yj - yi);
        double b = l / 2;
        if (p.Buco)
            b = p.BucoL > 0 ? p.BucoL / 2.0 : (p.BucoL + p.BucoB + l) / 2;
        const double t = b / l;
        const double sotto = posizione.quota == 1 ? 0 : globals::QuoteEdificio->Item(posizione.quota - 1)->Quota;
        const double z = (sotto + globals::QuoteEdificio->Item(posizione.quota)->Quota) / 2;
        const auto pixel = provavista::PixelModello(principale_->Vista(), xi + t * (xj - xi), yi + t * (yj - yi), z);
        EXPECT_TRUE(pixel);
        return pixel.value_or(QPoint());
    }
    QPoint PuntoDelPannello(int32_t primoPiano) const { return PuntoDelPannello({1, primoPiano}); }

};

::testing::AssertionResult Prevale(const QColor& c, int canale)
{
    const int rgb[] = {c.red(), c.green(), c.blue()};
    for (int k = 0; k < 3; ++k)
        if (k != canale && rgb[canale] < rgb[k] + 60)
            return ::testing::AssertionFailure() << c.name().toStdString() << " channel " << canale;
    return ::testing::AssertionSuccess();
}

TEST_F(MappeMostrate, OgniMappaDalMenuConLaSuaLegendaEdEsci)
{
    for (int32_t id : Mappe) {
        principale_->Esegui(id);
        const auto legende = Legende();
        ASSERT_EQ(legende.size(), 1u) << id;
        FrmColoraSpessore& legenda = *legende[0];
        const auto& righe = legenda.Mappa().legenda;
        ASSERT_FALSE(righe.empty()) << id;
        EXPECT_EQ(legenda.windowTitle().toStdString(), legenda.Mappa().titolo);
        EXPECT_EQ(legenda.height(), risultati::AltezzaLegenda(righe.size()));
        // The caption whole beside the icon and buttons of a title bar.
        QFont barra = legenda.font();
        barra.setBold(true);
        EXPECT_EQ(legenda.width(), risultati::LarghezzaLegenda(QFontMetrics(barra).horizontalAdvance(legenda.windowTitle())));
        EXPECT_GE(legenda.width(), 160);
        EXPECT_TRUE(globals::OpzioniVista->Risultati);
        const QImage immagine = legenda.grab().toImage();
        for (std::size_t k = 0; k < righe.size(); ++k) {
            EXPECT_EQ(immagine.pixelColor(28, 16 + 30 * static_cast<int>(k)), ColoreQt(righe[k].colore)) << id << " " << k;
            const auto testi = legenda.findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](QLabel* l) {
                return l->text().toStdString() == righe[k].testo;
            })) << righe[k].testo;
        }
        Esci(legenda);
        EXPECT_FALSE(globals::OpzioniVista->Risultati);
        EXPECT_TRUE(Legende().empty());
    }
    EXPECT_TRUE(NuoviMessaggi().empty());
}

// Each wall alone in the view, so that none hides another: the middle of its pier shows the
// colour of the map exactly, unlit, and that colour is one of the legend's rows.
TEST_F(MappeMostrate, OgniMuroClassificatoNelColoreDellaSuaRigaDiLegenda)
{
    const std::vector<Posizione> visibili = Visibili();
    for (int32_t id : Mappe) {
        principale_->Esegui(id);
        const auto legende = Legende();
        ASSERT_EQ(legende.size(), 1u) << id;
        const risultati::MappaColori& mappa = legende[0]->Mappa();
        int classificati = 0;
        for (const Posizione posizione : visibili) {
            const int32_t* colore = risultati::ColoreDi(mappa, Pannello(posizione));
            if (!colore)
                continue;
            ++classificati;
            EXPECT_TRUE(std::any_of(mappa.legenda.begin(), mappa.legenda.end(),
                                    [&](const risultati::RigaLegenda& riga) { return riga.colore == *colore; }))
                << id << " " << *colore;
            SoloPannelli({posizione});
            const QImage frame = Frame();
            EXPECT_EQ(frame.pixelColor(PuntoDelPannello(posizione)).name(), ColoreQt(*colore).name())
                << id << " quota " << posizione.quota << " pannello " << posizione.pannello;
        }
        EXPECT_GT(classificati, 0) << id;
        SoloPannelli(visibili);
        Esci(*legende[0]);
    }
}

TEST_F(MappeMostrate, MuroNonVerificatoRossoVerificatoVerdeEsciRidaIlModello)
{
    // The upper storey's first wall fails in bending, the ground storey's passes.
    const Posizione nonVerificato{2, 1}, verificato{1, 1};
    SoloPannelli({nonVerificato, verificato});
    globals::OpzioniVista->Solido = false;  // wire frame before the map and after it
    const QImage modello = Frame();
    const QPoint rosso = PuntoDelPannello(nonVerificato), verde = PuntoDelPannello(verificato);
    principale_->Esegui(ID_RISULTATI_VERIFICASISMASLU);
    const QImage mappa = Frame();
    EXPECT_TRUE(Prevale(mappa.pixelColor(rosso), 0));
    EXPECT_TRUE(Prevale(mappa.pixelColor(verde), 1));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots")));
    EXPECT_TRUE(mappa.save(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/Verifica Sisma SLU.png")));
    Esci(*Legende().at(0));
    const QImage dopo = Frame();
    EXPECT_EQ(dopo.pixelColor(rosso), modello.pixelColor(rosso));
    EXPECT_EQ(dopo.pixelColor(verde), modello.pixelColor(verde));
}

// Solid walls or wire frame, as chosen before the map: after its "Esci" the frame is the one
// before it, and the pane's "Vista modello" shows the choice.
TEST_F(MappeMostrate, DopoEsciIMuriComePrimaDellaMappaEIlPannelloConcorda)
{
    for (const bool solido : {true, false}) {
        globals::OpzioniVista->Solido = solido;
        principale_->Vista().DisegnaScena();
        const QImage prima = Frame();
        principale_->Esegui(ID_RISULTATI_SPESSORE);
        ASSERT_EQ(Legende().size(), 1u);
        EXPECT_NE(Frame(), prima);
        Esci(*Legende().at(0));
        EXPECT_EQ(globals::OpzioniVista->Solido, solido);
        EXPECT_TRUE(Frame() == prima) << "solido " << solido;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ControlliMostrati(*principale_).at("Solido") == solido; }, 2000))
            << "solido " << solido;
        EXPECT_EQ(ControlliMostrati(*principale_), ControlliDelleImpostazioni());
    }
}

TEST_F(MappeMostrate, SenzaRisultatiOSenzaSismaNessunaLegenda)
{
    std::ofstream(File(Analisi::SuffissoTipoCalcolo), std::ios::trunc) << "1,0,0\r\n";
    principale_->Esegui(ID_RISULTATI_VERIFICASISMAORTOGONALE);
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre("Analisi Sismica non effettuata.."));
    std::filesystem::remove(File(Analisi::SuffissoCalcoloValido));
    principale_->Esegui(ID_RISULTATI_SPESSORE);
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre(::testing::StartsWith("Impossibile leggere i risultati.")));
    EXPECT_TRUE(Legende().empty());
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
}

}  // namespace
