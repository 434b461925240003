#include "projectfiles/filesisma.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "projectfiles/campi.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/righe.h"
#include "projectfiles/suffissi.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace projectfiles {
namespace {

// A single-precision property held as a 16-bit integer: written as a single, read back
// through its setter, which rounds half to even.
struct Intera {
    float (Csisma::*get)() const;
    void (Csisma::*set)(float);
};

using Campo = std::variant<int16_t Csisma::*, float Csisma::*, std::string Csisma::*, Intera, AnalisiSismica Csisma::*>;
using Riga = std::vector<Campo>;

const std::vector<Riga>& RigheSisma()
{
    static const std::vector<Riga> righe = {
        {&Csisma::Verifica, &Csisma::Zona, &Csisma::Suolo, &Csisma::Destinazione, &Csisma::Importanza,
         &Csisma::Tipologia, &Csisma::RegolareAltezza, &Csisma::alfa, &Csisma::Modale,
         &Csisma::FattStruttura},
        {&Csisma::SldA, &Csisma::SldB, &Csisma::SldC, &Csisma::SldD, &Csisma::SldE, &Csisma::SldF,
         &Csisma::SldG, &Csisma::SldH},
        {&Csisma::SluA, &Csisma::SluB, &Csisma::SluC, &Csisma::SluD, &Csisma::SluE, &Csisma::SluF,
         &Csisma::SluG, &Csisma::SluH},
        {Intera{&Csisma::VitaNominale, &Csisma::SetVitaNominale}, &Csisma::VN,
         Intera{&Csisma::ClasseUso, &Csisma::SetClasseUso}, &Csisma::Cu, &Csisma::VR},
        {&Csisma::RegolarePianta, &Csisma::Comune, &Csisma::Latitudine, &Csisma::Longitudine,
         Intera{&Csisma::StatiLimite, &Csisma::SetStatiLimite}, &Csisma::ag, &Csisma::Fo,
         &Csisma::TcAsterisco, &Csisma::ss, &Csisma::cc, &Csisma::st, &Csisma::TB, &Csisma::TC,
         &Csisma::TD, &Csisma::PVR, &Csisma::TR, &Csisma::S},
        {&Csisma::agSLD, &Csisma::FoSLD, &Csisma::TcAsteriscoSLD, &Csisma::ssSLD, &Csisma::ccSLD,
         &Csisma::stSLD, &Csisma::TBSLD, &Csisma::TCSLD, &Csisma::TDSLD, &Csisma::PVRSLD,
         &Csisma::TRSLD, &Csisma::SSLD},
        {Intera{&Csisma::Topografia, &Csisma::SetTopografia}},
    };
    return righe;
}

// The life-safety copies, which the reader sets to 0.
constexpr float Csisma::* CopieSlv[] = {&Csisma::agSLV, &Csisma::FoSLV, &Csisma::TcAsteriscoSLV,
                                       &Csisma::ssSLV, &Csisma::ccSLV,  &Csisma::stSLV,
                                       &Csisma::TBSLV, &Csisma::TCSLV,  &Csisma::TDSLV};

struct Scrittore {
    textio::RecordWriter& w;
    const Csisma& s;
    void operator()(int16_t Csisma::*campo) const { w.Integer(s.*campo); }
    void operator()(float Csisma::*campo) const { w.Single(s.*campo); }
    void operator()(std::string Csisma::*campo) const { w.Text(s.*campo); }
    void operator()(Intera campo) const { w.Single((s.*campo.get)()); }
    void operator()(AnalisiSismica Csisma::*campo) const { w.Integer(static_cast<int16_t>(s.*campo)); }
};

struct Azzeratore {
    Csisma& s;
    void operator()(int16_t Csisma::*campo) const { s.*campo = 0; }
    void operator()(float Csisma::*campo) const { s.*campo = 0; }
    void operator()(std::string Csisma::*campo) const { (s.*campo).clear(); }
    void operator()(Intera campo) const { (s.*campo.set)(0); }
    void operator()(AnalisiSismica Csisma::*campo) const { s.*campo = AnalisiSismica{}; }
};

// A field that cannot be read leaves the 0 the property was given before, and is reported.
struct Lettore {
    textio::RecordReader& r;
    Csisma& s;
    const std::filesystem::path& file;
    void operator()(int16_t Csisma::*campo) const { LeggiCampo(r, s.*campo, file); }
    void operator()(float Csisma::*campo) const { LeggiCampo(r, s.*campo, file); }
    void operator()(std::string Csisma::*campo) const { LeggiCampo(r, s.*campo, file); }
    void operator()(AnalisiSismica Csisma::*campo) const
    {
        int16_t numero = 0;
        if (LeggiCampo(r, numero, file))
            s.*campo = static_cast<AnalisiSismica>(numero);
    }
    void operator()(Intera campo) const
    {
        float valore = 0;
        if (!LeggiCampo(r, valore, file))
            return;
        try {
            (s.*campo.set)(valore);
        } catch (const textio::OverflowError&) {
            CampoIlleggibile(file);
        }
    }
};

bool Testo(const Campo& campo) { return std::holds_alternative<std::string Csisma::*>(campo); }

// The same number of fields, each of the same kind.
bool StessoTracciato(const Riga& a, const Riga& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Campo& x, const Campo& y) { return Testo(x) == Testo(y); });
}

