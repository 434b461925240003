/*
 * Each command reads a whole archive into memory, asks its questions while it builds a changed
 * copy, and writes that copy back through a support file. A No therefore leaves the archive at
 * hand as it was. The project archive comes first; the general one is reached only after the
 * project's has been rewritten, reloaded into the global list and sorted. Without an archive
 * folder neither command does anything.
 */
#include "materials/archivieditore.h"

#include "materials/usomateriale.h"
#include "platform/messageboxes.h"
#include "projectfiles/archivi.h"
#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/filearchivio.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace materials {

namespace fs = std::filesystem;

namespace {

std::string DomandaSostituzione(const std::string& nome, const char* archivio)
{
    return "Il Materiale '" + nome + "' è già presente in " + archivio + ".\r\nVuoi Sostituirlo?";
}

std::string DomandaEliminazione(const std::string& nome, const char* archivio)
{
    return "Eliminare il Materiale " + nome + " dall'archivio " + archivio + " ?";
}

// The archive's records with the material in place of each record of its name, after a Yes
// each, or at the end when none has it; nothing after a No.
std::optional<std::vector<Cmateriale>> ConMateriale(const fs::path& archivio, const Cmateriale& materiale,
                                                    const char* nomeArchivio)
{
    std::vector<Cmateriale> records = LeggiArchivio(archivio);
    bool sostituito = false;
    // Every record of the name has its own question. With two of them, a Yes and then a No drops
    // the first replacement too, since the copy is never returned.
    for (Cmateriale& record : records) {
        if (record.descr != materiale.descr)
            continue;
        if (!platform::AskYesNo(DomandaSostituzione(materiale.descr, nomeArchivio)))
            return std::nullopt;
        record = materiale;
        sostituito = true;
    }
    if (!sostituito)
        records.push_back(materiale);
    return records;
}

// The archive's records without those of the name, each after a Yes; nothing after a No.
std::optional<std::vector<Cmateriale>> SenzaMateriale(const std::vector<Cmateriale>& records, const std::string& nome,
                                                      const char* nomeArchivio)
{
    std::vector<Cmateriale> rimasti;
    for (const Cmateriale& record : records) {
        // Names must match exactly, capitals and blanks included. When none matches, the copy
        // equals the input and nothing is asked.
        if (record.descr != nome)
            rimasti.push_back(record);
        else if (!platform::AskYesNo(DomandaEliminazione(nome, nomeArchivio)))
            return std::nullopt;
    }
    return rimasti;
}

bool Riscrivi(const fs::path& cartella, const fs::path& archivio, const std::vector<Cmateriale>& records)
{
    // The archive is replaced only if the support file was written, so a failed write leaves the
    // old archive in place.
    return ScriviAppoggio(cartella, records, Tracciato::Corrente) && SostituisciConAppoggio(cartella, archivio);
}

// The project archive rewritten, reloaded and sorted.
bool RiscriviProgetto(const fs::path& cartella, const std::vector<Cmateriale>& records)
{
    const fs::path progetto = cartella / NomeArchivioProgetto;
    if (!Riscrivi(cartella, progetto, records))
        return false;
    // The reload must follow the replacement, or the global list would take the old content; the
    // sort comes last because it works on the reloaded list.
    RicaricaArchivio(progetto);
    OrdinaAlfabeto();
    return true;
}

}  // namespace

void InserisciNegliArchivi(const Cmateriale& materiale)
{
    const auto cartella = CartellaArchivi();
    if (!cartella)
        return;
    const auto progetto = ConMateriale(*cartella / NomeArchivioProgetto, materiale, "archivio Progetto");
    if (!progetto || !RiscriviProgetto(*cartella, *progetto))
        return;
    const fs::path generale = *cartella / NomeArchivioGenerale;
    if (const auto records = ConMateriale(generale, materiale, "Archivio Generale"))
        Riscrivi(*cartella, generale, *records);
}

void EliminaDagliArchivi(const std::string& nome)
{
    const auto cartella = CartellaArchivi();
    if (!cartella)
        return;
    const std::vector<Cmateriale> records = LeggiArchivio(*cartella / NomeArchivioProgetto);
    const bool presente =
        std::any_of(records.begin(), records.end(), [&](const Cmateriale& m) { return m.descr == nome; });
    // The use check stands before the questions, so nobody is asked about a deletion that is then
    // refused. It concerns only a material found in the project archive.
    if (presente && MaterialeInUso(nome)) {
        RifiutaMaterialeInUso();
        return;
    }
    const auto progetto = SenzaMateriale(records, nome, "Progetto");
    // The order of the tests matters: with no record of the name the project archive is still
    // rewritten, reloaded and sorted, and only then does the command end, without touching the
    // general archive.
    if (!progetto || !RiscriviProgetto(*cartella, *progetto) || !presente)
        return;
    const fs::path generale = *cartella / NomeArchivioGenerale;
    if (const auto rimasti = SenzaMateriale(LeggiArchivio(generale), nome, "Generale"))
        Riscrivi(*cartella, generale, *rimasti);
}

}  // namespace materials
