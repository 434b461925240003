// What the project reader needs of the main window. The main window implements it; tests use
// a double that records the calls.
#pragma once

namespace projectfiles {

class InterfacciaFinestra {
public:
    virtual ~InterfacciaFinestra() = default;
    // Refills the toolbar lists of storeys and materials from the model and selects the
    // active storey and material.
    virtual void AggiornaComboQuoteMateriali() = 0;
    // Keeps the numbers of the process with a point (platform/separatoredecimale.h).
    virtual void VerificaSeparatoreDecimale() = 0;
};

}  // namespace projectfiles
