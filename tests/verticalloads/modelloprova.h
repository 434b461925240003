// Fixture of the vertical-load tests: a fresh model, the scripted platform with the program
// folder on the source tree (for the shipped table of Phi), a project path in a temporary
// folder, and small builders for storeys, nodes, panels, materials, loads and conditions.
#pragma once

#include "datiedificio.h"
#include "model/quote.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

class ModelloProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A storey on top of the others; returns its panels.
    Cpannelli& Quota(int16_t livello, int16_t spesSolaio = 20, float gammaCord = 25);
    // A panel of the storey at `quota` (1-based) between two node keys.
    Cpannello& Pannello(int16_t quota, const std::string& ini, const std::string& fin,
                        int16_t spessore = 30, const std::string& mat = "Muratura");
    // A project material with unit weight (kN/m³) and design strength fdSlu (N/mm²).
    void Materiale(const std::string& descr, float pesoSpecifico, float fdSlu);
    // A base load; returns its key text.
    std::string CaricoBase(int16_t tipo, float p1, float p2, float p3, float p4, float p5);
    // Applies a base load to the panel under case K (1..8).
    void Applica(Cpannello& pannello, int16_t K, const std::string& caricoBase, float segnoEcc = 1,
                 float incidenza = 1);
    // A load condition with the multipliers of the cases A..H.
    void Condizione(const std::array<float, 8>& coeff, const std::string& spettro = "STU");

    // The base name's file with this suffix.
    std::filesystem::path FileRisultato(std::string_view suffisso) const;

    platform::ScriptedPlatform piattaforma;
    std::filesystem::path cartella;  // temporary, removed at the end
};

// A number text of a result field, read as the program reads it.
float Valore(const std::string& testo);
