// The measure of a cut caption on each kind of control, and the fitting that gives a cut text a
// smaller font while a text that fits keeps its own.
#include "applicazione.h"

#include "dialogs/testiinteri.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The first test finds this caption among the cut ones by exact equality, so the controls and the
// comparison have to use the same string.
const QString Lungo = QStringLiteral("Numero di modi di pulsazione calcolati  =");

// One control of `larghezza` pixels in a window of its own, shown.
struct Caso {
    const char* nome;
    std::function<QWidget*(QWidget*)> crea;
};

std::vector<Caso> Casi()
{
    return {
        {"etichetta", [](QWidget* w) { return new QLabel(Lungo, w); }},
        {"pulsante", [](QWidget* w) { return new QPushButton(Lungo, w); }},
        {"casella", [](QWidget* w) { return new QCheckBox(Lungo, w); }},
        {"cornice", [](QWidget* w) { return new QGroupBox(Lungo, w); }},
        {"schede",
         [](QWidget* w) {
             auto* schede = new QTabBar(w);
             schede->addTab(QStringLiteral("Informazioni"));
             schede->addTab(Lungo);
             return schede;
         }},
        {"intestazione",
         [](QWidget* w) {
             auto* tavola = new QTableWidget(1, 2, w);
             tavola->setHorizontalHeaderLabels({QStringLiteral("Quota"), Lungo});
             // With the last section stretched, column 1 would fill the table and the 60 pixels
             // set next would not hold.
             tavola->horizontalHeader()->setStretchLastSection(false);
             tavola->setColumnWidth(1, 60);
             return tavola;
         }},
    };
}

std::unique_ptr<QWidget> Finestra(const Caso& caso, int larghezza)
{
    auto finestra = std::make_unique<QWidget>();
    QWidget* controllo = caso.crea(finestra.get());
    // No layout manages the window, so the control keeps exactly this width whatever its size hint
    // asks.
    controllo->setGeometry(0, 0, larghezza, 120);
    finestra->resize(larghezza, 120);
    finestra->show();
    return finestra;
}

TEST(TestiInteri, UnTestoPiuLargoDelControlloETagliatoUnoCheCiStaNo)
{
    // Qt needs its application object before the first widget is made.
    ApplicazioneDiProva();
    for (const Caso& caso : Casi()) {
        const auto stretta = Finestra(caso, 90);
        const auto tagliati = dialogs::TestiTagliati(stretta.get());
        const auto lungo = std::find_if(tagliati.begin(), tagliati.end(),
                                        [](const dialogs::TestoTagliato& t) { return t.testo == Lungo; });
        // Stops here when the caption is not reported, because the next check dereferences the
        // iterator.
        ASSERT_NE(lungo, tagliati.end()) << caso.nome;
        EXPECT_GT(lungo->mancano, 0) << caso.nome;
        // A table's column keeps its 60 pixels however wide the window is, so it has to be widened
        // by hand; for the other controls findChild gives null.
        const auto larga = Finestra(caso, 900);
        if (auto* tavola = larga->findChild<QTableWidget*>())
            tavola->setColumnWidth(1, 600);
        EXPECT_TRUE(dialogs::TestiTagliati(larga.get()).empty()) << caso.nome;
    }
}

TEST(TestiInteri, IlTestoTagliatoPrendeUnCarattereMinoreQuelloCheCiStaTieneIlSuo)
{
    ApplicazioneDiProva();
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* lunga = new QLabel(Lungo, &finestra);
    auto* corta = new QLabel(QStringLiteral("Modo n°"), &finestra);
    colonna->addWidget(lunga);
    colonna->addWidget(corta);
    // Leaves the label four fifths of the width it asks for, plus the two side margins: a hint of
    // 250 with margins of 10 gives 200 + 20 = 220. The fixed size keeps the window from widening,
    // so the room has to come from the font.
    const int larghezza = lunga->sizeHint().width() * 4 / 5 + 2 * colonna->contentsMargins().left();
    finestra.setFixedSize(larghezza, 80);
    finestra.show();
    const double punti = corta->font().pointSizeF();
    // Without a cut text beforehand the checks after the fitting would prove nothing.
    ASSERT_FALSE(dialogs::TestiTagliati(&finestra).empty());

    dialogs::AdattaTesti(&finestra);

    EXPECT_TRUE(dialogs::TestiTagliati(&finestra).empty());
    EXPECT_LT(lunga->font().pointSizeF(), punti);
    EXPECT_GE(lunga->font().pointSizeF(), 6.0);
    EXPECT_EQ(corta->font().pointSizeF(), punti);
    EXPECT_EQ(finestra.width(), larghezza);
}

}  // namespace
