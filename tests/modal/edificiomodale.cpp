/*
 * Builds a masonry building straight into the global model and runs the modal steps on it, so that
 * a test needs neither the user interface nor a saved project. The helpers add records to the
 * collections under globals::QuoteEdificio and find storeys and panels by position from 1, so a
 * storey must exist before its panels, and a panel before its piers and walls. CatenaModale passes
 * the fixture's `dati` from step to step, while result files go to a folder made for the test.
 * Record and UnicoMessaggio then read back what the steps wrote or showed.
 */
#include "edificiomodale.h"

#include "modal/analisimodale.h"
#include "modal/matricemassa.h"
#include "modal/matricerigidezza.h"
#include "model/analisimodali.h"
#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "textio/files.h"

#include <unistd.h>

void EdificioModale::SetUp()
{
    globals::InizializzaModello();
    globals::ModelloAccoppiato = false;
    dati = {};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id with the suite and test names keeps tests that run in parallel processes out
    // of each other's files.
    cartella = std::filesystem::temp_directory_path() /
               ("lapidara-modal-" + std::to_string(getpid()) + "-" + test->test_suite_name() +
                "-" + test->name());
    // A process id can come round again, so leftovers of a run that never reached TearDown are
    // removed first. Otherwise a test that expects a file to be absent could find an old one.
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    // The stem "prova" must match the one in File(), which is where the tests look for the
    // results.
    globals::FileAperto = (cartella / "prova.mur").string();
    Csisma& s = *globals::ParametriSismici;
    s.Decreto = Normativa::NTC2005;  // zone 2, soil B: ag = 2.4525 m/s², S = 1.25, TB 0.15, TC 0.5, TD 2 s
    s.ag = 2.4525f, s.S = 1.25f, s.TB = 0.15f, s.TC = 0.5f, s.TD = 2.0f;
    s.FattStruttura = 2;
    s.Verifica = AnalisiSismica::Modale;
}

// The project path is a global that outlives the fixture, so it is cleared before its folder goes.
void EdificioModale::TearDown()
{
    globals::FileAperto.clear();
    std::filesystem::remove_all(cartella);
}

void EdificioModale::Piano(int16_t quota)
{
    globals::QuoteEdificio->Add(quota, "SI", true, 0, "", 0, 0);
}

int16_t EdificioModale::Pannello(int32_t piano, const std::string& ini, const std::string& fin)
{
    Cpannelli& muro = *globals::QuoteEdificio->Item(piano)->Muro;
    std::string chiave;
    muro.Add(ini, fin, 30, "Muratura", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0, chiave);
    // The new panel is the last one, so the count is its position from 1.
    return static_cast<int16_t>(muro.Count());
}

void EdificioModale::Maschio(int32_t piano, int16_t pannello, const std::string& ini,
                             const std::string& fin, float massa)
{
    Cpannello& p = *globals::QuoteEdificio->Item(piano)->Muro->Item(pannello);
    // The running number keeps the keys of several piers in one panel distinct: with one pier
    // present, the next key starts with "2-".
    std::string chiave = std::to_string(p.MaschioPannello->Count() + 1) + "-" + p.IDCHIAVE;
    CMaschio& m = *p.MaschioPannello->Add(ini, fin, 30, 100, 3000, 1, 10, false, false, chiave);
    // WSismaSLU in daN·s²/m, negative downwards: -100 x the mass in daN·s²/cm.
    m.CdcMaschio->Add(1, "Testa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, "STU", 0,
                      -100 * massa, 0);
}

// Adds one record to Setto and one to VerSetto with the same Mu and Vu, so that wall and check
// keep the same position in the two lists. End nodes left empty in `d` are taken from the panel.
int16_t EdificioModale::Setto(int32_t piano, int16_t pannello, const DatiSetto& d)
{
    Cquota& quota = *globals::QuoteEdificio->Item(piano);
    const Cpannello& p = *quota.Muro->Item(pannello);
    std::string chiave;
    quota.Setto->Add(d.ini.empty() ? p.ini : d.ini, d.fin.empty() ? p.fin : d.fin, pannello, 30, 100, d.Area, static_cast<float>(d.hSetto),
                     "Muratura", 1500, 500, 0, 0, d.Kx, d.Ky, 0, d.Sigmasetto, d.Mu, d.Vu,
                     p.alfa(), false, true, chiave);
    std::string chiaveVerifica;
    quota.VerSetto->Add(0, 0, 0, 0, 0, 0, 0, 0, d.Mu, d.Vu, chiaveVerifica);
    return static_cast<int16_t>(quota.Setto->Count());
}

