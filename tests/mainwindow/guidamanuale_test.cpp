// The manual beside the built program, as the help window shows it: every help context the code
// uses opens it at the heading of its section, the load windows' one context lists them with a
// link each to its own section, every picture it shows loads, and every window picture the
// build draws for it is there and shows a window, the main window's 3-D view in the colours the
// program draws it in.
#include "applicazione.h"
#include "contestiaiuto.h"
#include "manualemarcato.h"
#include "nomicasi.h"

#include "dialogs/cornicedialogo.h"

#include "platform/manuale.h"
#include "view3d/colori.h"
#include "platform/qt/qthelpviewer.h"
#include "platform/scriptedplatform.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ProgrammaCostruito = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app";

// The help window shown now.
QTextBrowser* Finestra()
{
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

class GuidaManuale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        piattaforma.folders.programFolder = ProgrammaCostruito;
        platform::Services servizi = platform::CurrentServices();
        servizi.help = &guida;
        guardia = std::make_unique<platform::ServicesGuard>(servizi);
    }

    platform::ScriptedPlatform piattaforma;
    platform::qt::QtHelpViewer guida;
    std::unique_ptr<platform::ServicesGuard> guardia;
};

// The block that carries the anchor `nome`, at its start or on its text.
QTextBlock BloccoDellAncora(const QTextDocument& documento, const QString& nome)
{
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        if (blocco.charFormat().anchorNames().contains(nome))
            return blocco;
        for (auto i = blocco.begin(); !i.atEnd(); ++i)
            if (i.fragment().charFormat().anchorNames().contains(nome))
                return blocco;
    }
    return {};
}

TEST_F(GuidaManuale, EachHelpContextOpensAtTheHeadingOfItsSection)
{
    for (const int contesto : ContestiAiutoDelCodice()) {
        guida.ShowContext(contesto);
        QTextBrowser* finestra = Finestra();
        ASSERT_NE(finestra, nullptr);
        const QString ancora = QString::fromStdString(platform::AncoraContesto(contesto));
        const QTextBlock titolo = BloccoDellAncora(*finestra->document(), ancora);
        ASSERT_TRUE(titolo.isValid()) << ancora.toStdString();
        // Context 0 is the beginning of the manual, above its first chapter.
        if (contesto != 0) {
            EXPECT_GE(titolo.blockFormat().headingLevel(), 1) << ancora.toStdString() << " non è a un titolo";
        }
        const int alto = qRound(finestra->document()->documentLayout()->blockBoundingRect(titolo).top());
        const QScrollBar* barra = finestra->verticalScrollBar();
        EXPECT_NEAR(barra->value(), std::min(alto, barra->maximum()), 1)
            << ancora.toStdString() << ": \"" << titolo.text().toStdString() << "\" non è in cima";
    }
    Finestra()->close();
}

// The vertical scroll that shows `blocco` at the window's top, as far as the scroll bar goes.
int ScorrimentoAl(const QTextBrowser& finestra, const QTextBlock& blocco)
{
    const int alto = qRound(finestra.document()->documentLayout()->blockBoundingRect(blocco).top());
    return std::min(alto, finestra.verticalScrollBar()->maximum());
}

struct FinestraDeiCarichi {
    const char* nome;
    const char* titolo;
    const char* sezione;  // the number its section's heading begins with
};

void PrintTo(const FinestraDeiCarichi& f, std::ostream* os) { *os << f.nome; }

class AiutoDeiCarichi : public GuidaManuale, public ::testing::WithParamInterface<FinestraDeiCarichi> {};

