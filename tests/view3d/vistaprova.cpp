/*
 * Builds a GL view over a freshly initialised global model, then lets a test grab a frame and read
 * the colour at a model point. Disegna has to run before ColoreIn, which samples the stored image
 * and does not render again.
 */
#include "vistaprova.h"

#include "applicazionegl.h"
#include "finestradoppia.h"
#include "projectfiles/capri.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/opengl.h"

#include <cstdlib>

namespace provavista {

VistaProva::VistaProva()
{
    ApplicazioneGL();
    globals::InizializzaModello();
    globals::TipoOperazione = globals::ModoStrumento::Nessuno;
    OpenGL::ImpostaCameraIniziale();
    vista = std::make_unique<OpenGL::VistaGL>();
    vista->resize(800, 600);
    vista->show();
}

void VistaProva::CaricaEsempio()
{
    const std::string percorso = std::string(LAPIDARA_SOURCE_DIR) + "/examples/casa-due-piani.mur";
    FinestraDoppia finestra;
    // A failed ASSERT_TRUE returns from this function only: the standard view is skipped, but the
    // calling test carries on.
    ASSERT_TRUE(projectfiles::Capri(finestra).Nome(percorso));
    cad::VistaStandard();
}

QImage VistaProva::Disegna()
{
    immagine = vista->grabFramebuffer();
    return immagine;
}

std::optional<QPoint> VistaProva::Pixel(double x, double y, double z) { return PixelModello(*vista, x, y, z); }

QColor VistaProva::ColoreIn(double x, double y, double z)
{
    const auto p = Pixel(x, y, z);
    // Before the first Disegna the image is empty, so every point gives an invalid colour, whose
    // channels read as black.
    if (!p || !immagine.rect().contains(*p))
        return QColor();
    return immagine.pixelColor(*p);
}

::testing::AssertionResult ColoreVicino(const QColor& visto, const QColor& atteso, int tolleranza)
{
    // The limit is inclusive per channel, alpha ignored: with tolerance 3, 100 matches 103 but not
    // 104.
    if (std::abs(visto.red() - atteso.red()) <= tolleranza && std::abs(visto.green() - atteso.green()) <= tolleranza &&
        std::abs(visto.blue() - atteso.blue()) <= tolleranza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen " << visto.name().toStdString() << ", expected "
                                         << atteso.name().toStdString() << " within " << tolleranza;
}

}  // namespace provavista
