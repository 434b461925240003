#include "view3d/camera.h"

#include <cmath>
#include <numbers>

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

namespace {

// Right-handed rotation by `gradi` of the two coordinates (a, b) about the third axis.
void Ruota(double gradi, double& a, double& b)
{
    const double r = gradi * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    const double a0 = a;
    a = c * a0 - s * b;
    b = s * a0 + c * b;
}

}  // namespace

Punto3 RuotaComeLaVista(const Punto3& p)
{
    Punto3 q = p;
    Ruota(RotazioneZ, q.x, q.y);
    Ruota(RotazioneY, q.z, q.x);
    Ruota(RotazioneX, q.y, q.z);
    return q;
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