// The section the load windows' "?" opens lists each of them at its start, before its picture, as
// a link that the help window follows to the heading of the section that describes it.
TEST_P(AiutoDeiCarichi, TheSharedSectionListsTheWindowWithALinkToItsOwnSection)
{
    guida.ShowContext(dialogs::AiutoCarichi);
    QTextBrowser* finestra = Finestra();
    ASSERT_NE(finestra, nullptr);
    const QTextDocument& documento = *finestra->document();
    const QString titolo = QStringLiteral("\"%1\"").arg(QString::fromUtf8(GetParam().titolo));
    const QTextBlock sezione = BloccoDellAncora(documento, QString::fromStdString(platform::AncoraContesto(dialogs::AiutoCarichi)));
    ASSERT_TRUE(sezione.isValid());
    QTextFragment collegamento;
    for (QTextBlock blocco = sezione.next(); blocco.isValid() && blocco.blockFormat().headingLevel() == 0 &&
                                             !collegamento.isValid();
         blocco = blocco.next()) {
        for (auto i = blocco.begin(); !i.atEnd(); ++i) {
            const QTextCharFormat formato = i.fragment().charFormat();
            ASSERT_FALSE(formato.isImageFormat()) << "nessun collegamento prima della figura";
            if (formato.isAnchor() && i.fragment().text() == titolo) {
                EXPECT_NE(blocco.textList(), nullptr) << "non in un elenco";
                collegamento = i.fragment();
            }
        }
    }
    ASSERT_TRUE(collegamento.isValid()) << titolo.toStdString();

    // A click on the link, where the window shows it.
    QTextCursor cursore(finestra->document());
    cursore.setPosition(collegamento.position() + collegamento.length() / 2);
    finestra->setTextCursor(cursore);
    finestra->ensureCursorVisible();
    const QPoint punto = finestra->cursorRect(cursore).center();
    QTest::mouseClick(finestra->viewport(), Qt::LeftButton, {}, punto);
    QApplication::processEvents();

    QTextBlock titoloSezione;
    for (QTextBlock blocco = documento.begin(); blocco.isValid() && !titoloSezione.isValid(); blocco = blocco.next())
        if (blocco.blockFormat().headingLevel() == 2 &&
            blocco.text().startsWith(QString::fromUtf8(GetParam().sezione) + QLatin1Char(' ')))
            titoloSezione = blocco;
    ASSERT_TRUE(titoloSezione.isValid()) << GetParam().sezione;
    EXPECT_NEAR(finestra->verticalScrollBar()->value(), ScorrimentoAl(*finestra, titoloSezione), 1)
        << "non porta a \"" << titoloSezione.text().toStdString() << "\"";
    finestra->close();
}

const FinestraDeiCarichi FinestreDeiCarichi[] = {
    {"CarichiBase", "Gestione Carichi base da applicare ai pannelli", "5.1"},
    {"NuovoCarico", "Inserimento Nuovo Carico", "5.1"},
    {"SetCarico", "Descrizione Set carico", "5.3"},
    {"AssegnaCarico", "Scelta carico da assegnare", "5.5"},
    {"ModificaCarichi", "Modifica o Elimina Carico", "5.5"},
    {"VediCarichi", "Scelta carico da visualizzare", "5.5"},
    {"ListaCarichi", "Lista Pannelli Caricati", "5.5"},
    {"CondizioniCarico", "Gestione Condizioni di Carico", "5.6"},
    {"NuovaCondizione", "Inserimento Nuova Condizione di carico", "5.6"},
    {"ModificaCondizione", "Modifica Condizione di carico Esistente", "5.6"},
};

INSTANTIATE_TEST_SUITE_P(FinestreDeiCarichi, AiutoDeiCarichi, ::testing::ValuesIn(FinestreDeiCarichi), PerNome());

TEST_F(GuidaManuale, EveryPictureOfTheManualLoads)
{
    guida.ShowContext(0);
    QTextBrowser* finestra = Finestra();
    ASSERT_NE(finestra, nullptr);
    QSet<QString> figure;
    for (QTextBlock blocco = finestra->document()->begin(); blocco.isValid(); blocco = blocco.next())
        for (auto i = blocco.begin(); !i.atEnd(); ++i)
            if (const auto formato = i.fragment().charFormat(); formato.isImageFormat())
                figure.insert(formato.toImageFormat().name());
    for (const QString& figura : figure) {
        const QVariant dati = finestra->loadResource(QTextDocument::ImageResource, QUrl(figura));
        QImage immagine = dati.value<QImage>();
        if (immagine.isNull())
            immagine.loadFromData(dati.toByteArray());
        EXPECT_FALSE(immagine.isNull()) << figura.toStdString();
    }
    finestra->close();
}

