/*
 * Reads the texts of the small panel dialogs, checks them and writes the values to the selected
 * panels or to the project's active settings. The texts go through a LetturaCaselle, whose Esito
 * tells the dialog which boxes are wrong. Nothing is written until the values have passed, so a
 * refusal leaves panels and settings as they were. Changes to panels go through PerOgniSelezionato
 * and are followed by cad::InvalidaCalcolo, since the results no longer match the model.
 */
#include "editing/attributipannelli.h"

#include "calculation/invalidacalcolo.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/variato.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"
#include "view3d/statoselezione.h"

#include <cmath>
#include <functional>
#include <optional>

namespace editing {

namespace {

// A value for which Arrotonda16 gives no 16-bit result becomes 0.
int16_t Intero(double valore)
{
    return dialogs::Arrotonda16(valore).value_or(0);
}

bool AlmenoUno(double valore)
{
    return valore >= 1;
}

// The first size of an opening that its piers' weights cannot take, with the box that holds it
// and the refusal that names it: a width or a height of 0 or less, a sill below the storey's base.
struct MisuraRifiutata {
    // 1 for B, 2 for Hv, 3 for H, the numbers AssegnaBucature reads them under; L is box 0 and is
    // judged by BucaturaEntra instead.
    int casella;
    std::string testo;
};

// The tests run in box order and stop at the first failure, so one message names one box. A sill
// of 0 passes, while a width or height of 0 does not.
std::optional<MisuraRifiutata> MisuraForoRifiutata(int16_t b, int16_t hv, int16_t h)
{
    const auto cm = [](int16_t valore) { return " = " + textio::IntegerToText(valore) + " cm: "; };
    if (b <= 0)
        return MisuraRifiutata{1, "Impossibile assegnare una bucatura di larghezza B" + cm(b) +
                                      "la larghezza deve essere maggiore di 0."};
    if (hv < 0)
        return MisuraRifiutata{2, "Impossibile assegnare una bucatura con il davanzale a Hv" + cm(hv) +
                                      "l'altezza del davanzale non può essere negativa."};
    if (h <= 0)
        return MisuraRifiutata{3, "Impossibile assegnare una bucatura di altezza H" + cm(h) +
                                      "l'altezza deve essere maggiore di 0."};
    return std::nullopt;
}

// The refused box turns red with the focus, the others white.
dialogs::EsitoCaselle Rifiuta(dialogs::EsitoCaselle esito, const MisuraRifiutata& rifiuto)
{
    platform::ShowMessage(rifiuto.testo, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    // The box was read as a valid number, so it has to leave the correct ones before it is marked
    // wrong.
    std::erase(esito.corrette, rifiuto.casella);
    esito.errata = rifiuto.casella;
    return esito;
}

}  // namespace

// Storeys count from 1. The pointers do not own the panels, so the list holds only as long as no
// listed panel is removed.
std::vector<PannelloSelezionato> PannelliSelezionati()
{
    std::vector<PannelloSelezionato> selezionati;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i)
        for (const auto& pannello : *quote.Item(i)->Muro)
            if (pannello->Sel)
                selezionati.push_back({i, pannello.get()});
    return selezionati;
}

// The selection is collected before the first call, so `azione` may change Sel without altering
// which panels are visited; it must not remove panels.
void PerOgniSelezionato(const std::function<void(Cpannello&)>& azione)
{
    for (const PannelloSelezionato& selezionato : PannelliSelezionati())
        azione(*selezionato.pannello);
}

// In a 400 cm panel the opening may end at 370 at most: l = 250 with b = 120 still fits, l = 251
// does not.
bool BucaturaEntra(const Cpannello& pannello, double l, double b)
{
    return !AperturaSuNodoI(l, b) && !(pannello.Lunghezza() - 30.0f < static_cast<float>(l + b));
}

void AvvisaBucaturaEsterna()
{
    platform::ShowMessage("Attenzione la bucatura è esterna al pannello.", platform::ButtonSet::Ok,
                          platform::Icon::Exclamation);
}

bool SpessoreAmmesso(double cm)
{
    return cm >= 1;
}

EsitoBucature AssegnaBucature(const std::string& L, const std::string& B, const std::string& Hv,
                              const std::string& H)
{
    dialogs::LetturaCaselle lettura;
    const auto l = lettura.Tollerante16(0, L);
    const auto b = lettura.Tollerante16(1, B);
    const auto hv = lettura.Tollerante16(2, Hv);
    const auto h = lettura.Tollerante16(3, H);
    // All four boxes are read before this test, so one attempt can report several wrong ones; past
    // it the optionals hold values.
    if (!lettura.Valide())
        return {lettura.Esito(), false};
    if (const auto rifiuto = MisuraForoRifiutata(*b, *hv, *h))
        return {Rifiuta(lettura.Esito(), *rifiuto), false};
    // A first pass only checks and a second one writes: with a single pass, panels before the one
    // that fails would already have the new opening.
    bool dentro = true;
    PerOgniSelezionato([&](Cpannello& pannello) { dentro = dentro && BucaturaEntra(pannello, *l, *b); });
    if (!dentro) {
        AvvisaBucaturaEsterna();
        return {lettura.Esito(), false};
    }
    PerOgniSelezionato([&](Cpannello& pannello) {
        pannello.Buco = true;
        pannello.BucoL = *l;
        pannello.BucoHv = *hv;
        pannello.BucoB = *b;
        pannello.BucoH = *h;
    });
    cad::InvalidaCalcolo();
    return {lettura.Esito(), true};
}

std::string DisassamentoProposto()
{
    int16_t dX = 0;
    PerOgniSelezionato([&](Cpannello& pannello) { dX = pannello.dX; });
    return textio::IntegerToText(dX);
}

dialogs::EsitoCaselle ApplicaDisassamenti(const std::string& dX)
{
    dialogs::LetturaCaselle lettura;
    // The 16-bit value goes into dX, while the end offsets are worked out from the number as
    // LeggiNumero reads it and are rounded only once, after the sine and cosine.
    const auto v = lettura.Intero16(0, dX);
    if (!lettura.Valide())
        return lettura.Esito();
    const double valore = *dialogs::LeggiNumero(dX);
    PerOgniSelezionato([&](Cpannello& pannello) {
        // With alfa = 0 and an offset of 10 the ends get dX 0 and dY -10. Both ends take the same
        // pair, so the panel shifts parallel to itself.
        const double alfa = pannello.alfa();
        pannello.dX = *v;
        pannello.dXi = pannello.dXj = Intero(-valore * std::sin(alfa));
        pannello.dYi = pannello.dYj = Intero(-valore * std::cos(alfa));
    });
    cad::InvalidaCalcolo();
    cad::FineStrumento(globals::ModoStrumento::Nessuno);
    return lettura.Esito();
}

dialogs::EsitoCaselle ImpostaSpessoreAttivo(const std::string& spessore)
{
    dialogs::LetturaCaselle lettura;
    if (const auto cm = lettura.Intero16(0, spessore, SpessoreAmmesso))
        globals::ImpostaSalvato(globals::SpessoreAttivo, *cm);
    return lettura.Esito();
}

dialogs::EsitoCaselle ImpostaFondazione(const std::string& winkler, const std::string& magrone)
{
    dialogs::LetturaCaselle lettura;
    const auto k = lettura.Numero(0, winkler, AlmenoUno);
    const auto m = lettura.Numero(1, magrone, AlmenoUno);
    // The two values are stored together or not at all: one wrong box also holds back the other.
    if (lettura.Valide()) {
        // As the project's main file gives them back.
        globals::ImpostaSalvato(globals::WinklerAttivo, textio::SingleAsWritten(static_cast<float>(*k)));
        globals::ImpostaSalvato(globals::LarghezzaMagrone, textio::SingleAsWritten(static_cast<float>(*m)));
    }
    return lettura.Esito();
}

dialogs::EsitoCaselle ControllaNodiIJ(const std::string& i, const std::string& j)
{
    // The tests are in order of need: "12.5" fails as not whole, and the 1e9 bound keeps the cast
    // within 32 bits. Only then is the number written back as text and looked up as a key.
    const auto nodoEsistente = [](double chiave) {
        return chiave == std::trunc(chiave) && std::abs(chiave) < 1e9 &&
               globals::Required(globals::NodiEdificio).ContainsKey(textio::IntegerToText(static_cast<int32_t>(chiave)));
    };
    dialogs::LetturaCaselle lettura;
    lettura.Numero(0, i, nodoEsistente);
    lettura.Numero(1, j, nodoEsistente);
    return lettura.Esito();
}

}  // namespace editing
