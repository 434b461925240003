/*
 * Derives the paths of a project's files from the main path and decides which file of a current
 * and older pair counts. Da cuts the base name by length, whatever the last four characters are,
 * and Compagno appends a suffix to it as plain text. FileDellaCoppia chooses by the states Stato
 * finds, and ChiudiPrecedente leaves the older file in a state that this choice passes over after
 * a save.
 */
#include "projectfiles/fileprogetto.h"

#include "projectfiles/esito.h"
#include "projectfiles/suffissi.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"

#include <system_error>

namespace projectfiles {

std::optional<FileProgetto> FileProgetto::Da(const std::string& percorso)
{
    // Characters, not bytes: the path is UTF-8, so continuation bytes go with their character.
    std::size_t end = percorso.size();
    for (int n = 0; n < 4; ++n) {
        if (end == 0)
            return std::nullopt;
        --end;
        // Steps back over bytes of the form 10xxxxxx to the character's first byte. "casa.muè" has
        // 9 bytes: the end goes 9, 7, 6, 5, 4 and leaves "casa", where cutting four bytes would
        // leave "casa.".
        while (end > 0 && (static_cast<unsigned char>(percorso[end]) & 0xC0) == 0x80)
            --end;
    }
    if (end == 0)
        return std::nullopt;
    return FileProgetto{std::filesystem::path(percorso), percorso.substr(0, end)};
}

std::filesystem::path FileProgetto::Compagno(std::string_view suffisso) const
{
    return std::filesystem::path(base + std::string(suffisso));
}

std::filesystem::path FileProgetto::Giornale() const { return Compagno(SuffissoGiornale); }

std::vector<std::filesystem::path> FileProgetto::FileDelSalvataggio() const
{
    // As the writers of Csalva add them; .cc1 and .muc are written empty or removed.
    constexpr std::string_view compagni[] = {
        SuffissoSisma,    SuffissoQuote,     SuffissoMateriali,         SuffissoAttivi,
        SuffissoNodi,     SuffissoPannelli,  SuffissoCarichi,           SuffissoSetCarico,
        SuffissoCarichiPrecedente,           SuffissoCarichiPannelli,   SuffissoCarichiPannelliPrecedente,
        SuffissoSezioni,  SuffissoCombinazioni, SuffissoTravi,          SuffissoParMaschi,
        SuffissoCdcMaschi,
    };
    std::vector<std::filesystem::path> file{principale};
    for (const std::string_view suffisso : compagni)
        file.push_back(Compagno(suffisso));
    return file;
}

StatoFile Stato(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto stato = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(stato))
        return StatoFile::Mancante;
    const auto size = std::filesystem::file_size(file, ec);
    // A size that cannot be read counts as ConDati, so Vuoto means a size known to be 0.
    return !ec && size == 0 ? StatoFile::Vuoto : StatoFile::ConDati;
}

std::filesystem::path FileDellaCoppia(const std::filesystem::path& corrente, const std::filesystem::path& precedente)
{
    const StatoFile statoCorrente = Stato(corrente);
    const bool precedenteCheServe = statoCorrente == StatoFile::Mancante
                                        ? Stato(precedente) != StatoFile::Mancante
                                        : statoCorrente == StatoFile::Vuoto && Stato(precedente) == StatoFile::ConDati;
    // With both files missing the current path comes back, so the result does not prove that a
    // file exists.
    return precedenteCheServe ? precedente : corrente;
}

void ChiudiPrecedente(bool correnteConDati, const std::filesystem::path& precedente, textio::FileSet& insieme)
{
    // An older file still holding data beside an empty current one would be chosen by
    // FileDellaCoppia, and its old records would return at the next opening; emptying it prevents
    // that.
    if (!correnteConDati)
        insieme.Add(precedente, std::string());
    else
        insieme.RemoveOnCommit(precedente);
}

}  // namespace projectfiles
