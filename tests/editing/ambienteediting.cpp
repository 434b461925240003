/*
 * Gives each editing test a model in a known state and fills it through the global node and storey
 * collections. SetUp runs the base fixture's set-up first, then puts its own globals over it and
 * ends with ConRisultati, so a test can see whether an edit drops the results. Pannello looks its
 * storey up by number, so Piano has to run before it.
 */
#include "ambienteediting.h"

#include "model/gestione.h"
#include "model/globals.h"
#include "model/quote.h"

#include <ostream>

void AmbienteEditing::SetUp()
{
    AmbienteProgetto::SetUp();
    globals::DistanzaMinimaNodi = 10;
    globals::TipoOperazione = globals::ModoStrumento::Nessuno;
    ConRisultati();
}

Cnodi::Ptr AmbienteEditing::Nodo(float x, float y, float z, bool sel)
{
    return globals::NodiEdificio->Add(x, y, z, true, sel, "", 0);
}

void AmbienteEditing::Piano()
{
    auto& quote = *globals::QuoteEdificio;
    // The level comes from the count before the addition: 300 for the first storey, 600 for the
    // second.
    quote.Add(static_cast<int16_t>(300 * (quote.Count() + 1)), "SI", true, 0, "20", 20, 0);
}

void AmbienteEditing::TreNodiDuePiani()
{
    Nodo(0, 0);
    Nodo(300, 0);
    Nodo(300, 400);
    Piano();
    Piano();
}

Cpannelli::Ptr AmbienteEditing::Pannello(int32_t quota, const std::string& ini, const std::string& fin, bool sel)
{
    return globals::QuoteEdificio->Item(quota)->Muro->Add(ini, fin, 30, "M", false, 0, 0, 0, 0, sel, true, 0, 0, 0,
                                                          0, 0, 0);
}

std::vector<RigaNodo> NodiDelModello()
{
    std::vector<RigaNodo> righe;
    for (const auto& nodo : *globals::NodiEdificio)
        righe.push_back({nodo->IDCHIAVE, nodo->X, nodo->Y, nodo->Z});
    return righe;
}

std::ostream& operator<<(std::ostream& out, const RigaNodo& riga)
{
    return out << riga.chiave << " (" << riga.x << ", " << riga.y << ", " << riga.z << ")";
}
