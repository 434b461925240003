// The cells of a long list are measured in the rows it has in view only, and the program fits a
// row's cut text once its list scrolls it into view: a table, a tree whose rows are the children
// of expanded rows, and a plain list. A window is fitted once as it shows, and again when a text
// set while it shows asks for room or a box in a list's row shows another value.
#include "applicazione.h"
#include "contaadattamenti.h"

#include "dialogs/testiinteri.h"

#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString Lungo = QStringLiteral("Numero di modi di pulsazione calcolati  =");
constexpr int Righe = 200;
constexpr int RigaLunga = 150;
constexpr int Colonna = 80;

// Short texts in every row but one far below the top, whose text its 80-pixel column cuts.
struct Caso {
    const char* nome;
    std::function<QAbstractItemView*(QWidget*)> crea;
    int larghezza;
    bool colonne;  // a column that can take room; a plain list has none
};

// The program's fitting, installed once for the whole test program.
void AdattamentoDelProgramma()
{
    ApplicazioneDiProva();
    static const bool adattamento = [] {
        dialogs::AdattaTestiAllaMostra(*qApp);
        return true;
    }();
    (void)adattamento;
}

void Gira()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QString Testo(int riga) { return riga == RigaLunga ? Lungo : QString::number(riga); }

std::vector<Caso> Casi()
{
    return {
        {"tabella",
         [](QWidget* w) {
             auto* tavola = new QTableWidget(Righe, 1, w);
             for (int r = 0; r < Righe; ++r)
                 tavola->setItem(r, 0, new QTableWidgetItem(Testo(r)));
             tavola->horizontalHeader()->setStretchLastSection(false);
             tavola->setColumnWidth(0, Colonna);
             return tavola;
         },
         600, true},
        {"albero",
         [](QWidget* w) {
             auto* albero = new QTreeWidget(w);
             albero->setColumnCount(1);
             for (int gruppo = 0; gruppo < Righe / 10; ++gruppo) {
                 auto* padre = new QTreeWidgetItem(albero, {QStringLiteral("G%1").arg(gruppo)});
                 for (int r = gruppo * 10; r < gruppo * 10 + 9; ++r)
                     new QTreeWidgetItem(padre, {Testo(r)});
             }
             albero->expandAll();
             albero->header()->setStretchLastSection(false);
             albero->setColumnWidth(0, Colonna);
             return albero;
         },
         600, true},
        {"elenco",
         [](QWidget* w) {
             auto* elenco = new QListWidget(w);
             elenco->setUniformItemSizes(true);
             for (int r = 0; r < Righe; ++r)
                 elenco->addItem(Testo(r));
             return elenco;
         },
         120, false},
    };
}

struct Finestra {
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    QAbstractItemView* elenco = nullptr;

    explicit Finestra(const Caso& caso) : elenco(caso.crea(finestra.get()))
    {
        elenco->setGeometry(0, 0, caso.larghezza, 200);
        finestra->resize(caso.larghezza, 200);
        finestra->show();
    }

    QModelIndex Lunga() const
    {
        const QModelIndexList trovati = elenco->model()->match(elenco->model()->index(0, 0), Qt::DisplayRole, Lungo, 1,
                                                               Qt::MatchExactly | Qt::MatchRecursive);
        return trovati.value(0);
    }

    int LarghezzaColonna() const
    {
        if (auto* tavola = qobject_cast<QTableView*>(elenco))
            return tavola->columnWidth(0);
        return qobject_cast<QTreeView*>(elenco)->columnWidth(0);
    }

    bool Tagliato() const
    {
        const auto tagliati = dialogs::TestiTagliati(finestra.get());
        return std::any_of(tagliati.begin(), tagliati.end(),
                           [](const dialogs::TestoTagliato& t) { return t.testo == Lungo && t.mancano > 0; });
    }
};

TEST(TestiInVista, UnaCellaTagliataContaSoloQuandoLaSuaRigaEInVista)
{
    ApplicazioneDiProva();
    for (const Caso& caso : Casi()) {
        Finestra prova(caso);
        ASSERT_TRUE(prova.Lunga().isValid()) << caso.nome;
        EXPECT_FALSE(prova.Tagliato()) << caso.nome;
        prova.elenco->scrollTo(prova.Lunga(), QAbstractItemView::PositionAtCenter);
        EXPECT_TRUE(prova.Tagliato()) << caso.nome;
        prova.elenco->scrollToTop();
        EXPECT_FALSE(prova.Tagliato()) << caso.nome;
    }
}

