// The shipped tables as the program reads them: the first byte of the input chooses the
// table, the rest is its content. Every reader must read or refuse it; what it reads is
// then used as the program uses it.
#include "ambientefuzz.h"
#include "model/materiali.h"
#include "projectfiles/filearchivio.h"
#include "textio/files.h"
#include "verticalloads/coefficientefi.h"

#include <exception>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

AmbienteFuzz& Ambiente()
{
    static AmbienteFuzz ambiente;
    return ambiente;
}

// Phi at the corners, the middle and between the rows and columns of the table.
void TabellaFi(const fs::path& file)
{
    const Analisi::TabellaFi tabella = Analisi::LeggiTabellaFi(file);
    for (float lambda : {0.0f, 2.5f, 12.0f, 20.0f})
        for (float m : {0.0f, 0.7f, 2.0f})
            Analisi::CalcolaCoefficienteFi(tabella, lambda, m);
}

void Archivio(const fs::path& file)
{
    for (const Cmateriale& materiale : materials::LeggiArchivio(file))
        static_cast<void>(materiale.descr.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    AmbienteFuzz& ambiente = Ambiente();
    ambiente.DimenticaMessaggi();
    const fs::path file = ambiente.Cartella("tabella") / "tabella.txt";
    textio::WriteFileAtomic(file, Testo(data + 1, size - 1));
    try {
        if (data[0] % 2 == 0)
            TabellaFi(file);
        else
            Archivio(file);
    } catch (const std::exception&) {
        // A refusal the caller shows in a box.
    }
    return 0;
}
