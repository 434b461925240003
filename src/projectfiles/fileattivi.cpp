#include "projectfiles/fileattivi.h"

#include "model/globals.h"
#include "projectfiles/campi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {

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
    LeggiCampo(r, globals::MaterialeAttivo, nome);
    LeggiCampo(r, globals::SpessoreAttivo, nome);
    LeggiCampo(r, globals::WinklerAttivo, nome);
    LeggiCampo(r, globals::QuotaAttiva, nome);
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
