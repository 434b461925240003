// What the earlier build did on the disk when it wrote files together, one file operation at a
// time, so that a test lays out a folder as a crash of that build left it. Its commit wrote each
// new file to "<file>.~<n>.tmp" and its journal ("giornale 1") to "<journal>.~<n>.tmp", named
// "<journal>" once written; renamed each old file aside to "<file>.~<n>.tmp" just before its new
// file took its name; then removed the old files, the removals and the journal. Its undo renamed
// the journal "<journal>.annullo", put each old file back, newest first (a new file where there
// was none removed), and removed the renamed journal. The build after it ("giornale 2") wrote
// its journal in today's format and set each old file aside as "<file>.~<n>.vecchio"; its new
// files and its journal's temporary were still "<file>.~<n>.tmp": a folder as a crash of it
// left it before its journal was named is laid out the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace salvataggioprecedente {

struct File {
    std::string nome;
    std::optional<std::string> vecchio;  // nullopt: not in the folder before
    std::string nuovo;
};

struct Operazione {
    enum class Tipo { Scrivi, Rinomina, Rimuovi };
    Tipo tipo;
    std::filesystem::path file;
    std::filesystem::path nuovoNome;  // Rinomina
    std::string byte;                 // Scrivi
};

// The first `quante` of `operazioni` done on the disk.
void Esegui(const std::vector<Operazione>& operazioni, std::size_t quante);

using Insieme = std::map<std::string, std::string>;

// Which of the two earlier builds saved.
enum class Disposizione { Giornale1, Giornale2 };

class Salvataggio {
public:
    // The files in their save's order, in `cartella`, with the journal `giornale` (a name in
    // it) and the files the commit removes (each in the old set with its bytes).
    Salvataggio(std::filesystem::path cartella, std::string giornale, std::vector<File> file,
                Insieme rimossi = {}, Disposizione disposizione = Disposizione::Giornale1);

    // The sets before and after, by file name.
    Insieme Vecchio() const;
    Insieme Nuovo() const;
    // The folder holding the old set alone, each file dated an hour back: saved long before.
    void DisponiIlVecchio() const;

    const std::vector<Operazione>& Commit() const { return commit_; }
    // How many operations of the commit it takes to name the journal, to set aside the old file
    // of the k-th file (1-based; for a file new to the folder, to come just before its placing),
    // to place the k-th new file, and to remove the first j old files once every new one is in
    // place.
    std::size_t GiornaleScritto() const;
    std::size_t MessoDaParte(std::size_t k) const;
    std::size_t Collocato(std::size_t k) const;
    std::size_t VecchiRimossi(std::size_t j) const;

    // The operations of the undo that build ran, from the folder as it is now, on finding the
    // journal whole and a new file missing.
    std::vector<Operazione> Annullamento() const;

    std::filesystem::path Giornale() const { return cartella_ / giornale_; }
    // What the folder holds of the copies that build left beside the set, its journal's own
    // temporary aside: its new files not in place and its old files set aside.
    Insieme Copie() const;
    // The journal's own temporary, written just before it is named.
    std::filesystem::path TemporaneoDelGiornale() const;
    // The name the k-th new file (1-based) bears until it takes its own.
    std::filesystem::path Temporaneo(std::size_t k) const;
    // The journal's bytes, in that build's format.
    std::string ByteDelGiornale() const;

private:
    std::filesystem::path DaParte(std::size_t i) const;  // 0-based; empty: no old file

    std::filesystem::path cartella_;
    std::string giornale_;
    std::vector<File> file_;
    Insieme rimossi_;
    Disposizione disposizione_;
    std::vector<Operazione> commit_;
};

// `file` dated `ore` hours back.
void Retrodata(const std::filesystem::path& file, int ore = 1);

// The new title, thickness and descriptions the earlier build saved the example with.
inline constexpr const char* TitoloNuovo = "Casa a due piani, variante";
inline constexpr int16_t SpessoreNuovo = 45;
inline constexpr const char* DescrizioneNuova = "Descrizione nuova";

// That build's save of `nuovo` over `vecchio` (each a set of files of the base name `base`, by
// file name) in `cartella`: the files of `nuovo` in the order a save writes them, those of
// `vecchio` alone the files it removes.
Salvataggio SalvataggioTraInsiemi(const std::filesystem::path& cartella, const std::string& base, const Insieme& vecchio,
                                  const Insieme& nuovo, Disposizione disposizione = Disposizione::Giornale1);

// That build's save of the example (examples/casa-due-piani.*, copied into `cartella`) with
// TitoloNuovo, SpessoreNuovo and DescrizioneNuova for every base load, load set and condition:
// the new files as a save makes them in `altrove`. The model is left as the example opened.
Salvataggio SalvataggioDellEsempio(const std::filesystem::path& cartella, const std::filesystem::path& altrove,
                                   Disposizione disposizione = Disposizione::Giornale1);

}  // namespace salvataggioprecedente
