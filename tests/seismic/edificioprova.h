// Fixture of the seismic tests: a building made directly in the model (storeys, nodes,
// materials, panels with their piers and one vertical-load check per pier carrying its
// weights), a project path in a folder of its own and the scripted platform.
#pragma once

#include "datiedificio.h"
#include "model/pannelli.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Gravity (m/s²) the expected values are worked out with.
inline constexpr double g = 9.81;

class EdificioProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moduli and strengths in N/mm², unit weight in kN/m³.
    void Materiale(const std::string& descr = "Muratura", float E = 1500, float G = 500,
                   float fd = 2.0f, float fvk0 = 0.1f, float gammaM = 2.0f, float gammaRd = 1.0f,
                   float peso = 18);
    void Piano(int16_t quota, int16_t spesSolaio = 0);
    // A panel from node `ini` to node `fin` on storey `piano` (1-based) with its piers: one,
    // or two around the opening at BucoL of width BucoB, whose inner ends are helper nodes.
    // Each pier gets one check whose weights are the per-cm loads below times its length.
    Cpannello& Pannello(int32_t piano, const std::string& ini, const std::string& fin,
                        int16_t BucoL = 0, int16_t BucoB = 0, int16_t spessore = 30,
                        const std::string& mat = "Muratura");
    // A closed rectangle of four panels on every storey, corners (x0, y0) and (x0+a, y0+b),
    // drawn along y0, x0+a, y0+b and x0 in this order. `pesiLati` gives each side's seismic
    // weight in that order (daN per cm); without it every side takes pesoSismico.
    void Scatola(float x0, float y0, float a, float b, std::span<const float> pesiLati = {});

    // <base><suffisso> of the test project, and its lines (without line ends).
    std::filesystem::path File(std::string_view suffisso) const;
    std::vector<std::string> Righe(std::string_view suffisso) const;
    // The helper nodes (Temp 1) now in the model.
    int32_t NodiAusiliari() const;

    // Loads of the checks added with the next piers, daN per cm of pier.
    float pesoSismico = 20;     // seismic weight (WSismaSLU · -9.81)
    float caricoVerticale = 25; // vertical load in the seismic combination (WVertSismaSLU · -9.81)
    float pesoProprio = 10;     // own weight (WMaschio · 9.81)
    float e1 = 1.5f;            // cm

    platform::ScriptedPlatform piattaforma;
    std::filesystem::path cartella;
};
