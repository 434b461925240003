/*
 * Builds the scratch folder under a name holding the process id, so that parallel fuzzing
 * processes do not delete each other's files.
 */
#include "ambientefuzz.h"

#include "cartellaprogramma.h"

#include <unistd.h>

namespace fs = std::filesystem;

AmbienteFuzz::AmbienteFuzz()
    : radice(fs::temp_directory_path() / ("lapidara-fuzz-" + std::to_string(::getpid()))),
      programma(radice / "programma")
{
    // A killed process may have left a folder with the same id.
    fs::remove_all(radice);
    PreparaCartellaProgramma(piattaforma, radice);
}

AmbienteFuzz::~AmbienteFuzz()
{
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(radice, ec);
}

fs::path AmbienteFuzz::Cartella(const std::string& nome) const
{
    const fs::path cartella = radice / nome;
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    return cartella;
}

void AmbienteFuzz::DimenticaMessaggi()
{
    piattaforma.messageBoxes = platform::ScriptedMessageBoxes();
    piattaforma.progress = platform::ScriptedProgress();
    piattaforma.mousePointer = platform::ScriptedMousePointer();
    piattaforma.statusBar = platform::ScriptedStatusBar();
}

std::string Testo(const uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
