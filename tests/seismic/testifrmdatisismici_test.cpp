// The texts of the window "Parametri sismici" against its control table: the caption beside
// each control (with its subscripts, superscripts and unit), every tooltip, the hazard grid of
// ag, Fo and Tc*, the locked municipality, the tree's pictures and one size on every page.
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "model/globals.h"
#include "platform/qt/immagini.h"
#include "seismic/frmdatisismici.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// A caption as the reader sees it: its text (subscripts and superscripts inline, blanks kept)
// and which parts are set low or high.
struct Testo {
    // Holds the whole caption with its low and high parts inline: "VN" is the text and "N" its
    // subscript. Listing a part in pedici or apici adds a check of its tag; it does not add to the
    // text.
    const char* testo;
    std::vector<const char*> pedici = {};
    std::vector<const char*> apici = {};
};

// One row for each control, found by its object name. The caption is expected in column 0 of the
// control's grid row and the unit in column 2. A null unit skips that check, so it doesn't prove
// that the cell is empty.
struct Controllo {
    const char* nome;
    Testo didascalia;
    const char* unita;        // nullptr: none
    const char* suggerimento;
};

// The control table of the window.
const Controllo Tabella[] = {
    {"CmbVitaNominale", {"Vita Nominale:"}, nullptr, "Vita Nominale (Punto 2.4.1 delle NTC 2008)"},
    {"TxtVN", {"VN", {"N"}}, "anni", "Vita Nominale (in anni)"},
    {"CmbClasseUso", {"Classe d'uso:"}, nullptr, "Classe D'Uso (Punto 2.4.2 delle NTC 2008)"},
    {"TxtCu", {"Coefficiente d'uso  C U", {"U"}}, nullptr, "Coefficiente d'uso (Punto 2.4.3 delle NTC 2008)"},
    {"TxtVR", {"Periodo VR", {"R"}}, "anni", "Periodo di riferimento (Punto 2.4.3 delle NTC 2008)"},
    {"CmbEdificio", {"Edificio:"}, nullptr, "Età dell'edificio"},
    {"CmbDestinazione", {"Destinazione d'uso:"}, nullptr,
     "Destinazione d'uso (Punto: 3.3 del'O.P.C.M. 3274, 2.5.3 delle NTC 2008)"},
    {"CmbImportanza", {"Fattori d'importanza:"}, nullptr, "Fattore d'importanza (Punto: 4.7 del'O.P.C.M. 3274)"},
    {"CmbRegolaritaPianta", {"Regolarita edificio:"}, nullptr,
     "Regolarità in Pianta (Punto:4.3.1 dell'O.P.C.M. 3274, 7.2.2 delle NTC 2008)"},
    {"CmbRegolaritaAltezza", {"Regolarita edificio:"}, nullptr,
     "Regolarità in Altezza (Punto:4.3.1 dell'O.P.C.M. 3274, 7.2.2 delle NTC 2008)"},
    {"CmbAlfa", {"αu / α1", {"u", "1"}}, nullptr,
     "Rapporto dei moltiplicatori (Punto:8.1.3 dell'O.P.C.M. 3274, 7.8.1.3 delle NTC 2008)"},
    {"CmbSuolo", {"Categoria Sottosuolo:"}, nullptr,
     "Categorie di Sottosuolo (Punto 3.2.1 delle NTC 2005, 3.2.2 delle NTC 2008)"},
    {"CmbTopografia", {"Condizione Topografica:"}, nullptr, "Condizione Topografica (Punto 3.2.2 delle NTC 2008)"},
    {"CmbzonasismicaDM08", {"Zona Sismica"}, nullptr, "Zona sismica di appartenenza"},
    {"cmbverificaDM08", {"Tipo di verifica "}, nullptr, "Seleziona il tipo di verifica"},
    {"TxtComune", {"Comune di:"}, nullptr, "Comune di riferimento"},
    {"TxtLatitudine", {"Latitudine:"}, nullptr, "Latitudine del Comune"},
    {"TxtLongitudine", {"Longitudine:"}, nullptr, "Lomgitudine del Comune"},
};

