/*
 * Writes and reads a material as one record by walking a single table of member pointers, so both
 * directions share one field order. std::visit picks the writer or reader call that fits each
 * member's type. The layout only sets how far the walk goes, so the older layout must stay a
 * prefix of the table. TracciatoDellaRiga tells from a line which layout LeggiMateriale has to be
 * given.
 */
#include "projectfiles/recordmateriale.h"

#include "projectfiles/campi.h"
#include "projectfiles/righe.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <array>
#include <variant>

namespace materials {
namespace {

using Campo = std::variant<std::string Cmateriale::*, int16_t Cmateriale::*, float Cmateriale::*>;

// Record order; the first 24 make the older layout.
const std::array<Campo, 27> Campi = {
    &Cmateriale::descr,           &Cmateriale::TipoComponente,    &Cmateriale::Categoria,
    &Cmateriale::DirezioneForatura, &Cmateriale::PercFori,        &Cmateriale::AreaBlocco,
    &Cmateriale::AreaFori,        &Cmateriale::fbk,               &Cmateriale::f1bk,
    &Cmateriale::TipoMalta,       &Cmateriale::LivelloConoscenza, &Cmateriale::FattoreConfidenza,
    &Cmateriale::CoeffCorr,       &Cmateriale::fk,                &Cmateriale::fkvo,
    &Cmateriale::PesoSpecifico,   &Cmateriale::ModuloE,           &Cmateriale::ModuloG,
    &Cmateriale::GammM,           &Cmateriale::GammaRdTensioni,   &Cmateriale::GammaRdSlu,
    &Cmateriale::fdTensioni,      &Cmateriale::fdSlu,             &Cmateriale::Normativa,
    &Cmateriale::TipoCategoria,   &Cmateriale::Malta,             &Cmateriale::Esecuzione,
};

// One overload for each alternative of Campo: a type added to the variant without an overload here
// and in Lettore does not compile.
struct Scrittore {
    textio::RecordWriter& w;
    const Cmateriale& m;
    void operator()(std::string Cmateriale::*campo) const { w.Text(m.*campo); }
    void operator()(int16_t Cmateriale::*campo) const { w.Integer(m.*campo); }
    void operator()(float Cmateriale::*campo) const { w.Single(m.*campo); }
};

struct Lettore {
    textio::RecordReader& r;
    Cmateriale& m;
    void operator()(std::string Cmateriale::*campo) const { m.*campo = r.ReadText(); }
    void operator()(int16_t Cmateriale::*campo) const { m.*campo = r.ReadInt16(); }
    void operator()(float Cmateriale::*campo) const { m.*campo = r.ReadSingle(); }
};

}  // namespace

int NumeroCampi(Tracciato tracciato) { return tracciato == Tracciato::Corrente ? 27 : 24; }

std::optional<Tracciato> TracciatoDellaRiga(const textio::RecordReader& riga)
{
    // ContaCampi takes its reader by value, so `riga` keeps its place and can still be read from
    // there. 30 fields give Corrente, 25 or 26 give no layout.
    const int campi = projectfiles::ContaCampi(riga);
    if (campi >= NumeroCampi(Tracciato::Corrente))
        return Tracciato::Corrente;
    if (campi == NumeroCampi(Tracciato::Precedente))
        return Tracciato::Precedente;
    return std::nullopt;
}

void ScriviMateriale(textio::RecordWriter& w, const Cmateriale& m, Tracciato tracciato)
{
    for (int i = 0; i < NumeroCampi(tracciato); ++i)
        std::visit(Scrittore{w, m}, Campi[i]);
    w.EndRecord();
}

Cmateriale LeggiMateriale(textio::RecordReader& r, Tracciato tracciato)
{
    // Local until the last field is read, so an error thrown midway hands the caller no
    // half-filled material. Fields beyond the layout's count stay unread.
    Cmateriale m;
    for (int i = 0; i < NumeroCampi(tracciato); ++i)
        std::visit(Lettore{r, m}, Campi[i]);
    return m;
}

void ComeNelFile(Cmateriale& m)
{
    for (const Campo& campo : Campi)
        std::visit(projectfiles::Arrotondatore<Cmateriale>{m}, campo);
}

void AggiungiMateriale(Cmateriali& lista, const Cmateriale& m)
{
    // The order of Campi repeated by hand: two neighbours of the same type swapped here would
    // still compile.
    lista.Add(m.descr, m.TipoComponente, m.Categoria, m.DirezioneForatura, m.PercFori, m.AreaBlocco,
              m.AreaFori, m.fbk, m.f1bk, m.TipoMalta, m.LivelloConoscenza, m.FattoreConfidenza,
              m.CoeffCorr, m.fk, m.fkvo, m.PesoSpecifico, m.ModuloE, m.ModuloG, m.GammM,
              m.GammaRdTensioni, m.GammaRdSlu, m.fdTensioni, m.fdSlu, m.Normativa, m.TipoCategoria,
              m.Malta, m.Esecuzione);
}

}  // namespace materials
