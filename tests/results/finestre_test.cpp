// The smaller windows of the results on the offscreen platform: the mode picker's count and its
// red box on a refused entry, the list of walls, and the mode-shape viewer's scale buttons.
#include "applicazione.h"
#include "cartellarisultati.h"
#include "spaziotitolo.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/setti.h"
#include "model/vista.h"
#include "resultfiles/suffissi.h"
#include "dialogs/casellenumeriche.h"
#include "dialogs/twip.h"
#include "results/frmnummodo.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"
#include "results/frmsetti.h"
#include "results/frmvedivibrazione.h"
#include "results/numeromodo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace risultati;

class Finestre : public CartellaRisultati {
protected:
    void SetUp() override
    {
        // First of all, since Qt lets no widget be built before the application object exists.
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
    }
    template <class W>
    static W& Figlio(QWidget& w, const char* nome)
    {
        W* f = w.findChild<W*>(QString::fromUtf8(nome));
        // findChild answers null when no descendant has both this type and this object name. The
        // helper returns a reference, so it throws instead, and the test fails with the missing
        // name as its message.
        if (!f)
            throw std::runtime_error(nome);
        return *f;
    }
    static QPushButton& Tasto(QWidget& w, const char* testo)
    {
        // Buttons are found by their exact caption; if two had the same one, the first found would
        // be pressed.
        for (QPushButton* p : w.findChildren<QPushButton*>())
            if (p->text() == QString::fromUtf8(testo))
                return *p;
        throw std::runtime_error(testo);
    }
};

TEST_F(Finestre, SceltaModoRifiutaInRossoEApreIlModo)
{
    Apri("modale");
    // A known starting value: the 0 read after the refusal shows that the wrong entry was not
    // stored.
    ASSERT_TRUE(ScriviNumModo(0));
    std::vector<FinestraTabella> aperte;
    // The callback notes which table is asked for and opens none, so the test can tell a refused
    // entry from an accepted one.
    FrmNumModo scelta(MarcaModo::Setti, [&](FinestraTabella f) { aperte.push_back(f); });
    EXPECT_EQ(scelta.windowTitle(), QStringLiteral("Insesrisci il Modo di vibrazione"));
    EXPECT_EQ(Figlio<QLabel>(scelta, "Lbl1").text(), QStringLiteral("2"));
    QLineEdit& txt1 = Figlio<QLineEdit>(scelta, "Txt1");
    EXPECT_EQ(txt1.text(), QStringLiteral("1"));
    // The label offers 2 modes, so 3 is the first number out of range. It must leave the callback
    // uncalled, mark the box, give one message and keep the stored mode at 0.
    txt1.setText(QStringLiteral("3"));
    Tasto(scelta, "Visualizza").click();
    EXPECT_TRUE(aperte.empty());
    EXPECT_TRUE(dialogs::Errata(&txt1));
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre("Modo di pulsazione inesistente."));
    EXPECT_EQ(LeggiNumModo(), 0);
    // The blank in front is deliberate: " 2" must be read as 2, and the marker Setti then leads to
    // SpostSettiSLU.
    txt1.setText(QStringLiteral(" 2"));
    Tasto(scelta, "Visualizza").click();
    EXPECT_THAT(aperte, ::testing::ElementsAre(FinestraTabella::SpostSettiSLU));
    EXPECT_EQ(LeggiNumModo(), 2);
}

TEST_F(Finestre, TabelleEScelteDelModoAlLoroPosto)
{
    Apri("modale");
    const QPoint attesa(dialogs::Pixel(4380), dialogs::Pixel(2580));
    FrmTabella parametri(CreaTabella(FinestraTabella::ParModale), [](const std::string&) {});
    EXPECT_EQ(parametri.geometry().topLeft(), attesa);
    FrmNumModo scelta(MarcaModo::Piani, [](FinestraTabella) {});
    EXPECT_EQ(scelta.geometry().topLeft(), QPoint(dialogs::Pixel(690), dialogs::Pixel(765)));
    EXPECT_EQ(scelta.height(), dialogs::Pixel(2040));
    // The height is the form's own, while the width grows past 4230 twips when the caption needs
    // more room on the title bar.
    EXPECT_EQ(scelta.width(), std::max(dialogs::Pixel(4230), SpazioTitolo(scelta)));
}

