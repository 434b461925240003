// The eight documents of the seismic report from template pieces.
#include "reports/sismicapezzi.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "platform/folders.h"
#include "platform/services.h"
#include "reports/ampiezzaspettro.h"
#include "reports/relazione.h"
#include "reports/rtf.h"
#include "reports/segnaposto.h"
#include "reports/tabellerisultati.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "textio/cp1252.h"
#include "textio/files.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reports {
namespace {

namespace fs = std::filesystem;
using Riga = std::vector<std::string>;
using Valori = std::vector<std::pair<const char*, std::string>>;

// One document of the report: which template it fills and how its table rows are made. The rows
// and the placeholders are matched by index in RiempiTabella, so each row needs at least as many
// cells as there are placeholders, and the placeholder list must not be empty.
struct Pezzo {
    // Shown as the step label of the progress window.
    const char* etichetta;
    const char* nome;                      // the piece is <nome>.txt.rtf, its document <nome>.rtf
    std::vector<const char*> segnaposti;   // of a table row, in filling order
    // Head values go straight into the template's bytes, so the function supplies them already
    // escaped and in Windows-1252.
    std::function<std::vector<Riga>(Valori&)> righe;  // may add placeholders of a head
};

// A blank where a negative number has its sign.
std::string Blank(int32_t n)
{
    // Keeps signed and unsigned numbers equally wide: 3 becomes " 3" and -3 stays "-3".
    std::string testo = n < 0 ? "" : " ";
    testo += Intero(n);
    return testo;
}

// The records of the file, none when it cannot be named or read.
template <class R, class Leggi>
std::vector<R> Record(std::string_view suffisso, Leggi leggi)
{
    // A result file that is absent or unreadable thus leads to a document with no table rows
    // instead of ending the run. The records are taken directly, without the Interi call that the
    // other reports put around their readers.
    try {
        return leggi(File(suffisso)).record;
    } catch (const std::exception&) {
        return {};
    }
}

// Storeys from the top down, the file's order within a storey.
template <class R>
std::vector<R> DallAlto(std::vector<R> record)
{
    // The sort has to be stable, or walls of the same storey could change places and break up the
    // panel runs that Corsa looks for.
    std::stable_sort(record.begin(), record.end(),
                     [](const R& a, const R& b) { return a.posizione.piano > b.posizione.piano; });
    return record;
}

// Panel and storey on the first row of a panel run, empty text on the others.
std::pair<std::string, std::string> Corsa(Gruppo& gruppo, int32_t pannello, int32_t piano)
{
    // Gruppo remembers the previous row, so one object must serve all rows of a table, passed in
    // their printed order.
    if (gruppo.Nuovo(pannello, piano))
        return {Intero(pannello), Intero(piano)};
    return {"", ""};
}

// Four cells, in the order of the four placeholders listed for this piece in Pezzi.
std::vector<Riga> Setti(Valori&)
{
    std::vector<Riga> righe;
    Gruppo gruppo;
    for (const auto& r : Record<Analisi::RecordSetto>(Analisi::SuffissoSetti, Analisi::LeggiSetti)) {
        auto [pannello, piano] = Corsa(gruppo, r.pannello, r.piano);
        righe.push_back({pannello, piano, Intero(r.setto), Maschera(r.lunghezza, "#######0.0")});
    }
    return righe;
}

// The one function here that also fills the head: besides the storey rows it returns the period,
// weight, spectrum ordinate and base force in testa.
std::vector<Riga> ForzeSismiche(Valori& testa)
{
    const auto record = Record<Analisi::RecordForzeSismiche>(Analisi::SuffissoForzeSismiche, Analisi::LeggiForzeSismiche);
    // The head values are read from the first record. Without records the four head placeholders
    // get no value and stay in the text as they are.
    if (!record.empty()) {
        const auto& r = record.front();
        testa = {{"Base3", Maschera(r.T, "#0.#0")}, {"Quo", Maschera(r.Wtot, "#######")},
                 {"CarA", Maschera(r.Sd, "##0.#0")}, {"Base1", Maschera(r.Fh, "#######")}};
    }
    const auto ampiezza = RigaAmpiezzaSpettro();
    // Added after the assignment above, which would otherwise overwrite it. It goes in even when
    // there is no line to show: the empty value removes the placeholder. Characters outside the
    // code page are escaped before the conversion, so they survive it.
    testa.emplace_back("AmpiezzaSpettro", ampiezza ? textio::Utf8ToCp1252(CaratteriRtf(*ampiezza)) + "\\par " : "");
    std::vector<Riga> righe;
    const auto F = [](float v) { return Maschera(v, "#######"); };
    // Fi appears twice because the row has an X half and a Y half, each opening with the same
    // storey force and followed by its own two torsional moments.
    for (const auto& r : record)
        righe.push_back({Intero(r.piano), Maschera(r.quota, "#######0.0"), F(r.Fi), F(r.MtxEff), F(r.MtxAcc), F(r.Fi),
                         F(r.MtyEff), F(r.MtyAcc)});
    return righe;
}

std::vector<Riga> Baricentri(Valori&)
{
    std::vector<Riga> righe;
    for (const auto& r : Record<Analisi::RecordBaricentri>(Analisi::SuffissoBaricentri, Analisi::LeggiBaricentri))
        righe.push_back({Intero(r.piano), Maschera(r.quota, "#######0.0"), Maschera(r.XG, "##0.#0"), Maschera(r.YG, "##0.#0"),
                         Maschera(r.XR, "##0.#0"), Maschera(r.YR, "##0.#0"), Maschera(r.Wi, "#######0.#0")});
    return righe;
}

std::vector<Riga> SismaOrtogonale(Valori&)
{
    std::vector<Riga> righe;
    for (const auto& r : Record<Analisi::RecordSismaOrtogonale>(Analisi::SuffissoSismaOrtogonale, Analisi::LeggiSismaOrtogonale)) {
        // Panel and storey are printed beside pier number 1 and left blank beside the others; the
        // pier number decides this, not a change from the previous row.
        const bool primo = r.posizione.numero == 1;
        righe.push_back({primo ? Intero(r.posizione.pannello) : "", primo ? Intero(r.posizione.piano) : "",
                         Intero(r.posizione.numero), Maschera(r.Pa, "###0.0#"), Maschera(r.Mv, "###0.0#"),
                         Maschera(r.Mecc, "###0.0#"), Maschera(r.Md, "######0.#0"), Maschera(r.Mrd, "######0.#0"),
                         TestoRtf(r.esito)});
    }
    return righe;
}

std::vector<Riga> SpostamentiPiano(Valori&)
{
    std::vector<Riga> righe;
    // Displacements are multiplied by 10 and rotations by a million before formatting: a rotation
    // of 0.000003 prints as 3.0.
    const auto M = [](double v) { return Maschera(v, "###0.0#"); };
    for (const auto& r : Record<Analisi::RecordSpostamentiPiano>(
             Analisi::SuffissoSpostamentiSLU, [](const fs::path& f) { return Analisi::LeggiSpostamentiPiano(f); }))
        righe.push_back({Intero(r.piano), Maschera(r.quota, "#######0.0"), M(10.0 * r.Ux), M(1e6 * r.TetaxPos),
                         M(1e6 * r.TetaxNeg), M(10.0 * r.Uy), M(1e6 * r.TetayPos), Maschera(1e6 * r.TetayNeg, "######0.#0")});
    return righe;
}

std::vector<Riga> SpostamentiSetti(Valori&)
{
    std::vector<Riga> righe;
    Gruppo gruppo;
    // The sort comes before the grouping, since Corsa compares neighbouring rows: the runs must be
    // those of the printed order, not of the file.
    for (const auto& r : DallAlto(Record<Analisi::RecordSpostamentiSetto>(Analisi::SuffissoSpostamentiSetti,
                                                                          Analisi::LeggiSpostamentiSetti))) {
        auto [pannello, piano] = Corsa(gruppo, r.posizione.pannello, r.posizione.piano);
        righe.push_back({pannello, piano, Intero(r.posizione.numero), Maschera(10.0 * r.Ux, "###0.0#"),
                         Maschera(10.0 * r.Uy, "###0.0#")});
    }
    return righe;
}

// Ten cells for ten placeholders, with storeys from the top down as in SpostamentiSetti. The wall
// number goes through Blank, while the forces and resistances are rounded to whole numbers by the
// mask.
std::vector<Riga> VerificaSetti(Valori&)
{
    std::vector<Riga> righe;
    Gruppo gruppo;
    const auto M = [](float v) { return Maschera(v, "########"); };
    for (const auto& r : DallAlto(Record<Analisi::RecordVerificaSetto>(Analisi::SuffissoVerificaSettiSLU,
                                                                       Analisi::LeggiVerificaSetti))) {
        auto [pannello, piano] = Corsa(gruppo, r.posizione.pannello, r.posizione.piano);
        righe.push_back({pannello, piano, Blank(r.posizione.numero), M(r.Mx), M(r.My), M(r.Vx), M(r.Vy), M(r.Mrd), M(r.Vrd),
                         TestoRtf(r.esito)});
    }
    return righe;
}

// Displacements and their limit get the same factor of 10, so the printed figures stay comparable.
std::vector<Riga> VerificaSLD(Valori&)
{
    std::vector<Riga> righe;
    const auto M = [](double v) { return Maschera(v, "###0.0#"); };
    for (const auto& r : Record<Analisi::RecordVerificaSLD>(
             Analisi::SuffissoVerificaSLD, [](const fs::path& f) { return Analisi::LeggiVerificaSLD(f); }))
        righe.push_back({Intero(r.piano), Maschera(r.quota, "#######0.0"), M(10.0 * r.dx), M(10.0 * r.dy),
                         M(10.0 * r.limite), TestoRtf(r.esito)});
    return righe;
}

// The documents in the order they are written. The list is built at the first call and kept. Each
// placeholder list follows the cells of its row function, not the alphabet or the position on the
// page; reordering either side alone puts values in the wrong columns.
const std::vector<Pezzo>& Pezzi()
{
    static const std::vector<Pezzo> pezzi = {
        {"Setti", "Setti", {"Base3", "Quo", "CarA", "Base1"}, Setti},
        {"Forze Sismiche", "ForzeSismiche", {"Ca", "Descr1", "qaN", "A1", "qbN", "Pa", "CarC", "Base4"}, ForzeSismiche},
        {"Baricentri", "Baricentri", {"Base3", "Quo", "CarA", "Base1", "CarC", "Base2", "Base4"}, Baricentri},
        {"Sisma Ortogonale", "SismaOrtogonale", {"6H", "Quo", "CarA", "Base1", "CarC", "Base2", "Base3", "Base4", "Base5"},
         SismaOrtogonale},
        {"Spostamenti relativi", "SpostRelSisSta", {"Ca", "Descr1", "qaN", "A1", "qbN", "Pa", "CarC", "Base4"},
         SpostamentiPiano},
        {"Spostamenti dei setti", "SpostSetti", {"Base3", "Quo", "CarA", "Base1", "Base4"}, SpostamentiSetti},
        {"Verifa agli SLU dei Setti", "VerifSismaSta",
         {"Pa", "Quo", "CarA", "Base1", "Base5", "Base2", "Base3", "Base4", "5G", "6H"}, VerificaSetti},
        {"Verifica Sisma SLD", "SismaSLD", {"Pa", "Quo", "CarA", "Base1", "Base4", "6H"}, VerificaSLD},
    };
    return pezzi;
}

// The piece's row line (the line holding its first row placeholder) repeated once per row,
// each copy filled in the placeholders' order; no row removes the line.
void RiempiTabella(std::string& testo, const std::vector<const char*>& segnaposti, const std::vector<Riga>& righe)
{
    // The first placeholder alone locates the line. If the piece lacks it the text stays as it is,
    // rows or no rows.
    const std::size_t trovato = TrovaSegnaposto(testo, segnaposti.front());
    if (trovato == std::string::npos)
        return;
    // Cuts out the whole line with its line end. In "A\nBase3 Quo\nC" the placeholder is found at
    // 2, so the line starts at 2, its line end is at 11 and the cut stops at 12. A first line
    // starts at 0, and a last line without a line end runs to the end of the text.
    const std::size_t inizio = testo.rfind('\n', trovato) == std::string::npos ? 0 : testo.rfind('\n', trovato) + 1;
    const std::size_t a = testo.find('\n', trovato);
    const std::size_t fine = a == std::string::npos ? testo.size() : a + 1;
    const std::string modello = testo.substr(inizio, fine - inizio);
    std::string tabella;
    for (const Riga& riga : righe) {
        // Each row starts from the untouched line, because filling a copy uses up its
        // placeholders.
        std::string copia = modello;
        for (std::size_t i = 0; i < segnaposti.size(); ++i)
            SostituisciSegnaposto(copia, segnaposti[i], riga[i]);
        tabella += copia;
    }
    // With no rows tabella is empty, so the replacement deletes the line.
    testo.replace(inizio, fine - inizio, tabella);
}

// Works on the template's raw bytes from start to end, so each value put in must be Windows-1252.
// An unreadable template throws, and StampaAnalisiSismica reports it.
std::string Compilato(const Pezzo& pezzo)
{
    std::string testo = textio::ReadFileBytes(CartellaPezziSismici() / (std::string(pezzo.nome) + ".txt.rtf"));
    // The project data is user text: it is escaped first and converted after, and the first
    // occurrence of each placeholder is filled.
    for (const auto& [segnaposto, valore] : {std::pair{"Committ", &globals::Committente}, std::pair{"Comun", &globals::ComuneOpera},
                                            std::pair{"#3#", &globals::Progettista}})
        SostituisciSegnaposto(testo, segnaposto, textio::Utf8ToCp1252(TestoRtf(*valore)));
    Valori testa;
    // The rows are computed before the head is filled because the same call also supplies testa,
    // which stays empty for pieces without head values.
    const std::vector<Riga> righe = pezzo.righe(testa);
    for (const auto& [segnaposto, valore] : testa)
        SostituisciSegnaposto(testo, segnaposto, valore);
    RiempiTabella(testo, pezzo.segnaposti, righe);
    return testo;
}

// Saves the document in the program's folder until it refuses a write, then in the user's.
class Uscita {
public:
    // Returns the path where the document really ended up, which can differ from one document to
    // the next.
    fs::path Salva(const std::string& nome, const std::string& testo)
    {
        if (!utente_) {
            try {
                textio::WriteFileAtomic(CartellaPezziSismici() / nome, testo);
                return CartellaPezziSismici() / nome;
            } catch (const textio::FileError&) {
                // The switch is kept in the object, so later documents do not try the program's
                // folder again. This covers file errors; other exceptions go to the caller.
                utente_ = true;
            }
        }
        const fs::path cartella = platform::FoldersService().UserDataFolder() / "FileStampaSisSta";
        // Does nothing when the folder is already there. A failure from here on has no further
        // fallback and reaches the caller.
        fs::create_directories(cartella);
        textio::WriteFileAtomic(cartella / nome, testo);
        return cartella / nome;
    }

private:
    bool utente_ = false;
};

}  // namespace

