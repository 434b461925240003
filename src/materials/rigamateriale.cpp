/*
 * Turns a material record into the list's row of texts and back. Both directions walk the columns
 * with one running index and share the two tables of float fields, so a column added or moved must
 * change in RigaDi and MaterialeDi together.
 */
#include "materials/rigamateriale.h"

#include "projectfiles/recordmateriale.h"
#include "textio/numbers.h"

namespace materials {

namespace {

// The single-precision fields in row order: columns 5 to 8, then 11 to 22.
using CampoSingolo = float Cmateriale::*;
constexpr std::array<CampoSingolo, 4> CampiBlocco{&Cmateriale::AreaBlocco, &Cmateriale::AreaFori, &Cmateriale::fbk,
                                                  &Cmateriale::f1bk};
constexpr std::array<CampoSingolo, 12> CampiMuratura{
    &Cmateriale::FattoreConfidenza, &Cmateriale::CoeffCorr,       &Cmateriale::fk,         &Cmateriale::fkvo,
    &Cmateriale::PesoSpecifico,     &Cmateriale::ModuloE,         &Cmateriale::ModuloG,    &Cmateriale::GammM,
    &Cmateriale::GammaRdTensioni,   &Cmateriale::GammaRdSlu,      &Cmateriale::fdTensioni, &Cmateriale::fdSlu};

// The text is read as a double and then rounded, so a cell with decimals is accepted.
int16_t Intero(const std::string& testo) { return textio::RoundToInt16(textio::TextToDouble(testo)); }

}  // namespace

std::string TestoNormativa(int16_t normativa)
{
    // Codes other than 1 and 2 become an empty cell, which MaterialeDi reads as 0: a 3 would come
    // back as 0.
    return normativa == 1 ? "NTC" : normativa == 2 ? "O.P.C.M." : "";
}

RigaMateriale RigaDi(const Cmateriale& m)
{
    RigaMateriale riga;
    std::size_t k = 0;
    for (const std::string* testo : {&m.descr, &m.TipoComponente, &m.Categoria, &m.DirezioneForatura})
        riga[k++] = *testo;
    // k is 4 here and must end at 27: 4 texts, this number, 4 block fields, 2 cells, 12 masonry
    // fields, the kind and 3 texts.
    riga[k++] = textio::IntegerToText(m.PercFori);
    for (CampoSingolo campo : CampiBlocco)
        riga[k++] = textio::SingleToText(m.*campo);
    riga[k++] = m.TipoMalta;
    riga[k++] = textio::IntegerToText(m.LivelloConoscenza);
    for (CampoSingolo campo : CampiMuratura)
        riga[k++] = textio::SingleToText(m.*campo);
    riga[k++] = TestoNormativa(m.Normativa);
    for (const std::string* testo : {&m.TipoCategoria, &m.Malta, &m.Esecuzione})
        riga[k++] = *testo;
    return riga;
}

Cmateriale MaterialeDi(const RigaMateriale& riga)
{
    Cmateriale m;
    std::size_t k = 0;
    for (std::string* testo : {&m.descr, &m.TipoComponente, &m.Categoria, &m.DirezioneForatura})
        *testo = riga[k++];
    m.PercFori = Intero(riga[k++]);
    for (CampoSingolo campo : CampiBlocco)
        m.*campo = textio::TextToSingle(riga[k++]);
    m.TipoMalta = riga[k++];
    m.LivelloConoscenza = Intero(riga[k++]);
    for (CampoSingolo campo : CampiMuratura)
        m.*campo = textio::TextToSingle(riga[k++]);
    const std::string& normativa = riga[k++];
    m.Normativa = normativa == "NTC" ? 1 : normativa == "O.P.C.M." ? 2 : 0;
    for (std::string* testo : {&m.TipoCategoria, &m.Malta, &m.Esecuzione})
        *testo = riga[k++];
    // Must follow the filling of every field, as it brings the numbers to what the material file
    // keeps.
    ComeNelFile(m);
    return m;
}

}  // namespace materials
