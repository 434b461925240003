// The material record of the archives and of the project's material file.
#include "projectfiles/recordmateriale.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

namespace {

// Fills all 27 fields in the order in which they are written. The name holds double quotes and the
// mortar a comma, the two characters that could break a quoted field.
Cmateriale Esempio()
{
    Cmateriale m;
    m.descr = "Mattoni \"pieni\"";
    m.TipoComponente = "Laterizio";
    m.Categoria = "Pieno";
    m.DirezioneForatura = "Verticale";
    m.PercFori = 12;
    m.AreaBlocco = 300;
    m.AreaFori = 1.5f;
    m.fbk = 20;
    m.f1bk = 3;
    m.TipoMalta = "M2,5";
    m.LivelloConoscenza = 2;
    m.FattoreConfidenza = 1.2f;
    m.CoeffCorr = 0.8f;
    m.fk = 8;
    m.fkvo = 0.3f;
    m.PesoSpecifico = 18;
    m.ModuloE = 8000;
    m.ModuloG = 3200;
    m.GammM = 2;
    m.GammaRdTensioni = 2.5f;
    m.GammaRdSlu = 1.2f;
    m.fdTensioni = 1.9f;
    m.fdSlu = 4;
    m.Normativa = 1;
    m.TipoCategoria = "Categoria I";
    m.Malta = "A prestazione garantita";
    m.Esecuzione = "1 - Personale qualificato";
    return m;
}

// The current layout's line for Esempio, with the name's double quotes turned into single ones.
// The older layout's line is cut from it too, so a change here reaches both tests.
const std::string Righe27 =
    "\"Mattoni 'pieni'\",\"Laterizio\",\"Pieno\",\"Verticale\",12,300,1.5,20,3,\"M2,5\",2,1.2,0.8,8,0.3,18,8000,"
    "3200,2,2.5,1.2,1.9,4,1,\"Categoria I\",\"A prestazione garantita\",\"1 - Personale qualificato\"\r\n";

TEST(RecordMateriale, VentisetteCampiNellOrdineDiAdd)
{
    textio::RecordWriter w;
    materials::ScriviMateriale(w, Esempio(), materials::Tracciato::Corrente);
    EXPECT_EQ(w.Utf8(), Righe27);
}

TEST(RecordMateriale, IlTracciatoPrecedenteHaISoliPrimiVentiquattro)
{
    textio::RecordWriter w;
    materials::ScriviMateriale(w, Esempio(), materials::Tracciato::Precedente);
    // Cuts before the comma that precedes the 25th field, which leaves 24 fields ending with
    // Normativa, and puts back the line end lost with the rest.
    EXPECT_EQ(w.Utf8(), Righe27.substr(0, Righe27.find(",\"Categoria I\"")) + "\r\n");
}

TEST(RecordMateriale, RiletturaERiconoscimentoDelTracciato)
{
    textio::RecordWriter w;
    materials::ScriviMateriale(w, Esempio(), materials::Tracciato::Corrente);
    textio::RecordReader r(w.Bytes());
    // Recognising the layout must leave the reader at the first field, since the same reader is
    // then read from the description on.
    ASSERT_EQ(materials::TracciatoDellaRiga(r), materials::Tracciato::Corrente);
    const Cmateriale m = materials::LeggiMateriale(r, materials::Tracciato::Corrente);
    // Not equal to the name in Esempio: the quotes were replaced when writing, and reading does
    // not restore them.
    EXPECT_EQ(m.descr, "Mattoni 'pieni'");
    EXPECT_EQ(m.TipoMalta, "M2,5");
    EXPECT_EQ(m.AreaFori, 1.5f);
    EXPECT_EQ(m.CoeffCorr, 0.8f);
    EXPECT_EQ(m.Normativa, 1);
    EXPECT_EQ(m.Esecuzione, "1 - Personale qualificato");
}

TEST(RecordMateriale, UnaRigaDiAltroNumeroDiCampiEDanneggiata)
{
    // The lines have 24, 25, 23 and no fields. Just the first matches a layout; one field more or
    // less gives nullopt, not the nearest layout.
    const struct {
        std::string riga;
        std::optional<materials::Tracciato> tracciato;
    } casi[] = {
        {"\"a\",\"b\",\"c\",\"d\",1,2,3,4,5,\"e\",1,2,3,4,5,6,7,8,9,10,11,12,13,2", materials::Tracciato::Precedente},
        {"\"a\",\"b\",\"c\",\"d\",1,2,3,4,5,\"e\",1,2,3,4,5,6,7,8,9,10,11,12,13,2,\"x\"", std::nullopt},
        {"\"a\",\"b\",\"c\",\"d\",1,2,3,4,5,\"e\",1,2,3,4,5,6,7,8,9,10,11,12,13", std::nullopt},
        {"", std::nullopt},
    };
    // The line is added to the message because the loop has several cases and a failure would not
    // say which.
    for (const auto& c : casi)
        EXPECT_EQ(materials::TracciatoDellaRiga(textio::RecordReader(c.riga)), c.tracciato) << c.riga;
}

TEST(RecordMateriale, UnCampoNumericoIlleggibileFermaIlRecord)
{
    // The fifth field, PercFori, holds a word. The line still has 24 fields, so the count raises
    // no objection and it is the conversion that must throw, instead of leaving a zero.
    textio::RecordReader r("\"a\",\"b\",\"c\",\"d\",uno,2,3,4,5,\"e\",1,2,3,4,5,6,7,8,9,10,11,12,13,2");
    EXPECT_THROW(materials::LeggiMateriale(r, materials::Tracciato::Precedente), textio::RecordError);
}

}  // namespace
