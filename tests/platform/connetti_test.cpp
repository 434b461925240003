// Slots and timers connected through the boundary, on the offscreen platform: a slot that
// fails ends in the critical box, the signal's other slots still run, the program goes on and
// the project is marked changed; a slot gets the signal's arguments it takes, as with connect.
#include "applicazione.h"

#include "model/gestione.h"
#include "model/globals.h"
#include "model/modelerror.h"
#include "platform/qt/connetti.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace platform::qt {
namespace {

// A window whose slot fails as a model rule would.
class FinestraCheFallisce : public QWidget {
public:
    void Conferma() { throw ModelError("Chiave duplicata"); }
};

class SlotAlConfine : public ::testing::Test {
protected:
    SlotAlConfine() { ApplicazioneDiProva(); }
    void SetUp() override { globals::InizializzaModello(); }

    bool Variato() const { return globals::Required(globals::StatoModello).Variato; }
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> testi;
        for (const MessageBox& box : piattaforma.messageBoxes.Shown()) {
            EXPECT_EQ(box.icon, Icon::Critical) << box.text;
            testi.push_back(box.text);
        }
        return testi;
    }

    ScriptedPlatform piattaforma;
};

TEST_F(SlotAlConfine, UnaLambdaCheFallisceMostraLaFinestraEGliAltriSlotProseguono)
{
    QPushButton pulsante;
    int dopo = 0;
    Connetti(&pulsante, &QPushButton::clicked, &pulsante, [] { throw ModelError("Chiave duplicata"); });
    Connetti(&pulsante, &QPushButton::clicked, &pulsante, [&dopo] { ++dopo; });
    pulsante.click();
    EXPECT_EQ(Testi(), std::vector<std::string>{"Chiave duplicata"});
    EXPECT_EQ(dopo, 1);
    EXPECT_TRUE(Variato());
    pulsante.click();
    EXPECT_EQ(Testi().size(), 2u);
    EXPECT_EQ(dopo, 2);
}

TEST_F(SlotAlConfine, UnMetodoDellaFinestraCheFallisceMostraLaFinestra)
{
    FinestraCheFallisce finestra;
    auto* pulsante = new QPushButton(&finestra);
    Connetti(pulsante, &QPushButton::clicked, &finestra, &FinestraCheFallisce::Conferma);
    QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_EQ(Testi(), std::vector<std::string>{"Chiave duplicata"});
    EXPECT_TRUE(Variato());
}

TEST_F(SlotAlConfine, LoSlotRiceveGliArgomentiDelSegnaleCheAccetta)
{
    QComboBox elenco;
    elenco.addItems({QStringLiteral("A"), QStringLiteral("B")});
    int scelta = -1;
    Connetti(&elenco, &QComboBox::currentIndexChanged, &elenco, [&scelta](int indice) { scelta = indice; });
    elenco.setCurrentIndex(1);
    EXPECT_EQ(scelta, 1);

    // A double-click hands an item and a column; a slot of none takes neither.
    QTreeWidget albero;
    auto* voce = new QTreeWidgetItem(&albero, {QStringLiteral("Quota 1")});
    QTreeWidgetItem* doppio = nullptr;
    int senzaArgomenti = 0;
    Connetti(&albero, &QTreeWidget::itemDoubleClicked, &albero, [&doppio](QTreeWidgetItem* v) { doppio = v; });
    Connetti(&albero, &QTreeWidget::itemDoubleClicked, &albero, [&senzaArgomenti] { ++senzaArgomenti; });
    emit albero.itemDoubleClicked(voce, 0);
    EXPECT_EQ(doppio, voce);
    EXPECT_EQ(senzaArgomenti, 1);
    EXPECT_TRUE(Testi().empty());
    EXPECT_FALSE(Variato());
}

TEST_F(SlotAlConfine, UnTimerCheFallisceMostraLaFinestra)
{
    QObject contesto;
    QTimer::singleShot(0, &contesto, AlConfine([] { throw ModelError("Chiave duplicata"); }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !piattaforma.messageBoxes.Shown().empty(); }));
    EXPECT_EQ(Testi(), std::vector<std::string>{"Chiave duplicata"});
    EXPECT_TRUE(Variato());
}

}  // namespace
}  // namespace platform::qt
