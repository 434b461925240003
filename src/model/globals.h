// The global model objects and the module-level state every subsystem reaches directly.
// InizializzaModello creates the objects; a global always names the current object, so code
// takes it from here at the time of use.
#pragma once

#include "model/modelerror.h"
#include "model/modostrumento.h"

#include <cstdint>
#include <memory>
#include <string>

class CAnalisiModali;
class CCarichi;
class Ccdchi;
class Cmateriali;
class Cnodi;
class CQuote;
class Cservizi;
class CLayers;
class SetCarichi;
struct CCalcolo;
struct CGestione;
struct Csisma;
struct Cvista;

namespace globals {

// Model objects, in the order InizializzaModello creates them.
extern std::shared_ptr<Cmateriali> MaterialiEdificio;  // the project's materials
extern std::shared_ptr<Cmateriali> ArchivioMateriali;  // in-memory copy of the material archive
extern std::shared_ptr<Cnodi> NodiEdificio;            // every node of the building, by key
extern std::shared_ptr<CCarichi> CarichiBase;          // base loads
extern std::shared_ptr<Ccdchi> CondizioniCarico;       // load conditions
extern std::shared_ptr<SetCarichi> ElencoSetCarico;    // load sets
extern std::shared_ptr<Cvista> OpzioniVista;           // settings of the 3-D view
extern std::shared_ptr<Cservizi> Servizi;
extern std::shared_ptr<CGestione> StatoModello;        // project flags
extern std::shared_ptr<Csisma> ParametriSismici;       // seismic data of the project
extern std::shared_ptr<CCalcolo> DatiCalcolo;
extern std::shared_ptr<CLayers> ElencoLayer;
extern std::shared_ptr<CQuote> QuoteEdificio;          // storeys: the root of the building
extern std::shared_ptr<CQuote> QuoteBak;               // storey definitions last confirmed
extern std::shared_ptr<CAnalisiModali> RisultatiModali;  // modes of the last modal analysis

// Replaces every model object above by a new one with its defaults (start-up, File/New).
// The module-level values below are left as they are, but LarghezzaMagrone. From then on a
// failure caught at a window's boundary (platform/confine.h) marks the project changed.
void InizializzaModello();

// The object a global names; throws ModelError while InizializzaModello has not run.
template <class T>
T& Required(const std::shared_ptr<T>& global)
{
    if (!global)
        throw ModelError("Modello non inizializzato");
    return *global;
}

// Module-level values.
extern float LarghezzaMagrone;     // blinding width for new first-storey panels, cm
extern std::string FileAperto;     // full path of the open project file; empty: none
extern int16_t QuotaAttiva;        // 1-based position of the active storey; 0: none
extern std::string MaterialeAttivo;  // descr of the material of new panels; empty: none
extern int16_t SpessoreAttivo;     // thickness of new panels, cm; 0: none
extern float WinklerAttivo;        // soil Winkler coefficient, daN/cm³
extern ModoStrumento TipoOperazione;  // tool mode of the 3-D view
extern int16_t DistanzaMinimaNodi; // coincidence distance of nodes, cm
extern int16_t QuotaInCalcolo;     // position of the storey whose piers are being derived
extern int16_t VersioneFile;       // format version of the open project; 10 before a read
extern int16_t DecretoRiferimento; // integer copy of Csisma::Decreto kept in the main file
extern std::string ComuneOpera;    // general project data, emptied by File/New
extern std::string ProvinciaOpera;
extern std::string TitoloOpera;
extern std::string Committente;
extern std::string Progettista;
extern bool ModelloAccoppiato;     // torsion-coupled modal model instead of the planar one
extern float SegnoEccSolaio;       // eccentricity sign handed to newly assigned loads
extern float XNodoSchermo;         // window position of the last projected node, pixels
extern float YNodoSchermo;

// An active storey that names no storey of QuoteEdificio becomes none; true when it did.
bool ScartaQuotaAttivaMancante();

}  // namespace globals
