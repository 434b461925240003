// What the report dialog "Stampe" does when the user presses Ok: the reports chosen, in their
// fixed order, the gate on the analysis marker <base>.Tipocal, and the opening of the written
// files with the desktop. The form only holds the check boxes and forwards the click.
#pragma once

#include <filesystem>
#include <optional>

namespace reports {

struct SceltaStampe {
    bool input = true;    // "Stampa Input Struttura": calculation and input reports
    bool statica = true;  // "Stampa Analisi Statica"
    bool slu = true;      // "Stampa Risultati Analisi Sismica (SLU)"
    bool sld = true;      // "Stampa Risultati Analisi Sismica (SLD)"
    bool apri = true;     // "Si": open each written file
};

class Stampe {
public:
    // The Ok sequence. False when the dialog is to stay open: a project without path, or no
    // calculation marker (the input reports are then written and opened already).
    bool Ok(const SceltaStampe& scelta);

    // The reports written whole by the last Ok; empty for one not written.
    std::optional<std::filesystem::path> NomeRelazione, NomeInput, NomeVerStatica, NomeVerSismicaSLU,
        NomeVerSismicaSLD;

private:
    void ReportRisultati(const SceltaStampe& scelta);
};

}  // namespace reports
