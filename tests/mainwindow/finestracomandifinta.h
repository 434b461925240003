// A main window without a window for the handlers of the command table: the dialogs open over
// none, the panel tools find no dialog for what they miss, and every other call is recorded.
#pragma once

#include "mainwindow/finestracomandi.h"

#include <string>
#include <vector>

// Stands in for the main window so that command handlers can run without one, and a test can check
// what they asked of it. Each recorded call becomes one string in chiamate, in call order, with
// its argument after a space where that is kept: ComandoPannello(2) gives "ComandoPannello 2". The
// two choice getters also return values that the test sets beforehand.
class FinestraComandiFinta : public mainwindow::FinestraComandi {
public:
    QWidget* Genitore() override { return nullptr; }
    editing::DialoghiMancanti Mancanti() override { return {}; }

    void AggiornaComboQuoteMateriali() override { Chiamata("AggiornaComboQuoteMateriali"); }
    void VerificaSeparatoreDecimale() override { Chiamata("VerificaSeparatoreDecimale"); }
    void ImpostaTitolo(const std::string& titolo) override { Chiamata("ImpostaTitolo " + titolo); }
    void ApriFinestraCalcolo() override { Chiamata("ApriFinestraCalcolo"); }
    void ApriMappaColori(const std::string& tipoRes) override { Chiamata("ApriMappaColori " + tipoRes); }
    void ApriSceltaRisultati() override { Chiamata("ApriSceltaRisultati"); }
    // The note's text is dropped, so a test can tell that a note was shown but not which.
    void MostraNota(const std::string&) override { Chiamata("MostraNota"); }
    void ApriCarpenterie() override { Chiamata("ApriCarpenterie"); }
    void ApriMateriali() override { Chiamata("ApriMateriali"); }
    void ApriQuote() override { Chiamata("ApriQuote"); }
    void SalvaImmagineBMP() override { Chiamata("SalvaImmagineBMP"); }
    void ParametriVisualizzazione() override { Chiamata("ParametriVisualizzazione"); }
    void ComandoPannello(int pannello) override { Chiamata("ComandoPannello " + std::to_string(pannello)); }
    std::string MaterialeScelto() override
    {
        Chiamata("MaterialeScelto");
        return materialeScelto;
    }
    int QuotaScelta() override
    {
        Chiamata("QuotaScelta");
        return quotaScelta;
    }
    void SaltaRidisegno() override { Chiamata("SaltaRidisegno"); }

    // Nothing here empties the list, so calls add up over several commands on the same object.
    std::vector<std::string> chiamate;
    std::string materialeScelto;
    int quotaScelta = 0;

private:
    void Chiamata(std::string chiamata) { chiamate.push_back(std::move(chiamata)); }
};
