// Per-mode and combined records of the modal wall actions.
#include "modal/verifichemodali.h"

#include "modal/combinazionemodale.h"
#include "model/globals.h"
#include "model/quote.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/recordwriter.h"
#include "verticalloads/arresto.h"

#include <optional>

namespace Analisi {
namespace {

// Shear resistance of wall w from the storey's equivalent static check of the same position.
std::optional<float> ResistenzaTaglio(const Cquota& quota, int16_t w)
{
    // The static checks may be fewer than the walls; a wall beyond their end has no resistance,
    // and ScriviVerifica counts it as not verified.
    if (w > quota.VerSetto->Count())
        return std::nullopt;
    return quota.VerSetto->Item(w)->Vu;
}

struct Combinati {
    float momento, taglio, spostamento;
};

// Combines one wall over all modes. Here j is the wall's 0-based place within the line at storey
// s, not its position in the storey's Setto. The displacement belongs to the whole line, so every
// wall of the storey gets the same one.
Combinati Combina(const RisultatiLinea& risultati, int32_t s, std::size_t j)
{
    SommaQuadrati spostamento, taglio, momento;
    for (const auto& modo : risultati) {
        const ModoPiano& piano = modo[static_cast<std::size_t>(s - 1)];
        spostamento.Aggiungi(piano.spostamento);
        taglio.Aggiungi(piano.setti[j].taglio);
        momento.Aggiungi(piano.setti[j].momento);
    }
    return {static_cast<float>(momento.Radice()), static_cast<float>(taglio.Radice()),
            static_cast<float>(spostamento.Radice())};
}

void ScriviVerifica(const Cquota& quota, int32_t s, int16_t w, const Combinati& c,
                    textio::RecordWriter& file)
{
    const CSetto& setto = *quota.Setto->Item(w);
    const std::optional<float> Vu = ResistenzaTaglio(quota, w);
    // Vu comes first because an empty optional must not be dereferenced. Moment and shear must
    // both hold, and a demand equal to the resistance passes.
    const bool verifica = Vu && setto.Mu >= c.momento && *Vu >= c.taglio;
    const float N = static_cast<float>(setto.Sigmasetto()) * static_cast<float>(setto.Area);
    // Comes before the first field is written, so a value that is not finite leaves no partial
    // record in the writer.
    RichiediFiniti({c.momento, c.taglio, c.spostamento, N}, [s, w] { return PosizioneSetto(s, w); });
    file.Integer(s).Integer(quota.Quota).Integer(setto.Muro).Integer(w);
    // A missing resistance is printed as 0.
    file.Single(c.momento).Single(c.taglio).Single(setto.Mu).Single(Vu.value_or(0));
    file.Text(verifica ? "VERIFICA" : "NON VERIFICA").Single(N).Single(c.spostamento);
    file.EndRecord();
}

}  // namespace

// Reserving only avoids reallocation. The number of modes, instead, is fixed here, and Aggiungi
// must not be given results with more.
RecordModi::RecordModi(int32_t modi, std::size_t setti) : valori_(static_cast<std::size_t>(modi))
{
    posizioni_.reserve(setti);
    for (auto& modo : valori_)
        modo.reserve(setti);
}

// Positions are stored once and values once per mode, matched by index alone. Both loops therefore
// go storey by storey, then wall by wall, and the results must have the same walls per storey as
// the line. A line with 2 walls at storey 1 and 1 at storey 2 adds three positions, and three
// values to each mode.
void RecordModi::Aggiungi(const LineaSetti& linea, const RisultatiLinea& risultati)
{
    for (std::size_t s = 0; s < linea.piani.size(); ++s)
        for (int16_t setto : linea.piani[s].setti)
            posizioni_.push_back({static_cast<int32_t>(s + 1), linea.piani[s].pannello, setto});
    for (std::size_t k = 0; k < risultati.size(); ++k)
        for (const ModoPiano& piano : risultati[k])
            for (const ModoSetto& m : piano.setti)
                valori_[k].push_back({piano.spostamento, piano.forza, m.forza, m.taglio, m.momento});
}

void RecordModi::Scrivi(int32_t k, textio::RecordWriter& file) const
{
    // k counts from 1 and is not range-checked. Every mode must hold a value for each position,
    // which requires every Aggiungi call to have supplied all modes.
    const std::vector<Valori>& valori = valori_[static_cast<std::size_t>(k - 1)];
    for (std::size_t r = 0; r < posizioni_.size(); ++r) {
        const Posizione& p = posizioni_[r];
        const Valori& v = valori[r];
        file.Integer(k).Integer(p.piano).Integer(p.pannello).Integer(p.setto);
        file.Single(v.spostamento).Single(v.forzaLinea);
        file.Single(v.forza).Single(v.taglio).Single(v.momento).EndRecord();
    }
}

void VerificaLinea(const LineaSetti& linea, const RisultatiLinea& risultati,
                   textio::RecordWriter& file)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Records run from the top storey down. The signed counter lets the loop end at 0, and a line
    // without storeys writes nothing.
    for (auto s = static_cast<int32_t>(linea.piani.size()); s >= 1; --s) {
        const PianoLinea& p = linea.piani[static_cast<std::size_t>(s - 1)];
        // Both indices are needed: j finds the wall in the modal results, p.setti[j] finds it in
        // the storey's model. A storey where the line has no walls adds no record.
        for (std::size_t j = 0; j < p.setti.size(); ++j)
            ScriviVerifica(*quote.Item(s), s, p.setti[j], Combina(risultati, s, j), file);
    }
}

}  // namespace Analisi
