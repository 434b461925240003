#include "verticalloads/creamaschi.h"

#include "model/globals.h"
#include "model/keysummary.h"
#include "model/nextkey.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "textio/numbers.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"
#include "verticalloads/controllomodello.h"
#include "verticalloads/geometriamaschi.h"
#include "verticalloads/materialepannello.h"

#include <optional>
#include <string>

namespace Analisi {
namespace {

constexpr int16_t NodoAusiliario = 1;  // Temp of a helper node

// Backwards, so that the positions still to visit do not move.
void RimuoviNodiAusiliari()
{
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (int32_t posizione = nodi.Count(); posizione >= 1; --posizione)
        if (nodi.Item(posizione)->Temp == NodoAusiliario)
            nodi.Remove(posizione);
}

void SvuotaMaschi()
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            pannello->MaschioPannello->Clear();
}

// The key the generated keys follow: the largest, read as a number.
const std::string& ChiavePiuGrande(const Cnodi& nodi)
{
    const std::string* piuGrande = nullptr;
    for (const auto& nodo : nodi)
        if (!piuGrande || textio::TextToDouble(nodo->IDCHIAVE) > textio::TextToDouble(*piuGrande))
            piuGrande = &nodo->IDCHIAVE;
    return *piuGrande;
}

// A hidden node at a point of the axis, at the height of node I; returns its new key. With no key
// left after the largest, the error names the node that holds it and the panel at `posizione`.
std::string AggiungiNodoAusiliario(const PuntoAsse& punto, float Z, const std::string& posizione)
{
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    std::string chiave;
    try {
        nodi.Add(punto.X, punto.Y, Z, false, false, "", NodoAusiliario, chiave);
    } catch (const textio::OverflowError&) {
        throw textio::OverflowError(
            TestoArresto("Nessuna chiave libera per i nodi ausiliari dell'apertura: prendono le chiavi che seguono "
                         "la più grande, quella del nodo " + ChiavePiuGrande(nodi)
                             + ", e una chiave oltre 32767 non è ammessa.",
                         posizione));
    }
    return chiave;
}

// The keys of the piers of the storey in calculation, in the order they were added: the
// panels are filled in order, so these are the keys CMaschi::ultimachiave would scan.
class ChiaviPiano {
public:
    // The key the pier list would give the next pier of the storey.
    std::string Prossima() const
    {
        const auto prossima = NextKeyScan::NextOf(chiavi_, NextKeyScan::Start::AtZero);
        return prossima ? std::to_string(*prossima) : std::string();
    }
    void Aggiunta(const std::string& chiave) { chiavi_.Consider(chiave); }

private:
    KeySummary chiavi_;
};

void AggiungiMaschio(Cpannello& pannello, const std::string& ini, const std::string& fin,
                     const TrattoMaschio& tratto, int16_t materiale, float lambda,
                     ChiaviPiano& chiavi)
{
    std::string chiave = chiavi.Prossima();  // empty: the pier list numbers the pier
    pannello.MaschioPannello->Add(ini, fin, pannello.spessore, tratto.Lunghezza, tratto.Area,
                                  materiale, lambda, false, false, chiave);
    chiavi.Aggiunta(chiave);
}

void DerivaPannello(int32_t quota, Cpannello& pannello, float altezzaNetta, ChiaviPiano& chiavi)
{
    const GeometriaPannello geometria = CalcolaGeometria(pannello);
    const int16_t materiale = IndiceMateriale(pannello.mat);
    const float lambda = Snellezza(altezzaNetta, pannello.spessore);
    if (!geometria.ConApertura) {
        AggiungiMaschio(pannello, pannello.ini, pannello.fin, geometria.Maschi[0], materiale,
                        lambda, chiavi);
        return;
    }
    const float Z = globals::Required(globals::NodiEdificio).Item(pannello.ini)->Z;
    const std::string posizione = Posizione(quota, pannello.IDCHIAVE);
    // The first pier goes in before the second helper node is made.
    const std::string primo = AggiungiNodoAusiliario(geometria.Maschi[0].Fine, Z, posizione);
    AggiungiMaschio(pannello, pannello.ini, primo, geometria.Maschi[0], materiale, lambda, chiavi);
    const std::string secondo = AggiungiNodoAusiliario(geometria.Maschi[1].Inizio, Z, posizione);
    AggiungiMaschio(pannello, secondo, pannello.fin, geometria.Maschi[1], materiale, lambda, chiavi);
}

// The derivation after a check: its fault shown and nothing changed, or the piers made.
bool Deriva(const std::optional<std::string>& anomalia)
{
    if (anomalia) {
        MostraArresto(TitoloVerificaInput, *anomalia);
        return false;
    }
    RimuoviNodiAusiliari();
    SvuotaMaschi();
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const int32_t numeroQuote = quote.Count();
    for (int32_t i = 1; i <= numeroQuote; ++i) {
        // The pier list numbers new piers within this storey.
        globals::QuotaInCalcolo = textio::RoundToInt16(i);
        const float altezzaNetta = AltezzaNetta(i);
        ChiaviPiano chiavi;
        for (const auto& pannello : *quote.Item(i)->Muro)
            DerivaPannello(i, *pannello, altezzaNetta, chiavi);
    }
    return true;
}

}  // namespace

bool CreaMaschi() { return Deriva(ControllaModello()); }

bool CreaMaschiDelDisegno(ValoriLetti letti) { return Deriva(ControllaModelloDisegnato(letti)); }

}  // namespace Analisi
