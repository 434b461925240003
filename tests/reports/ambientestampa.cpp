/*
 * Puts the report templates into the test's program folder and reads written reports back as UTF-8
 * text. Righe decodes the bytes and splits them at CRLF, and Continuo joins those lines again
 * without separators. Etichette filters the recorded progress events down to the step labels.
 */
#include "ambientestampa.h"

#include "model/globals.h"
#include "textio/cp1252.h"
#include "textio/files.h"

void AmbienteStampa::SetUp()
{
    AmbienteCalcolo::SetUp();
    const auto modelli = piattaforma.folders.programFolder / "Files" / "FileInput";
    std::filesystem::create_directories(modelli);
    std::filesystem::copy(std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files" / "FileInput", modelli);
}

void AmbienteStampa::TearDown()
{
    // Globals outlive a test, so text left here would reach the next test's reports.
    for (std::string* dato : {&globals::ComuneOpera, &globals::ProvinciaOpera, &globals::TitoloOpera,
                              &globals::Progettista, &globals::Committente})
        dato->clear();
    AmbienteCalcolo::TearDown();
}

std::string AmbienteStampa::Continuo(const std::filesystem::path& file)
{
    std::string testo;
    for (const std::string& riga : Righe(file))
        testo += riga;
    return testo;
}

std::vector<std::string> AmbienteStampa::Righe(const std::filesystem::path& file)
{
    const std::string testo = textio::Cp1252ToUtf8(textio::ReadFileBytes(file));
    std::vector<std::string> righe;
    for (std::size_t inizio = 0; inizio < testo.size();) {
        std::size_t fine = testo.find("\r\n", inizio);
        // A last line without CRLF runs to the end of the text; inizio then passes the size and
        // the loop stops. A final CRLF adds no empty line.
        if (fine == std::string::npos)
            fine = testo.size();
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return righe;
}

std::vector<std::string> AmbienteStampa::Etichette() const
{
    std::vector<std::string> etichette;
    for (const auto& evento : piattaforma.progress.Events())
        if (evento.kind == platform::ProgressEvent::Kind::StepLabel)
            etichette.push_back(evento.text);
    return etichette;
}
