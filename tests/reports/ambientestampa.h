// Fixture of the report tests: the calculation fixture, and the written reports read back as
// text (UTF-8) with or without their line ends.
#pragma once

#include "ambientecalcolo.h"

#include <filesystem>
#include <string>
#include <vector>

class AmbienteStampa : public AmbienteCalcolo {
protected:
    // The calculation fixture, the program folder holding the report templates too.
    void SetUp() override;
    void TearDown() override;

    // The report's text with its line ends removed: what an RTF reader reads.
    static std::string Continuo(const std::filesystem::path& file);
    // The report's lines, without their line ends.
    static std::vector<std::string> Righe(const std::filesystem::path& file);
    // The step labels and the pauses shown since the start of the test.
    std::vector<std::string> Etichette() const;
};
