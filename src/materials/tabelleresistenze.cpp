/*
 * Looks up masonry strengths in fixed-column text tables, which are read again from disk at each
 * lookup. Sezione finds the section word and hands over the lines below it; Cella then cuts a
 * number out of a line by column. The characteristic strength is interpolated between rows, and
 * for prescribed mortar between columns too, while the shear value comes from a single cell. The
 * strength lookups return nullopt where the table has no value or the input is outside it.
 */
#include "materials/tabelleresistenze.h"

#include "platform/folders.h"
#include "textio/cercariga.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/fixedcolumns.h"
#include "textio/numbers.h"

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace materials {

namespace fs = std::filesystem;

namespace {

constexpr int LarghezzaCella = 4;

std::istringstream TestoTabella(const fs::path& file)
{
    return std::istringstream(textio::Cp1252ToUtf8(textio::ReadFileBytes(file)));
}

// The lines left in the table, without their line ends.
std::vector<std::string> RigheRestanti(std::istream& tabella)
{
    std::vector<std::string> righe;
    for (std::string riga; textio::LeggiRiga(tabella, riga);)
        righe.push_back(riga);
    return righe;
}

// The lines after the first line holding the section word (exact case); none when absent.
std::vector<std::string> Sezione(const fs::path& file, std::string_view parola)
{
    std::istringstream tabella = TestoTabella(file);
    std::string riga;
    // The search leaves the stream after the matching line. What follows runs to the end of the
    // file, later sections included, so callers must stop at a blank row or take lines by index.
    if (textio::CercaRiga(tabella, parola, riga) == 0)
        return {};
    return RigheRestanti(tabella);
}

// A cell as a number; nullopt for a blank cell or a dash, where the code gives no value.
std::optional<float> Cella(const std::string& riga, int colonna)
{
    const auto valore = textio::ParseNumber(textio::FixedField(riga, colonna, LarghezzaCella));
    if (!valore)
        return std::nullopt;
    return static_cast<float>(*valore);
}

bool FbkInTabella(float fbk) { return fbk >= FbkMinimo && fbk <= FbkMassimo; }

// ----- fk.txt -----

// Columns of the mortar classes M15, M10, M5 and M2,5.
constexpr int ColonnaM15 = 9;
constexpr int ColonnaM10 = 17;
constexpr int ColonnaM5 = 25;
constexpr int ColonnaM25 = 33;

struct RigaFk {
    float fbk;
    std::string testo;
};

// The rows of a section of fk.txt, up to the line blank in columns 1-4.
std::vector<RigaFk> RigheFk(const fs::path& file, TipoElemento tipo)
{
    // All types but natural stone share one section here, unlike in the shear tables.
    const char* parola = tipo == TipoElemento::PietraNaturale ? "NATURALE" : "ARTIFICIALE";
    std::vector<RigaFk> sezione;
    for (const std::string& riga : Sezione(file, parola)) {
        const auto fbk = Cella(riga, 1);
        if (!fbk)
            break;
        sezione.push_back({*fbk, riga});
    }
    return sezione;
}

// Guaranteed mortar: the row of fbk, or the straight line through the rows around it.
std::optional<float> FkGarantita(const std::vector<RigaFk>& sezione, int colonna, float fbk)
{
    for (std::size_t i = 0; i < sezione.size(); ++i) {
        // The band test below is strict at both ends, so a strength equal to a row's, the last
        // included, is only found here.
        if (sezione[i].fbk == fbk)
            return Cella(sezione[i].testo, colonna);
        if (i + 1 < sezione.size() && sezione[i].fbk < fbk && fbk < sezione[i + 1].fbk) {
            const auto f1 = Cella(sezione[i].testo, colonna);
            const auto f2 = Cella(sezione[i + 1].testo, colonna);
            // A line cannot be drawn from one cell, so a dash on either side means no value.
            if (!f1 || !f2)
                return std::nullopt;
            const float b1 = sezione[i].fbk;
            const float b2 = sezione[i + 1].fbk;
            // With cells 2 and 3 in the rows for 3 and 5, an fbk of 4 gives 2 + (1 / 2) * 1 = 2.5.
            return *f1 + (*f2 - *f1) / (b2 - b1) * (fbk - b1);
        }
    }
    return std::nullopt;
}

struct BandaFbk {
    std::size_t riga;  // 0-based: the band uses this row and the next
    float basso;
    float alto;
};

// The first band that holds fbk, as the prescribed-mortar look-up tests them.
BandaFbk BandaPrescritta(float fbk)
{
    // Nine limits make eight bands. Band n uses rows n and n + 1 of the section, so the table's
    // rows must stand at these strengths in this order; the fbk read from them is not compared.
    constexpr std::array<float, 9> limiti{2, 3, 5, 7.5f, 10, 15, 20, 30, 40};
    if (fbk < 3)
        return {0, 2, 3};
    // From here a band includes its upper limit: 7.5 gives band 2, from 5 to 7.5. The limit 3 is
    // the exception and starts band 1.
    for (std::size_t n = 1; n + 1 < limiti.size(); ++n)
        if (fbk <= limiti[n + 1])
            return {n, limiti[n], limiti[n + 1]};
    return {limiti.size() - 2, 30, 40};
}

struct CoppiaMalte {
    float superiore;
    int colonnaSuperiore;
    float inferiore;
    int colonnaInferiore;
};

// Strengths 8 and 5 both take the M10 and M5 columns, 12 takes M15 and M10, and 2.5 takes M5 and
// M2,5.
CoppiaMalte CoppiaPrescritta(float r)
{
    if (r >= 10)
        return {15, ColonnaM15, 10, ColonnaM10};
    if (r >= 5)
        return {10, ColonnaM10, 5, ColonnaM5};
    return {5, ColonnaM5, 2.5f, ColonnaM25};
}

// Prescribed mortar: linear in fbk between the band's rows, then linear in the mortar
// strength between the two mortar columns around it.
std::optional<float> FkPrescritta(const std::vector<RigaFk>& sezione, int posizioneMalta, float fbk)
{
    constexpr std::array<float, 4> resistenzeMalta{2.5f, 5, 8, 12};
    const float r = resistenzeMalta[static_cast<std::size_t>(posizioneMalta)];
    const BandaFbk banda = BandaPrescritta(fbk);
    // The band needs two rows; a shorter section gives no value instead of a read past its end.
    if (banda.riga + 1 >= sezione.size())
        return std::nullopt;
    const CoppiaMalte coppia = CoppiaPrescritta(r);
    const std::string& riga1 = sezione[banda.riga].testo;
    const std::string& riga2 = sezione[banda.riga + 1].testo;
    const auto a1 = Cella(riga1, coppia.colonnaSuperiore);
    const auto c1 = Cella(riga1, coppia.colonnaInferiore);
    const auto a2 = Cella(riga2, coppia.colonnaSuperiore);
    const auto c2 = Cella(riga2, coppia.colonnaInferiore);
    if (!a1 || !c1 || !a2 || !c2)
        return std::nullopt;
    // k is 0 at the band's lower row and 1 at the upper: 6 between 5 and 7.5 gives 0.4.
    const float k = (fbk - banda.basso) / (banda.alto - banda.basso);
    const float a = *a1 - k * (*a1 - *a2);
    const float c = *c1 - k * (*c1 - *c2);
    // The share runs from the stronger mortar to the weaker: 8 between 10 and 5 gives m = 0.4, so
    // a = 3 and c = 2 yield 2.6.
    const float m = (r - coppia.superiore) / (coppia.inferiore - coppia.superiore);
    return a - m * (a - c);
}

// ----- fvo.txt, fvoDM08.txt -----

const char* SezioneTaglio(TipoElemento tipo)
{
    switch (tipo) {
    case TipoElemento::Laterizio: return "LATERIZIO";
    case TipoElemento::Calcestruzzo: return "CALCESTRUZZO";
    case TipoElemento::PietraNaturale: break;
    }
    return "NATURALE";
}

std::optional<float> Taglio2005(const fs::path& cartella, TipoElemento tipo, int posizioneMalta)
{
    const auto sezione = Sezione(cartella / "fvo.txt", SezioneTaglio(tipo));
    if (sezione.empty())
        return std::nullopt;
    // Only the section's first line is used, whatever fbk is: positions 0 to 2 share column 6 and
    // position 3 has column 12.
    return Cella(sezione.front(), posizioneMalta <= 2 ? 6 : 12);
}

std::optional<float> Taglio2008(const fs::path& cartella, TipoElemento tipo, TipoMalta malta, int posizioneMalta,
                                float fbk)
{
    constexpr std::array<int, 4> colonne{7, 12, 18, 22};
    // The prescribed M8 lies in the band M5 <= M < M10.
    const bool m8 = malta == TipoMalta::Prescritta && posizioneMalta == 2;
    // For guaranteed mortar position 2 is M10 and keeps column 18.
    const int colonna = colonne[static_cast<std::size_t>(m8 ? 1 : posizioneMalta)];
    // Each limit belongs to the lower band: 7.5 takes the first line and 15 the second.
    const std::size_t riga = fbk <= 7.5f ? 0 : fbk <= 15 ? 1 : 2;
    const auto sezione = Sezione(cartella / "fvoDM08.txt", SezioneTaglio(tipo));
    if (riga >= sezione.size())
        return std::nullopt;
    return Cella(sezione[riga], colonna);
}

bool PosizioneMaltaValida(int posizione) { return posizione >= 0 && posizione <= 3; }

}  // namespace

IntervalloFbk FbkCoperto(int posizioneMalta)
{
    constexpr int MaltaM25 = 0;
    constexpr float FbkMassimoM25 = 30;
    // Only position 0, the weakest mortar, stops at 30; any other value, even one outside 0 to 3,
    // gets the full range.
    return {FbkMinimo, posizioneMalta == MaltaM25 ? FbkMassimoM25 : FbkMassimo};
}

fs::path CartellaTabelle() { return platform::FilesFolder() / "Materiale"; }

std::optional<float> ResistenzaCaratteristica(const fs::path& cartella, TipoElemento tipo, TipoMalta malta,
                                              int posizioneMalta, float fbk)
{
    // Checked before the file is read; the position also indexes the mortar arrays, which have
    // four entries.
    if (!PosizioneMaltaValida(posizioneMalta) || !FbkInTabella(fbk))
        return std::nullopt;
    const std::vector<RigaFk> sezione = RigheFk(cartella / "fk.txt", tipo);
    if (malta == TipoMalta::Prescritta)
        return FkPrescritta(sezione, posizioneMalta, fbk);
    // Positions run from the weakest mortar to the strongest, while the file's columns run the
    // other way.
    constexpr std::array<int, 4> colonne{ColonnaM25, ColonnaM5, ColonnaM10, ColonnaM15};
    return FkGarantita(sezione, colonne[static_cast<std::size_t>(posizioneMalta)], fbk);
}

std::optional<float> TaglioCaratteristico(const fs::path& cartella, Normativa decreto, TipoElemento tipo,
                                          TipoMalta malta, int posizioneMalta, float fbk)
{
    if (!PosizioneMaltaValida(posizioneMalta) || !FbkInTabella(fbk))
        return std::nullopt;
    if (decreto == Normativa::NTC2005)
        return Taglio2005(cartella, tipo, posizioneMalta);
    if (decreto == Normativa::NTC2008)
        return Taglio2008(cartella, tipo, malta, posizioneMalta, fbk);
    return std::nullopt;
}

RigaEsistente MuraturaEsistente(const fs::path& cartella, int posizione)
{
    std::istringstream tabella = TestoTabella(cartella / "Esistente.txt");
    const auto righe = RigheRestanti(tabella);
    const std::size_t indice = static_cast<std::size_t>(posizione) + 1;  // after the heading
    // A position of -1 wraps round to index 0, the heading, so the sign needs its own test.
    if (posizione < 0 || indice >= righe.size())
        return {};
    const std::string& riga = righe[indice];
    const auto valore = [&](int colonna) {
        // Cells are five wide here and only the number they start with is read, whereas Cella
        // wants the whole cell to be a number.
        return static_cast<float>(textio::LeadingNumber(textio::FixedField(riga, colonna, 5)));
    };
    return {valore(65), valore(73), valore(81), valore(89), valore(97)};
}

}  // namespace materials
