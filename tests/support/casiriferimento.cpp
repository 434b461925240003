#include "casiriferimento.h"

#include "cartellarisultati.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "projectfiles/csalva.h"

#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

using Edificio = EdificioRiferimento;

// What a project carries besides its model, the same whatever an earlier case left (the
// sample house reads its own).
void DatiProgetto()
{
    for (std::string* dato : {&globals::ComuneOpera, &globals::ProvinciaOpera, &globals::Committente,
                              &globals::Progettista, &globals::MaterialeAttivo})
        dato->clear();
    globals::TitoloOpera = "Edificio generato";
    globals::SpessoreAttivo = 0;
    globals::WinklerAttivo = 0;
    globals::QuotaAttiva = 0;
    globals::ModelloAccoppiato = false;
    globals::SegnoEccSolaio = 0;
}

Cpannelli& Muri(int piano) { return *globals::QuoteEdificio->Item(piano)->Muro; }

// 4 storeys of 5 × 2 rooms under the 2005 code, whose walls differ above the first storey:
// on storey 2 the first X panel, without opening, thicker than the one below it; on storey 3 an
// opening moved, a thinner panel and a panel that runs from its end J to its end I; on storey 4
// the Y walls of the second column left out.
void CostruisciEdificioVariato(int16_t verifica)
{
    CostruisciEdificio({4, 5, 2}, verifica, 0);
    Muri(2).Item(1)->spessore = 40;
    Muri(3).Item(2)->BucoL = 40;
    Muri(3).Item(3)->spessore = 25;
    Cpannello& rovescio = *Muri(3).Item(7);
    std::swap(rovescio.ini, rovescio.fin);
    Muri(4).Remove(19);
    Muri(4).Remove(18);
}

bool CalcolaGenerato(Edificio edificio, int16_t verifica, const fs::path& cartella)
{
    if (edificio == Edificio::Griglia)
        CostruisciEdificio({3, 4, 2}, verifica, 1);
    else
        CostruisciEdificioVariato(verifica);
    globals::FileAperto = (cartella / "edificio.mur").string();
    if (!projectfiles::Csalva().Nome(globals::FileAperto))
        return false;
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    return calcolo.Esegui(Analisi::Esecuzione::Sequenza);
}

}  // namespace

std::vector<CasoRiferimento> CasiRiferimento()
{
    return {{"esempio-lineare", Edificio::Esempio, 1}, {"esempio-modale", Edificio::Esempio, 2},
            {"griglia-lineare", Edificio::Griglia, 1}, {"griglia-modale", Edificio::Griglia, 2},
            {"variato-lineare", Edificio::Variato, 1}, {"variato-modale", Edificio::Variato, 2}};
}

bool CalcolaRiferimento(const CasoRiferimento& caso, const fs::path& cartella)
{
    DatiProgetto();
    if (caso.edificio == Edificio::Esempio)
        return CalcolaEsempio(cartella, caso.verifica);
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    return CalcolaGenerato(caso.edificio, caso.verifica, cartella);
}
