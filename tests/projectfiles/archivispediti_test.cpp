// The archives shipped in Files/Materiale: a few common masonry materials whose values follow
// the code's rules of 2008, in the program's own record form.
#include "projectfiles/recordmateriale.h"
#include "projectfiles/righe.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Cartella = fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale";

std::vector<Cmateriale> Leggi(const char* nome)
{
    std::vector<Cmateriale> materiali;
    projectfiles::Righe righe = projectfiles::Righe::DaFile(Cartella / nome);
    while (!righe.Finite()) {
        textio::RecordReader riga = righe.Prossima();
        EXPECT_EQ(materials::TracciatoDellaRiga(riga), materials::Tracciato::Corrente);
        materiali.push_back(materials::LeggiMateriale(riga, materials::Tracciato::Corrente));
    }
    return materiali;
}

// Design strengths are kept with two decimals.
float DueDecimali(double valore) { return static_cast<float>(std::round(valore * 100) / 100); }

// γM of new masonry under the code of 2008, by category, mortar and execution class.
float GammaM(const Cmateriale& m)
{
    const bool esecuzione1 = m.Esecuzione == "1 - Personale qualificato";
    if (m.TipoCategoria == "Categoria II")
        return esecuzione1 ? 2.5f : 3.0f;
    if (m.Malta == "A prestazione garantita")
        return esecuzione1 ? 2.0f : 2.5f;
    return esecuzione1 ? 2.2f : 2.7f;
}

TEST(ArchiviSpediti, DueArchiviUgualiNonVuotiEOrdinati)
{
    const std::string progetto = textio::ReadFileBytes(Cartella / "MatArch2008.txt");
    EXPECT_EQ(progetto, textio::ReadFileBytes(Cartella / "MatArchGen2008.txt"));
    const auto materiali = Leggi("MatArch2008.txt");
    ASSERT_GE(materiali.size(), 3u);
    for (std::size_t i = 1; i < materiali.size(); ++i)
        EXPECT_LT(materiali[i - 1].descr, materiali[i].descr);
    // In the form the program writes, so that rewriting them changes nothing.
    textio::RecordWriter w;
    for (const Cmateriale& m : materiali)
        materials::ScriviMateriale(w, m, materials::Tracciato::Corrente);
    EXPECT_EQ(w.Bytes(), progetto);
}

TEST(ArchiviSpediti, IValoriSeguonoLeRegoleDellaNorma)
{
    bool nuova = false;
    bool esistente = false;
    for (const Cmateriale& m : Leggi("MatArch2008.txt")) {
        SCOPED_TRACE(m.descr);
        EXPECT_GT(m.fk, 0);
        EXPECT_GT(m.fkvo, 0);
        EXPECT_GT(m.PesoSpecifico, 0);
        if (m.Normativa == 1) {
            nuova = true;
            EXPECT_NE(m.Categoria, "Forato");
            EXPECT_GT(m.fbk, 0);
            EXPECT_EQ(m.ModuloE, 1000 * m.fk);
            EXPECT_EQ(m.ModuloG, DueDecimali(0.4 * m.ModuloE));
            EXPECT_EQ(m.GammM, GammaM(m));
            EXPECT_EQ(m.fdSlu, DueDecimali(m.fk / m.GammM));
            EXPECT_EQ(m.fdTensioni, DueDecimali(m.fk / 4.2));
        } else {
            esistente = true;
            EXPECT_EQ(m.Normativa, 2);
            EXPECT_EQ(m.Categoria, "");
            EXPECT_EQ(m.FattoreConfidenza, 1.35f);  // knowledge level 1
            EXPECT_EQ(m.LivelloConoscenza, 1);
            EXPECT_EQ(m.fdSlu, DueDecimali(m.fk / m.FattoreConfidenza * m.CoeffCorr / m.GammM));
        }
    }
    EXPECT_TRUE(nuova);
    EXPECT_TRUE(esistente);
}

}  // namespace
