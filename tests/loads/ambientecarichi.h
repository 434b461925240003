// Fixture of the load tests: a fresh model with two storeys of two panels each, the scripted
// platform with the source tree as program folder (for the shipped tables), and a project path
// in a temporary folder, so results invalidation has a marker to delete.
#pragma once

#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

struct Cpannello;

class AmbienteCarichi : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Panel i (1..4): storey 1 holds panels 1 and 2, storey 2 panels 3 and 4.
    Cpannello& Pannello(int i);
    // A base load in the model; returns its key.
    int32_t Carico(const std::string& descr, int16_t tipo, float p1, float p5, int32_t set, int16_t caso);
    int32_t Set(const std::string& descr);
    void Applica(Cpannello& pannello, int16_t caso, int32_t chiave, float segno = 0, float larghezza = 1);
    // The keys of the applied loads of a panel's list k (1..8).
    std::vector<std::string> Applicati(const Cpannello& pannello, int16_t k) const;

    // <base>.cal written; whether it is still there.
    void ScriviMarcatore() const;
    bool Marcatore() const;
    std::vector<std::string> Messaggi() const;

    std::filesystem::path cartella;
    platform::ScriptedPlatform piattaforma;
};
