#include "projectfiles/rapportolettura.h"

#include "platform/messageboxes.h"

#include <map>
#include <set>
#include <string>

namespace projectfiles {
namespace {

struct DannoFile {
    bool troncato = false;
    int32_t scartati = 0;
    int32_t illeggibili = 0;  // fields
};

std::map<std::filesystem::path, DannoFile>& Danni()
{
    static std::map<std::filesystem::path, DannoFile> danni;
    return danni;
}

std::string Riga(const std::filesystem::path& file, const DannoFile& danno)
{
    std::string riga = file.string();
    riga.append(danno.troncato ? ": file troncato; " : ": ");
    if (danno.scartati > 0 || danno.illeggibili == 0) {
        riga.append(std::to_string(danno.scartati));
        riga.append(danno.scartati == 1 ? " record escluso" : " record esclusi");
        if (danno.illeggibili > 0)
            riga.append("; ");
    }
    if (danno.illeggibili > 0) {
        riga.append(std::to_string(danno.illeggibili));
        riga.append(danno.illeggibili == 1 ? " campo illeggibile" : " campi illeggibili");
    }
    return riga;
}

std::set<int32_t>& QuotePersi()
{
    static std::set<int32_t> quote;
    return quote;
}

}  // namespace

void IniziaRapporto()
{
    Danni().clear();
    QuotePersi().clear();
}

void RecordScartati(const std::filesystem::path& file, int32_t quanti) { Danni()[file].scartati += quanti; }

void FileTroncato(const std::filesystem::path& file) { Danni()[file].troncato = true; }

void CampoIlleggibile(const std::filesystem::path& file) { ++Danni()[file].illeggibili; }

void PannelliPersi(int32_t posizioneQuota) { QuotePersi().insert(posizioneQuota); }

bool PannelliInteri(int32_t posizioneQuota) { return !QuotePersi().count(posizioneQuota); }

bool MostraRapporto()
{
    if (Danni().empty())
        return false;
    std::string testo = "Il progetto non è stato letto per intero: i file seguenti sono danneggiati.";
    for (const auto& [file, danno] : Danni())
        testo += "\r\n" + Riga(file, danno);
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input");
    Danni().clear();
    return true;
}

}  // namespace projectfiles
