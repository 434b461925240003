// How a seismic step ends when it cannot complete: a refusal of its input, or a result file
// it cannot write, is shown to the user and the step reports that it did not complete.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

struct Cquota;
struct Cpannello;

namespace Analisi {

// Input that would leave a seismic result undefined; what() is the user's Italian message.
class ErroreSismico : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `corpo`. An ErroreSismico or a textio::FileError it throws is shown in an exclamation
// box, the mouse pointer goes back to the default and the result is false; other exceptions
// reach the caller.
bool EseguiPasso(const std::function<void()>& corpo);

// "pannello <key> alla quota n. <position> (<level> cm)", to name a panel in a message.
std::string DescriviPannello(const Cpannello& pannello, int32_t posizioneQuota,
                             const Cquota& quota);
// "quota n. <position> (<level> cm)".
std::string DescriviQuota(int32_t posizioneQuota, const Cquota& quota);

}  // namespace Analisi
