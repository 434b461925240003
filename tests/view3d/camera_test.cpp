// The camera's start values, the orthographic volume and the light table.
#include "view3d/camera.h"
#include "view3d/luci.h"

#include <gtest/gtest.h>

using OpenGL::VolumeOrtografico;
using OpenGL::VolumeVista;

TEST(Camera, StartValues)
{
    // Both values are moved off their start first, so the checks for 2000 and -40 prove that the
    // call really sets them.
    OpenGL::DistanzaVista = 5;
    OpenGL::RotazioneZ = 0;
    OpenGL::ImpostaCameraIniziale();
    EXPECT_EQ(OpenGL::DistanzaVista, 2000);
    EXPECT_EQ(OpenGL::RotazioneX, -70);
    EXPECT_EQ(OpenGL::RotazioneY, 0);
    EXPECT_EQ(OpenGL::RotazioneZ, -40);
    EXPECT_EQ(OpenGL::TraslazioneX, 0);
    EXPECT_EQ(OpenGL::SfondoA, 1);
}

TEST(Camera, ShorterSideSpansTheHalfSize)
{
    // The longer side is stretched by the aspect ratio: 800 / 400 = 2, so the width spans 2000 * 2
    // = 4000 to each side and the height keeps 2000.
    EXPECT_EQ(VolumeOrtografico(800, 400, 2000), (VolumeVista{-4000, 4000, -2000, 2000}));
    EXPECT_EQ(VolumeOrtografico(400, 800, 2000), (VolumeVista{-2000, 2000, -4000, 4000}));
    EXPECT_EQ(VolumeOrtografico(500, 500, 2000), (VolumeVista{-2000, 2000, -2000, 2000}));
}

TEST(Camera, NothingToDrawWithoutWidthHeightOrHalfSize)
{
    // The result tests false instead of carrying a volume; a zero side has no usable aspect ratio,
    // and a negative half size is refused like zero.
    EXPECT_FALSE(VolumeOrtografico(0, 400, 2000));
    EXPECT_FALSE(VolumeOrtografico(400, 0, 2000));
    EXPECT_FALSE(VolumeOrtografico(400, 300, 0));
    EXPECT_FALSE(VolumeOrtografico(400, 300, -10000));
}

TEST(Luci, ThreePositionalLightsOn)
{
    const auto luci = OpenGL::DefinisciLuci();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(luci[static_cast<std::size_t>(i)].Accesa, i < 3) << i;
    EXPECT_EQ(luci[0].Posizione, (std::array<float, 4>{10000, 10000, 10000, 1}));
    // In OpenGL a light with nonzero w is a point whose coordinates are divided by w, so -1 flips
    // the sign of the stored x, y and z.
    EXPECT_EQ(luci[2].Posizione[3], -1);  // the point (-100, 0, 0)
    EXPECT_FLOAT_EQ(luci[2].Diffusa[3], 0.1f);
    // The attenuation is checked on the lights that are off as well.
    for (const auto& luce : luci) {
        EXPECT_EQ(luce.AttenuazioneCostante, 1);
        EXPECT_EQ(luce.AttenuazioneLineare, 0);
    }
}
