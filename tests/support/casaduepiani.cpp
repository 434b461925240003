#include "casaduepiani.h"

#include "editing/operazioninodi.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/sisma.h"
#include "seismic/dialogosismico.h"

#include <string>

namespace {

const std::string Mattoni = "Mattoni pieni fbk 20 - M10";
const std::string Blocchi = "Blocchi semipieni fbk 10 - M5";

void DatiGenerali()
{
    globals::ComuneOpera = "Foligno";
    globals::ProvinciaOpera = "PG";
    globals::TitoloOpera = "Casa unifamiliare a due piani, via dei Mille 12";
    globals::Committente = "Rossi Mario";
    globals::Progettista = "Ing. Laura Bianchi";
    globals::DecretoRiferimento = 1;
    globals::SpessoreAttivo = 30;
    globals::WinklerAttivo = 2.5f;
}

// What the drawing of the panels leaves active: the last panel is the inner wall of storey 2,
// and the last blinding width set is the inner wall's of storey 1.
void Attivi()
{
    globals::MaterialeAttivo = Blocchi;
    globals::QuotaAttiva = 2;
    globals::LarghezzaMagrone = 50;
}

// The 2008 code's data of the site and of the building, confirmed in the seismic window, which
// derives the spectrum values and the return periods from them.
void Sisma()
{
    Csisma& s = *globals::ParametriSismici;
    s.Decreto = Normativa::NTC2008;
    Analisi::ValoriDialogoSismico v = Analisi::ValoriDaRecord(s, globals::ComuneOpera);
    v.vitaNominale = 1;  // "2 - Opere ordinarie"
    v.VN = "50";
    v.classeUso = 1;  // II
    v.importanza = 2;  // "Categoria III - Edificio Ordinario"
    v.alfa = 1;        // two or more storeys
    v.suolo = 1;       // B
    v.zona = 1;
    v.verifica = static_cast<int16_t>(AnalisiSismica::StaticaLineare);
    v.latitudine = "42.956", v.longitudine = "12.703";
    v.ag = "2.158", v.Fo = "2.37", v.TcAsterisco = "0.3";
    v.agSLD = "0.853", v.FoSLD = "2.46", v.TcAsteriscoSLD = "0.27";
    const Analisi::TestiMasse masse = {"1", "0.3", "0", "0", "0", "0", "0", "0"};
    v.slu = masse;
    v.sld = masse;
    Analisi::ConfermaDatiSismici(s, v);
}

// As the material archive holds them.
void Materiali()
{
    globals::MaterialiEdificio->Add(Mattoni, "Laterizio", "Pieno", "Verticale", 0, 300, 0, 20, 5, "M10", 1, 1.35f, 1, 8,
                                    0.3f, 18, 8000, 3200, 2, 0, 0, 1.9f, 4, 1, "Categoria I",
                                    "A prestazione garantita", "1 - Personale qualificato");
    globals::MaterialiEdificio->Add(Blocchi, "Laterizio", "Semipieno", "Verticale", 45, 750, 8, 10, 2.5f, "M5", 1,
                                    1.35f, 1, 4.7f, 0.2f, 13, 4700, 1880, 2.5f, 0, 0, 1.12f, 1.88f, 1,
                                    "Categoria I", "A prestazione garantita", "2 - Controllo della malta");
}

void Quote()
{
    for (CQuote* quote : {globals::QuoteEdificio.get(), globals::QuoteBak.get()}) {
        quote->Add(300, "SI", true, 0xB4C8DC, "20", 20, 25)->QuotaIni = 0;
        quote->Add(600, "SI", true, 0xDCC8B4, "24", 24, 25)->QuotaIni = 300;
    }
}

// Corners and the ends of the inner wall along x = 500 cm.
void Nodi()
{
    const float punti[][2] = {{0, 0}, {500, 0}, {1000, 0}, {1000, 800}, {500, 800}, {0, 800}};
    for (const auto& p : punti)
        editing::InserisciNodo(p[0], p[1]);
}

struct Apertura {
    int16_t L, Hv, B, H;  // distance from end I, sill, width, height (cm)
};

void Pannello(Cquota& quota, const char* ini, const char* fin, int16_t spessore, const std::string& mat,
              Apertura a, float magrone)
{
    const bool buco = a.B != 0;
    quota.Muro->Add(ini, fin, spessore, mat, buco, a.L, a.Hv, a.B, a.H, false, true, 0, 0, 0, 0, 0, magrone);
}

void Pannelli()
{
    const Apertura nessuna{0, 0, 0, 0};
    const Apertura finestra{190, 90, 120, 140};
    Cquota& terra = *globals::QuoteEdificio->Item(1);
    Pannello(terra, "1", "2", 30, Mattoni, {200, 0, 100, 210}, 60);  // entrance door
    Pannello(terra, "2", "3", 30, Mattoni, finestra, 60);
    Pannello(terra, "3", "4", 30, Mattoni, {340, 90, 120, 140}, 60);
    Pannello(terra, "4", "5", 30, Mattoni, finestra, 60);
    Pannello(terra, "5", "6", 30, Mattoni, finestra, 60);
    Pannello(terra, "6", "1", 30, Mattoni, nessuna, 60);
    Pannello(terra, "2", "5", 25, Blocchi, {355, 0, 90, 210}, 50);  // inner door
    Cquota& primo = *globals::QuoteEdificio->Item(2);
    Pannello(primo, "1", "2", 30, Mattoni, finestra, 0);
    Pannello(primo, "2", "3", 30, Mattoni, finestra, 0);
    Pannello(primo, "3", "4", 30, Mattoni, nessuna, 0);
    Pannello(primo, "4", "5", 30, Mattoni, finestra, 0);
    Pannello(primo, "5", "6", 30, Mattoni, finestra, 0);
    Pannello(primo, "6", "1", 30, Mattoni, {340, 90, 120, 140}, 0);
    Pannello(primo, "2", "5", 25, Blocchi, {355, 0, 90, 210}, 0);
}

// Floor loads in daN/m² over the whole panel; the partition load in daN/cm. Downward: negative.
void Carichi()
{
    globals::ElencoSetCarico->Add("Solai di piano");
    globals::ElencoSetCarico->Add("Copertura");
    auto& c = *globals::CarichiBase;
    c.Add("Solaio latero-cemento, permanente", 3, -520, 0, -520, 1, 0, 0, 1, 0);
    c.Add("Sovraccarico abitazione", 3, -200, 0, -200, 1, 0, 1, 1, 1);
    c.Add("Tramezzi", 0, -1.5f, 0, -1.5f, 1, 0, 0, 1, 0);
    c.Add("Copertura, permanente", 3, -350, 0, -350, 1, 0, 0, 2, 0);
    c.Add("Neve", 3, -120, 0, -120, 1, 0, 10, 2, 2);
}

// The slabs span east-west onto the outer walls along y and the inner wall; floor widths
// in cm are half the spans carried.
void CarichiApplicati()
{
    const struct {
        int32_t pannello;
        float incidenza;
    } solai[] = {{3, 250}, {6, 247.5f}, {7, 497.5f}};
    for (int32_t q = 1; q <= 2; ++q) {
        Cquota& quota = *globals::QuoteEdificio->Item(q);
        for (const auto& s : solai) {
            Cpannello& p = *quota.Muro->Item(s.pannello);
            if (q == 1) {
                p.Carico1->Add("1", 0, 0, 0, 0, s.incidenza);
                p.Carico2->Add("2", 0, 0, 0, 0, s.incidenza);
            } else {
                p.Carico1->Add("4", 0, 0, 0, 0, s.incidenza);
                p.Carico3->Add("5", 0, 0, 0, 0, s.incidenza);
            }
        }
    }
    globals::QuoteEdificio->Item(1)->Muro->Item(7)->Carico1->Add("3", 0, 0, 0, 0, 1);
}

void Condizione(const std::string& descr, float A, float B, float C)
{
    globals::CondizioniCarico->Add(descr, A, B, C, 0, 0, 0, 0, 0, "STU", Ccdc::TagDaDescrizione(descr));
}

}  // namespace

void CostruisciCasaDuePiani()
{
    globals::InizializzaModello();
    DatiGenerali();
    Sisma();
    Materiali();
    Quote();
    Nodi();
    Pannelli();
    Carichi();
    CarichiApplicati();
    Condizione("SLU fondamentale", 1.3f, 1.5f, 1.5f);
    Condizione("SLE rara", 1, 1, 1);
    Condizione("SLE frequente", 1, 0.5f, 0.2f);
    Condizione("SLE quasi permanente", 1, 0.3f, 0);
    Attivi();
}

std::filesystem::path CopiaCasaDuePiani(const std::filesystem::path& cartella, const std::string& nome)
{
    namespace fs = std::filesystem;
    for (const auto& voce : fs::directory_iterator(fs::path(LAPIDARA_SOURCE_DIR) / "examples"))
        if (voce.path().stem() == "casa-due-piani")
            fs::copy_file(voce.path(), cartella / (nome + voce.path().extension().string()),
                          fs::copy_options::overwrite_existing);
    return cartella / (nome + ".mur");
}