TEST_F(Finestre, SceltaModoHaVisualizzaEdEsciLarghiUgualiEInteri)
{
    Apri("modale");
    FrmNumModo scelta(MarcaModo::Piani, [](FinestraTabella) {});
    // Shown and exposed before measuring, as a layout gives the buttons their final sizes when the
    // window appears.
    scelta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scelta));
    const QPushButton& visualizza = Tasto(scelta, "Visualizza");
    const QPushButton& esci = Tasto(scelta, "Esci");
    EXPECT_EQ(visualizza.width(), esci.width());
    EXPECT_EQ(visualizza.height(), esci.height());
    // The size hint is the room the button asks for its caption, so a width not below it leaves
    // the words whole.
    EXPECT_GE(visualizza.width(), visualizza.sizeHint().width());
    // The form's width for both, however short their captions.
    EXPECT_GE(visualizza.width(), dialogs::Pixel(1935));
}

// A window whose form places every control: its grids, headings and rules where the form has them
// (twips), whatever the grids hold.
struct Posata {
    FinestraTabella finestra;
    std::vector<QRect> griglie;                      // twips
    // The point is the label's top left corner; the label is looked up by its text, which must
    // match exactly.
    std::vector<std::pair<const char*, QPoint>> titoli;  // twips
    std::vector<QLine> regole;                        // twips
    // In twips like the rest: the test passes it through InPixel before comparing.
    QRect ok;
};

QRect InPixel(QRect twip)
{
    // Built from width and height and not from right and bottom, because QRect::right() is left +
    // width - 1: for {840, 720, 3975, 855} it answers 4814 and not 4815.
    return dialogs::Posto(twip.left(), twip.top(), twip.width(), twip.height());
}

