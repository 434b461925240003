// Under Xvfb: the BMP written from the view holds the frame's pixels, and the view-parameters
// pane writes the view settings, refusing a grid it cannot hold with a red box.
#include "vistaprova.h"

#include "dialogs/casellenumeriche.h"
#include "model/vista.h"
#include "textio/files.h"
#include "view3d/camera.h"
#include "view3d/frmvisualizza.h"
#include "view3d/frmzoomx.h"
#include "view3d/schermovista.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

using namespace provavista;

uint32_t Leggi32(const std::string& s, std::size_t i)
{
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<uint8_t>(s[i + k]);
    return v;
}

// The picture-box rectangles the texts of the last frame may have touched.
std::vector<QRect> RiquadriTesti()
{
    std::vector<QRect> riquadri;
    for (const OpenGL::TestoVista& testo : OpenGL::TestiFrame()) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(testo.punti);
        const QFontMetrics metriche(font);
        QRect r = metriche.boundingRect(QString::fromStdString(testo.testo));
        r.translate(static_cast<int>(testo.x), static_cast<int>(testo.y) + metriche.ascent());
        riquadri.push_back(r.adjusted(-3, -3, 3, 3));
    }
    return riquadri;
}

bool InUnTesto(const std::vector<QRect>& riquadri, int x, int y)
{
    return std::any_of(riquadri.begin(), riquadri.end(), [&](const QRect& r) { return r.contains(x, y); });
}

class SalvaBmp : public VistaProva {
protected:
    // The view written as a BMP file and read back whole.
    std::string Salva()
    {
        const auto file = std::filesystem::temp_directory_path() / ("lapidara_vista_test-" + std::to_string(::getpid()) + ".bmp");
        EXPECT_TRUE(vista->SalvaBMP(file));
        std::string bmp = textio::ReadFileBytes(file);
        std::filesystem::remove(file);
        return bmp;
    }

    // Pixels of the grabbed frame whose colour the file holds otherwise, outside and inside the
    // texts written over the frame.
    std::pair<int, int> Diversi(const std::string& bmp)
    {
        const int W = immagine.width(), H = immagine.height();
        const int passo = (3 * W + 3) / 4 * 4;
        const auto riquadri = RiquadriTesti();
        int fuori = 0, dentro = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = 58 + std::size_t(H - 1 - y) * passo + 3 * x;
                const QColor c = immagine.pixelColor(x, y);
                if (uint8_t(bmp[i]) != c.blue() || uint8_t(bmp[i + 1]) != c.green() || uint8_t(bmp[i + 2]) != c.red())
                    ++(InUnTesto(riquadri, x, y) ? dentro : fuori);
            }
        return {fuori, dentro};
    }
};

TEST_F(SalvaBmp, TheFileHoldsTheFramebufferBottomRowFirst)
{
    CaricaEsempio();
    vista->resize(301, 200);
    Disegna();
    const std::string bmp = Salva();
    const int W = immagine.width(), H = immagine.height();
    const int passo = (3 * W + 3) / 4 * 4;
    ASSERT_EQ(bmp.size(), 58u + std::size_t(passo) * H);
    EXPECT_EQ(Leggi32(bmp, 18), uint32_t(W));
    EXPECT_EQ(Leggi32(bmp, 22), uint32_t(H));
    EXPECT_EQ(Leggi32(bmp, 10), 58u);
    EXPECT_EQ(Diversi(bmp).first, 0);
}

// The labels and the axis letters are written over the presented frame: the file holds the
// frame without them, and the window gets them back.
TEST_F(SalvaBmp, TheTextsOverTheFrameAreNotInTheFile)
{
    CaricaEsempio();
    globals::OpzioniVista->NumeroNodi = true;
    globals::OpzioniVista->NumeroAste = true;
    Disegna();
    const std::string bmp = Salva();
    ASSERT_EQ(bmp.size(), 58u + std::size_t((3 * immagine.width() + 3) / 4 * 4) * immagine.height());
    const auto [fuori, dentro] = Diversi(bmp);
    EXPECT_EQ(fuori, 0);
    EXPECT_GT(dentro, 50);
    EXPECT_EQ(vista->grabFramebuffer(), immagine);
}

TEST_F(SalvaBmp, ThePaneWritesTheSettingsAndRefusesAGridItCannotHold)
{
    FrmVisualizza::Pannello pannello;
    Cvista& impostazioni = *globals::OpzioniVista;
    pannello.Passi().setText(QStringLiteral("60"));
    EXPECT_EQ(impostazioni.npassi, 60);
    pannello.Passi().setText(QStringLiteral("600"));
    EXPECT_EQ(impostazioni.npassi, 60);
    EXPECT_TRUE(dialogs::Errata(&pannello.Passi()));
    pannello.Passi().setText(QStringLiteral("3.5"));
    EXPECT_EQ(impostazioni.npassi, 4);
    EXPECT_FALSE(dialogs::Errata(&pannello.Passi()));
    pannello.Passo().setText(QStringLiteral("20000"));
    EXPECT_EQ(impostazioni.passo, 200);
    EXPECT_TRUE(dialogs::Errata(&pannello.Passo()));
    pannello.DistanzaMinima().setText(QStringLiteral("25"));
    EXPECT_EQ(globals::DistanzaMinimaNodi, 25);
    pannello.DistanzaMinima().setText(QStringLiteral("40000"));
    EXPECT_EQ(globals::DistanzaMinimaNodi, 25);
    EXPECT_TRUE(dialogs::Errata(&pannello.DistanzaMinima()));
}

TEST_F(SalvaBmp, ZoomDialogFramesTheModelAtTheChosenFactor)
{
    CaricaEsempio();
    const double intera = OpenGL::DistanzaVista;
    FrmZoomX::Dialogo dialogo;
    EXPECT_EQ(dialogo.Lista().currentText(), QStringLiteral("1"));
    dialogo.Lista().setCurrentIndex(6);  // "0.50"
    dialogo.Conferma();
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, intera / 0.5);
}

}  // namespace
