/*
 * Stands between the node dialogs and the node operations: it reads the texts of the boxes, runs
 * the operation when they are acceptable, and formats nodes and distances for display. The
 * confirmations return the state of the boxes, and a wrong box stops the change. Those that insert
 * or move a node also invalidate the results. ModificaNodo lasts as long as its dialog, because it
 * must remember the coordinates and texts it started with.
 */
#include "editing/confermenodi.h"

#include "calculation/invalidacalcolo.h"
#include "editing/operazioninodi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"
#include "view3d/statoselezione.h"

#include <cmath>

namespace editing {

namespace {

// One decimal, as the lists and the distance dialog show coordinates.
std::string UnDecimale(double valore) { return textio::FixedToText(valore, 1); }

// The string_view selects the lookup by key; an integer would select by position. The key must
// belong to an existing node, as the result is dereferenced unchecked.
const Cnodo& NodoDiChiave(const std::string& chiave)
{
    return *globals::Required(globals::NodiEdificio).Item(std::string_view(chiave));
}

// A box left as shown gives the stored value, not the value its text reads back as.
std::optional<float> LeggiCoordinata(dialogs::LetturaCaselle& lettura, int casella, const std::string& testo,
                                     const std::string& mostrato, float memorizzato)
{
    if (testo != mostrato)
        return lettura.Singolo(casella, testo, CoordinataAmmessa);
    // An unchanged text is still recorded as a correct box, so that the outcome covers both boxes,
    // but its value is not put to CoordinataAmmessa again.
    if (!lettura.Verifica(casella, true))
        return std::nullopt;
    return memorizzato;
}

}  // namespace

dialogs::EsitoCaselle ConfermaInserimento(const std::string& x, const std::string& y)
{
    dialogs::LetturaCaselle lettura;
    const auto vx = lettura.Singolo(0, x, CoordinataAmmessa);
    const auto vy = lettura.Singolo(1, y, CoordinataAmmessa);
    // Tested after both boxes are read, so that two wrong coordinates are reported together.
    if (!lettura.Valide())
        return lettura.Esito();
    InserisciNodo(*vx, *vy);
    cad::InvalidaCalcolo();
    return lettura.Esito();
}

// Keeps the node's position, not a pointer to it, with its coordinates at opening. The position
// must still mean the same node when Titolo or Conferma is called.
ModificaNodo::ModificaNodo(int32_t nodomod) : nodomod_(nodomod)
{
    const Cnodo& nodo = *globals::Required(globals::NodiEdificio).Item(nodomod);
    x_ = nodo.X;
    y_ = nodo.Y;
    testoX_ = textio::SingleToText(x_);
    testoY_ = textio::SingleToText(y_);
}

std::string ModificaNodo::Titolo() const
{
    return "Modifica nodo n° " + globals::Required(globals::NodiEdificio).Item(nodomod_)->IDCHIAVE;
}

dialogs::EsitoCaselle ModificaNodo::Conferma(const std::string& x, const std::string& y) const
{
    dialogs::LetturaCaselle lettura;
    const auto vx = LeggiCoordinata(lettura, 0, x, testoX_, x_);
    const auto vy = LeggiCoordinata(lettura, 1, y, testoY_, y_);
    if (!lettura.Valide())
        return lettura.Esito();
    // Changing only x passes the stored y on bit for bit, so the node does not drift along the
    // axis left alone.
    Colloca(*globals::Required(globals::NodiEdificio).Item(nodomod_), *vx, *vy);
    cad::InvalidaCalcolo();
    // Reached only after a successful move: with a wrong box the tool stays active and the user
    // can correct the text.
    cad::FineStrumento(globals::ModoStrumento::Nessuno);
    return lettura.Esito();
}

// Only looks the node up: a position above 0 means found and makes box 0 correct. SelezionaNodo
// adds the selecting.
SceltaNodo ScegliNodo(const std::string& testo)
{
    SceltaNodo scelta;
    scelta.posizione = PosizioneNodo(testo);
    dialogs::LetturaCaselle lettura;
    lettura.Verifica(0, scelta.posizione > 0);
    scelta.caselle = lettura.Esito();
    return scelta;
}

dialogs::EsitoCaselle SelezionaNodo(const std::string& testo)
{
    const SceltaNodo scelta = ScegliNodo(testo);
    // Adds to the selection; nodes already selected stay so.
    if (scelta.posizione > 0)
        globals::Required(globals::NodiEdificio).Item(scelta.posizione)->Sel = true;
    return scelta.caselle;
}

std::vector<std::array<std::string, 3>> RigheListaNodi()
{
    std::vector<std::array<std::string, 3>> righe;
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Temp == 0)
            righe.push_back({nodo->IDCHIAVE, UnDecimale(nodo->X), UnDecimale(nodo->Y)});
    return righe;
}

DistanzaNodi MisuraDistanza(const std::string& primo, const std::string& secondo)
{
    const Cnodo& a = NodoDiChiave(primo);
    const Cnodo& b = NodoDiChiave(secondo);
    // The distance is computed from the stored coordinates and rounded once, so it can differ
    // slightly from one worked out from the rounded values shown beside it.
    return {primo, UnDecimale(a.X), UnDecimale(a.Y), secondo, UnDecimale(b.X), UnDecimale(b.Y),
            "Distanza tra i nodi = " + UnDecimale(DistanzaInPianta(a, b)) + " cm"};
}

Raggio LeggiRaggio(const std::string& testo)
{
    Raggio raggio;
    dialogs::LetturaCaselle lettura;
    // An empty box is accepted and leaves `valore` at its initial value. A text that cannot be
    // read leaves it there too, so the caller has to look at `caselle` to tell the two apart.
    if (testo.empty())
        lettura.Verifica(0, true);
    else if (const auto valore = lettura.Intero16(0, testo))
        raggio.valore = *valore;
    raggio.caselle = lettura.Esito();
    return raggio;
}

// One row for each pair NodiVicini returns, in its order; no pairs give an empty list.
std::vector<std::string> RigheNodiVicini(int16_t raggio)
{
    std::vector<std::string> righe;
    for (const CoppiaVicina& coppia : NodiVicini(raggio))
        righe.push_back("Nodo " + coppia.primo + " - Nodo " + coppia.secondo + ": distanza " +
                        UnDecimale(coppia.distanza) + " cm");
    return righe;
}

void ChiudiVerificaVicinanza()
{
    platform::ShowMessage("Operazione verifica vicinanza nodi terminata", platform::ButtonSet::Ok,
                          platform::Icon::Information, "Verifica coordinate nodi");
}

}  // namespace editing