TEST_F(Finestre, ControlliAlPostoDelModulo)
{
    Apri("modale");
    const Posata casi[] = {
        {FinestraTabella::ForzeDiPiano,
         {{840, 720, 3975, 855}, {120, 2400, 5055, 1095}, {120, 4560, 5055, 1095}},
         {{"Azione sismica", {1680, 240}},
          {"Forze di Piano Sisma Dir X", {960, 1920}},
          {"Forze di Piano Sisma Dir Y", {960, 4080}}},
         {{1440, 600, 3600, 600}, {840, 2280, 4320, 2280}, {840, 4440, 4320, 4440}},
         {120, 5760, 735, 495}},
        {FinestraTabella::ParModale,
         {{240, 2160, 9495, 1935}, {2040, 840, 1455, 615}, {240, 4920, 9495, 1935}},
         {{"Visualizazzione dei parametri analisi modale", {600, 240}},
          {"Massa totale", {240, 960}},
          {"Sisma in direzione X", {3360, 1680}},
          {"Sisma in direzione Y", {3360, 4440}}},
         {{600, 2040, 9360, 2040}, {600, 4800, 9360, 4800}},
         {240, 6960, 735, 495}},
        {FinestraTabella::VerSLD,
         {{1320, 960, 6735, 1935}},
         {{"Limite degli spostamenti interpiano in Stato limite di danno in analisi sismica.", {240, 240}},
          {"- dr < 0.003 h -per edifici con struttura portante in muratura ordinaria;", {120, 600}}},
         {},
         {120, 3120, 735, 495}},
    };
    for (const Posata& caso : casi) {
        FrmTabella tabella(CreaTabella(caso.finestra), [](const std::string&) {});
        SCOPED_TRACE(tabella.windowTitle().toStdString());
        // The grids by their form names: the X grid is MSHFlexGrid1 and the total mass MSHFlexGrid2
        // in "Parametri Modali", the spectrum MSHFlexGrid1 in "Forze di Piano".
        for (std::size_t g = 0; g < caso.griglie.size(); ++g) {
            // The forms number their grids from 1 and the vector counts from 0, so the third
            // rectangle of ForzeDiPiano is checked against MSHFlexGrid3.
            const QString nome = QStringLiteral("MSHFlexGrid%1").arg(g + 1);
            EXPECT_EQ(Figlio<QTableWidget>(tabella, nome.toUtf8().constData()).geometry(), InPixel(caso.griglie[g]))
                << nome.toStdString();
        }
        for (const auto& [testo, posto] : caso.titoli) {
            // Kept in a variable because findChildren returns a new list at each call, and the
            // iterators compared below must come from the same one.
            const auto etichette = tabella.findChildren<QLabel*>();
            const auto trovata = std::find_if(etichette.begin(), etichette.end(),
                                              [&](QLabel* l) { return l->text() == QString::fromUtf8(testo); });
            // Fatal, since the next line follows the iterator.
            ASSERT_NE(trovata, etichette.end()) << testo;
            EXPECT_EQ((*trovata)->pos(), QPoint(dialogs::Pixel(posto.x()), dialogs::Pixel(posto.y()))) << testo;
        }
        // Each rule a sunken line across its span, the height of the form's line within it.
        std::vector<QFrame*> regole;
        // QLabel and QTableWidget derive from QFrame too, so this search also returns headings and
        // grids; the HLine shape leaves just the rules.
        for (QFrame* f : tabella.findChildren<QFrame*>())
            if (f->frameShape() == QFrame::HLine)
                regole.push_back(f);
        // The equal count rules out an extra line, which the search for the expected ones would
        // not notice.
        EXPECT_EQ(regole.size(), caso.regole.size());
        for (const QLine& r : caso.regole)
            EXPECT_TRUE(std::any_of(regole.begin(), regole.end(), [&r](const QFrame* f) {
                // right() is the last column inside the frame, hence the + 1 to reach the end of
                // the form's line. The frame may be thicker than that line, so its height is asked
                // to contain the line and not to equal it.
                const QRect g = f->geometry();
                const int alto = dialogs::Pixel(r.y1());
                return g.left() == dialogs::Pixel(r.x1()) && g.right() + 1 == dialogs::Pixel(r.x2()) &&
                       g.top() <= alto && alto <= g.bottom();
            })) << "rule at " << r.y1();
        EXPECT_EQ(Figlio<QPushButton>(tabella, "xpCmd1").geometry(), InPixel(caso.ok));
    }
}

// Every table as wide as its form or as its caption needs on a title bar: "Deformata (SLU)" on
// its 210 pixels would read "Deform… (SLU)". That size is its smallest, and it can be enlarged.
TEST_F(Finestre, OgniTabellaMostraIlTitoloIntero)
{
    Apri("modale");
    // Goes through the enumeration by number, so the values between DatiMuratura and
    // VerSismaModale must stay without gaps for CreaTabella to know each one.
    for (int f = static_cast<int>(FinestraTabella::DatiMuratura); f <= static_cast<int>(FinestraTabella::VerSismaModale);
         ++f) {
        const Tabella contenuto = CreaTabella(static_cast<FinestraTabella>(f));
        FrmTabella tabella(contenuto, [](const std::string&) {});
        EXPECT_EQ(tabella.width(), std::max(dialogs::Pixel(contenuto.larghezza), SpazioTitolo(tabella)))
            << contenuto.titolo;
        EXPECT_EQ(tabella.height(), dialogs::Pixel(contenuto.altezza)) << contenuto.titolo;
        // The opening size is also the minimum, so a user cannot shrink the window until its
        // caption is cut.
        EXPECT_EQ(tabella.minimumSize(), tabella.size()) << contenuto.titolo;
        EXPECT_GT(tabella.maximumWidth(), tabella.width()) << contenuto.titolo;
        EXPECT_GT(tabella.maximumHeight(), tabella.height()) << contenuto.titolo;
    }
}

