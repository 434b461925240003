/*
 * Keeps a working copy of the base loads and load sets, which a window can change row by row
 * before anything reaches the model. DaModello fills the copy from the globals, the editing
 * methods touch just righe_ and set_, and Chiudi purges applied loads, rebuilds both global
 * collections and decides whether results are invalidated. Rows are found by an id that survives
 * deletions, while the key text ties a row to its base load and stays empty for a new one.
 */
#include "loads/elencocarichibase.h"

#include "calculation/invalidacalcolo.h"
#include "loads/catalogo.h"
#include "loads/purgacarichi.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/setcarichi.h"
#include "model/variato.h"
#include "textio/numbers.h"

#include <algorithm>
#include <set>

namespace carichi {
namespace {

std::string Numero(float valore) { return textio::SingleToText(valore); }
std::string Intero(int32_t valore) { return textio::IntegerToText(valore); }

// The base loads and sets as "Chiudi" compares them, key and fields in list order.
struct Istantanea {
    std::vector<std::string> carichi;
    std::vector<std::string> set;
    bool operator==(const Istantanea&) const = default;
};

// Joins key, description, type, p1..p5, category, set and case with '|'. Parameters are compared
// as their text, so two values that SingleToText writes alike count as equal.
std::string Firma(const Ccarico& c)
{
    std::string firma = Intero(c.IDCHIAVE) + '|' + c.descr + '|' + Intero(c.Tipo);
    for (float p : {c.p1, c.p2, c.p3, c.p4, c.p5})
        firma += '|' + Numero(p);
    return firma + '|' + Intero(c.Categoria) + '|' + Intero(c.SetCarico) + '|' + Intero(c.CasoCarico);
}

Istantanea Fotografa()
{
    Istantanea foto;
    for (const auto& carico : globals::Required(globals::CarichiBase))
        foto.carichi.push_back(Firma(*carico));
    for (const auto& set : globals::Required(globals::ElencoSetCarico))
        foto.set.push_back(Intero(set->IDCHIAVE) + '|' + set->descr);
    return foto;
}

}  // namespace

RigaCaricoBase RigaDaCarico(const Ccarico& c)
{
    RigaCaricoBase riga;
    riga.descr = c.descr;
    riga.tipo = c.Tipo;
    riga.p = {c.p1, c.p2, c.p3, c.p4, c.p5};
    // Type 1 drops p5 and type 2 keeps p1 alone. A floor load with p1 = 2.5 and p5 = 0.3 becomes
    // {2.5, 0, 2.5, 1, 0.3}, whatever was stored in p2..p4.
    switch (c.Tipo) {
    case 1: riga.p[4] = 0; break;
    case 2: riga.p = {c.p1, 0, 0, 0, 0}; break;
    case TipoSolaio: riga.p = {c.p1, 0, c.p1, 1, c.p5}; break;
    default: break;
    }
    riga.chiave = Intero(c.IDCHIAVE);
    riga.categoria = c.Categoria;
    riga.set = c.SetCarico;
    riga.caso = c.CasoCarico;
    return riga;
}

ElencoCarichiBase ElencoCarichiBase::DaModello()
{
    ElencoCarichiBase elenco;
    int32_t i = 0;
    for (const auto& carico : globals::Required(globals::CarichiBase)) {
        RigaCaricoBase riga = RigaDaCarico(*carico);
        // The number is the place in the list, not the key: the third load reads "C.C. n° 3" even
        // if its key is 7.
        riga.etichetta = "C.C. n° " + Intero(++i);
        riga.id = elenco.prossimoId_++;
        elenco.righe_.push_back(std::move(riga));
    }
    for (const auto& set : globals::Required(globals::ElencoSetCarico))
        elenco.set_.push_back({set->IDCHIAVE, set->descr});
    return elenco;
}

std::string ElencoCarichiBase::DescrizioneSet(int32_t chiave) const
{
    const auto it = std::find_if(set_.begin(), set_.end(), [&](const SetLavoro& s) { return s.chiave == chiave; });
    return it == set_.end() ? std::string() : it->descr;
}

std::string ElencoCarichiBase::VoceSet(const SetLavoro& set)
{
    return Intero(set.chiave) + " -   " + set.descr;
}

std::array<std::string, 15> ElencoCarichiBase::Colonne(const RigaCaricoBase& r) const
{
    std::array<std::string, 15> c;
    c[0] = r.etichetta;
    c[1] = r.descr;
    // A type outside the catalogue shows label and description; columns 2 to 14 stay empty.
    if (r.tipo < 0 || r.tipo >= NumeroTipi)
        return c;
    c[2] = Intero(r.tipo);
    for (std::size_t k = 0; k < 5; ++k)
        c[3 + k] = Numero(r.p[k]);
    c[8] = r.chiave;
    c[9] = Intero(r.categoria);
    c[10] = NomeCategoria(r.categoria);
    c[11] = Intero(r.set);
    c[12] = DescrizioneSet(r.set);
    c[13] = Intero(r.caso);
    c[14] = LetteraCaso(r.caso);
    return c;
}

// The pointer leads into righe_, so adding or deleting rows can invalidate it; keep the id and
// look it up again.
RigaCaricoBase* ElencoCarichiBase::Trova(int64_t id)
{
    const auto it = std::find_if(righe_.begin(), righe_.end(), [&](const RigaCaricoBase& r) { return r.id == id; });
    return it == righe_.end() ? nullptr : &*it;
}

RigaCaricoBase& ElencoCarichiBase::Aggiungi(RigaCaricoBase riga)
{
    riga.id = prossimoId_++;
    riga.etichetta = "Car.n° " + Intero(static_cast<int32_t>(righe_.size()) + 1);
    // The empty key marks the row as new: Chiudi leaves it out of the surviving keys.
    riga.chiave.clear();
    righe_.push_back(std::move(riga));
    return righe_.back();
}

std::string ElencoCarichiBase::DomandaElimina(int32_t posizione) const
{
    return "Sei sicuro di voler cancellare la condizione di carico  " +
           righe_.at(static_cast<std::size_t>(posizione)).etichetta + " ?";
}

void ElencoCarichiBase::Elimina(int32_t posizione)
{
    // The position is not checked here, unlike at() in DomandaElimina: it must name an existing
    // row.
    righe_.erase(righe_.begin() + posizione);
    carichiEliminati_ = true;
}

int32_t ElencoCarichiBase::NuovoSet(const std::string& descr)
{
    // Counted in 64 bits so that adding 1 to the largest key cannot overflow. Keys 1 and 4 give 5:
    // gaps are not filled.
    int64_t massima = 0;
    for (const auto& s : set_)
        massima = std::max<int64_t>(massima, s.chiave);
    const int32_t chiave = textio::RoundToInt32(static_cast<double>(massima + 1));
    set_.push_back({chiave, descr});
    return chiave;
}

void ElencoCarichiBase::RinominaSet(int32_t posizione, const std::string& descr)
{
    set_.at(static_cast<std::size_t>(posizione)).descr = descr;
}

std::string ElencoCarichiBase::DomandaEliminaSet(int32_t posizione) const
{
    return "L'eliminazione di un set di carico comporta l'eliminazione di tutti i carichi ad esso "
           "associati. Sei sicuro di voler cancellare il set di carico  " +
           VoceSet(set_.at(static_cast<std::size_t>(posizione))) + " ?";
}

void ElencoCarichiBase::EliminaSet(int32_t posizione)
{
    // The set goes first, so that senzaSet tests the rows against the remaining sets. A row whose
    // key matched no set even before goes as well.
    set_.erase(set_.begin() + posizione);
    const auto senzaSet = [&](const RigaCaricoBase& r) {
        return std::none_of(set_.begin(), set_.end(), [&](const SetLavoro& s) { return s.chiave == r.set; });
    };
    const auto prima = righe_.size();
    righe_.erase(std::remove_if(righe_.begin(), righe_.end(), senzaSet), righe_.end());
    if (righe_.size() != prima)
        carichiEliminati_ = true;
}

bool ElencoCarichiBase::SvuotaApplicazioni() const
{
    // An empty list also passes all_of, so deleting every row asks the same question as leaving
    // just new ones.
    const bool nessunaChiave = std::all_of(righe_.begin(), righe_.end(), [](const RigaCaricoBase& r) { return r.chiave.empty(); });
    return nessunaChiave && CiSonoCarichiApplicati();
}

void ElencoCarichiBase::Chiudi()
{
    // Taken before the purge and the rebuild, as both change the model that it is compared with.
    const Istantanea prima = Fotografa();
    std::set<int32_t> chiaviRimaste;
    for (const auto& r : righe_)
        if (!r.chiave.empty())
            chiaviRimaste.insert(textio::TextToInt32(r.chiave));
    const int32_t rimossi = RimuoviCarichiEliminati(chiaviRimaste);

    auto carichi = std::make_shared<CCarichi>();
    globals::CarichiBase = carichi;
    for (const auto& r : righe_) {
        std::string chiave = r.chiave;
        // Each parameter as the base-load file gives it back: a run before a save equals a run
        // after reopening.
        const auto p = [&r](std::size_t k) { return textio::SingleAsWritten(r.p[k]); };
        carichi->Add(r.descr, r.tipo, p(0), p(1), p(2), p(3), p(4), r.categoria, r.set, r.caso, chiave);
    }
    auto elencoSet = std::make_shared<SetCarichi>();
    for (const auto& s : set_) {
        std::string chiave = Intero(s.chiave);
        elencoSet->Add(s.descr, chiave);
    }
    globals::ElencoSetCarico = elencoSet;

    const Istantanea dopo = Fotografa();
    // The count of removed applications is tested apart from the lists, since an applied load
    // whose key named no base load can go while the loads stay equal. List order counts as a
    // change too.
    if (rimossi > 0 || dopo.carichi != prima.carichi)
        cad::InvalidaCalcolo();
    else if (dopo.set != prima.set)
        globals::SegnaVariato();
}

}  // namespace carichi
