// What the commands need of the main window beyond the platform services: besides what the
// project reader asks of it, its caption and the windows of other subsystems that it opens.
#pragma once

#include "projectfiles/interfacciafinestra.h"

#include <string>

class FinestraPrincipale : public projectfiles::InterfacciaFinestra {
public:
    virtual void ImpostaTitolo(const std::string& titolo) = 0;
    // The calculation window, modal.
    virtual void ApriFinestraCalcolo() = 0;
    // A colour map of the results of kind `tipoRes` ("SPESSORE", ...), modeless.
    virtual void ApriMappaColori(const std::string& tipoRes) = 0;
    // The results chooser, modal.
    virtual void ApriSceltaRisultati() = 0;
    // A note window showing `testo`, modal.
    virtual void MostraNota(const std::string& testo) = 0;
    // The storey-plan window, modeless, one instance.
    virtual void ApriCarpenterie() = 0;
};

// "Lapidara - " and the project path.
std::string TitoloProgetto(const std::string& percorso);
