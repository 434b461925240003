#include "casaduepiani.h"

#include "datiedificio.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/sisma.h"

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
    globals::MaterialeAttivo = Mattoni;
    globals::SpessoreAttivo = 30;
    globals::WinklerAttivo = 2.5f;
    globals::QuotaAttiva = 1;
    globals::LarghezzaMagrone = 60;
}

// The 2008 code's data of the site and its return periods.
void Sisma()
{
    Csisma& s = *globals::ParametriSismici;
    s.Decreto = Normativa::NTC2008;
    s.Verifica = AnalisiSismica::StaticaLineare;
    s.Zona = 1;
    s.Suolo = 1;
    s.Importanza = 2;
    s.alfa = 1;
    s.FattStruttura = 3.6f;
    s.SldA = s.SluA = 1;
    s.SldB = s.SluB = 0.3f;
    s.SetVitaNominale(1);
    s.VN = 50;
    s.SetClasseUso(1);
    s.Cu = 1;
    s.VR = 50;
    s.Comune = "Foligno";
    s.Latitudine = 42.956f;
    s.Longitudine = 12.703f;
    SitoFoligno2008(s);
    s.PVR = 10;
    s.TR = 475;
    s.PVRSLD = 63;
    s.TRSLD = 50;
}

void Materiali()
{
    AggiungiMattoniPieni(Mattoni);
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
        globals::NodiEdificio->Add(p[0], p[1], 0, true, false, "", 0);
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
