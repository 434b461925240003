#include "view3d/camera.h"

namespace OpenGL {

double SfondoR = 1.0, SfondoG = 1.0, SfondoB = 1.0, SfondoA = 1.0;
double DistanzaVista = 2000.0;
double RotazioneX = -70.0, RotazioneY = 0.0, RotazioneZ = -40.0;
double TraslazioneX = 0.0, TraslazioneY = 0.0, TraslazioneZ = 0.0;

void ImpostaCameraIniziale()
{
    SfondoR = SfondoG = SfondoB = SfondoA = 1.0;
    RotazioneX = -70.0;
    RotazioneY = 0.0;
    RotazioneZ = -40.0;
    TraslazioneX = TraslazioneY = TraslazioneZ = 0.0;
    DistanzaVista = 2000.0;
}

std::optional<VolumeVista> VolumeOrtografico(double W, double H, double s)
{
    if (!(W > 0.0) || !(H > 0.0) || !(s > 0.0))
        return std::nullopt;
    if (W > H)
        return VolumeVista{-s * W / H, s * W / H, -s, s};
    return VolumeVista{-s, s, -s * H / W, s * H / W};
}

}  // namespace OpenGL
