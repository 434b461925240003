/*
 * Fills the tables of the equivalent static seismic analysis with text cells taken from the result
 * files. Each function builds a path from a file suffix, passes the reader's result through Letti,
 * formats the records into rows and returns a Tabella that holds the grids and their explanatory
 * note. The two tables listed by pier leave the first four columns to RighePerElemento and fill
 * the others in a lambda. Nothing is kept here between calls, so the functions do not depend on
 * each other's order.
 */
#include "results/tabellesismiche.h"

#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/righenota.h"
#include "results/telaio.h"

#include <cmath>

namespace risultati {
namespace {

using Analisi::FileRisultati;

// A storey grid of the storey forces: the torsion moments of the direction, daN·cm shown in daN·m.
Griglia ForzePiano(const std::vector<Analisi::RecordForzeSismiche>& record, bool x)
{
    // The segments between the bars are the columns, and the indices 0 to 4 below count them from
    // the left. A column added or moved here needs the same change in the row code.
    Griglia g = Griglia::DaFormato("<Quota |<  Quota (cm)|<  Fi (daN) |<Mt (daNxm) |> MtAcc 5% (daNxm)");
    for (const auto& r : record) {
        Riga& riga = g.NuovaRiga();
        riga[0].testo = Semplice(r.piano);
        riga[1].testo = FormatoMaschera(r.quota, "#######0.#0");
        riga[2].testo = FormatoMaschera(r.Fi, "#######");
        // The flag x picks the moment pair in this line and the next; storey, level and Fi do not
        // depend on it. A moment of 250000 daN·cm is divided by 100 and shown as 2500.
        riga[3].testo = FormatoMaschera((x ? r.MtxEff : r.MtyEff) / 100.0, "#######");
        riga[4].testo = FormatoMaschera((x ? r.MtxAcc : r.MtyAcc) / 100.0, "#######");
    }
    return g;
}

}  // namespace

Tabella TabellaForzeDiPiano()
{
    Tabella t{"Forze di Piano", {}, {}, std::nullopt, 5550, 6390, Posizione{5070, 1560}};
    // One read serves all three grids, so the spectrum values and both directions come from the
    // same records.
    const auto record = Letti(Analisi::LeggiForzeSismiche(FileRisultati(Analisi::SuffissoForzeSismiche)));
    Griglia spettro = Griglia::DaFormato("<T (sec) |< Wtot (daN) |<  Sd (m/secq) |>    Fh (daN)     ");
    // The spectrum grid has at most one row: T, Wtot, Sd and Fh are taken from the first record
    // alone. The test is needed because front() on an empty vector is undefined; with no records
    // the three grids keep just their headers.
    if (!record.empty()) {
        const auto& r = record.front();
        Riga& riga = spettro.NuovaRiga();
        riga[0].testo = FormatoMaschera(r.T, "#0.#0");
        riga[1].testo = FormatoMaschera(r.Wtot, "#######");
        riga[2].testo = FormatoMaschera(r.Sd, "##0.#0");
        riga[3].testo = FormatoMaschera(r.Fh, "#######");
    }
    t.griglie.push_back({"Azione sismica", std::move(spettro), {Posizione{1680, 240}, Linea{1440, 3600, 600},
                                                                 Rettangolo{840, 720, 3975, 855}}});
    t.griglie.push_back({"Forze di Piano Sisma Dir X", ForzePiano(record, true),
                         {Posizione{960, 1920}, Linea{840, 4320, 2280}, Rettangolo{120, 2400, 5055, 1095}}});
    // This block is the X block moved down by 2160 with the horizontal values unchanged: 1920
    // becomes 4080, 2280 becomes 4440 and 2400 becomes 4560. Keep the same step for title, line
    // and grid when moving it.
    t.griglie.push_back({"Forze di Piano Sisma Dir Y", ForzePiano(record, false),
                         {Posizione{960, 4080}, Linea{840, 4320, 4440}, Rettangolo{120, 4560, 5055, 1095}}});
    // The buttons start at 5760, just below the end of the Y grid at 4560 + 1095 = 5655.
    t.pulsanti = PostiPulsanti{{120, 5760, 735, 495}, Rettangolo{960, 5760, 855, 495}};
    t.nota = Nota({" T: Primo periodo di vibrazione; ",
                   " Wtot: Peso totale degli N piani, secondo la combinazione sismica agli SLU;",
                   " Sd: Ordinata dello spettro di risposta;",
                   " Fh: Risultante delle forze sismiche applicate alla struttura.", " ",
                   " IDQuota: Numero della quota;", " Quota (cm): Quota dove è applicata l'azione sismica; ",
                   " Fi: Forza sismica applicata al piano i-esimo;",
                   " Mt: Momento torcente dovuto all'eccentricità effettiva;",
                   " MtAcc 5%: Momento torcente dovuto all'eccentricità accidentale."});
    return t;
}

Tabella TabellaBaricentri()
{
    Tabella t{"Baricentro delle masse e delle rigidezze", {}, {}, std::nullopt, 5550, 1965, Posizione{4770, 4140}};
    Griglia g = Griglia::DaFormato("<Quota |<Quota(cm) |<XG (cm) |<YG (cm) |<XR (cm) |>YR (cm)|>  Peso (daN)");
    for (const auto& r : Letti(Analisi::LeggiBaricentri(FileRisultati(Analisi::SuffissoBaricentri)))) {
        Riga& riga = g.NuovaRiga();
        riga[0].testo = Semplice(r.piano);
        riga[1].testo = Semplice(r.quota);
        riga[2].testo = FormatoMaschera(r.XG, "####0");
        riga[3].testo = FormatoMaschera(r.YG, "####0");
        // A stiffness coordinate of exactly 0 counts as not given, and the mass centre's
        // coordinate is shown in its place. X and Y are tested separately: XR = 0, XG = 412, YR =
        // 350 shows 412 and 350.
        riga[4].testo = FormatoMaschera(r.XR == 0 ? r.XG : r.XR, "####0");
        riga[5].testo = FormatoMaschera(r.YR == 0 ? r.YG : r.YR, "####0");
        riga[6].testo = FormatoMaschera(r.Wi, "#######0");
    }
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({" IDQuota: Numero della quota;",
                   " Quota (cm): Altezza tra estradosso della fondazione con l'estradosso del pannello; ",
                   " XG, YG: Coordinate del centro di massa relativo al piano i-esimo;",
                   " XR, YR: Coordinate del centro di rigidezza realtivo al piano i-esimo."});
    return t;
}

Tabella TabellaVerificaSismaOrtogonale()
{
    Tabella t{"Verifica Sisma Ortogomale", {}, {}, std::nullopt, 11100, 4545, Posizione{2565, 2685}};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm) |<ID Pannello |<Maschio |<Pa (daN/mq)|<  Mv (daNxm)"
                                   "|<  Mecc (daNxm) |< Nd (daN)|< Md (daNxm)|< Mrd (daNxm)|>Stringa di controllo");
    RighePerElemento(g, Letti(Analisi::LeggiSismaOrtogonale(FileRisultati(Analisi::SuffissoSismaOrtogonale))),
                     [](Riga& riga, const Analisi::RecordSismaOrtogonale& r) {
                         riga[4].testo = FormatoMaschera(r.Pa, "###");
                         riga[5].testo = FormatoMaschera(r.Mv, "###");
                         // Mecc and Nd are shown as magnitudes, so -350 appears as 350; Pa, Mv, Md
                         // and Mrd keep the sign they have in the file.
                         riga[6].testo = FormatoMaschera(std::fabs(r.Mecc), "####");
                         riga[7].testo = FormatoMaschera(std::fabs(r.Nd), "######");
                         riga[8].testo = FormatoMaschera(r.Md, "######");
                         riga[9].testo = FormatoMaschera(r.Mrd, "######");
                         riga[10].testo = r.esito;
                     });
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio,
                   " Pa: Pressione uniforme applicata al maschio dovuta all'azione sismica ortogonale al piano del "
                   "maschio;",
                   " Mv: Momento flettente in mezzeria del maschio dovuto all'azione sismica;",
                   " Mecc: Momento dovuto alle eccentricità dei carichi statici applicati al maschio;",
                   " Nd: Azione normale di calcolo;", " Md: Momento risultante di calcolo;",
                   " Mrd: Momento resistente;", NotaControllo});
    return t;
}

Tabella TabellaTensioneFondazioneSismica()
{
    Tabella t{"Tensione in fondazione", {}, {}, std::nullopt, 5940, 4440, Posizione{4560, 3975}};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm) |<ID Pannello|<Setto |<L Magrone (cm)|<Sigmat (daN/cmq)");
    RighePerElemento(g, Letti(Analisi::LeggiFonSis(FileRisultati(Analisi::SuffissoFondazioneSismica))),
                     [](Riga& riga, const Analisi::RecordFonSis& r) {
                         riga[4].testo = FormatoMaschera(r.magrone, "###0");
                         riga[5].testo = FormatoMaschera(r.sigma, "###0.0");
                     });
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio, NotaComb, NotaMagrone, NotaSigmat, " ",
                   NotaTrazione});
    return t;
}

}  // namespace risultati
