/*
 * The main file is read in two stages, so that a caller can look at a project before the one in
 * memory changes: LeggiGenerali returns the data or reports the failure, and ImpostaGenerali then
 * copies the data into the globals. ScriviGenerali goes the other way, from the globals to the
 * file set.
 */
#include "projectfiles/filegenerali.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "model/versione.h"
#include "projectfiles/esito.h"
#include "projectfiles/righe.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {
namespace {

DatiGenerali LeggiRecord(textio::RecordReader& r)
{
    DatiGenerali dati;
    dati.Comune = r.ReadText();
    dati.Provincia = r.ReadText();
    dati.Titolo = r.ReadText();
    dati.Committente = r.ReadText();
    dati.Progettista = r.ReadText();
    // The last two fields may be absent and then keep their defaults: a line of five texts gives
    // version 10 and edition 0. One that is present but cannot be read throws, and the whole file
    // is refused.
    if (!r.AtEnd())
        dati.Versione = r.ReadInt16();
    if (!r.AtEnd())
        dati.Decreto = r.ReadInt16();
    return dati;
}

std::optional<DatiGenerali> LeggiFile(const std::filesystem::path& principale)
{
    try {
        Righe righe = Righe::DaFile(principale);
        if (righe.Finite())
            return std::nullopt;
        textio::RecordReader r = righe.Prossima();
        return LeggiRecord(r);
    } catch (const textio::FileError&) {
        // Both kinds of failure become nullopt, which leaves the single message box to
        // LeggiGenerali.
        return std::nullopt;
    } catch (const textio::RecordError&) {
        return std::nullopt;
    }
}

}  // namespace

int16_t VersioneProgramma()
{
    return textio::TextToInt16(textio::IntegerToText(versione::Maggiore) +
                               textio::IntegerToText(versione::Minore));
}

std::optional<DatiGenerali> LeggiGenerali(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    std::optional<DatiGenerali> dati = LeggiFile(file.principale);
    if (!dati)
        SegnalaFile(MessaggioLettura, file.principale);
    return dati;
}

void ImpostaGenerali(const DatiGenerali& dati)
{
    globals::ComuneOpera = dati.Comune;
    globals::ProvinciaOpera = dati.Provincia;
    globals::TitoloOpera = dati.Titolo;
    globals::Committente = dati.Committente;
    globals::Progettista = dati.Progettista;
    globals::VersioneFile = dati.Versione;
    globals::DecretoRiferimento = dati.Decreto;
    // The edition is held in two places, which must be set together.
    globals::Required(globals::ParametriSismici).Decreto = static_cast<Normativa>(dati.Decreto);
}

void ScriviGenerali(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    // The running program's version is written, not the one the file was read with, so a save
    // restamps an older project.
    const int16_t versione = VersioneProgramma();
    textio::RecordWriter w;
    w.Text(globals::ComuneOpera).Text(globals::ProvinciaOpera).Text(globals::TitoloOpera);
    w.Text(globals::Committente).Text(globals::Progettista);
    w.Integer(versione).Integer(globals::DecretoRiferimento).EndRecord();
    insieme.Add(file.principale, std::move(w));
}

}  // namespace projectfiles
