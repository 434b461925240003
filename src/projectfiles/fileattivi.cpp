#include "projectfiles/fileattivi.h"

#include "model/globals.h"
#include "projectfiles/campi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <string>

namespace projectfiles {
namespace {

// A save writes the active material as a text in quotes: a field of any other form (the bytes
// of a garbled file) names no material, and is damage.
void LeggiMateriale(textio::RecordReader& r, const std::filesystem::path& nome)
{
    if (r.AtEnd())
        return;
    const std::string riga = textio::RecordReader(r).ReadLine();
    const std::size_t inizio = riga.find_first_not_of(" \t");
    if (inizio == std::string::npos || riga[inizio] == '"') {
        LeggiCampo(r, globals::MaterialeAttivo, nome);
        return;
    }
    std::string scartato;
    LeggiCampo(r, scartato);
    CampoIlleggibile(nome);
}

}  // namespace

void LeggiAttivi(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    globals::MaterialeAttivo.clear();
    globals::SpessoreAttivo = 0;
    globals::WinklerAttivo = 0;
    globals::QuotaAttiva = 0;
    globals::LarghezzaMagrone = 0;
    auto righe = ApriFile(file.Compagno(SuffissoAttivi));
    if (!righe)
        return;
    textio::RecordReader r = righe->Prossima();
    const std::filesystem::path& nome = righe->File();
    LeggiMateriale(r, nome);
    LeggiCampo(r, globals::SpessoreAttivo, nome);
    LeggiCampo(r, globals::WinklerAttivo, nome);
    LeggiCampo(r, globals::QuotaAttiva, nome);
    // Read after the storeys: one they lack (an earlier build saved a storey never confirmed in
    // the storey manager) is no active storey.
    globals::ScartaQuotaAttivaMancante();
    LeggiCampo(r, globals::LarghezzaMagrone, nome);
    // The file holds this one record of five fields: more is damage.
    if (!r.AtEnd())
        RecordScartati(nome);
    ScartaResto(*righe);
}

void ScriviAttivi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    textio::RecordWriter w;
    w.Text(globals::MaterialeAttivo).Integer(globals::SpessoreAttivo).Single(globals::WinklerAttivo);
    w.Integer(globals::QuotaAttiva).Single(globals::LarghezzaMagrone).EndRecord();
    insieme.Add(file.Compagno(SuffissoAttivi), std::move(w));
}

}  // namespace projectfiles
