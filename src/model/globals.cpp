/*
 * Holds the state shared by the whole program: the open model's lists, the active drawing choices
 * and the project's titles. The lists are null until InizializzaModello creates them, so it has to
 * run before code that needs them. Calling it again replaces every list with a new one.
 */
#include "model/globals.h"

#include "model/analisimodali.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/gestione.h"
#include "model/layers.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/servizi.h"
#include "model/setcarichi.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "platform/confine.h"

namespace globals {

std::shared_ptr<Cmateriali> MaterialiEdificio;
std::shared_ptr<Cmateriali> ArchivioMateriali;
std::shared_ptr<Cnodi> NodiEdificio;
std::shared_ptr<CCarichi> CarichiBase;
std::shared_ptr<Ccdchi> CondizioniCarico;
std::shared_ptr<SetCarichi> ElencoSetCarico;
std::shared_ptr<Cvista> OpzioniVista;
std::shared_ptr<Cservizi> Servizi;
std::shared_ptr<CGestione> StatoModello;
std::shared_ptr<Csisma> ParametriSismici;
std::shared_ptr<CCalcolo> DatiCalcolo;
std::shared_ptr<CLayers> ElencoLayer;
std::shared_ptr<CQuote> QuoteEdificio;
std::shared_ptr<CQuote> QuoteBak;
std::shared_ptr<CAnalisiModali> RisultatiModali;

float LarghezzaMagrone = 0;
std::string FileAperto;
int16_t QuotaAttiva = 0;
std::string MaterialeAttivo;
int16_t SpessoreAttivo = 0;
float WinklerAttivo = 0;
ModoStrumento TipoOperazione = ModoStrumento::Nessuno;
// Half-width of the cube in which CercaNodoCoincidente finds an existing node: with 10, a node at
// X = 100 catches new ones with X between 90 and 110, bounds excluded, if Y and Z are as close.
int16_t DistanzaMinimaNodi = 10;
int16_t QuotaInCalcolo = 0;
int16_t VersioneFile = 10;
int16_t DecretoRiferimento = 0;
std::string ComuneOpera;
std::string ProvinciaOpera;
std::string TitoloOpera;
std::string Committente;
std::string Progettista;
bool ModelloAccoppiato = false;
float SegnoEccSolaio = 0;
float XNodoSchermo = 0;
float YNodoSchermo = 0;

namespace {

// Builds the display options a new model starts with; each call returns a separate object, so
// changes made to an earlier one don't carry over.
std::shared_ptr<Cvista> VistaIniziale()
{
    auto vista = std::make_shared<Cvista>();
    vista->Nodi = true;
    vista->Aste = true;
    vista->Solido = true;
    vista->reazioni = 0;
    vista->Diagramma = false;
    vista->deformata = false;
    vista->Forze = false;
    vista->griglia = true;
    vista->npassi = 20;
    vista->passo = 200;
    vista->ScDiagrammi = 100.0f;
    vista->DimNodi = 10.0f;
    vista->VistaVeloce = false;
    vista->Travature = false;
    vista->VediTerna = false;
    vista->Vediij = false;
    vista->DimFontTesto = 8;
    vista->DistTxtNodi = 0;
    vista->DistTxtAste = 0.0f;
    vista->Risultati = false;
    return vista;
}

}  // namespace

// Replaces every shared list and record. Whoever still holds a pointer to an old one keeps that
// object alive but no longer sees the current model.
void InizializzaModello()
{
    MaterialiEdificio = std::make_shared<Cmateriali>();
    ArchivioMateriali = std::make_shared<Cmateriali>();
    NodiEdificio = std::make_shared<Cnodi>();
    CarichiBase = std::make_shared<CCarichi>();
    CondizioniCarico = std::make_shared<Ccdchi>();
    ElencoSetCarico = std::make_shared<SetCarichi>();
    OpzioniVista = VistaIniziale();
    Servizi = std::make_shared<Cservizi>();
    StatoModello = std::make_shared<CGestione>();  // Calcolato and Variato false
    ParametriSismici = std::make_shared<Csisma>();
    DatiCalcolo = std::make_shared<CCalcolo>();
    ElencoLayer = std::make_shared<CLayers>();
    QuoteEdificio = std::make_shared<CQuote>();
    QuoteBak = std::make_shared<CQuote>();
    RisultatiModali = std::make_shared<CAnalisiModali>();

    // Of the plain values only this one is reset; the others, QuotaAttiva among them, keep what
    // they held.
    LarghezzaMagrone = 0;
    // Has to follow the creation of ParametriSismici above, since it writes into the new object.
    ParametriSismici->KWinkler = 5.0f;
    // A failure caught at a window's boundary may have left the project half changed.
    platform::ImpostaDopoGuasto([] {
        // The handler captures nothing and reads the global when it runs, so it marks the model
        // current at that moment, and does nothing when there is none.
        if (StatoModello)
            StatoModello->Variato = true;
    });
}

bool ScartaQuotaAttivaMancante()
{
    // Zero is accepted as well as every storey position: with 3 storeys, 0 to 3 stay, while 4 or
    // -1 is set to 0. The result tells the caller whether the value was changed.
    if (QuotaAttiva >= 0 && QuotaAttiva <= Required(QuoteEdificio).Count())
        return false;
    QuotaAttiva = 0;
    return true;
}

}  // namespace globals
