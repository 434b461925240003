// How a seismic step ends when it cannot complete: a refusal of its input, or a result file
// it cannot write, is shown to the user and the step reports that it did not complete.
#pragma once

#include "resultfiles/passorifiutato.h"

#include <cstdint>
#include <functional>
#include <string>

struct Cquota;
struct Cpannello;

namespace Analisi {

// Runs `corpo`. A PassoRifiutato or a textio::FileError it throws is shown in an exclamation
// box, the mouse pointer goes back to the default and the result is false; other exceptions
// reach the caller.
bool EseguiPasso(const std::function<void()>& corpo);

// "pannello <key> alla quota n. <position> (<level> cm)", to name a panel in a message.
std::string DescriviPannello(const Cpannello& pannello, int32_t posizioneQuota,
                             const Cquota& quota);

// A panel of a storey (1-based position) that a refusal names.
struct PannelloInQuota {
    const Cquota& quota;
    int32_t posizione;
    const Cpannello& pannello;
};

// Throws PassoRifiutato "<passo><difetto> nel pannello <key> alla quota n. <i> (<level> cm).",
// `passo` naming the step ("Impossibile creare i setti: "), then, when given, a line break and
// the likely cause.
[[noreturn]] void RifiutaPannello(const std::string& passo, const std::string& difetto,
                                  const PannelloInQuota& dove, const std::string& causa = {});

// The defect of a panel whose piers have no vertical-load checks (no static run yet).
inline constexpr const char* VerificheMancanti =
    "mancano le verifiche per carichi verticali dei maschi";

// The defect of a material name that the project's material list does not hold.
std::string MaterialeMancante(const std::string& descr);
// "quota n. <position> (<level> cm)".
std::string DescriviQuota(int32_t posizioneQuota, const Cquota& quota);

}  // namespace Analisi
