/*
 * Builds a journaled save of several files as a list of single disk operations, so that a test can
 * stop it anywhere and get the folder a crash leaves. The constructor of Salvataggio fixes the
 * list; Esegui runs its first operations, as many as GiornaleScritto, MessoDaParte, Collocato or
 * VecchiRimossi say. Those counts and the journal's names rest on the same file order and
 * numbering as the list. DisponiIlVecchio comes first, since the renames need the old files on the
 * disk, and Annullamento after Esegui, since it reads the folder.
 */
#include "salvataggioprecedente.h"

#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "foldercontent.h"
#include "finestradoppia.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/setcarichi.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace salvataggioprecedente {

namespace fs = std::filesystem;

namespace {

// That build's counter, from where a run of it might have started.
constexpr unsigned long long Primo = 8134;

// The suffixes of the set in the order a save writes them; the older file of a pair follows
// the current one, which it goes with.
constexpr const char* OrdineDelSalvataggio[] = {".mur", ".sis",     ".quo",       ".ma1", ".att", ".nod",
                                               ".muq", ".cc2008",  ".SetCarico", ".cc1", ".muc2008", ".muc",
                                               ".sez", ".cdc",     ".trv",       ".ParMasc", ".CdcMasc"};

// Extends the file name itself, with no separator, so the copy lies in the same folder: "a.mur"
// with 8134 becomes "a.mur.~8134.tmp".
fs::path Accanto(const fs::path& file, unsigned long long n, const char* fine = ".tmp")
{
    return fs::path(file) += ".~" + std::to_string(n) + fine;
}

// The length goes before the name, so blanks or colons in it need no escape: "a.mur" gives "
// 5:a.mur". The empty path DaParte returns for a missing old file gives " 0:".
void Nome(std::string& byte, const fs::path& file, const fs::path& cartella)
{
    const std::string testo = file.empty() ? std::string() : file.lexically_relative(cartella).string();
    byte += ' ' + std::to_string(testo.size()) + ':' + testo;
}

// FNV-1a over `byte`, as the "giornale 2" build summed its journal.
uint64_t SommaFnv(std::string_view byte)
{
    uint64_t somma = 14695981039346656037ull;
    // The cast keeps a byte above 0x7F from being sign-extended into the upper bits where char is
    // signed. The product wraps modulo 2^64, as the sum requires.
    for (const char c : byte)
        somma = (somma ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return somma;
}

}  // namespace

void Esegui(const std::vector<Operazione>& operazioni, std::size_t quante)
{
    // A `quante` beyond the list throws from at(), after the operations that do exist have run.
    // Each stream closes at the end of its statement, so the bytes are out before a later
    // operation renames the file.
    for (std::size_t o = 0; o < quante; ++o) {
        const Operazione& op = operazioni.at(o);
        switch (op.tipo) {
        case Operazione::Tipo::Scrivi: std::ofstream(op.file, std::ios::binary) << op.byte; break;
        case Operazione::Tipo::Rinomina: fs::rename(op.file, op.nuovoNome); break;
        case Operazione::Tipo::Rimuovi: fs::remove(op.file); break;
        }
    }
}

void Retrodata(const fs::path& file, int ore)
{
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(ore));
}

Salvataggio::Salvataggio(fs::path cartella, std::string giornale, std::vector<File> file, Insieme rimossi,
                         Disposizione disposizione)
    : cartella_(std::move(cartella)), giornale_(std::move(giornale)), file_(std::move(file)),
      rimossi_(std::move(rimossi)), disposizione_(disposizione)
{
    using enum Operazione::Tipo;
    // The four counting methods below depend on the order of these steps and must change with it.
    // Two files that both replace an old one, with no removals, make 2 writes, 2 operations for
    // the journal, 4 renames, 2 removals of old copies and the journal's removal: 11.
    for (std::size_t i = 0; i < file_.size(); ++i)
        commit_.push_back({Scrivi, Temporaneo(i + 1), {}, file_[i].nuovo});
    commit_.push_back({Scrivi, TemporaneoDelGiornale(), {}, ByteDelGiornale()});
    // The journal takes its name only when its bytes are complete, and before any file of the set
    // is touched, since it lists the names the renames below use.
    commit_.push_back({Rinomina, TemporaneoDelGiornale(), Giornale(), {}});
    for (std::size_t i = 0; i < file_.size(); ++i) {
        // The old file must leave its name first: the next rename would replace it and leave the
        // undo nothing to put back.
        if (file_[i].vecchio)
            commit_.push_back({Rinomina, cartella_ / file_[i].nome, DaParte(i), {}});
        commit_.push_back({Rinomina, Temporaneo(i + 1), cartella_ / file_[i].nome, {}});
    }
    // Old copies go only after the last new file is in place; until then the undo may need any of
    // them.
    for (std::size_t i = 0; i < file_.size(); ++i)
        if (file_[i].vecchio)
            commit_.push_back({Rimuovi, DaParte(i), {}, {}});
    for (const auto& [nome, byte] : rimossi_)
        commit_.push_back({Rimuovi, cartella_ / nome, {}, {}});
    commit_.push_back({Rimuovi, Giornale(), {}, {}});
}

