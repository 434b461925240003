// The BMP export of the view: the rectangle read back from the current GL context.
#include "view3d/bmp.h"
#include "view3d/salvavistabmp.h"

#include <GL/gl.h>

namespace cadgl {

bool SalvaVistaBMP(const std::filesystem::path& percorso, int32_t x, int32_t y, int32_t larghezza, int32_t altezza)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const RettangoloVista r = RitagliaRettangolo(viewport[2], viewport[3], {x, y, larghezza, altezza});
    if (r.larghezza <= 0 || r.altezza <= 0)
        return false;
    // The default pack alignment of 4 starts every row at a multiple of the stride.
    std::vector<uint8_t> righe(static_cast<std::size_t>(PassoRiga(r.larghezza)) * r.altezza, 0);
    glReadPixels(r.x, r.y, r.larghezza, r.altezza, GL_RGB, GL_UNSIGNED_BYTE, righe.data());
    return ScriviBmp(percorso, FileBmp(r.larghezza, r.altezza, righe));
}

}  // namespace cadgl