// The hazard boxes: row, column, unit of the column, tooltip.
struct Pericolosita {
    // A hazard box is named from two sides: the limit state at the left of its row, and the
    // parameter with its unit in the first two rows of its column.
    const char* nome;
    const char* riga;
    Testo colonna;
    Testo unita;
    const char* suggerimento;
};

const char* const Ag = "Accelerazione orizzontale massima (Punto 3.2 delle NTC 2008)";
const char* const Fo = "Fattore amplificazione spettrale (Punto 3.2 delle NTC 2008)";
const char* const Tc = "Periodo d'inizio tratto dello spettro in accelerazione (Punto 3.2 delle NTC 2008)";

// The SLU and SLE rows repeat the same three columns and tooltips; only the box and the row's
// caption differ. An empty unit still expects a label, one with no text.
const Pericolosita Griglia[] = {
    {"Txtag", "SLU", {"ag"}, {"m/s2", {}, {"2"}}, Ag},
    {"TxtFo", "SLU", {"Fo"}, {""}, Fo},
    {"TxtTcAsterisco", "SLU", {"Tc*", {}, {"*"}}, {"s"}, Tc},
    {"TxtagSLD", "SLE", {"ag"}, {"m/s2", {}, {"2"}}, Ag},
    {"TxtFoSLD", "SLE", {"Fo"}, {""}, Fo},
    {"TxtTcAsteriscoSLD", "SLE", {"Tc*", {}, {"*"}}, {"s"}, Tc},
};

class TestiSismici : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget, and the project environment is
        // set up before the window is built on it.
        ApplicazioneDiProva();
        AmbienteProgetto::SetUp();
        finestra_ = std::make_unique<FrmDatiSismici>(nullptr);
    }
    // Searches the whole tree of children by object name and gives nullptr when there is none, so
    // callers assert the result before using it.
    QWidget* Figlio(const char* nome) const { return finestra_->findChild<QWidget*>(QString::fromUtf8(nome)); }

    std::unique_ptr<FrmDatiSismici> finestra_;
};

// The label at row `riga` and column `colonna` (-1: the widget's own) of the grid holding the widget.
QLabel* Vicina(QWidget* widget, int riga, int colonna)
{
    // The parent can hold several grids, nested ones included; indexOf gives -1 for those that
    // don't hold the widget, and the search moves on.
    for (auto* griglia : widget->parentWidget()->findChildren<QGridLayout*>()) {
        const int indice = griglia->indexOf(widget);
        if (indice < 0)
            continue;
        int r = 0, c = 0, rs = 0, cs = 0;
        griglia->getItemPosition(indice, &r, &c, &rs, &cs);
        // -1 keeps the widget's own coordinate: (-1, 0) is the caption on its row, (0, -1) the
        // heading of its column.
        QLayoutItem* voce = griglia->itemAtPosition(riga < 0 ? r : riga, colonna < 0 ? c : colonna);
        // An empty cell, or one that holds something other than a label, gives nullptr, which
        // ControllaTesto reports as a failure.
        return voce ? qobject_cast<QLabel*>(voce->widget()) : nullptr;
    }
    return nullptr;
}

// What the caption shows, and the check of its low and high parts.
void ControllaTesto(const QLabel* etichetta, const Testo& atteso, const char* dove)
{
    // A fatal assertion returns only from this function, so the caller's loop carries on with the
    // next control and one run lists all the captions that are missing.
    ASSERT_NE(etichetta, nullptr) << dove;
    QString visto = etichetta->text();
    // Rich text is rendered to drop its tags, and non-breaking spaces become plain ones so that
    // they match the blanks in the tables. Other labels are compared as they are.
    if (etichetta->textFormat() == Qt::RichText) {
        QTextDocument documento;
        documento.setHtml(visto);
        visto = documento.toPlainText().replace(QChar::Nbsp, u' ');
    }
    EXPECT_EQ(visto, QString::fromUtf8(atteso.testo)) << dove;
    // Looks in the raw text, since the rendered one has lost the tags: "VN" would read the same
    // with the N set at normal height.
    for (const char* pedice : atteso.pedici)
        EXPECT_TRUE(etichetta->text().contains(QStringLiteral("<sub>%1</sub>").arg(QString::fromUtf8(pedice))))
            << dove << " " << pedice;
    for (const char* apice : atteso.apici)
        EXPECT_TRUE(etichetta->text().contains(QStringLiteral("<sup>%1</sup>").arg(QString::fromUtf8(apice))))
            << dove << " " << apice;
}