Insieme Salvataggio::Vecchio() const
{
    Insieme insieme = rimossi_;
    for (const File& f : file_)
        if (f.vecchio)
            insieme[f.nome] = *f.vecchio;
    return insieme;
}

Insieme Salvataggio::Nuovo() const
{
    Insieme insieme;
    for (const File& f : file_)
        insieme[f.nome] = f.nuovo;
    return insieme;
}

void Salvataggio::DisponiIlVecchio() const
{
    foldercontent::Restore(cartella_, Vecchio());
    // Dated after the files are laid out, because writing them would set their times to now.
    for (const auto& [nome, byte] : Vecchio())
        Retrodata(cartella_ / nome);
}

// Numbers run over the new files, then the old ones set aside, then the journal: for two files
// 8134 and 8135, 8136 and 8137, then 8138. A file without an old one still uses up its second
// number.
fs::path Salvataggio::TemporaneoDelGiornale() const { return Accanto(Giornale(), Primo + 2 * file_.size()); }

std::size_t Salvataggio::GiornaleScritto() const { return file_.size() + 2; }

std::size_t Salvataggio::MessoDaParte(std::size_t k) const
{
    // Each file up to the k-th adds two renames, or one if it had no old file; the last is taken
    // off to stop just before the placing. For two files with old ones the journal takes 4
    // operations, so this gives 5 and 7, and Collocato 6 and 8.
    std::size_t n = GiornaleScritto();
    for (std::size_t i = 0; i < k; ++i)
        n += file_.at(i).vecchio ? 2 : 1;
    return n - 1;
}

std::size_t Salvataggio::Collocato(std::size_t k) const { return MessoDaParte(k) + 1; }

// `j` runs over the copies set aside, in save order, then over rimossi_ by name. One more than
// both together removes the journal too.
std::size_t Salvataggio::VecchiRimossi(std::size_t j) const { return Collocato(file_.size()) + j; }

// The list depends on what the folder holds at the call, so ask for it once the crash is laid out
// and before running any of it.
std::vector<Operazione> Salvataggio::Annullamento() const
{
    using enum Operazione::Tipo;
    const fs::path annullo = fs::path(Giornale()) += ".annullo";
    std::vector<Operazione> annullamento{{Rinomina, Giornale(), annullo, {}}};
    // Testing before decrementing lets the unsigned index reach 0 and stop, and skips an empty
    // list.
    for (std::size_t i = file_.size(); i-- > 0;) {
        // Renaming the copy back also replaces the new file if it was already placed. A file with
        // no old one is removed only if its temporary is gone and its name exists, which together
        // show that it was placed.
        if (file_[i].vecchio && fs::exists(DaParte(i)))
            annullamento.push_back({Rinomina, DaParte(i), cartella_ / file_[i].nome, {}});
        else if (!file_[i].vecchio && !fs::exists(Temporaneo(i + 1)) && fs::exists(cartella_ / file_[i].nome))
            annullamento.push_back({Rimuovi, cartella_ / file_[i].nome, {}, {}});
    }
    annullamento.push_back({Rimuovi, annullo, {}, {}});
    return annullamento;
}

Insieme Salvataggio::Copie() const
{
    Insieme copie = FileDellaCartella(cartella_);
    std::erase_if(copie, [this](const auto& file) {
        return !(file.first.ends_with(".tmp") || file.first.ends_with(".vecchio")) || file.first.starts_with(giornale_);
    });
    return copie;
}

