/*
 * Reads the files of the static seismic analysis and its checks, one line to one record. Each
 * reader passes LeggiRecord a function that fills a record field by field, and LeggiRecord handles
 * the loop, the failures and the completo flag. The order of the reads is the layout of the file,
 * so it must change together with the code that writes it. Results come back by value and no state
 * is shared between calls.
 */
#include "resultfiles/recordsismici.h"

namespace Analisi {

FileLetto<RecordSetto> LeggiSetti(const std::filesystem::path& file)
{
    return LeggiRecord<RecordSetto>(file, [](textio::RecordReader& c) {
        RecordSetto r;
        r.piano = c.ReadInt16();
        r.setto = c.ReadInt16();
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        r.pannello = c.ReadInt16();
        // The list is read from left to right, so the order of the pointers is the order on the
        // line. Materiale is text and splits the numbers into two groups.
        LeggiSingoli(c, {&r.spessore, &r.lunghezza, &r.area, &r.altezza});
        r.materiale = c.ReadText();
        LeggiSingoli(c, {&r.ModulE, &r.ModulG, &r.MomentoI, &r.k, &r.Kx, &r.Ky});
        r.cdc = c.ReadInt16();
        // Sigmasetto is a double and cannot go in the float list of LeggiSingoli, so it is read
        // alone between cdc and Mu.
        r.Sigmasetto = c.ReadDouble();
        LeggiSingoli(c, {&r.Mu, &r.Vu, &r.alfa});
        return r;
    });
}

FileLetto<RecordForzeSismiche> LeggiForzeSismiche(const std::filesystem::path& file)
{
    return LeggiRecord<RecordForzeSismiche>(file, [](textio::RecordReader& c) {
        RecordForzeSismiche r;
        // The four values for the whole building precede the storey number and are read again from
        // each line.
        LeggiSingoli(c, {&r.T, &r.Wtot, &r.Sd, &r.Fh});
        r.piano = c.ReadInt16();
        LeggiSingoli(c, {&r.quota, &r.Fi, &r.MtxEff, &r.MtyEff, &r.MtxAcc, &r.MtyAcc});
        return r;
    });
}

FileLetto<RecordBaricentri> LeggiBaricentri(const std::filesystem::path& file)
{
    return LeggiRecord<RecordBaricentri>(file, [](textio::RecordReader& c) {
        RecordBaricentri r;
        r.piano = c.ReadInt16();
        LeggiSingoli(c, {&r.quota, &r.Wi, &r.XG, &r.YG, &r.XR, &r.YR});
        return r;
    });
}

FileLetto<RecordSismaOrtogonale> LeggiSismaOrtogonale(const std::filesystem::path& file)
{
    return LeggiRecord<RecordSismaOrtogonale>(file, [](textio::RecordReader& c) {
        RecordSismaOrtogonale r;
        r.posizione = LeggiPosizione(c);
        LeggiSingoli(c, {&r.Pa, &r.Mv, &r.Mecc, &r.Nd, &r.Md, &r.Mrd});
        r.esito = c.ReadText();
        return r;
    });
}

FileLetto<RecordVerificaSetto> LeggiVerificaSetti(const std::filesystem::path& file)
{
    return LeggiRecord<RecordVerificaSetto>(file, [](textio::RecordReader& c) {
        RecordVerificaSetto r;
        r.posizione = LeggiPosizione(c);
        // Integers here, while LeggiFonSis reads its voce5 and voce6 as text. They must be
        // consumed even where unused, or the moments would be read from the wrong fields.
        r.voce5 = c.ReadInt16();
        r.voce6 = c.ReadInt16();
        LeggiSingoli(c, {&r.Mx, &r.My, &r.Vx, &r.Vy, &r.Mrd, &r.Vrd});
        r.esito = c.ReadText();
        r.Nd = c.ReadSingle();
        return r;
    });
}

FileLetto<RecordFonSis> LeggiFonSis(const std::filesystem::path& file)
{
    return LeggiRecord<RecordFonSis>(file, [](textio::RecordReader& c) {
        RecordFonSis r;
        r.posizione = LeggiPosizione(c);
        r.voce5 = c.ReadText();
        r.voce6 = c.ReadText();
        LeggiSingoli(c, {&r.magrone, &r.sigma});
        return r;
    });
}

// With piani 3, a file of five lines gives three records and counts as whole; one of two lines
// gives two records and completo false. The default reads to the end.
FileLetto<RecordVerificaSLD> LeggiVerificaSLD(const std::filesystem::path& file, std::size_t piani)
{
    return LeggiRecord<RecordVerificaSLD>(
        file,
        [](textio::RecordReader& c) {
            RecordVerificaSLD r;
            r.piano = c.ReadInt16();
            LeggiSingoli(c, {&r.quota, &r.dx, &r.dy, &r.limite});
            r.esito = c.ReadText();
            return r;
        },
        piani);
}

FileLetto<RecordSpostamentiPiano> LeggiSpostamentiPiano(const std::filesystem::path& file, std::size_t piani)
{
    return LeggiRecord<RecordSpostamentiPiano>(
        file,
        [](textio::RecordReader& c) {
            RecordSpostamentiPiano r;
            r.piano = c.ReadInt16();
            LeggiSingoli(c, {&r.quota, &r.Ux, &r.Uy, &r.TetaxPos});
            // The two Neg rotations are doubles, each after a single-precision Pos, so the group
            // of floats stops here and the rest are read one at a time.
            r.TetaxNeg = c.ReadDouble();
            r.TetayPos = c.ReadSingle();
            r.TetayNeg = c.ReadDouble();
            return r;
        },
        piani);
}

FileLetto<RecordDeformata> LeggiDeformata(const std::filesystem::path& file, std::size_t piani)
{
    return LeggiRecord<RecordDeformata>(
        file,
        [](textio::RecordReader& c) {
            RecordDeformata r;
            r.piano = c.ReadInt16();
            LeggiSingoli(c, {&r.quota, &r.Ux, &r.Uy});
            return r;
        },
        piani);
}

FileLetto<RecordSpostamentiSetto> LeggiSpostamentiSetti(const std::filesystem::path& file)
{
    return LeggiRecord<RecordSpostamentiSetto>(file, [](textio::RecordReader& c) {
        RecordSpostamentiSetto r;
        r.posizione = LeggiPosizione(c);
        // The end-node keys are read as 16-bit integers, unlike the text keys of LeggiSetti: a key
        // that is no such number ends the reading and leaves completo false.
        r.ini = c.ReadInt16();
        r.fin = c.ReadInt16();
        LeggiSingoli(c, {&r.Ux, &r.Uy});
        return r;
    });
}

}  // namespace Analisi
