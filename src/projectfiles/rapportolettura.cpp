/*
 * Gathers what a reading of the project files lost and turns it into one message box.
 * IniziaRapporto must come first: the state sits in function-local statics shared by the whole
 * program, and without the reset the storeys lost in one reading would still count in the next.
 * The recording functions file each loss under its path, in Danni for damaged files or in Lacune
 * for whole ones. MostraRapporto turns both into text through Riga and empties them, while the
 * missing-file flag and the lost storeys stay readable until the next IniziaRapporto.
 */
#include "projectfiles/rapportolettura.h"

#include "platform/messageboxes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace projectfiles {
namespace {

struct DannoFile {
    bool mancante = false;
    bool vuoto = false;
    bool troncato = false;
    int32_t scartati = 0;
    int32_t illeggibili = 0;  // fields
    std::vector<std::string> ripetuti;  // names of records left out, in file order
    std::map<std::filesystem::path, int32_t> richiamati;  // records missing, by the file naming them
};

// Singular for exactly 1; zero takes the plural, as in "0 record esclusi".
std::string Quanti(int32_t n, const char* uno, const char* molti)
{
    return std::to_string(n) + (n == 1 ? uno : molti);
}

std::map<std::filesystem::path, DannoFile>& Danni()
{
    static std::map<std::filesystem::path, DannoFile> danni;
    return danni;
}

// Of the reading: kept after its report is shown.
bool& ConFileMancanti()
{
    static bool mancanti = false;
    return mancanti;
}

// One line for the box, its parts in a fixed order: a cut casa.mur with two records left out gives
// "casa.mur: file troncato; 2 record esclusi".
std::string Riga(const std::filesystem::path& file, const DannoFile& danno)
{
    std::vector<std::string> parti;
    if (danno.mancante)
        parti.push_back("file mancante");
    if (danno.vuoto)
        parti.push_back("file vuoto");
    if (danno.troncato)
        parti.push_back("file troncato");
    // A cut file with no unreadable field states its count even at zero, which tells the user that
    // no record was counted as left out.
    if (danno.scartati > 0 || (danno.troncato && danno.illeggibili == 0))
        parti.push_back(Quanti(danno.scartati, " record escluso", " record esclusi"));
    if (danno.illeggibili > 0)
        parti.push_back(Quanti(danno.illeggibili, " campo illeggibile", " campi illeggibili"));
    for (const std::string& nome : danno.ripetuti)
        parti.push_back("record escluso perché ripete il nome \"" + nome + "\" di un record precedente");
    for (const auto& [da, quanti] : danno.richiamati)
        parti.push_back(Quanti(quanti, " record mancante, richiamato da ", " record mancanti, richiamati da ") +
                        da.filename().string());
    std::string riga = file.string() + ":";
    for (std::size_t i = 0; i < parti.size(); ++i)
        riga.append(i == 0 ? " " : "; ").append(parti[i]);
    return riga;
}

// Records the project lacks, by the whole file that would hold them.
std::map<std::filesystem::path, DannoFile>& Lacune()
{
    static std::map<std::filesystem::path, DannoFile> lacune;
    return lacune;
}

std::set<int32_t>& QuotePersi()
{
    static std::set<int32_t> quote;
    return quote;
}

// The largest int32_t stands for no storey lost, since the positions below it pass the comparison
// in PannelliInteri.
int32_t& PrimaQuotaPersa()
{
    static int32_t posizione = std::numeric_limits<int32_t>::max();
    return posizione;
}

}  // namespace

void IniziaRapporto()
{
    Danni().clear();
    Lacune().clear();
    QuotePersi().clear();
    PrimaQuotaPersa() = std::numeric_limits<int32_t>::max();
    ConFileMancanti() = false;
}

void RecordScartati(const std::filesystem::path& file, int32_t quanti) { Danni()[file].scartati += quanti; }

void FileTroncato(const std::filesystem::path& file) { Danni()[file].troncato = true; }

void CampoIlleggibile(const std::filesystem::path& file) { ++Danni()[file].illeggibili; }

void FileMancante(const std::filesystem::path& file)
{
    Danni()[file].mancante = true;
    ConFileMancanti() = true;
}

bool LettoConFileMancanti() { return ConFileMancanti(); }

void FileVuoto(const std::filesystem::path& file) { Danni()[file].vuoto = true; }

void NomeRipetuto(const std::filesystem::path& file, const std::string& nome)
{
    Danni()[file].ripetuti.push_back(nome);
}

void RecordMancanti(const std::filesystem::path& file, int32_t quanti, const std::filesystem::path& da)
{
    // The first mention starts from 0 and later ones add up: 2 and then 3 from the same `da` make
    // one entry of 5.
    Danni()[file].richiamati[da] += quanti;
}

void MancantiNelProgetto(const std::filesystem::path& file, int32_t quanti, const std::filesystem::path& da)
{
    Lacune()[file].richiamati[da] += quanti;
}

void PannelliPersi(int32_t posizioneQuota) { QuotePersi().insert(posizioneQuota); }

// Keeps the lowest position whatever the order of the calls: after 5 and then 3, storeys from 3 on
// fail PannelliInteri.
void QuotePerse(int32_t posizioneQuota) { PrimaQuotaPersa() = std::min(PrimaQuotaPersa(), posizioneQuota); }

bool PannelliInteri(int32_t posizioneQuota)
{
    return posizioneQuota < PrimaQuotaPersa() && !QuotePersi().count(posizioneQuota);
}

bool MostraRapporto()
{
    if (Danni().empty() && Lacune().empty())
        return false;
    std::string testo;
    if (!Danni().empty())
        testo = "Il progetto non è stato letto per intero: i file seguenti sono danneggiati.";
    for (const auto& [file, danno] : Danni())
        testo += "\r\n" + Riga(file, danno);
    // The line break is needed only after a damage section; without one this sentence opens the
    // text.
    if (!Lacune().empty())
        testo += std::string(testo.empty() ? "" : "\r\n") +
                 "Nel progetto mancano dati che i suoi file richiamano; i file seguenti sono interi, come li ha "
                 "scritti il programma.";
    for (const auto& [file, lacuna] : Lacune())
        testo += "\r\n" + Riga(file, lacuna);
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input");
    // Taken before the maps are emptied. Gaps alone show the box but give false.
    const bool danneggiato = !Danni().empty();
    Danni().clear();
    Lacune().clear();
    return danneggiato;
}

}  // namespace projectfiles
