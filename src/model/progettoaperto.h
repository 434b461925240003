// The open project and the windows that follow it: a window that stays open beside the main
// window (the seismic data, a colour-map legend, the storey plans) is told when the model is
// about to pass to another project (File > Nuovo, File > Apri) or the program ends, so that it
// neither shows one project's data over another nor writes them into it, and, if it asks, when
// the project takes another name (File > Salva con nome), so that it shows the names it now has.
#pragma once

#include <cstdint>
#include <functional>

namespace globals {

// While it lives, `chiuso` runs once, when the project open at its making stops being the open
// one, and `rinominato`, when given, each time that project takes another name.
class SeguiProgetto {
public:
    explicit SeguiProgetto(std::function<void()> chiuso, std::function<void()> rinominato = {});
    ~SeguiProgetto();
    SeguiProgetto(const SeguiProgetto&) = delete;
    SeguiProgetto& operator=(const SeguiProgetto&) = delete;

private:
    uint64_t numero_;
};

// The open project stops being the open one, the model still holding it: every follower is
// told, in the order it began to follow, and follows no more.
void ChiudiProgetto();

// The open project has taken another name (`globals::FileAperto` holds it): every follower that
// asked is told, in the order it began to follow, and goes on following.
void RinominaProgetto();

}  // namespace globals
