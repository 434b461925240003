/*
 * Turns the vertical-load result files into typed records. Each public reader hands LeggiRecord a
 * path and a lambda that reads one record field by field, and returns the resulting FileLetto. The
 * lambdas share no state and begin with LeggiPosizione, so the common leading fields are decoded
 * in one place. Fields carry no names here, so the order of the reads is the file format.
 */
#include "resultfiles/recordstatici.h"

namespace Analisi {

PosizioneElemento LeggiPosizione(textio::RecordReader& campi)
{
    PosizioneElemento p;
    // One statement a field keeps the reads in sequence; as arguments of a single call their order
    // would be unspecified.
    p.piano = campi.ReadInt16();
    p.quota = campi.ReadSingle();
    p.pannello = campi.ReadInt16();
    p.numero = campi.ReadInt16();
    return p;
}

FileLetto<RecordParMasc> LeggiParMasc(const std::filesystem::path& file)
{
    return LeggiRecord<RecordParMasc>(file, [](textio::RecordReader& c) {
        RecordParMasc r;
        r.posizione = LeggiPosizione(c);
        r.spessore = c.ReadSingle();
        r.lunghezza = c.ReadSingle();
        r.materiale = c.ReadText();
        // Kept as text, as is the material before it, so a caller that needs a number must convert
        // it.
        r.snellezza = c.ReadText();
        // Here the node keys close the record, while the other four readers take them straight
        // after the position.
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        return r;
    });
}

FileLetto<RecordForzaSezione> LeggiForzeSezione(const std::filesystem::path& file)
{
    return LeggiRecord<RecordForzaSezione>(file, [](textio::RecordReader& c) {
        RecordForzaSezione r;
        r.posizione = LeggiPosizione(c);
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        r.cdc = c.ReadInt16();
        r.Nd = c.ReadSingle();
        r.sigma = c.ReadSingle();
        return r;
    });
}

FileLetto<RecordVerFlex> LeggiVerFlex(const std::filesystem::path& file)
{
    return LeggiRecord<RecordVerFlex>(file, [](textio::RecordReader& c) {
        RecordVerFlex r;
        r.posizione = LeggiPosizione(c);
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        r.cdcTesta = c.ReadInt16();
        r.cdcMezzeria = c.ReadInt16();
        // The pointers must stay in file order: swapping two would compile and exchange their
        // values silently.
        LeggiSingoli(c, {&r.ea, &r.ev, &r.es, &r.e1, &r.e2, &r.M1, &r.M2, &r.Lambda, &r.Fi1, &r.Fi2,
                         &r.NdTesta, &r.NdMezzeria, &r.NrdTesta, &r.NrdMezzeria});
        r.esito = c.ReadText();
        return r;
    });
}

FileLetto<RecordVerPFlex> LeggiVerPFlex(const std::filesystem::path& file)
{
    return LeggiRecord<RecordVerPFlex>(file, [](textio::RecordReader& c) {
        RecordVerPFlex r;
        r.posizione = LeggiPosizione(c);
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        r.cdc = c.ReadInt16();
        LeggiSingoli(c, {&r.e1, &r.M1, &r.Fi1, &r.Nd, &r.Nrd});
        r.esito = c.ReadText();
        return r;
    });
}

FileLetto<RecordFonSta> LeggiFonSta(const std::filesystem::path& file)
{
    return LeggiRecord<RecordFonSta>(file, [](textio::RecordReader& c) {
        RecordFonSta r;
        r.posizione = LeggiPosizione(c);
        r.ini = c.ReadText();
        r.fin = c.ReadText();
        r.magrone = c.ReadSingle();
        r.cdc = c.ReadInt16();
        r.sigma = c.ReadSingle();
        return r;
    });
}

}  // namespace Analisi