// Holds the templates and is also the first choice for the documents. The two do not collide:
// "Setti.txt.rtf" is read and "Setti.rtf" is written.
fs::path CartellaPezziSismici() { return platform::FilesFolder() / "FileStampaSisSta"; }

// Fills and saves the pieces one by one and returns the paths written, which may be fewer than
// eight.
std::vector<fs::path> StampaAnalisiSismica()
{
    platform::Progress& avanzamento = platform::ProgressService();
    avanzamento.Start(7);
    avanzamento.SetCaption("Stampa Analisi Sismica");
    std::vector<fs::path> scritti;
    // These pieces exist for the linear static analysis; with another one the progress is
    // completed and the list comes back empty, without an error box.
    if (globals::Required(globals::ParametriSismici).Verifica != AnalisiSismica::StaticaLineare) {
        avanzamento.SetValue(7);
        return scritti;
    }
    // One object for the whole run, so that its choice of folder holds from one document to the
    // next.
    Uscita uscita;
    for (std::size_t i = 0; i < Pezzi().size(); ++i) {
        const Pezzo& pezzo = Pezzi()[i];
        avanzamento.SetStepLabel(pezzo.etichetta);
        // Eight documents share a bar of seven steps, so the value is capped: the seventh and the
        // eighth both show 7.
        avanzamento.SetValue(std::min<int32_t>(static_cast<int32_t>(i) + 1, 7));
        std::string testo;
        // Filling and saving fail differently. A piece that cannot be filled ends the run, and the
        // documents already written are still returned.
        try {
            testo = Compilato(pezzo);
        } catch (const std::exception& e) {
            MostraErroreStampa(e.what());
            return scritti;
        }
        // A document that cannot be saved is reported and left out of the list, and the loop goes
        // on with the next piece.
        try {
            scritti.push_back(uscita.Salva(std::string(pezzo.nome) + ".rtf", testo));
        } catch (const std::exception& e) {
            MostraErroreStampa(e.what());
        }
    }
    avanzamento.SetValue(7);
    return scritti;
}

}  // namespace reports
