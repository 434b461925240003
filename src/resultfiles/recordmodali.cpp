/*
 * Reads the modal result files into plain records. Each reader gives LeggiRecord a function that
 * takes the fields of one line in file order; LeggiRecord repeats it over the lines and keeps the
 * records that came before a failure.
 */
#include "resultfiles/recordmodali.h"

namespace Analisi {

FileLetto<RecordParametriModali> LeggiParametriModali(const std::filesystem::path& file)
{
    return LeggiRecord<RecordParametriModali>(file, [](textio::RecordReader& c) {
        RecordParametriModali r;
        LeggiSingoli(c, {&r.omega, &r.T, &r.partecipazione, &r.massaTotale, &r.massaModale, &r.frazione,
                         &r.frazioneAccumulata});
        return r;
    });
}

FileLetto<RecordRisultatiModaliDirezione> LeggiRisultatiModaliDirezione(const std::filesystem::path& file)
{
    return LeggiRecord<RecordRisultatiModaliDirezione>(file, [](textio::RecordReader& c) {
        RecordRisultatiModaliDirezione r;
        r.posizione = LeggiPosizione(c);
        // The outcome text lies between Vu and Nd, so the numbers are read in two groups.
        LeggiSingoli(c, {&r.momento, &r.taglio, &r.Mu, &r.Vu});
        r.esito = c.ReadText();
        LeggiSingoli(c, {&r.Nd, &r.spostamento});
        return r;
    });
}

FileLetto<RecordForzeSettoModo> LeggiForzeSettiModo(const std::filesystem::path& file)
{
    return LeggiRecord<RecordForzeSettoModo>(file, [](textio::RecordReader& c) {
        RecordForzeSettoModo r;
        // Four integers in a row: swapping two would still read without error and give wrong
        // walls.
        r.modo = c.ReadInt16();
        r.piano = c.ReadInt16();
        r.pannello = c.ReadInt16();
        r.setto = c.ReadInt16();
        LeggiSingoli(c, {&r.spostamento, &r.forzaPiano, &r.forza, &r.taglio, &r.momento});
        return r;
    });
}

}  // namespace Analisi
