// Tables the result reports share.
#include "reports/tabellerisultati.h"

#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "textio/files.h"

#include <cmath>

namespace reports {

std::filesystem::path File(std::string_view suffisso) { return Analisi::FileRisultati(suffisso); }

// FileLetto keeps no cause of the failure, so the disk is asked again here, when the message is
// built. A file that exists gets the second text, whether it could not be opened, was damaged or
// was cut short.
std::string FileNonLetto(const std::filesystem::path& file)
{
    return (textio::FileMancante(file) ? "Impossibile leggere il File " : "Dati non leggibili nel File ") + file.string();
}

void Testa(Rtf& rtf, const std::vector<std::string>& righe)
{
    for (const std::string& riga : righe)
        rtf.Riga(riga);
}

// ultimo_ starts empty and an empty optional equals no pair, so the first row is new even for
// panel 0, storey 0. Rows (panel 1, storey 1), (1, 1), (1, 2) give true, false, true.
bool Gruppo::Nuovo(int32_t pannello, int32_t quota)
{
    const std::pair<int32_t, int32_t> chiave{quota, pannello};
    if (ultimo_ == chiave)
        return false;
    ultimo_ = chiave;
    return true;
}

// Changes the state through Nuovo, so call it once for each row and in the order the rows are
// written: a second call for the same row would return the blank form.
std::string Gruppo::Apertura(int32_t pannello, int32_t quota)
{
    // Both forms hold exactly one \tab, so the columns that follow fall on the same stops whether
    // or not panel and storey are shown.
    return Nuovo(pannello, quota) ? Par + Intero(pannello) + " \\tab " + Intero(quota) : "\\par \\tab";
}

// The head is already in rtf when the file is read. If Interi throws, the caller is left with a
// head without rows.
void TabellaSetti(Rtf& rtf)
{
    // Three stops for the three tabs of a row, in twips. The string is written again after the
    // last \pard because \pard clears the tab stops; the \plain beside it also ends the bold and
    // the shading of the head before the rows begin.
    const std::string stop = "\\tqdec\\tx4500\\tqr\\tx5500\\tqr\\tx7000";
    Testa(rtf, {Corpo10, "\\deflang1040\\pard\\li3000\\plain\\f2\\fs20\\chshdng2000\\chcfpat0\\chcbpat16", stop,
                "\\par \\b Pan.\\tab Quota\\tab Setto\\tab Lunghezza", stop, "\\par\\li3000 \\b \\tab \\tab \\tab (cm)",
                "\\deflang1040\\pard\\li3000\\plain\\f2\\fs20", stop});
    // Local to the table, so its first row shows panel and storey whatever an earlier table ended
    // with.
    Gruppo gruppo;
    // Interi returns the vector by value and the loop keeps it alive, so the rows do not depend on
    // the FileLetto it was moved from.
    for (const Analisi::RecordSetto& r : Interi(Analisi::LeggiSetti(File(Analisi::SuffissoSetti))))
        rtf.Riga(gruppo.Apertura(r.pannello, r.piano) + "\\tab " + Intero(r.setto) + " \\tab " +
                 Maschera(r.lunghezza, "#######0.0"));
}

// One record per storey, so there is no Gruppo and each row opens with its own storey number. Wi
// comes third in the record but is printed last, under W.
void TabellaBaricentri(Rtf& rtf)
{
    Testa(rtf, {Corpo8, Ombra8, "\\tqdec\\tx1500\\tqdec\\tx2750\\tqdec\\tx3750\\tqr\\tx4750\\tqr\\tx5750\\tqdec\\tx7000",
                "\\par \\b Quota\\tab H Quota\\tab XG\\tab YG\\tab XR\\tab YR\\tab W",
                "\\tqr\\tx1500\\tqdec\\tx2750\\tqdec\\tx3750\\tqr\\tx4750\\tqr\\tx5750\\tqdec\\tx7000",
                "\\par \\b n°\\tab (cm)\\tab (cm)\\tab (cm)\\tab (cm)\\tab (cm)\\tab (daN)", Corpo8,
                "\\tqr\\tx1500\\tqr\\tx2750\\tqr\\tx3750\\tqr\\tx4750\\tqr\\tx5750\\tqdec\\tx7000"});
    for (const Analisi::RecordBaricentri& r : Interi(Analisi::LeggiBaricentri(File(Analisi::SuffissoBaricentri))))
        rtf.Riga(Par + Intero(r.piano) + " \\tab " + Maschera(r.quota, "#######0.0") + "\\tab " + Maschera(r.XG, "##0.0") +
                 " \\tab " + Maschera(r.YG, "##0.0") + "\\tab " + Maschera(r.XR, "##0.0") + " \\tab " +
                 Maschera(r.YR, "##0.0") + "\\tab " + Maschera(r.Wi, "#######"));
}

// Moments are stored in daN*m, as the head states, so they are printed without the division by 100
// that TabellaVerificaSLU makes. Mecc loses its sign, and Nd is read but not printed.
void TabellaSismaOrtogonale(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx1000\\tqr\\tx2000\\tqr\\tx3000\\tqr\\tx4000\\tqr\\tx5000\\tqr\\tx6000\\tqr\\tx7000"
                             "\\tqr\\tx9000";
    Testa(rtf, {Corpo8, Ombra8, stop, "\\par \\b Pan.\\tab Quota\\tab Masc.\\tab Qort.\\tab Mv\\tab Mecc\\tab Md\\tab Mrd"
                "\\tab Stringa di", Ombra8, stop,
                "\\par \\b \\tab \\tab \\tab" + Unita("daN/m", 2) + "\\tab (daN*m)\\tab (daN*m)\\tab (daN*m)\\tab (daN*m)"
                "\\tab Controllo",
                Righe8, "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqr\\tx4000\\tqr\\tx5000\\tqr\\tx6000\\tqr\\tx7000"
                "\\tqr\\tx9000"});
    Gruppo gruppo;
    for (const auto& r : Interi(Analisi::LeggiSismaOrtogonale(File(Analisi::SuffissoSismaOrtogonale))))
        rtf.Riga(gruppo.Apertura(r.posizione.pannello, r.posizione.piano) + "\\tab " + Intero(r.posizione.numero) +
                 " \\tab " + Maschera(r.Pa, "###") + "\\tab " + Maschera(r.Mv, "###") + " \\tab " +
                 Maschera(std::fabs(r.Mecc), "###") + "\\tab " + Maschera(r.Md, "######") + " \\tab " +
                 Maschera(r.Mrd, "######") + "\\tab " + TestoRtf(r.esito));
}

void TabellaFondazioneSismica(Rtf& rtf)
{
    // The last heading, σ t, is written by a separate line whose \pard clears the stops while the
    // heading paragraph is still open. That is why the stops are given again before the next \par.
    Testa(rtf, {Corpo8, Ombra8, "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqdec\\tx4000",
                "\\par \\b Pan.\\tab Quota\\tab Setto\\tab L Magr", Ombra8,
                "\\b\\tab σ \\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16\\b t",
                "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqr\\tx4000",
                "\\par \\b n°\\tab n°\\tab n°\\tab (cm)\\tab " + Unita("daN/cm", 2), Righe8,
                "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqr\\tx4000"});
    // A sigma of exactly zero stands for a failed check and prints as NonVerif; a tiny value such
    // as 0.001 still goes through the number mask. Panel and storey are repeated on each row,
    // without Gruppo.
    for (const Analisi::RecordFonSis& r : Interi(Analisi::LeggiFonSis(File(Analisi::SuffissoFondazioneSismica))))
        rtf.Riga(Par + Intero(r.posizione.pannello) + " \\tab " + Intero(r.posizione.piano) + "\\tab " +
                 Intero(r.posizione.numero) + " \\tab " + Numero(r.magrone) + " \\tab " +
                 (r.sigma == 0 ? std::string("NonVerif") : Maschera(r.sigma, "###0.00")));
}

// One function serves two files because the static check and the modal envelope have the same
// record layout. Only the suffix and the blank before the wall number differ.
void TabellaVerificaSLU(Rtf& rtf, std::string_view suffisso, bool settoConBianco)
{
    const std::string stop = "\\tqdec\\tx1000\\tqr\\tx1650\\tqdec\\tx2800\\tqr\\tx3800\\tqr\\tx4800\\tqr\\tx5800\\tqr\\tx6800"
                             "\\tqr\\tx7800\\tqr\\tx9000";
    Testa(rtf, {Corpo8, Ombra8, stop, "\\par \\b Pan.\\tab Quota\\tab Setto\\tab Mx\\tab My\\tab Vx\\tab Vy\\tab Mrd\\tab Vrd"
                "\\tab Stringa di", Ombra8, stop, "\\par \\b \\tab \\tab \\tab (daN*m) \\tab(daN*m)\\tab (daN)\\tab (daN)\\tab "
                "(daN*m)\\tab (daN)\\tab Controllo", Righe8, stop});
    const auto F = [](double v) { return Maschera(v, "########"); };
    Gruppo gruppo;
    for (const Analisi::RecordVerificaSetto& r : Interi(Analisi::LeggiVerificaSetti(File(suffisso)))) {
        // RTF takes the first space after \tab as the end of the control word, so the added blank
        // is the one that becomes text. It goes only before numbers without a minus sign: 3 gets
        // it, -1 does not.
        const int32_t setto = r.posizione.numero;
        // Mx, My and Mrd are stored in daN*cm while the head says daN*m, hence the division:
        // 250000 prints as 2500. The shears and Vrd are in daN in both.
        rtf.Riga(gruppo.Apertura(r.posizione.pannello, r.posizione.piano) + "\\tab " +
                 (settoConBianco && setto >= 0 ? " " : "") + Intero(setto) + " \\tab " + F(r.Mx / 100.0) + " \\tab " +
                 F(r.My / 100.0) + " \\tab " + F(r.Vx) + " \\tab " + F(r.Vy) + " \\tab " + F(r.Mrd / 100.0) + " \\tab " +
                 F(r.Vrd) + " \\tab " + TestoRtf(r.esito));
    }
}

// The caller writes the rows, with four tabs each. The head says mm but RecordSpostamentiSetto
// holds cm, so Ux and Uy need a factor of 10.
void TestaSpostamentiSetti(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx4000\\tqr\\tx5500\\tqr\\tx6500\\tqr\\tx7500";
    Testa(rtf, {Corpo10, "\\deflang1040\\pard\\li2500\\plain\\f2\\fs20\\chshdng2000\\chcfpat0\\chcbpat16", stop,
                "\\par \\b Pan.\\tab Quota\\tab Setto\\tab Ux\\tab Uy", stop, "\\par\\li3000 \\b \\tab \\tab \\tab (mm)\\tab (mm)",
                "\\deflang1040\\pard\\li2500\\plain\\f2\\fs20", stop});
}

void TestaSpostamentiPiano(Rtf& rtf)
{
    // Seven stops for the seven tabs of RigaSpostamentiPiano; a column added there needs a stop
    // and a heading here.
    const std::string stop = "\\tqr\\tx1500\\tqdec\\tx2750\\tqr\\tx4000\\tqr\\tx5250\\tqr\\tx6500\\tqr\\tx7750\\tqr\\tx9000";
    // The \pard in pos and neg clears the stops in the middle of the heading paragraph, so stop is
    // written again after the last of them.
    const std::string pos = "\\b\\tab θ \\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16\\b pos";
    const std::string neg = "\\b\\tab θ \\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16\\b neg";
    const std::string rotazione = "\\b\\tab " + Unita("rad/10", 6);
    Testa(rtf, {Corpo8, Ombra8, "\\tqdec\\tx5250\\tqdec\\tx9000", "\\par \\b \\tab SISMA IN DIREZIONE X\\tab SISMA IN "
                "DIREZIONE Y", Par, Corpo8, Ombra8, stop, "\\par \\b Quota\\tab H Quota\\tab Ux", Ombra8, pos, Ombra8,
                neg, "\\b\\tab Uy", Ombra8, pos, Ombra8, neg, stop,
                "\\par \\b n°\\tab (cm)\\tab (mm)\\tab " + Unita("rad/10", 6), rotazione, "\\b\\tab (mm)", rotazione,
                rotazione, Corpo8, "\\tqr\\tx1500\\tqr\\tx2750\\tqr\\tx4000\\tqr\\tx5250\\tqr\\tx6500\\tqr\\tx7750\\tqr\\tx9000"});
}

// Converts to the units of TestaSpostamentiPiano and keeps its column order: a Ux of 0.35 cm
// prints as 3.5 mm, a rotation of 0.000012 rad as 12 millionths.
std::string RigaSpostamentiPiano(const Analisi::RecordSpostamentiPiano& r)
{
    const double milionesimi = std::pow(10.0, 6);
    return Par + Intero(r.piano) + " \\tab " + Maschera(r.quota, "#######0.0") + "\\tab " + Maschera(10 * r.Ux, "###0.0#") +
           " \\tab " + Maschera(milionesimi * r.TetaxPos, "###0.0#") + "\\tab " +
           Maschera(milionesimi * r.TetaxNeg, "###0.0#") + "\\tab " + Maschera(10 * r.Uy, "###0.0#") + " \\tab " +
           Maschera(milionesimi * r.TetayPos, "###0.0#") + "\\tab " + Maschera(milionesimi * r.TetayNeg, "######0.#0");
}

}  // namespace reports
