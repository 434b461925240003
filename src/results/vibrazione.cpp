/*
 * Supplies the mode-shape viewer with its list of modes, the scale arithmetic, the deformed view
 * and the list of seismic walls. MostraModo copies one mode's displacements into the model's
 * shared nodes and sets the shared view options before the scene is drawn. ChiudiDeformata only
 * clears the deformed flag, so the scale and the displacements outlast it.
 */
#include "results/vibrazione.h"

#include "dialogs/letturacaselle.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setti.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "projectfiles/esito.h"
#include "resultfiles/letturarecord.h"
#include "resultfiles/percorsorisultati.h"
#include "results/maschere.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <array>
#include <cmath>

namespace risultati {
namespace {

using Spostamenti = std::array<float, 18>;

// One record is 18 numbers: three nodes, one after the other, with six values each.
Spostamenti LeggiTerna(textio::RecordReader& campi)
{
    Spostamenti valori{};
    for (float& v : valori)
        v = campi.ReadSingle();
    return valori;
}

// The scale typed times `fattore`, as text, when both are within the range of a Single.
std::optional<std::string> ScalaPer(std::string_view testo, float fattore)
{
    // The product is tested as well as the input: a scale near the top of the Single range is
    // accepted by Scala but overflows to infinity when multiplied by 1.25.
    const auto scala = Scala(testo);
    if (!scala || !std::isfinite(*scala * fattore))
        return std::nullopt;
    return Semplice(*scala * fattore);
}

}  // namespace

std::vector<std::string> ModiVibrazione()
{
    std::vector<std::string> modi;
    for (int32_t k = 1; k <= globals::Required(globals::ParametriSismici).FreqSLD; ++k)
        modi.push_back("Modo di vibrare n° " + Semplice(k));
    return modi;
}

std::filesystem::path FileDeformataModo(int32_t modo)
{
    const std::string numero = Semplice(modo);
    return Analisi::FileRisultati("SLD.nod" + std::string(numero.size() < 2 ? "0" : "") + numero);
}

bool MostraModo(int32_t modo, float scala)
{
    auto& nodi = globals::Required(globals::NodiEdificio);
    const auto n = static_cast<std::size_t>(nodi.Count());
    // The record count is rounded up, since the last record may serve fewer than three nodes: 7
    // nodes need (7 + 2) / 3 = 3 records.
    const auto letto = Analisi::LeggiRecord<Spostamenti>(FileDeformataModo(modo), LeggiTerna, (n + 2) / 3);
    // Leaving here, before the loop, keeps nodes and view as they were; the loop also relies on
    // all the records being present.
    if (!letto.completo) {
        projectfiles::SegnalaFile(projectfiles::MessaggioLettura, letto.file);
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Spostamenti& record = letto.record[i / 3];
        // For i = 4 the node is the second of record 1, so its values start at index 6. Item
        // counts from 1, hence i + 1 below.
        const std::size_t primo = (i % 3) * 6;
        Cnodo& nodo = *nodi.Item(static_cast<int32_t>(i + 1));
        nodo.Ux = record[primo];
        nodo.Uy = record[primo + 1];
        nodo.Uz = record[primo + 2];
    }
    Cvista& vista = globals::Required(globals::OpzioniVista);
    vista.deformata = true;
    vista.ScDiagrammi = scala;
    OpenGL::DisegnaScena();
    return true;
}

std::optional<float> Scala(std::string_view testo) { return dialogs::LeggiTolleranteSingolo(testo); }

// The two steps are not inverses: 100 enlarged gives 125, and 125 reduced gives 93.75.
std::optional<std::string> ScalaIngrandita(std::string_view testo) { return ScalaPer(testo, 1.25f); }

std::optional<std::string> ScalaRidotta(std::string_view testo) { return ScalaPer(testo, 0.75f); }

void ChiudiDeformata() { globals::Required(globals::OpzioniVista).deformata = false; }

std::vector<std::vector<std::string>> ElencoSetti()
{
    std::vector<std::vector<std::string>> righe;
    const auto& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const auto& quota = *quote.Item(i);
        for (const auto& s : *quota.Setto)
            righe.push_back({Semplice(i), Semplice(quota.Quota), s->IDCHIAVE, s->ini, s->fin, Semplice(s->spessore),
                             Semplice(s->Lunghezza), Semplice(s->Area)});
    }
    return righe;
}

}  // namespace risultati
