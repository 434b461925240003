#include "projectfiles/riferimenti.h"

#include "model/carichi.h"
#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/setcarichi.h"
#include "projectfiles/filecarichi.h"
#include "projectfiles/filecarichipannelli.h"
#include "projectfiles/posizioni.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/suffissi.h"
#include "textio/numbers.h"

#include <set>
#include <string>
#include <system_error>

namespace projectfiles {
namespace {

namespace fs = std::filesystem;

// The keys in `chiavi` that `elenco` does not hold, named against `file` as referred to by `da`.
template <class Elenco>
void SegnalaChiaviMancanti(const std::set<std::string>& chiavi, const Elenco& elenco, const fs::path& file,
                           const fs::path& da)
{
    int32_t mancanti = 0;
    for (const std::string& chiave : chiavi)
        mancanti += elenco.ContainsKey(chiave) ? 0 : 1;
    if (mancanti > 0)
        SegnalaRichiamati(file, mancanti, da);
}

// Panels name their end nodes by key and their material by description. A material an edit
// may leave unmatched: only materials lost whole count.
void ControllaPannelli(const FileProgetto& file)
{
    std::set<std::string> nodi;
    std::set<std::string> materiali;
    PerOgniPannello([&](int32_t, int32_t, const Cquota&, const Cpannello& pannello) {
        nodi.insert(pannello.ini);
        nodi.insert(pannello.fin);
        if (!pannello.mat.empty())
            materiali.insert(pannello.mat);
    });
    const fs::path pannelli = file.Compagno(SuffissoPannelli);
    SegnalaChiaviMancanti(nodi, globals::Required(globals::NodiEdificio), file.Compagno(SuffissoNodi), pannelli);
    if (!materiali.empty() && globals::Required(globals::MaterialiEdificio).Count() == 0)
        SegnalaRichiamati(file.Compagno(SuffissoMateriali), static_cast<int32_t>(materiali.size()), pannelli);
}

// Applied loads name their base load by key, and base loads their load set.
void ControllaCarichi(const FileProgetto& file)
{
    std::set<std::string> carichi;
    PerOgniPannello([&](int32_t, int32_t, const Cquota&, Cpannello& pannello) {
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            for (const auto& applicato : *pannello.Carico(k)) {
                const auto chiave = ChiaveApplicata(*applicato);
                carichi.insert(chiave ? textio::IntegerToText(*chiave) : applicato->TipoCarico);
            }
    });
    const fs::path fileCarichi = FileCarichiLetto(file);
    SegnalaChiaviMancanti(carichi, globals::Required(globals::CarichiBase), fileCarichi,
                          FileCarichiPannelliLetto(file));
    std::set<std::string> set;
    for (const auto& carico : globals::Required(globals::CarichiBase))
        set.insert(textio::IntegerToText(carico->SetCarico));
    SegnalaChiaviMancanti(set, globals::Required(globals::ElencoSetCarico), file.Compagno(SuffissoSetCarico),
                          fileCarichi);
}

}  // namespace

bool SegnalaVuotoOMancante(const fs::path& file)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        FileMancante(file);
    else if (FileVuotoOMancante(file))
        FileVuoto(file);
    else
        return false;
    return true;
}

void SegnalaRichiamati(const fs::path& file, int32_t quanti, const fs::path& da)
{
    if (!SegnalaVuotoOMancante(file))
        RecordMancanti(file, quanti, da);
}

void ControllaRiferimenti(const FileProgetto& file)
{
    SegnalaVuotoOMancante(file.Compagno(SuffissoSisma));
    SegnalaVuotoOMancante(file.Compagno(SuffissoAttivi));
    ControllaPannelli(file);
    ControllaCarichi(file);
}

}  // namespace projectfiles