// Adds a static result without replacing an earlier one, so call it once per storey.
void EdificioModale::Statico(int32_t piano, float Kxi, float Kyi, float Xg, float Yg,
                             float MPolare, float MStaticoX, float MStaticoY)
{
    globals::QuoteEdificio->Item(piano)->SismaStatico->Add(
        0, 0, 0, 0, 0, 0, 0, Xg, Yg, Kxi, Kyi, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, MPolare, 0, 0, MStaticoX, MStaticoY);
}

// With kx = 6000 the two X walls get Kx = 3000 each and Ky = 0. The centre (300, 200) passed to
// Statico is the middle of the 600 x 400 plan, so the box is symmetric about it.
void EdificioModale::Scatola(int32_t n, float kx, float ky, float m)
{
    const std::string a = Nodo(0, 0), b = Nodo(600, 0), c = Nodo(600, 400), d = Nodo(0, 400);
    const std::string lati[4][2] = {{a, b}, {b, c}, {d, c}, {a, d}};
    for (int32_t s = 1; s <= n; ++s) {
        Piano(static_cast<int16_t>(300 * s));
        for (int lato = 0; lato < 4; ++lato) {
            const int16_t p = Pannello(s, lati[lato][0], lati[lato][1]);
            Maschio(s, p, lati[lato][0], lati[lato][1], m / 4);
            // This local hides the fixture's `dati`. It is new for each side, so the stiffness
            // across the wall stays 0.
            DatiSetto dati;
            (lato % 2 == 0 ? dati.Kx : dati.Ky) = (lato % 2 == 0 ? kx : ky) / 2;
            Setto(s, p, dati);
        }
        Statico(s, kx, ky, 300, 200);
    }
}

// The order matters: the matrices and masses left in `dati` feed the modal analyses. The mode list
// is emptied once, before X, and not again between X and Y.
bool EdificioModale::CatenaModale()
{
    if (!Analisi::MatriceRigidezza(dati) || !Analisi::MassePiano(dati) ||
        !Analisi::MatriceMassa(dati))
        return false;
    dati.Modi->Clear();
    return Analisi::AnalisiModaleX(dati) && Analisi::AnalisiModaleY(dati);
}

std::filesystem::path EdificioModale::File(std::string_view suffisso) const
{
    return cartella / ("prova" + std::string(suffisso));
}

// Splits at CRLF, then at every comma, even one inside quotes. An empty file gives no records, and
// "a,b," gives three fields, the last one empty.
std::vector<std::vector<std::string>> EdificioModale::Record(std::string_view suffisso) const
{
    const std::string testo = textio::ReadFileBytes(File(suffisso));
    std::vector<std::vector<std::string>> record;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find("\r\n", inizio)) != std::string::npos;
         inizio = fine + 2) {
        std::vector<std::string> campi;
        const std::string riga = testo.substr(inizio, fine - inizio);
        for (std::size_t da = 0;;) {
            const std::size_t virgola = riga.find(',', da);
            // At the last field `virgola` is npos, and the huge length makes substr run to the end
            // of the line.
            campi.push_back(riga.substr(da, virgola - da));
            if (virgola == std::string::npos)
                break;
            da = virgola + 1;
        }
        record.push_back(std::move(campi));
    }
    EXPECT_EQ(inizio, testo.size()) << "the file does not end with a line end";
    return record;
}

// EXPECT is used because ASSERT cannot return from a function that gives back a value. The empty
// string avoids calling front() on an empty list.
std::string EdificioModale::UnicoMessaggio() const
{
    const auto& mostrati = piattaforma.messageBoxes.Shown();
    EXPECT_EQ(mostrati.size(), 1u);
    return mostrati.empty() ? std::string() : mostrati.front().text;
}
