/*
 * Reads the result files of a calculated project into a map keyed by place, and compares two such
 * maps. CalcolaTutto saves and runs the project, then LeggiRisultati picks the files by suffix,
 * FormatoDi finds their field roles and LeggiFile builds the keys. Records point to walls and
 * piers by position, which is resolved against the global model, so the files must be read while
 * that model is still the one they were calculated from.
 */
#include "risultatiperposizione.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The role of each leading field of a record, the fields after them being values: 'P' storey,
// 'W' wall position in the storey, 'J' panel position in the storey, 'K' pier position in the
// panel, 'I' part of the record's name, 'x' a node key (left out), '.' a value. A file without
// roles is named by line.
struct Formato {
    std::string_view suffisso;  // without the mode number of a per-mode file
    // Fields past the end of this string count as values, so it need only reach the last field
    // that isn't one.
    std::string_view ruoli;
};

// Matched by equality, so the order of entries is free. With "P..Wxx" a record 2, a, b, 3, 7, 8, c
// belongs to wall 3 of storey 2 and keeps the values a, b, c.
constexpr Formato Formati[] = {
    {".Setti", "PWxx"},         {".FSisSta", ""},          {".Bar", ""},
    {".SpoSLU", ""},            {".DefSLU", ""},           {".SisOrt", "P.JK"},
    {".VSisSLU", "P..Wxx"},     {".SpostSet", "P..Wxx"},   {".VSisSLD", ""},
    {".FonSis", "P..W"},        {".ForzSetModx", "IP.W"},  {".ForzSetMody", "IP.W"},
    {".RisulModx", "P..W"},     {".RisulMody", "P..W"},    {".RisulMod", "P..Wxx"},
    {".VSisModSLD", ""},        {".DefModSLU", ""},        {".SpostModPianSLU", ""},
    {".ParModalix", ""},        {".ParModaliy", ""},       {".AutoVetX", ""},
    {".AutoVetY", ""},          {".Massa", ""},            {".MatrixKx", ""},
    {".MatrixKy", ""},
};

const Formato* FormatoDi(std::string_view suffisso)
{
    // ".RisulMod12" is looked up as ".RisulMod", so a suffix in the table can't itself end in a
    // digit. The key keeps the full suffix, which holds the modes apart.
    while (!suffisso.empty() && std::isdigit(static_cast<unsigned char>(suffisso.back())))
        suffisso.remove_suffix(1);
    const auto f = std::find_if(std::begin(Formati), std::end(Formati),
                                [suffisso](const Formato& f) { return f.suffisso == suffisso; });
    return f == std::end(Formati) ? nullptr : f;
}

int Posizione(const std::string& campo) { return static_cast<int>(textio::TextToDouble(campo)); }

// Midpoint of the segment between two nodes, mm.
std::pair<long, long> PuntoMedio(const std::string& ini, const std::string& fin)
{
    // Five times the sum is ten times the mean: X of 0 and 350 give 1750. Swapping the two ends
    // gives the same point, and rounding to whole numbers lets it serve as an exact map key.
    const Cnodo& i = *globals::NodiEdificio->Item(ini);
    const Cnodo& f = *globals::NodiEdificio->Item(fin);
    return {std::lround((i.X + f.X) * 5.0), std::lround((i.Y + f.Y) * 5.0)};
}