TEST(TestiInVista, LaColonnaSiAllargaQuandoLaRigaTagliataScorreInVista)
{
    AdattamentoDelProgramma();
    for (const Caso& caso : Casi()) {
        if (!caso.colonne)
            continue;
        Finestra prova(caso);
        QApplication::processEvents();
        EXPECT_EQ(prova.LarghezzaColonna(), Colonna) << caso.nome;
        prova.elenco->scrollTo(prova.Lunga(), QAbstractItemView::PositionAtCenter);
        ASSERT_TRUE(prova.Tagliato()) << caso.nome;
        Gira();
        EXPECT_FALSE(prova.Tagliato()) << caso.nome;
        EXPECT_GT(prova.LarghezzaColonna(), Colonna) << caso.nome;
    }
}

// The room the fitting itself asks for, by the smaller font, is measured by that fitting: one
// fitting as the window shows; a longer text set while it shows asks for another.
TEST(TestiInVista, UnaFinestraSiAdattaUnaVoltaAllaMostraEDiNuovoQuandoUnTestoChiedePosto)
{
    AdattamentoDelProgramma();
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* etichetta = new QLabel(Lungo, &finestra);
    colonna->addWidget(etichetta);
    finestra.setFixedSize(etichetta->sizeHint().width() * 4 / 5 + 2 * colonna->contentsMargins().left(), 80);
    const double punti = etichetta->font().pointSizeF();
    ContaAdattamenti conta(finestra);
    finestra.show();
    Gira();
    EXPECT_EQ(conta.volte, 1);
    EXPECT_LT(etichetta->font().pointSizeF(), punti);
    EXPECT_TRUE(dialogs::TestiTagliati(&finestra).empty());

    etichetta->setText(Lungo + QStringLiteral(" (cm)"));
    Gira();
    EXPECT_EQ(conta.volte, 2);
    EXPECT_TRUE(dialogs::TestiTagliati(&finestra).empty());
}

// A window widens for its list's columns as it shows and when a column grows; a width the user
// gives it afterwards holds while the columns stay as they are, down to its first size, and the
// list then scrolls. A column that grows later widens it by as much as it grew.
TEST(TestiInVista, UnaFinestraRistrettaDallUtenteRestaComeLHaLasciataFinCheLeColonneNonCrescono)
{
    AdattamentoDelProgramma();
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* tavola = new QTableWidget(2, 6, &finestra);
    colonna->addWidget(tavola);
    tavola->horizontalHeader()->setStretchLastSection(false);
    for (int c = 0; c < tavola->columnCount(); ++c)
        tavola->setColumnWidth(c, 100);
    finestra.resize(300, 200);
    finestra.show();
    Gira();
    ASSERT_GT(finestra.width(), 600);
    EXPECT_EQ(finestra.minimumWidth(), 300);

    finestra.resize(400, 200);
    Gira();
    EXPECT_EQ(finestra.width(), 400);
    EXPECT_GT(tavola->horizontalScrollBar()->maximum(), 0);

    tavola->setItem(0, 2, new QTableWidgetItem(Lungo));
    Gira();
    const int crescita = tavola->columnWidth(2) - 100;
    ASSERT_GT(crescita, 0);
    EXPECT_EQ(finestra.width(), 400 + crescita);
}

// Rows inserted into a list with their texts, no row changed once in it: the window widens for
// the column their texts need.
TEST(TestiInVista, RigheInseriteAllarganoLaFinestraPerLaLoroColonna)
{
    AdattamentoDelProgramma();
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* albero = new QTreeWidget(&finestra);
    colonna->addWidget(albero);
    albero->setHeaderLabels({QStringLiteral("N"), QStringLiteral("Descrizione")});
    albero->header()->setStretchLastSection(false);
    albero->setColumnWidth(0, Colonna);
    albero->setColumnWidth(1, Colonna);
    new QTreeWidgetItem(albero, {QStringLiteral("1"), QStringLiteral("Muro")});
    finestra.resize(300, 200);
    finestra.show();
    Gira();
    const int prima = finestra.width();
    ASSERT_TRUE(dialogs::TestiTagliati(&finestra).empty());

    albero->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("2"), Lungo + Lungo}));
    Gira();
    EXPECT_TRUE(dialogs::TestiTagliati(&finestra).empty());
    EXPECT_GT(albero->columnWidth(1), Colonna);
    EXPECT_GT(finestra.width(), prima);
}

