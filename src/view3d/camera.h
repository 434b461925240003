// The camera of the 3-D view: clear colour, zoom half-size, rotations and translations, and
// the orthographic view volume they give for a picture box.
#pragma once

#include <optional>

namespace OpenGL {

// Clear colour, 0 to 1.
extern double SfondoR, SfondoG, SfondoB, SfondoA;
// Half-size of the shorter side of the view volume, cm: the zoom.
extern double DistanzaVista;
// Degrees; a model point turns about Z first, then Y, then X.
extern double RotazioneX, RotazioneY, RotazioneZ;
// cm, applied after the rotations.
extern double TraslazioneX, TraslazioneY, TraslazioneZ;

// Opaque white, rotation (-70, 0, -40), no translation, half-size 2000.
void ImpostaCameraIniziale();

struct Punto3 {
    double x, y, z;
};
// A model point turned as the view turns it (about Z, then Y, then X), before the translation.
Punto3 RuotaComeLaVista(const Punto3& p);

struct VolumeVista {
    double sinistra, destra, basso, alto;
    bool operator==(const VolumeVista&) const = default;
};

// The volume for a picture box of W x H pixels and half-size s: the shorter side spans -s..s,
// the longer one in proportion. Nothing to draw (nullopt) when the box has no width or height
// or s is not positive.
std::optional<VolumeVista> VolumeOrtografico(double W, double H, double s);

}  // namespace OpenGL
