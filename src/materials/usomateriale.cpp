/*
 * Scans the panels of each storey for a material description and shows the refusal to delete one
 * that is still used. The two functions do not call each other: the caller asks MaterialeInUso
 * first and shows the box on a true answer.
 */
#include "materials/usomateriale.h"

#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/messageboxes.h"

namespace materials {

bool MaterialeInUso(const std::string& descrizione)
{
    // The match is on the exact description text, so a difference of case or of one space makes
    // another material.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (pannello->mat == descrizione)
                return true;
    // A building with no storeys or no panels ends here too.
    return false;
}

void RifiutaMaterialeInUso()
{
    platform::ShowMessage(
        "Impossibile cancellare il materiale selezionato, vi sono ancora pannelli che lo utilizzano. \r\n"
        "Definire o associare un nuovo materiale per questi pannelli, per poi cancellare questo materiale.\r\n"
        "Per fare questo velocemente, utilizzare questa procedura:\r\n"
        "1) Se in archivio vi è un solo materiale, definire un nuovo materiale da associare ai pannelli.\r\n"
        "2) Seleziona i panneli su cui si vuole applicare un altro materiale.\r\n"
        "3) Cambiare il materiale da applicare ai pannelli da Modifica Proprietà.\r\n"
        "4) Adesso è possibile cancellare il materiale.",
        platform::ButtonSet::Ok, platform::Icon::Exclamation, "Attenzione ");
}

}  // namespace materials
