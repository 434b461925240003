// Every report of the example and of the static, linear static and modal projects of both code
// editions opened by the word processor engineers have, LibreOffice, in one headless conversion
// to PDF: each converts, its text holds the section titles, the unit exponents and the Greek
// letters of its heads and no private-use character, and no page is painted dark where the
// banners and shaded heads should be light.
#include "ambientestampa.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "reports/stampe.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Runs a command line; its exit status.
int Esegui(const std::string& comando) { return std::system(comando.c_str()); }

std::string Citato(const fs::path& p) { return "'" + p.string() + "'"; }

// The most consecutive rows of a PGM page that each hold a dark run of an inch or more: a
// banner or a shaded head painted black gives a band of them, a rule or an underline one row.
int BandaScura(const fs::path& pgm, int pixelPerPollice)
{
    std::ifstream in(pgm, std::ios::binary);
    std::string formato;
    int larghezza = 0, altezza = 0, massimo = 0;
    in >> formato >> larghezza >> altezza >> massimo;
    in.get();
    std::string pixel(static_cast<std::size_t>(larghezza) * altezza, '\0');
    in.read(pixel.data(), static_cast<std::streamsize>(pixel.size()));
    int banda = 0, attuale = 0;
    for (int y = 0; y < altezza; ++y) {
        int corsa = 0, piuLunga = 0;
        for (int x = 0; x < larghezza; ++x) {
            corsa = static_cast<unsigned char>(pixel[static_cast<std::size_t>(y) * larghezza + x]) < 128 ? corsa + 1 : 0;
            piuLunga = std::max(piuLunga, corsa);
        }
        attuale = piuLunga >= pixelPerPollice ? attuale + 1 : 0;
        banda = std::max(banda, attuale);
    }
    return banda;
}

// The characters of a UTF-8 text in the Unicode private-use area (U+E000 to U+F8FF), where a
// font without its own encoding lands.
std::vector<char32_t> UsoPrivato(const std::string& testo)
{
    std::vector<char32_t> trovati;
    for (std::size_t i = 0; i + 2 < testo.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(testo[i + k])); };
        if ((byte(0) & 0xF0) != 0xE0)
            continue;
        const char32_t codice = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        if (codice >= 0xE000 && codice <= 0xF8FF)
            trovati.push_back(codice);
    }
    return trovati;
}

class LibreOffice : public AmbienteStampa {
protected:
    // The reports of one calculated project, copied into `uscita` under the project's name.
    void Relazioni(const std::string& nome, int16_t verifica, float decreto, const fs::path& uscita)
    {
        CostruisciEdificio({2, 1, 1}, verifica, decreto);
        SalvaProgetto(nome);
        CalcolaEStampa(uscita);
    }

    void CalcolaEStampa(const fs::path& uscita)
    {
        Analisi::FinestraCalcolo calcolo;
        ASSERT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
        reports::Stampe stampe;
        ASSERT_TRUE(stampe.Ok({.apri = false}));
        for (const auto& file : {stampe.NomeRelazione, stampe.NomeInput, stampe.NomeVerStatica,
                                 stampe.NomeVerSismicaSLU, stampe.NomeVerSismicaSLD})
            if (file)
                fs::copy_file(*file, uscita / file->filename());
    }
};

