// Envelope of the modal wall checks.
#include "modal/inviluppomodale.h"

#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "seismic/passosismico.h"
#include "textio/files.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Analisi {
namespace {

// One record of a directional check file.
struct VerificaSetto {
    // Storey, panel and wall together identify the record when the two directions are paired.
    int16_t piano = 0;
    float quota = 0;  // cm
    int16_t pannello = 0;
    int16_t setto = 0;
    float M = 0, V = 0, Mu = 0, Vu = 0;  // daN·cm, daN
    std::string esito;
    float N = 0;
    float U = 0;  // cm
};

std::vector<VerificaSetto> LeggiVerifiche(const std::filesystem::path& percorso)
{
    textio::RecordReader file = textio::RecordReader::FromFile(percorso);
    std::vector<VerificaSetto> verifiche;
    try {
        // Fields are read in the order they are stored, up to U, which the envelope does not use
        // but which must be consumed to reach the next record. An empty file gives an empty list.
        while (!file.AtEnd()) {
            VerificaSetto v;
            v.piano = file.ReadInt16();
            v.quota = file.ReadSingle();
            v.pannello = file.ReadInt16();
            v.setto = file.ReadInt16();
            v.M = file.ReadSingle();
            v.V = file.ReadSingle();
            v.Mu = file.ReadSingle();
            v.Vu = file.ReadSingle();
            v.esito = file.ReadText();
            v.N = file.ReadSingle();
            v.U = file.ReadSingle();
            verifiche.push_back(std::move(v));
        }
    } catch (const textio::RecordError&) {
        // A record that is cut short or malformed becomes an error naming the file, and nothing
        // read so far is returned.
        throw textio::FileError("Impossibile leggere il File ", percorso);
    }
    return verifiche;
}

bool StessiSetti(const std::vector<VerificaSetto>& x, const std::vector<VerificaSetto>& y)
{
    // Passing both ends makes lists of different length unequal instead of reading past the
    // shorter one. Level is not compared.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& a, const auto& b) {
        return a.piano == b.piano && a.pannello == b.pannello && a.setto == b.setto;
    });
}

// The value larger in magnitude in its own column, 0 in the other; a tie goes to X.
void Maggiore(float x, float y, textio::RecordWriter& file)
{
    // Magnitudes are compared but the sign is written: -500 in X and 300 in Y give -500 and 0.
    if (std::fabs(y) > std::fabs(x))
        file.Single(0).Single(y);
    else
        file.Single(x).Single(0);
}

void ScriviInviluppo(const VerificaSetto& x, const VerificaSetto& y, textio::RecordWriter& file)
{
    file.Integer(y.piano).Single(y.quota).Integer(y.pannello).Integer(y.setto);
    file.Integer(0).Integer(0);
    Maggiore(x.M, y.M, file);
    Maggiore(x.V, y.V, file);
    // The shear resistance is the smaller in magnitude: 800 in X and 900 in Y give 800.
    file.Single(y.Mu).Single(std::fabs(y.Vu) >= std::fabs(x.Vu) ? x.Vu : y.Vu);
    // The match is exact, so any other text in either direction makes the wall fail.
    const bool verifica = x.esito == "VERIFICA" && y.esito == "VERIFICA";
    file.Text(verifica ? "VERIFICA" : "NON VERIFICA").Single(y.N).EndRecord();
}

}  // namespace

bool InviluppoRisultatiModali()
{
    return EseguiPasso([] {
        const auto x = LeggiVerifiche(FileRisultati(SuffissoRisultatiModaliX));
        const auto y = LeggiVerifiche(FileRisultati(SuffissoRisultatiModaliY));
        // Pairing is checked before the output is opened, so a refusal leaves an earlier envelope
        // untouched. It also guarantees that index i exists in both lists and names the same wall.
        if (!StessiSetti(x, y))
            throw PassoRifiutato("Impossibile eseguire l'inviluppo delle verifiche modali dei "
                                "setti: le verifiche in direzione X e in direzione Y non "
                                "riguardano gli stessi setti.");
        textio::WriteFileAtomic(FileRisultati(SuffissoRisultatiModali), [&](textio::RecordWriter& file) {
            for (std::size_t i = 0; i < x.size(); ++i)
                ScriviInviluppo(x[i], y[i], file);
        });
    });
}

}  // namespace Analisi