// A manual of its own beside a program folder of its own: one PNG picture drawn by the build and
// one SVG picture of Files/Manuale/figure, both relative to the HTML.
class FigureRelative : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        cartella = fs::temp_directory_path() /
                   ("lapidara-figure-" + std::to_string(QCoreApplication::applicationPid()));
        manuale = cartella / "Files" / "Manuale";
        fs::create_directories(manuale / "figure");
        QImage disegno(120, 80, QImage::Format_RGB32);
        disegno.fill(Qt::blue);
        ASSERT_TRUE(disegno.save(QString::fromStdString((manuale / "figure" / "finestra.png").string())));
        fs::copy_file(fs::path(LAPIDARA_SOURCE_DIR) / "src" / "platform" / "qt" / "immagini" / "lapidara.svg",
                      manuale / "figure" / "schema.svg");
        std::ofstream(manuale / "Lapidara.html")
            << "<html><body><h1>Figure</h1><p><img src=\"figure/finestra.png\"></p>"
               "<p><img src=\"figure/schema.svg\"></p></body></html>";
    }
    void TearDown() override { fs::remove_all(cartella); }

    fs::path cartella, manuale;
};

TEST_F(FigureRelative, ShowInTheHelpWindow)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.folders.programFolder = cartella;
    platform::qt::QtHelpViewer guida;
    platform::Services servizi = platform::CurrentServices();
    servizi.help = &guida;
    const platform::ServicesGuard guardia(servizi);
    guida.ShowContext(0);
    QTextBrowser* finestra = Finestra();
    ASSERT_NE(finestra, nullptr);
    for (const char* figura : {"figure/finestra.png", "figure/schema.svg"}) {
        QImage immagine;
        immagine.loadFromData(finestra->loadResource(QTextDocument::ImageResource, QUrl(figura)).toByteArray());
        EXPECT_FALSE(immagine.isNull()) << figura;
    }
    finestra->close();
}

TEST_F(FigureRelative, ShowInThePdf)
{
    const fs::path pdf = cartella / "prova.pdf";
    const fs::path strumento = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app" / "manualepdf";
    ASSERT_EQ(std::system(("'" + strumento.string() + "' '" + (manuale / "Lapidara.html").string() + "' '" +
                           pdf.string() + "'").c_str()),
              0);
    // pdfimages -list: two heading lines, then one line per image drawn (an SVG drawn as a
    // picture may add its soft mask).
    std::unique_ptr<FILE, int (*)(FILE*)> elenco(popen(("pdfimages -list '" + pdf.string() + "'").c_str(), "r"),
                                                 pclose);
    ASSERT_TRUE(elenco);
    std::vector<std::string> righe;
    for (char riga[512]; std::fgets(riga, sizeof riga, elenco.get());)
        righe.emplace_back(riga);
    int immagini = 0;
    for (std::size_t i = 2; i < righe.size(); ++i) {
        std::istringstream campi(righe[i]);
        std::string pagina, numero, tipo;
        campi >> pagina >> numero >> tipo;
        immagini += tipo == "image";
    }
    EXPECT_EQ(immagini, 2) << righe.size();
}

// The distinct colours of every tenth pixel of every tenth row.
int Colori(const QImage& immagine)
{
    QSet<QRgb> colori;
    for (int y = 0; y < immagine.height(); y += 10)
        for (int x = 0; x < immagine.width(); x += 10)
            colori.insert(immagine.pixel(x, y));
    return static_cast<int>(colori.size());
}