TEST_F(LibreOffice, OgniRelazioneSiApreEMostraTitoliEdEsponenti)
{
    const fs::path rtf = cartella / "rtf";
    const fs::path pdf = cartella / "pdf";
    fs::create_directories(rtf);
    fs::create_directories(pdf);
    for (float decreto : {0.0f, 1.0f})
        for (int16_t verifica : {0, 1, 2})
            Relazioni((verifica == 0 ? "statico" : verifica == 1 ? "lineare" : "modale") +
                          std::to_string(decreto == 0 ? 2005 : 2008),
                      verifica, decreto, rtf);
    ApriEsempio();
    CalcolaEStampa(rtf);
    std::vector<fs::path> relazioni;
    std::string elenco;
    for (const auto& voce : fs::directory_iterator(rtf)) {
        relazioni.push_back(voce.path());
        elenco += " " + Citato(voce.path());
    }
    ASSERT_EQ(relazioni.size(), 2u * (3 + 5 + 5) + 5);

    const fs::path profilo = cartella / "profilo-libreoffice";
    ASSERT_EQ(Esegui("soffice -env:UserInstallation=file://" + profilo.string() +
                     " --headless --convert-to pdf --outdir " + Citato(pdf) + elenco + " > /dev/null 2>&1"),
              0);

    const std::map<std::string, std::vector<std::string>> titoli = {
        {".Relazione", {"RELAZIONE DI CALCOLO", "Normativa di riferimento"}},
        {".Input", {"DATI DI INPUT DELLA STRUTTURA", "PARAMETRI SISMICI", "COORDINATE NODI DEI", "CARICHI",
                    "kN/m³", "N/mm²", "daN/cm²", "n°"}},
        {".VerStatica", {"VERIFICA STATICA DELLA STRUTTURA", "MASCHI", "Sezione di Mezzeria", "FONDAZIONE", "daN/cm²"}},
        {".VerSismicaSLU", {"SETTI", "BARICENTRI", "ORTOGONALE", "SPOSTAMENTI SETTI", "FONDAZIONE",
                            "daN/m²", "daN/cm²"}},
        {".VerSismicaSLD", {"VERIFICA SISMICA AGLI SLD", "Strinnga di"}},
    };
    // The Greek letters of the heads: the blocks' ϕ, the masonry's γ, the loads' α; the piers'
    // λ, the flexure's Φ and the soil's σ; the storey rotations' θ.
    const std::map<std::string, std::vector<std::string>> lettere = {
        {".Relazione", {}},
        {".Input", {"ϕ", "γ", "α"}},
        {".VerStatica", {"λ", "Φ", "σ"}},
        {".VerSismicaSLU", {"σ", "θ pos", "θ neg"}},
        {".VerSismicaSLD", {}},
    };
    for (const fs::path& file : relazioni) {
        const fs::path convertito = pdf / file.filename().replace_extension(".pdf");
        ASSERT_TRUE(fs::is_regular_file(convertito)) << file;
        const fs::path testo = pdf / file.filename().replace_extension(".txt");
        ASSERT_EQ(Esegui("pdftotext -enc UTF-8 " + Citato(convertito) + " " + Citato(testo)), 0);
        const std::string contenuto = textio::ReadFileBytes(testo);
        const std::string tipo = file.stem().extension().string();
        for (const std::string& titolo : titoli.at(tipo))
            EXPECT_NE(contenuto.find(titolo), std::string::npos) << file.filename() << ": " << titolo;
        for (const std::string& lettera : lettere.at(tipo))
            EXPECT_NE(contenuto.find(lettera), std::string::npos) << file.filename() << ": " << lettera;
        EXPECT_THAT(UsoPrivato(contenuto), ::testing::IsEmpty()) << file.filename();
        for (const char* senzaEsponente : {"cm2", "m/s2", "/m3", "mm2"})
            EXPECT_EQ(contenuto.find(senzaEsponente), std::string::npos) << file.filename() << ": " << senzaEsponente;
        if (tipo == ".VerSismicaSLU" && file.string().find("lineare") != std::string::npos) {
            EXPECT_NE(contenuto.find("(m/s²)"), std::string::npos) << file.filename();
            // The amplitude of the 2005 action under the row of Sd and Fh, its γ and dots as such.
            const bool dm2005 = file.filename().string().find("2005") != std::string::npos;
            EXPECT_EQ(contenuto.find("· ag · S = ") != std::string::npos, dm2005) << file.filename();
            EXPECT_EQ(contenuto.find("γ") != std::string::npos, dm2005) << file.filename();
        }
        if (tipo == ".VerSismicaSLU" && file.string().find("modale") != std::string::npos) {
            EXPECT_NE(contenuto.find("ω"), std::string::npos) << file.filename();
            EXPECT_NE(contenuto.find("(daN·s²/cm)"), std::string::npos) << file.filename();
        }
    }

    // The banners and shaded heads of the input report, page 1 (cover) to 3, drawn light.
    const fs::path pagine = pdf / "pagina";
    ASSERT_EQ(Esegui("pdftoppm -gray -r 40 -f 1 -l 3 " + Citato(pdf / "modale2008.Input.pdf") + " " + Citato(pagine)), 0);
    int lette = 0;
    for (const auto& voce : fs::directory_iterator(pdf))
        if (voce.path().extension() == ".pgm") {
            ++lette;
            EXPECT_LT(BandaScura(voce.path(), 40), 4) << voce.path().filename();
        }
    EXPECT_EQ(lette, 3);
}

}  // namespace
