// Model look-ups shared by the seismic steps.
#include "seismic/accessomodello.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/nodi.h"
#include "seismic/passosismico.h"
#include "textio/numbers.h"

namespace Analisi {

const CdcMaschio* PrimaVerifica(const CMaschio& maschio)
{
    // An empty collection is tested first because Item(1) needs a record to return; positions
    // count from 1.
    if (maschio.CdcMaschio->Count() == 0)
        return nullptr;
    return maschio.CdcMaschio->Item(1);
}

const CdcMaschio& VerificaRichiesta(const CMaschio& maschio, const std::string& passo,
                                    const PannelloInQuota& dove)
{
    const CdcMaschio* verifica = PrimaVerifica(maschio);
    // The dereference below relies on RifiutaPannello never returning.
    if (!verifica)
        RifiutaPannello(passo, VerificheMancanti, dove);
    return *verifica;
}

double Valore(const std::string& testo) { return textio::TextToDouble(testo); }

Punto PosizioneNodo(const std::string& chiave)
{
    // The key is looked up as text, in the node collection and not by position.
    const Cnodo& nodo = *globals::Required(globals::NodiEdificio).Item(chiave);
    return {nodo.X, nodo.Y};
}

Punto PuntoMedio(const std::string& ini, const std::string& fin)
{
    const Punto i = PosizioneNodo(ini);
    const Punto f = PosizioneNodo(fin);
    // The half difference is taken in double precision and rounded to single once, at the end.
    // With ends at 100 and 500 the result is 100 + 400 / 2 = 300.
    return {static_cast<float>(i.X + (static_cast<double>(f.X) - i.X) / 2),
            static_cast<float>(i.Y + (static_cast<double>(f.Y) - i.Y) / 2)};
}

}  // namespace Analisi
