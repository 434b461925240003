/*
 * Sets up the material tests and gives them short ways to open editors and to write and read
 * archive files. SetUp fills the archive folder and loads the list; the editors built later share
 * that list and take the code edition from global state. The archive helpers go through the
 * program's own record code, so a test compares materials, not raw bytes.
 */
#include "ambientemateriali.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/recordmateriale.h"
#include "textio/recordwriter.h"

namespace fs = std::filesystem;

void AmbienteMateriali::SetUp()
{
    // The base goes first because the copies below need its archive folder; copy_file throws if a
    // table is missing or already there.
    AmbienteProgetto::SetUp();
    for (const char* nome : {"fk.txt", "fvo.txt", "fvoDM08.txt", "Esistente.txt"})
        fs::copy_file(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale" / nome, cartellaArchivi / nome);
    lista.Carica();
}

std::unique_ptr<materials::EditorMateriale> AmbienteMateriali::Editor(Normativa decreto)
{
    // The constructor gets no edition, so the global must be set before the editor is built.
    globals::ParametriSismici->Decreto = decreto;
    auto editor = std::make_unique<materials::EditorMateriale>(lista);
    editor->Carica();
    return editor;
}

std::unique_ptr<materials::EditorMateriale> AmbienteMateriali::EditorModifica(Normativa decreto,
                                                                             const std::string& descrizione)
{
    globals::ParametriSismici->Decreto = decreto;
    auto editor = std::make_unique<materials::EditorMateriale>(lista);
    // Carica is left to the caller, who can then test its result.
    editor->Nuovo = false;
    editor->Descrizione = descrizione;
    return editor;
}

void AmbienteMateriali::ScriviArchivio(const char* nome, const std::vector<Cmateriale>& materiali) const
{
    textio::RecordWriter w;
    for (const Cmateriale& m : materiali)
        materials::ScriviMateriale(w, m, materials::Tracciato::Corrente);
    ScriviByte(cartellaArchivi / nome, w.Bytes());
}

std::vector<std::string> AmbienteMateriali::NomiInArchivio(const char* nome) const
{
    std::vector<std::string> nomi;
    for (const Cmateriale& m : materials::LeggiArchivio(cartellaArchivi / nome))
        nomi.push_back(m.descr);
    return nomi;
}

Cmateriale MaterialeNuovo(const std::string& descr, float fk)
{
    Cmateriale m;
    m.descr = descr;
    m.TipoComponente = "Laterizio";
    m.Categoria = "Pieno";
    m.DirezioneForatura = "Verticale";
    m.fbk = 10;
    m.TipoMalta = "M10";
    m.LivelloConoscenza = 1;
    m.FattoreConfidenza = 1.35f;
    m.CoeffCorr = 1;
    m.fk = fk;
    m.fkvo = 0.2f;
    m.PesoSpecifico = 18;
    m.ModuloE = fk * 1000;
    m.ModuloG = fk * 400;
    m.GammM = 2;
    m.fdTensioni = fk / 4.2f;
    m.fdSlu = fk / 2;
    m.Normativa = 1;
    m.TipoCategoria = "Categoria I";
    m.Malta = "A prestazione garantita";
    m.Esecuzione = "1 - Personale qualificato";
    return m;
}
