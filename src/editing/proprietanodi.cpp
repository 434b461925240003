/*
 * Describes, fills and applies the property pane of the selected nodes. SchedaNodi hands over the
 * rows with two functions: RiempiNodi turns the selection into row values, and ApplicaNodi writes
 * an entry back to the selected nodes. Values name their row by its caption and entries by its id,
 * so both must agree with Righe. The selection is read from the node list at every call, and no
 * state is kept between calls.
 */
#include "editing/proprietanodi.h"

#include "calculation/invalidacalcolo.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <array>

namespace editing {

namespace {

using platform::TipoProprieta;
using platform::ValoreProprieta;

// The order is that of the restraint numbers 1 to 6 and of the ids from IdVincoloUx: uz, at index
// 2, is number 3 and id 20000007.
const std::array<const char*, 6> Codici = {"ux", "uy", "uz", "rX", "rY", "rZ"};

std::string Riga(int16_t k) { return std::string(Codici[static_cast<std::size_t>(k - 1)]) + ":"; }

std::vector<platform::SceltaProprieta> Temperature()
{
    std::vector<platform::SceltaProprieta> scelte;
    // The steps of five never give 1. The choice is stored in Temp, where 1 marks a helper node
    // that RimuoviNodiAusiliari would delete.
    for (int32_t t = -25; t <= 25; t += 5)
        scelte.push_back({std::to_string(t), t});
    return scelte;
}

std::vector<platform::DescrizioneRiga> Righe()
{
    const ValoreProprieta vuoto{std::string()};
    std::vector<platform::DescrizioneRiga> righe = {
        {"Geometria", "ID Nodo:", "", TipoProprieta::Testo, ValoreProprieta{std::string("...")}, IdNodo, true, true, {}},
        {"Geometria", "X (cm)=", "ID Nodo:", TipoProprieta::Numero, ValoreProprieta{std::string("..")}, 20000002, true,
         false, {}},
        {"Geometria", "Y (cm)=", "ID Nodo:", TipoProprieta::Numero, ValoreProprieta{std::string("..")}, 20000003, true,
         false, {}},
    };
    for (int16_t k = 1; k <= 6; ++k)
        righe.push_back({"Vincoli", Riga(k), "", TipoProprieta::Booleano, vuoto, IdVincoloUx + k - 1, false, false, {}});
    righe.push_back({"Temperatura Nodale:", "Temp:", "", TipoProprieta::Elenco, ValoreProprieta{0}, IdTemperatura,
                     false, false, Temperature()});
    return righe;
}

std::vector<Cnodo*> Selezionati()
{
    // The pointers refer to the nodes of the list itself, so writing through them changes the
    // model; they must not be kept past a removal.
    std::vector<Cnodo*> nodi;
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Sel)
            nodi.push_back(nodo.get());
    return nodi;
}

// Ticked: every free code k becomes restrained; cleared: every restrained one free. Other codes
// stay as they are.
void ImpostaVincolo(const std::vector<Cnodo*>& nodi, int16_t k, bool vincolato)
{
    for (Cnodo* nodo : nodi)
        if (nodo->Vincolo(k) == (vincolato ? 0 : 1))
            nodo->SetVincolo(k, vincolato ? 1 : 0);
}

bool Cambia(int32_t id, const ValoreProprieta& valore, const std::vector<Cnodo*>& nodi)
{
    if (id >= IdVincoloUx && id < IdVincoloUx + 6) {
        const auto k = static_cast<int16_t>(id - IdVincoloUx + 1);
        const auto* spunta = std::get_if<bool>(&valore);
        // The type is tested first, so a value that is no tick ends here without a question.
        if (!spunta ||
            !ConfermaProprieta("Questa operazione ti consente di modificare il Codice di Vincolo \"" +
                               std::string(Codici[static_cast<std::size_t>(k - 1)]) + "\" ai solo nodi selezionati."))
            return false;
        ImpostaVincolo(nodi, k, *spunta);
        // True as soon as a node is selected, even if it already had this code; with none selected
        // the results stay valid.
        return !nodi.empty();
    }
    const auto* temperatura = std::get_if<int32_t>(&valore);
    if (id != IdTemperatura || !temperatura ||
        !ConfermaProprieta("Questa operazione ti consente di modificare La temperatura Nodale ai solo nodi selezionati."))
        return false;
    for (Cnodo* nodo : nodi)
        nodo->Temp = static_cast<int16_t>(*temperatura);
    return !nodi.empty();
}

}  // namespace

// The nodes pane holds ticks and a list, no typed text: no row turns red as it is typed.
SchedaProprieta SchedaNodi() { return {Righe(), NotaVincoli, RiempiNodi, ApplicaNodi, {}}; }

Riempimento RiempiNodi()
{
    const std::vector<Cnodo*> nodi = Selezionati();
    Riempimento riempimento;
    auto& valori = riempimento.valori;
    // With no node or several, the ticks are shown cleared whatever the nodes hold, since one row
    // cannot show differing codes.
    if (nodi.size() != 1) {
        for (const char* riga : {"ID Nodo:", "X (cm)=", "Y (cm)="})
            valori.push_back({riga, std::string()});
        for (int16_t k = 1; k <= 6; ++k)
            valori.push_back({Riga(k), false});
        valori.push_back({"Temp:", std::string()});
        return riempimento;
    }
    const Cnodo& nodo = *nodi.front();
    valori.push_back({"ID Nodo:", nodo.IDCHIAVE});
    valori.push_back({"X (cm)=", textio::SingleToText(nodo.X)});
    valori.push_back({"Y (cm)=", textio::SingleToText(nodo.Y)});
    // Only code 1 shows as ticked; any other value appears cleared.
    for (int16_t k = 1; k <= 6; ++k)
        valori.push_back({Riga(k), nodo.Vincolo(k) == 1});
    // Widened to int32_t, the type of the list's choices and the one Cambia reads back.
    valori.push_back({"Temp:", int32_t{nodo.Temp}});
    return riempimento;
}

EsitoProprieta ApplicaNodi(int32_t id, const ValoreProprieta& valore)
{
    EsitoProprieta esito;
    esito.cambiato = Cambia(id, valore, Selezionati());
    if (esito.cambiato)
        cad::InvalidaCalcolo();
    OpenGL::DisegnaScena();
    return esito;
}

}  // namespace editing
