// The smaller windows of the results on the offscreen platform: the mode picker's count and its
// red box on a refused entry, the list of walls, and the mode-shape viewer's scale buttons.
#include "applicazione.h"
#include "cartellarisultati.h"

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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using namespace risultati;

class Finestre : public CartellaRisultati {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
    }
    template <class W>
    static W& Figlio(QWidget& w, const char* nome)
    {
        W* f = w.findChild<W*>(QString::fromUtf8(nome));
        if (!f)
            throw std::runtime_error(nome);
        return *f;
    }
    static QPushButton& Tasto(QWidget& w, const char* testo)
    {
        for (QPushButton* p : w.findChildren<QPushButton*>())
            if (p->text() == QString::fromUtf8(testo))
                return *p;
        throw std::runtime_error(testo);
    }
};

TEST_F(Finestre, SceltaModoRifiutaInRossoEApreIlModo)
{
    Apri("modale");
    ASSERT_TRUE(ScriviNumModo(0));
    std::vector<FinestraTabella> aperte;
    FrmNumModo scelta(MarcaModo::Setti, [&](FinestraTabella f) { aperte.push_back(f); });
    EXPECT_EQ(scelta.windowTitle(), QStringLiteral("Insesrisci il Modo di vibrazione"));
    EXPECT_EQ(Figlio<QLabel>(scelta, "Lbl1").text(), QStringLiteral("2"));
    QLineEdit& txt1 = Figlio<QLineEdit>(scelta, "Txt1");
    EXPECT_EQ(txt1.text(), QStringLiteral("1"));
    txt1.setText(QStringLiteral("3"));
    Tasto(scelta, "Visualizza").click();
    EXPECT_TRUE(aperte.empty());
    EXPECT_TRUE(dialogs::Errata(&txt1));
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre("Modo di pulsazione inesistente."));
    EXPECT_EQ(LeggiNumModo(), 0);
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
    EXPECT_EQ(scelta.size(), QSize(dialogs::Pixel(4230), dialogs::Pixel(2040)));
}

TEST_F(Finestre, ElencoSetti)
{
    Apri("lineare");
    globals::QuoteEdificio->Item(1)->Setto->Add("1", "7", 1, 30, 200, 6000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                false, true);
    FrmSetti elenco;
    const QTreeWidget& lista = Figlio<QTreeWidget>(elenco, "LstV1");
    EXPECT_EQ(lista.headerItem()->text(0), QStringLiteral("N° Quota"));
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(7), QStringLiteral("6000"));
}

TEST_F(Finestre, VibrazioneScalaEUscita)
{
    Apri("lineare");
    globals::OpzioniVista->deformata = true;
    FrmVediVibrazione vibrazione;
    QLineEdit& scala = Figlio<QLineEdit>(vibrazione, "Txtsc");
    Tasto(vibrazione, "+").click();
    EXPECT_EQ(scala.text(), QStringLiteral("25"));
    EXPECT_EQ(globals::OpzioniVista->ScDiagrammi, 25);
    scala.setText(QStringLiteral("20"));
    Tasto(vibrazione, "-").click();
    EXPECT_EQ(scala.text(), QStringLiteral("15"));
    scala.setText(QStringLiteral("3e38"));  // 1.25 times it is beyond a Single: refused in red
    Tasto(vibrazione, "+").click();
    EXPECT_TRUE(dialogs::Errata(&scala));
    EXPECT_EQ(scala.text(), QStringLiteral("3e38"));
    EXPECT_EQ(globals::OpzioniVista->ScDiagrammi, 15);
    scala.selectAll();
    QTest::keyClicks(&scala, QStringLiteral("2,5x"));  // whatever the locale, a comma is a point
    EXPECT_EQ(scala.text(), QStringLiteral("2.5"));
    Tasto(vibrazione, "Vedi modo di vibrare").click();  // no mode file: reported, nothing moved
    EXPECT_THAT(NuoviMessaggi(), ::testing::SizeIs(1));
    Tasto(vibrazione, "Esci").click();
    EXPECT_FALSE(globals::OpzioniVista->deformata);
}

}  // namespace