// A pane of the main window, floated and docked again, is part of the main window: floating, it
// does not widen for its list's columns, and docked again it keeps no smallest size of its own.
TEST(TestiInVista, UnPannelloStaccatoDallaFinestraPrincipaleNonSiAllargaPerLeColonne)
{
    AdattamentoDelProgramma();
    QMainWindow principale;
    auto* pannello = new QDockWidget(QStringLiteral("Pannello"), &principale);
    auto* albero = new QTreeWidget(pannello);
    albero->setColumnCount(4);
    albero->header()->setStretchLastSection(false);
    for (int c = 0; c < albero->columnCount(); ++c)
        albero->setColumnWidth(c, 150);
    pannello->setWidget(albero);
    principale.addDockWidget(Qt::RightDockWidgetArea, pannello);
    principale.resize(700, 400);
    principale.show();
    Gira();
    const QSize minima = pannello->minimumSize();

    pannello->setFloating(true);
    pannello->resize(250, 300);
    Gira();
    EXPECT_EQ(pannello->width(), 250);
    pannello->setFloating(false);
    Gira();
    EXPECT_EQ(pannello->minimumSize(), minima);
}

// A box in a list's row, as a property pane's value, given a longer value by the program once the
// window shows: the text it shows is fitted, though the box asks for no room.
struct CasoValore {
    const char* nome;
    std::function<QWidget*(QWidget*)> crea;
    std::function<void(QWidget*)> mostraLungo;
};

std::ostream& operator<<(std::ostream& out, const CasoValore& c) { return out << c.nome; }

class ValoreInUnaRiga : public ::testing::TestWithParam<CasoValore> {};

TEST_P(ValoreInUnaRiga, SiAdattaQuandoIlProgrammaGliDaUnTestoLungo)
{
    AdattamentoDelProgramma();
    QWidget finestra;
    auto* albero = new QTreeWidget(&finestra);
    albero->setColumnCount(2);
    albero->setColumnWidth(0, Colonna);
    auto* riga = new QTreeWidgetItem(albero, {QStringLiteral("Riga")});
    QWidget* casella = GetParam().crea(albero);
    albero->setItemWidget(riga, 1, casella);
    // The value's room holds the long text in a smaller font only.
    const int larghezza = Colonna + casella->fontMetrics().horizontalAdvance(Lungo) * 9 / 10;
    albero->setGeometry(0, 0, larghezza, 100);
    finestra.resize(larghezza, 100);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    ASSERT_TRUE(QTest::qWaitFor([&finestra] { return !finestra.property(dialogs::AdattamentoInAttesa).toBool(); }));
    const double punti = casella->font().pointSizeF();

    GetParam().mostraLungo(casella);
    EXPECT_TRUE(QTest::qWaitFor([&finestra] { return dialogs::TestiTagliati(&finestra).empty(); }, 2000));
    EXPECT_LT(casella->font().pointSizeF(), punti);
}

INSTANTIATE_TEST_SUITE_P(, ValoreInUnaRiga,
                         ::testing::Values(CasoValore{"Elenco",
                                                      [](QWidget* w) {
                                                          auto* scelte = new QComboBox(w);
                                                          scelte->addItems({QStringLiteral("1"), Lungo});
                                                          return scelte;
                                                      },
                                                      [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); }},
                                           CasoValore{"Casella", [](QWidget* w) { return new QLineEdit(w); },
                                                      [](QWidget* w) { static_cast<QLineEdit*>(w)->setText(Lungo); }}),
                         [](const ::testing::TestParamInfo<CasoValore>& info) { return std::string(info.param.nome); });

}  // namespace