fs::path FileFigura(const std::string& nome)
{
    return ProgrammaCostruito / "Files" / "Manuale" / "figure" / (nome + ".png");
}

TEST(FigureManuale, EveryWindowPictureIsDrawnByTheBuild)
{
    const QStringList nomi = QStringLiteral(LAPIDARA_FIGURE_MANUALE).split(QLatin1Char(','));
    for (const QString& nome : nomi) {
        const fs::path file = FileFigura(nome.toStdString());
        const QImage immagine(QString::fromStdString(file.string()));
        ASSERT_FALSE(immagine.isNull()) << file;
        EXPECT_GE(immagine.width(), 100) << file;
        EXPECT_GE(immagine.height(), 60) << file;
        EXPECT_GE(Colori(immagine), 3) << file << ": un'immagine vuota";
    }
}

// A colour the view draws the sample house in, and how much of the main window's picture shows
// its hue at least.
struct ColoreDellaVista {
    const char* nome;
    QColor (*colore)();
    int pixel;
    bool complementareAssente;  // whether its complement, where a grab that mixes up the channels or
                                // the alpha puts it, covers next to nothing
};

void PrintTo(const ColoreDellaVista& c, std::ostream* os) { *os << c.nome; }

// "rosso, verde, blu" of the colour of storey `piano`, as the worked example gives it.
QColor ColorePiano(std::size_t piano)
{
    int rosso = 0, verde = 0, blu = 0;
    const std::string rgb = manuale::TabellaDati("quote").at(piano - 1).at(3);
    EXPECT_EQ(std::sscanf(rgb.c_str(), "%d, %d, %d", &rosso, &verde, &blu), 3) << rgb;
    return {rosso, verde, blu};
}

QColor ColoreVista(int32_t numero)
{
    const cadgl::ColoreRGBA c = cadgl::ColoreDaNumero(numero, 255);
    return {c.r, c.g, c.b};
}

// The pixels of the picture of hue within 15 degrees of `tinta`, neither grey nor dark: lighting
// and blending change a colour's value and saturation, not its hue.
int PixelDellaTinta(const QImage& immagine, int tinta)
{
    int pixel = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = QColor::fromRgb(immagine.pixel(x, y));
            const int distanza = std::abs(c.hsvHue() - tinta);
            pixel += c.hsvSaturation() >= 20 && c.value() >= 100 && std::min(distanza, 360 - distanza) <= 15;
        }
    return pixel;
}

class ColoriDellaFinestraPrincipale : public ::testing::TestWithParam<ColoreDellaVista> {};

// The main window's picture shows the walls of each storey in the storey's colour, the masonry
// above and below the openings in red and the blinding strips in green, as the program draws
// them on the screen.
TEST_P(ColoriDellaFinestraPrincipale, ThePictureShowsTheViewInTheColourTheProgramDrawsIt)
{
    const QImage immagine(QString::fromStdString(FileFigura("finestra-principale").string()));
    ASSERT_FALSE(immagine.isNull());
    const int tinta = GetParam().colore().hsvHue();
    const int propri = PixelDellaTinta(immagine, tinta);
    EXPECT_GE(propri, GetParam().pixel);
    if (GetParam().complementareAssente) {
        EXPECT_LT(PixelDellaTinta(immagine, (tinta + 180) % 360), propri / 100) << "il colore complementare";
    }
}

const ColoreDellaVista ColoriDellaVista[] = {
    {"Piano 1", [] { return ColorePiano(1); }, 5000, false},
    {"Piano 2", [] { return ColorePiano(2); }, 5000, false},
    {"Sopra e sotto le aperture", [] { return ColoreVista(cadgl::ColoreRosso); }, 1000, true},
    {"Strisce di fondazione", [] { return ColoreVista(cadgl::ColoreVerde); }, 1000, true},
};

INSTANTIATE_TEST_SUITE_P(FinestraPrincipale, ColoriDellaFinestraPrincipale, ::testing::ValuesIn(ColoriDellaVista),
                         PerNome());

}  // namespace
