// The caption of every colour legend under a window manager that draws its own title bar
// (openbox): it reads whole. The bar as the manager draws it, each run of equal columns kept
// once, is the bar of the same legend made wide enough for any caption; a caption the manager
// shortened ("Vedi …essori") shows other letters. Each legend is saved under screenshots/.
#include "risultatinelprogramma.h"

#include "mainwindow/idcomandi.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cstdint>
#include <vector>

namespace {

// The window's frame as the screen shows it, and the title bar at its top.
QImage Cornice(const QWidget& finestra)
{
    const QRect cornice = finestra.frameGeometry();
    return finestra.screen()->grabWindow(0, cornice.x(), cornice.y(), cornice.width(), cornice.height()).toImage();
}
QImage BarraDelTitolo(const QWidget& finestra)
{
    return Cornice(finestra).copy(0, 0, finestra.frameGeometry().width(),
                                  finestra.geometry().top() - finestra.frameGeometry().top());
}

// The bar once the manager has drawn it at the window's width: ten reads in a row alike.
QImage BarraDisegnata(const QWidget& finestra)
{
    QImage barra;
    int uguali = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QImage ultima = BarraDelTitolo(finestra);
            uguali = ultima == barra ? uguali + 1 : 0;
            barra = std::move(ultima);
            return uguali >= 10;
        },
        30000))
        << "after 30 s the title bar of \"" << finestra.windowTitle().toStdString() << "\" still changes";
    return barra;
}

// The bar with each run of equal columns kept once: a wider bar only has longer empty runs.
std::vector<std::vector<QRgb>> SenzaSpaziVuoti(const QImage& barra)
{
    std::vector<std::vector<QRgb>> colonne;
    for (int x = 0; x < barra.width(); ++x) {
        std::vector<QRgb> colonna;
        for (int y = 0; y < barra.height(); ++y) colonna.push_back(barra.pixel(x, y));
        if (colonne.empty() || colonne.back() != colonna) colonne.push_back(std::move(colonna));
    }
    return colonne;
}

class DidascalieLegende : public RisultatiNelProgramma {};

TEST_F(DidascalieLegende, EachCaptionReadsWholeInTheWindowManagersTitleBar)
{
    using namespace idcomandi;
    const int32_t mappe[] = {ID_RISULTATI_SPESSORE, ID_RISULTATI_MATERIALE, ID_RISULTATI_SNELLEZZA,
                             ID_RISULTATI_FORZASTATICAINTESTA, ID_RISULTATI_FORZASTATICAINMEZZERIA,
                             ID_RISULTATI_FORZASTATICAALPIEDE, ID_RISULTATI_VERIFICAAFLESSIONE,
                             ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, ID_RISULTATI_VERIFICASISMAORTOGONALE,
                             ID_RISULTATI_VERIFICASISMASLU, ID_RISULTATI_PRESSIONEFONDAZIONE};
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots")));
    for (const int32_t comando : mappe) {
        principale_->Esegui(comando);
        const auto legende = Legende();
        ASSERT_EQ(legende.size(), 1u) << comando;
        risultati::FrmColoraSpessore& legenda = *legende[0];
        const QString titolo = legenda.windowTitle();
        SCOPED_TRACE(titolo.toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&legenda));
        ASSERT_TRUE(QTest::qWaitFor([&] { return legenda.frameGeometry().top() < legenda.geometry().top(); }, 5000));
        const QImage barra = BarraDisegnata(legenda);
        EXPECT_TRUE(Cornice(legenda).save(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/Legenda %1.png")
                                              .arg(titolo.trimmed())));

        const int larghezza = legenda.width();
        legenda.setFixedWidth(1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return legenda.frameGeometry().width() > 1000; }, 5000));
        EXPECT_TRUE(SenzaSpaziVuoti(barra) == SenzaSpaziVuoti(BarraDisegnata(legenda)))
            << "the window manager shortened the caption at width " << larghezza;
        QTest::mouseClick(&legenda.CmdEsci(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return Legende().empty(); }, 5000));
    }
}

}  // namespace