// A line holds the fields of its layout, each of its kind: a text in quotes, a number without.
// The last line of a file cut short may end early.
bool Adatta(textio::RecordReader r, const Riga& riga, bool troncata)
{
    for (const Campo& campo : riga) {
        if (r.AtEnd())
            return troncata;
        if (r.AtQuotedField() != Testo(campo))
            return false;
        SaltaCampo(r);
    }
    return r.AtEnd();
}

// The first of the lines of one layout that run up to line `ultima`.
std::size_t InizioSerie(std::size_t ultima)
{
    while (ultima > 0 && StessoTracciato(RigheSisma()[ultima - 1], RigheSisma()[ultima]))
        --ultima;
    return ultima;
}

// How many of the lines, from the first, surely hold their own layout line's values: all of a
// file that ends after a whole line, none from the first line that does not fit its layout on. A
// line removed or doubled before that one moves the lines between by one, and lines of one layout
// (2 and 3) still fit moved: when the line that does not fit holds the next layout line's fields,
// a line may be missing anywhere in the run of one layout that reaches it; when it holds the
// previous one's, any but the first of the run that reaches the line before it may be a double.
std::size_t RigheAlPosto(const std::vector<textio::RecordReader>& righe, bool troncata)
{
    const std::vector<Riga>& tracciato = RigheSisma();
    const auto adatta = [&](std::size_t riga, std::size_t come) {
        return come < tracciato.size() && Adatta(righe[riga], tracciato[come], troncata && riga + 1 == righe.size());
    };
    std::size_t guasta = 0;
    while (guasta < righe.size() && adatta(guasta, guasta))
        ++guasta;
    if (guasta == righe.size() || guasta == 0)
        return guasta;
    std::size_t alPosto = guasta;
    if (adatta(guasta, guasta + 1))
        alPosto = InizioSerie(guasta);
    if (adatta(guasta, guasta - 1))
        alPosto = std::min(alPosto, InizioSerie(guasta - 1) + 1);
    return alPosto;
}

void Azzera(Csisma& s)
{
    for (const Riga& riga : RigheSisma())
        for (const Campo& campo : riga)
            std::visit(Azzeratore{s}, campo);
    for (float Csisma::*copia : CopieSlv)
        s.*copia = 0;
}

}  // namespace

void LeggiSisma(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    Csisma& sisma = globals::Required(globals::ParametriSismici);
    Azzera(sisma);
    auto righe = ApriFile(file.Compagno(SuffissoSisma));
    if (!righe)
        return;
    std::vector<textio::RecordReader> presenti;
    while (!righe->Finite())
        presenti.push_back(righe->Prossima());
    const std::size_t alPosto = RigheAlPosto(presenti, righe->Troncata());
    for (std::size_t i = 0; i < alPosto; ++i)
        for (const Campo& campo : RigheSisma()[i])
            std::visit(Lettore{presenti[i], sisma, righe->File()}, campo);
    if (presenti.size() > alPosto)
        RecordScartati(righe->File(), static_cast<int32_t>(presenti.size() - alPosto));
}

void ComeNelFile(Csisma& sisma)
{
    for (const Riga& riga : RigheSisma())
        for (const Campo& campo : riga)
            std::visit(Arrotondatore<Csisma>{sisma}, campo);
}

void ScriviSisma(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    const Csisma& sisma = globals::Required(globals::ParametriSismici);
    textio::RecordWriter w;
    for (const Riga& riga : RigheSisma()) {
        for (const Campo& campo : riga)
            std::visit(Scrittore{w, sisma}, campo);
        w.EndRecord();
    }
    insieme.Add(file.Compagno(SuffissoSisma), std::move(w));
}

}  // namespace projectfiles
