// Fixture of the modal tests: a building made directly in the model, with what the seismic
// steps would have left (walls, storey static results, wall checks, pier masses), a project
// path in a folder of its own, a 2005-code spectrum and the scripted platform.
#pragma once

#include "datiedificio.h"
#include "modal/datimodali.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class EdificioModale : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Piano(int16_t quota);
    // A panel of storey `piano` between two nodes; its position in the storey's Muro.
    int16_t Pannello(int32_t piano, const std::string& ini, const std::string& fin);
    // A pier of the panel from `ini` to `fin` whose check carries the mass, daN·s²/cm.
    void Maschio(int32_t piano, int16_t pannello, const std::string& ini, const std::string& fin,
                 float massa);
    // A wall of the panel with its equivalent static check; its position in Setto.
    struct DatiSetto {
        float Kx = 0, Ky = 0;  // daN/cm
        float Mu = 1e9f, Vu = 1e9f;
        int32_t hSetto = 300;
        float Sigmasetto = 2;  // daN/cm²
        int32_t Area = 3000;   // cm²
        std::string ini, fin;  // end nodes; the panel's when empty
    };
    int16_t Setto(int32_t piano, int16_t pannello, const DatiSetto& dati);
    // The storey's equivalent static result.
    void Statico(int32_t piano, float Kxi, float Kyi, float Xg = 0, float Yg = 0,
                 float MPolare = 1e9f, float MStaticoX = 0, float MStaticoY = 0);

    // A box of n storeys 300 cm apart, 600 x 400 cm: panels 1 and 3 along X, 2 and 4 along Y,
    // one pier of mass m / 4 and one wall each; Kx = kx / 2 on the X walls, Ky = ky / 2 on the
    // Y walls, so the storey stiffnesses are kx and ky.
    void Scatola(int32_t n, float kx, float ky, float m);

    // Runs the modal chain on `dati` up to the modal analysis of both directions; false at the
    // first step that does not complete.
    bool CatenaModale();

    std::filesystem::path File(std::string_view suffisso) const;
    // The records of a result file, each split into its fields (quotes kept).
    std::vector<std::vector<std::string>> Record(std::string_view suffisso) const;
    // The text of the only message box shown; fails the test unless exactly one was.
    std::string UnicoMessaggio() const;

    platform::ScriptedPlatform piattaforma;
    // What the modal steps hand on to each other, new for every test.
    Analisi::DatiModali dati;
    std::filesystem::path cartella;
};