void LeggiFile(const std::string& suffisso, const std::vector<std::vector<std::string>>& record,
               std::string_view ruoli, RisultatiPerPosizione& r)
{
    for (int riga = 1; const std::vector<std::string>& campi : record) {
        std::string nome = ruoli.empty() ? "riga " + std::to_string(riga) : "";
        int piano = 0, setto = 0, pannello = 0, maschio = 0;
        std::vector<std::string> valori;
        for (std::size_t k = 0; k < campi.size(); ++k) {
            const char ruolo = k < ruoli.size() ? ruoli[k] : '.';
            // Wall, panel and pier positions stay out of the name, because they depend on the
            // order of drawing; the midpoint stands in for them.
            if (ruolo == 'P' || ruolo == 'I')
                nome += std::string(1, ruolo) + campi[k] + " ";
            if (ruolo == 'P')
                piano = Posizione(campi[k]);
            else if (ruolo == 'W')
                setto = Posizione(campi[k]);
            else if (ruolo == 'J')
                pannello = Posizione(campi[k]);
            else if (ruolo == 'K')
                maschio = Posizione(campi[k]);
            else if (ruolo == '.')
                valori.push_back(campi[k]);
        }
        std::pair<long, long> punto{0, 0};
        // Positions count from 1 and 0 means none. The roles with W or K all have P too, so a
        // record naming a wall or a pier must give a storey of at least 1, or `quota` is null
        // below.
        const Cquota* quota = piano > 0 ? globals::QuoteEdificio->Item(piano).get() : nullptr;
        if (setto > 0) {
            const CSetto& s = *quota->Setto->Item(setto);
            punto = PuntoMedio(s.ini, s.fin);
        } else if (maschio > 0) {
            const CMaschio& m = *quota->Muro->Item(pannello)->MaschioPannello->Item(maschio);
            punto = PuntoMedio(m.ini, m.fin);
        }
        // On a repeated key emplace keeps the first record and the test fails; two walls of one
        // storey sharing a midpoint would do this.
        EXPECT_TRUE(r.emplace(LuogoRisultato{suffisso, nome, punto.first, punto.second}, valori).second)
            << suffisso << ": two records at one place, line " << riga;
        ++riga;
    }
}

}  // namespace

RisultatiPerPosizione ConfrontoPerPosizione::LeggiRisultati() const
{
    const fs::path aperto(globals::FileAperto);
    const std::string base = aperto.stem().string();
    RisultatiPerPosizione r;
    for (const auto& voce : fs::directory_iterator(aperto.parent_path())) {
        const std::string nome = voce.path().filename().string();
        // The dot keeps out projects whose name merely begins the same: "casa2.Setti" isn't read
        // for "casa".
        if (!nome.starts_with(base + "."))
            continue;
        const std::string suffisso = nome.substr(base.size());
        // Files with a suffix outside the table are passed over.
        if (const Formato* formato = FormatoDi(suffisso))
            LeggiFile(suffisso, Record(suffisso), formato->ruoli, r);
    }
    return r;
}

void ConfrontaRisultati(const RisultatiPerPosizione& atteso, const RisultatiPerPosizione& ottenuto)
{
    // The loop looks up expected records and so finds those missing; extra ones show up in this
    // count.
    EXPECT_EQ(ottenuto.size(), atteso.size());
    for (const auto& [luogo, valori] : atteso) {
        const auto& [file, nome, x, y] = luogo;
        SCOPED_TRACE(file + " " + nome + "at (" + std::to_string(x / 10.0) + ", " + std::to_string(y / 10.0) + ")");
        const auto trovato = ottenuto.find(luogo);
        if (trovato == ottenuto.end()) {
            ADD_FAILURE() << "missing";
            continue;
        }
        const std::vector<std::string>& v = trovato->second;
        // Ends the whole comparison at the first differing field count, since the loop below
        // indexes both lists together.
        ASSERT_EQ(v.size(), valori.size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            const auto a = textio::ParseNumber(valori[k]), o = textio::ParseNumber(v[k]);
            // For 200 the tolerance is about 0.021, so 200.02 passes and 200.03 fails; near zero
            // the fixed 0.001 decides.
            if (a && o)
                EXPECT_NEAR(*o, *a, 1e-4 * std::max(std::fabs(*o), std::fabs(*a)) + 1e-3) << "field " << k;
            else
                EXPECT_EQ(v[k], valori[k]) << "field " << k;
        }
    }
}

RisultatiPerPosizione ConfrontoPerPosizione::CalcolaTutto(const std::string& nome)
{
    SalvaProgetto(nome);
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    // EXPECT, as ASSERT can't be used in a function returning a value; after a failed run the
    // files present are still read.
    EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
    EXPECT_TRUE(NuoviMessaggi().empty());
    return LeggiRisultati();
}