TEST_F(TestiSismici, CaptionsAndTooltipsAsTheControlTable)
{
    for (const Controllo& c : Tabella) {
        QWidget* controllo = Figlio(c.nome);
        ASSERT_NE(controllo, nullptr) << c.nome;
        EXPECT_EQ(controllo->toolTip(), QString::fromUtf8(c.suggerimento)) << c.nome;
        ControllaTesto(Vicina(controllo, -1, 0), c.didascalia, c.nome);
        if (c.unita)
            ControllaTesto(Vicina(controllo, -1, 2), {c.unita}, c.nome);
    }
}

TEST_F(TestiSismici, HazardValuesOnTheGridOfLimitStatesAndParameters)
{
    for (const Pericolosita& p : Griglia) {
        QWidget* casella = Figlio(p.nome);
        ASSERT_NE(casella, nullptr) << p.nome;
        EXPECT_EQ(casella->toolTip(), QString::fromUtf8(p.suggerimento)) << p.nome;
        ControllaTesto(Vicina(casella, -1, 0), {p.riga}, p.nome);
        // Row 0 of the grid holds the parameters' names and row 1 their units, so the boxes
        // themselves start below.
        ControllaTesto(Vicina(casella, 0, -1), p.colonna, p.nome);
        ControllaTesto(Vicina(casella, 1, -1), p.unita, p.nome);
    }
}

TEST_F(TestiSismici, TheMunicipalityIsLocked)
{
    // Set before a second window is built, because the fixture's window already exists by now and
    // the municipality is read at construction.
    globals::ComuneOpera = "Assisi";
    FrmDatiSismici finestra(nullptr);
    auto* comune = finestra.findChild<QLineEdit*>(QStringLiteral("TxtComune"));
    ASSERT_NE(comune, nullptr);
    EXPECT_TRUE(comune->isReadOnly());
    EXPECT_EQ(comune->text(), QStringLiteral("Assisi"));
}

TEST_F(TestiSismici, TheTreeCarriesThePicturesOfItsPages)
{
    auto* albero = finestra_->findChild<QTreeWidget*>();
    ASSERT_NE(albero, nullptr);
    // QIcon has no equality operator, so the pictures are compared pixel by pixel at 16 pixels.
    const auto figura = [](const QIcon& icona) { return icona.pixmap(16).toImage(); };
    QTreeWidgetItem* radice = albero->topLevelItem(0);
    // Fatal, because child(i) returns a null pointer past the last item and the loop below
    // dereferences it.
    ASSERT_EQ(radice->childCount(), 4);
    EXPECT_EQ(figura(radice->icon(0)), figura(platform::qt::ImmagineModulo("sisma-dati")));
    const char* attese[] = {"sisma-edificio", "sisma-coefficienti", "sisma-spettro", "sisma-spettro"};
    for (int i = 0; i < 4; ++i) {
        // Two missing pictures would give equal empty images, so the comparison alone would pass
        // without any icon.
        EXPECT_FALSE(radice->child(i)->icon(0).isNull()) << i;
        EXPECT_EQ(figura(radice->child(i)->icon(0)), figura(platform::qt::ImmagineModulo(attese[i]))) << i;
    }
}

TEST_F(TestiSismici, OneFixedSizeOnEveryPage)
{
    finestra_->show();
    // Read once the window is shown, when its layout has been applied; this is the size every page
    // must keep.
    const QSize misura = finestra_->size();
    EXPECT_EQ(finestra_->minimumSize(), finestra_->maximumSize());
    // -1 is a page value too: MostraPagina takes it and PaginaVisibile gives it back.
    for (const int pagina : {1, 2, 3, -1, 0}) {
        finestra_->MostraPagina(pagina);
        // Layout changes are posted as events; running them first lets a resize caused by the page
        // switch show up in the size read below.
        QApplication::processEvents();
        EXPECT_EQ(finestra_->PaginaVisibile(), pagina);
        EXPECT_EQ(finestra_->size(), misura) << pagina;
    }
}

}  // namespace
