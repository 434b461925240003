// Test double of the main window's services: counts every call.
#pragma once

#include "projectfiles/interfacciafinestra.h"

class FinestraDoppia : public projectfiles::InterfacciaFinestra {
public:
    void AggiornaComboQuoteMateriali() override { ++aggiornamenti; }
    void VerificaSeparatoreDecimale() override { ++verificheSeparatore; }

    int aggiornamenti = 0;
    int verificheSeparatore = 0;
};
