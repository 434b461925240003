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
#include "projectfiles/salvataggiointerrotto.h"
#include "projectfiles/suffissi.h"
#include "textio/numbers.h"

#include <set>
#include <string>

namespace projectfiles {
namespace {

namespace fs = std::filesystem;

// The keys a file read refers to that `elenco` does not hold, each counted once.
template <class Elenco>
class ChiaviMancanti {
public:
    explicit ChiaviMancanti(const Elenco& elenco) : elenco_(elenco) {}

    void Richiamata(const std::string& chiave)
    {
        if (!elenco_.ContainsKey(chiave))
            mancanti_.insert(chiave);
    }

    // Named against `file`, of the set of `progetto`, as referred to by `da`, when any is missing.
    void Segnala(const FileProgetto& progetto, const fs::path& file, const fs::path& da) const
    {
        if (!mancanti_.empty())
            SegnalaRichiamati(progetto, file, static_cast<int32_t>(mancanti_.size()), da);
    }

private:
    const Elenco& elenco_;
    std::set<std::string> mancanti_;
};

// Panels name their end nodes by key and their material by description. A material an edit
// may leave unmatched: only materials lost whole count.
void ControllaPannelli(const FileProgetto& file)
{
    ChiaviMancanti nodi(globals::Required(globals::NodiEdificio));
    std::set<std::string> materiali;
    PerOgniPannello([&](int32_t, int32_t, const Cquota&, const Cpannello& pannello) {
        nodi.Richiamata(pannello.ini);
        nodi.Richiamata(pannello.fin);
        if (!pannello.mat.empty())
            materiali.insert(pannello.mat);
    });
    const fs::path pannelli = file.Compagno(SuffissoPannelli);
    nodi.Segnala(file, file.Compagno(SuffissoNodi), pannelli);
    if (!materiali.empty() && globals::Required(globals::MaterialiEdificio).Count() == 0)
        SegnalaRichiamati(file, file.Compagno(SuffissoMateriali), static_cast<int32_t>(materiali.size()), pannelli);
}

// Applied loads name their base load by key, and base loads their load set.
void ControllaCarichi(const FileProgetto& file)
{
    ChiaviMancanti carichi(globals::Required(globals::CarichiBase));
    PerOgniPannello([&](int32_t, int32_t, const Cquota&, Cpannello& pannello) {
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            for (const auto& applicato : *pannello.Carico(k)) {
                const auto chiave = ChiaveApplicata(*applicato);
                carichi.Richiamata(chiave ? textio::IntegerToText(*chiave) : applicato->TipoCarico);
            }
    });
    const fs::path fileCarichi = FileCarichiLetto(file);
    carichi.Segnala(file, fileCarichi, FileCarichiPannelliLetto(file));
    ChiaviMancanti set(globals::Required(globals::ElencoSetCarico));
    for (const auto& carico : globals::Required(globals::CarichiBase))
        set.Richiamata(textio::IntegerToText(carico->SetCarico));
    set.Segnala(file, file.Compagno(SuffissoSetCarico), fileCarichi);
}

}  // namespace

bool SegnalaVuotoOMancante(const fs::path& file)
{
    switch (Stato(file)) {
    case StatoFile::Mancante:
        FileMancante(file);
        return true;
    case StatoFile::Vuoto:
        FileVuoto(file);
        return true;
    case StatoFile::ConDati:
        break;
    }
    return false;
}

void SegnalaRichiamati(const FileProgetto& progetto, const fs::path& file, int32_t quanti, const fs::path& da)
{
    // A save over a set that lacked the file wrote it empty, and kept the copies it lacked.
    if (Stato(file) == StatoFile::Vuoto && CopieConservate(progetto, file))
        MancantiNelProgetto(file, quanti, da);
    else if (!SegnalaVuotoOMancante(file))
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