std::string Salvataggio::ByteDelGiornale() const
{
    // Both layouts as their builds wrote them, byte by byte: the same lines, then "fine <lines>",
    // which "giornale 2" follows with the FNV-1a sum of every byte before it.
    const bool secondo = disposizione_ == Disposizione::Giornale2;
    std::string byte = secondo ? "giornale 2\n" : "giornale 1\n";
    for (std::size_t i = 0; i < file_.size(); ++i) {
        byte += 'T';
        Nome(byte, cartella_ / file_[i].nome, cartella_);
        Nome(byte, Temporaneo(i + 1), cartella_);
        Nome(byte, DaParte(i), cartella_);
        byte += '\n';
    }
    for (const auto& [nome, contenuto] : rimossi_) {
        byte += 'R';
        Nome(byte, cartella_ / nome, cartella_);
        byte += '\n';
    }
    // Counts the T and R lines without the heading: two files and one removal give "fine 3". The
    // sum covers the heading and those lines, not this one.
    const std::string fine = "fine " + std::to_string(file_.size() + rimossi_.size());
    return byte + fine + (secondo ? ' ' + std::to_string(SommaFnv(byte)) : std::string()) + "\n";
}

fs::path Salvataggio::Temporaneo(std::size_t k) const
{
    // `k` counts from 1, while DaParte counts from 0: Temporaneo(1) belongs to file_[0] and bears
    // 8134. A `k` of 0 wraps around and throws in at().
    return Accanto(cartella_ / file_.at(k - 1).nome, Primo + k - 1);
}

fs::path Salvataggio::DaParte(std::size_t i) const
{
    if (!file_.at(i).vecchio)
        return {};
    return Accanto(cartella_ / file_[i].nome, Primo + file_.size() + i,
                   disposizione_ == Disposizione::Giornale2 ? ".vecchio" : ".tmp");
}

Salvataggio SalvataggioDellEsempio(const fs::path& cartella, const fs::path& altrove, Disposizione disposizione)
{
    const std::string nome = "casa-due-piani";
    const fs::path principale = CopiaCasaDuePiani(cartella, nome);
    FinestraDoppia finestra;
    if (!projectfiles::Capri(finestra).Nome(principale.string()))
        throw std::runtime_error("l'esempio non si apre");
    globals::TitoloOpera = TitoloNuovo;
    globals::SpessoreAttivo = SpessoreNuovo;
    for (const auto& carico : *globals::CarichiBase)
        carico->descr = DescrizioneNuova;
    for (const auto& set : *globals::ElencoSetCarico)
        set->descr = DescrizioneNuova;
    for (const auto& condizione : *globals::CondizioniCarico)
        condizione->descr = DescrizioneNuova;
    fs::create_directories(altrove);
    // Saved under the same base name in another folder, so that `cartella` keeps the old files and
    // the two sets can be matched by name.
    if (!projectfiles::Csalva().Nome((altrove / (nome + ".mur")).string()))
        throw std::runtime_error("l'esempio nuovo non si salva");
    // Opening the old files again replaces the titles and descriptions changed above in the global
    // model.
    if (!projectfiles::Capri(finestra).Nome(principale.string()))
        throw std::runtime_error("l'esempio non si apre");
    // Of the old files, those the save writes again: it removes none.
    const Insieme nuovo = FileDellaCartella(altrove);
    Insieme vecchio = FileDellaCartella(cartella);
    std::erase_if(vecchio, [&nuovo](const auto& f) { return nuovo.count(f.first) == 0; });
    return SalvataggioTraInsiemi(cartella, nome, vecchio, nuovo, disposizione);
}

Salvataggio SalvataggioTraInsiemi(const fs::path& cartella, const std::string& base, const Insieme& vecchio,
                                  const Insieme& nuovo, Disposizione disposizione)
{
    std::vector<File> file;
    // The table sets the order, since the map would give the files by name. A file of `nuovo`
    // whose name is not `base` plus a listed suffix gets no entry.
    for (const char* suffisso : OrdineDelSalvataggio)
        if (const auto scritto = nuovo.find(base + suffisso); scritto != nuovo.end()) {
            const auto prima = vecchio.find(scritto->first);
            file.push_back({scritto->first,
                            prima == vecchio.end() ? std::nullopt : std::optional(prima->second), scritto->second});
        }
    Insieme rimossi = vecchio;
    std::erase_if(rimossi, [&nuovo](const auto& f) { return nuovo.count(f.first) > 0; });
    return Salvataggio(cartella, base + ".giornale", std::move(file), std::move(rimossi), disposizione);
}

}  // namespace salvataggioprecedente
