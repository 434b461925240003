/*
 * Edits the load conditions on a copy made of text. DaModello fills the rows from
 * globals::CondizioniCarico, the list and EditorCondizione change only those rows, and Chiudi
 * parses them into a new collection that replaces the global one. Until Chiudi runs the model
 * keeps its old conditions, although deleting a row, adding the suggested combinations and
 * accepting the editor already invalidate the results.
 */
#include "loads/condizionicarico.h"

#include "calculation/invalidacalcolo.h"
#include "dialogs/letturacaselle.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

#include <cmath>

namespace carichi {
namespace {

// Called before the new row is appended, hence the + 1: with three rows present the label ends in
// 4.
std::string EtichettaNuova(std::size_t righe) { return "C.di C. n°" + textio::IntegerToText(static_cast<int32_t>(righe) + 1); }

}  // namespace

ElencoCondizioni ElencoCondizioni::DaModello()
{
    ElencoCondizioni elenco;
    int32_t i = 0;
    for (const auto& c : globals::Required(globals::CondizioniCarico)) {
        RigaCondizione riga;
        riga.etichetta = "C.di C. n° " + textio::IntegerToText(++i);
        riga.descr = c->descr;
        const float coeff[] = {c->CoeffA, c->CoeffB, c->CoeffC, c->CoeffD, c->CoeffE, c->CoeffF, c->CoeffG, c->CoeffH};
        for (std::size_t k = 0; k < NumeroCasiCarico; ++k)
            riga.coeff[k] = textio::SingleToText(coeff[k]);
        riga.spettro = c->Spettro;
        elenco.righe_.push_back(std::move(riga));
    }
    return elenco;
}

std::string ElencoCondizioni::DomandaElimina(int32_t posizione) const
{
    return "Sei sicuro di voler cancellare la combinazione di carico  " +
           righe_.at(static_cast<std::size_t>(posizione)).etichetta + " ?";
}

// The position must name an existing row, since the iterator arithmetic is not checked. Later rows
// move up one place and keep their labels.
void ElencoCondizioni::Elimina(int32_t posizione)
{
    righe_.erase(righe_.begin() + posizione);
    cad::InvalidaCalcolo();
}

void ElencoCondizioni::AggiungiConsigliate(const CombinazioniConsigliate& combinazioni)
{
    cad::InvalidaCalcolo();
    for (std::size_t i = 0; i < combinazioni.size(); ++i) {
        RigaCondizione riga;
        riga.descr = "Combinazione SLU Statica " + textio::IntegerToText(static_cast<int32_t>(i) + 1);
        // Chiudi parses this two-decimal text, so further digits of the table do not reach the
        // model.
        for (std::size_t k = 0; k < NumeroCasiCarico; ++k)
            riga.coeff[k] = textio::FixedToText(combinazioni[i][k], 2);
        riga.spettro = "STU";
        Aggiungi(std::move(riga));
    }
}

void ElencoCondizioni::Aggiungi(RigaCondizione riga)
{
    riga.etichetta = EtichettaNuova(righe_.size());
    righe_.push_back(std::move(riga));
}

void ElencoCondizioni::Sostituisci(int32_t posizione, RigaCondizione riga)
{
    auto& vecchia = righe_.at(static_cast<std::size_t>(posizione));
    // The label is taken over before the move, because the assignment replaces the whole row and
    // EditorCondizione leaves the label empty.
    riga.etichetta = vecchia.etichetta;
    vecchia = std::move(riga);
}

void ElencoCondizioni::Chiudi() const
{
    auto condizioni = std::make_shared<Ccdchi>();
    for (const auto& r : righe_) {
        // Each multiplier as the condition file gives it back, however many digits were typed.
        float c[NumeroCasiCarico];
        for (std::size_t k = 0; k < NumeroCasiCarico; ++k)
            c[k] = textio::SingleAsWritten(textio::TextToSingle(r.coeff[k]));
        // c[0] to c[7] are the cases A to H, in the order DaModello reads them. A row holds no
        // tag, so the tag is derived from the description here.
        condizioni->Add(r.descr, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], r.spettro,
                        Ccdc::TagDaDescrizione(r.descr));
    }
    globals::CondizioniCarico = condizioni;
}

// The editor keeps a reference to the list, which must outlive it, and a position, which must
// still name the same row when Ok runs.
EditorCondizione::EditorCondizione(ElencoCondizioni& elenco, std::optional<int32_t> posizione)
    : elenco_(elenco), posizione_(posizione)
{
    if (!posizione_)
        return;
    const auto& riga = elenco_.Righe().at(static_cast<std::size_t>(*posizione_));
    descrizione = riga.descr;
    valori = riga.coeff;
}

std::string EditorCondizione::Titolo() const
{
    return posizione_ ? "Modifica Condizione di carico Esistente" : "Inserimento Nuova Condizione di carico";
}

bool EditorCondizione::AvvisoAllApertura() const
{
    // Text that is no number counts as 1 here and gives no warning; Ok reports that box instead.
    if (!posizione_ || textio::ParseNumber(valori[0]).value_or(1) != 0)
        return false;
    platform::ShowMessage("Il coefficiente A deve essere diverso da zero", platform::ButtonSet::Ok,
                          platform::Icon::Exclamation);
    return true;
}

EditorCondizione::Esito EditorCondizione::Ok()
{
    RigaCondizione riga;
    // Boxes are checked from A to H and the first that fails ends the attempt: with B and D wrong,
    // 1 is returned. The text is kept as typed, since Chiudi does the conversion.
    for (std::size_t k = 0; k < NumeroCasiCarico; ++k) {
        if (!dialogs::LeggiSingolo(valori[k]))
            return {false, static_cast<int>(k)};
        riga.coeff[k] = valori[k];
    }
    // The unchecked dereference relies on the loop having accepted box A. This refusal also names
    // box 0, as an unreadable A would.
    if (*textio::ParseNumber(valori[0]) == 0) {
        platform::ShowMessage("Il coefficiente A deve essere diverso da zero", platform::ButtonSet::Ok,
                              platform::Icon::Exclamation);
        return {false, 0};
    }
    riga.descr = descrizione;
    riga.spettro = "STU";
    if (posizione_)
        elenco_.Sostituisci(*posizione_, std::move(riga));
    else
        elenco_.Aggiungi(std::move(riga));
    cad::InvalidaCalcolo();
    return {true, {}};
}

std::string AvvertenzaCombinazioni()
{
    return "Sono stati considerate le combinazioni di carico ipotizzando:\r\n"
           "- una azione permanente (caso A) \r\n"
           "- una azione variabile associata agli ambienti ad uso residenziale o Uffici oppure Rimesse e "
           "parcheggi di peso > 30 kN (caso B);\r\n"
           "- una azione variabile associata agli ambienti Suscettibili di affollamento o Negozi oppure "
           "Rimesse e parcheggi di peso <= 30 kN (caso C);\r\n"
           "- una azione variabile associata a Biblioteche, Archivi, Magazzini e Ambienti ad uso "
           "industriale (caso D);\r\n"
           "- una azione variabile associata alle Coperture (caso E);\r\n"
           "- una azione variabile associata al Vento (caso F);\r\n"
           "- una azione variabile associata alla Neve (caso G);\r\n"
           "- una azione permanente a favore di sicurezza, nel caso di carichi ortogonali (caso H).\r\n"
           "Nel caso in cui un caso generico non è presente è necessario cancellare manualmente le "
           "combinazioni inutili.";
}

}  // namespace carichi