// The "?" of the regularity table shows the help picture and no text.
TEST_F(Finestre, AiutoDellaRegolaritaConLaSuaFigura)
{
    Apri("lineare");
    FrmTabella tabella(CreaTabella(FinestraTabella::RegElevazione), [](const std::string&) {});
    const QPushButton& aiuto = Figlio<QPushButton>(tabella, "xpCmdAiuto");
    EXPECT_TRUE(aiuto.text().isEmpty());
    EXPECT_FALSE(aiuto.icon().isNull());
    // A second table, without a picture, shows that the button keeps its "?" there.
    FrmTabella altra(CreaTabella(FinestraTabella::Baricentri), [](const std::string&) {});
    EXPECT_EQ(Figlio<QPushButton>(altra, "xpCmdAiuto").text(), QStringLiteral("?"));
}

TEST_F(Finestre, ElencoSetti)
{
    Apri("lineare");
    // The wall is added before the window is built, because the test reads the list straight after
    // construction. The 6000 given here is the value expected in column 7.
    globals::QuoteEdificio->Item(1)->Setto->Add("1", "7", 1, 30, 200, 6000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                false, true);
    FrmSetti elenco;
    const QTreeWidget& lista = Figlio<QTreeWidget>(elenco, "LstV1");
    EXPECT_EQ(lista.headerItem()->text(0), QStringLiteral("N° Quota"));
    // Fatal because topLevelItem(0) answers null on an empty list.
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(7), QStringLiteral("6000"));
}

TEST_F(Finestre, VibrazioneScalaEUscita)
{
    Apri("lineare");
    // Switched on by hand so that the last check can see Esci switch it off.
    globals::OpzioniVista->deformata = true;
    FrmVediVibrazione vibrazione;
    QLineEdit& scala = Figlio<QLineEdit>(vibrazione, "Txtsc");
    Tasto(vibrazione, "+").click();
    EXPECT_EQ(scala.text(), QStringLiteral("25"));
    EXPECT_EQ(globals::OpzioniVista->ScDiagrammi, 25);
    // Back to 20 in the box while the stored scale is 25: the answer 15 shows that the button
    // starts from the text. It also shows that "-" does not undo "+", since 20 / 1.25 would be 16.
    scala.setText(QStringLiteral("20"));
    Tasto(vibrazione, "-").click();
    EXPECT_EQ(scala.text(), QStringLiteral("15"));
    scala.setText(QStringLiteral("3e38"));  // 1.25 times it is beyond a Single: refused in red
    Tasto(vibrazione, "+").click();
    // 3e38 * 1.25 is 3.75e38, above the largest Single of about 3.4e38. The text stays for the
    // user to correct, and the stored scale keeps the last good value, 15.
    EXPECT_TRUE(dialogs::Errata(&scala));
    EXPECT_EQ(scala.text(), QStringLiteral("3e38"));
    EXPECT_EQ(globals::OpzioniVista->ScDiagrammi, 15);
    scala.selectAll();
    // Typed key by key, because setText would bypass the handling of single keys. The selection
    // makes the first key replace the old text, the comma arrives as a point and the "x" is
    // dropped.
    QTest::keyClicks(&scala, QStringLiteral("2,5x"));  // whatever the locale, a comma is a point
    EXPECT_EQ(scala.text(), QStringLiteral("2.5"));
    Tasto(vibrazione, "Vedi modo di vibrare").click();  // no mode file: reported, nothing moved
    EXPECT_THAT(NuoviMessaggi(), ::testing::SizeIs(1));
    Tasto(vibrazione, "Esci").click();
    EXPECT_FALSE(globals::OpzioniVista->deformata);
}

}  // namespace
