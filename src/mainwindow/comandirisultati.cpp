/*
 * Gates the windows that show results on the state of the calculation. Both commands go through
 * RisultatiDisponibili, which explains a refusal to the user; the colour maps then pass a second
 * gate, for those that need a seismic run. Along the way MappaColori keeps the view's Risultati
 * flag in step with the outcome.
 */
#include "mainwindow/comandirisultati.h"

#include "mainwindow/finestraprincipale.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "platform/messageboxes.h"
#include "resultfiles/marcatoricalcolo.h"
#include "view3d/schermovista.h"

namespace comandirisultati {

namespace {

using platform::ButtonSet;
using platform::Icon;

constexpr const char* TitoloServizio = "Messaggio di Servizio";

// False, after the refusal box when the project has a path, when there are no valid results.
bool RisultatiDisponibili()
{
    if (globals::FileAperto.empty())
        return false;
    if (Analisi::CalcoloValido())
        return true;
    platform::ShowMessage("Impossibile leggere i risultati.\r\n"
                          "Non è stato eseguito il calcolo od è stato variato qualche valore di input.\r\n"
                          "E' necessario eseguire il calcolo.  ",
                          ButtonSet::Ok, Icon::Information, TitoloServizio);
    return false;
}

// A static-only project may open its soil pressures without a seismic run, since with Verifica
// equal to SoloStatica the second half is false; Normale and Snellezza give false as well.
bool RichiedeSisma(Mappa mappa)
{
    return mappa == Mappa::Sismica ||
           (mappa == Mappa::Fondazione &&
            globals::Required(globals::ParametriSismici).Verifica != AnalisiSismica::SoloStatica);
}

bool AnalisiSismicaEseguita()
{
    const auto tipo = Analisi::LeggiAnalisiEseguite(globals::FileAperto);
    return tipo.SLU == 1 || tipo.SLD == 1;
}

}  // namespace

void MappaColori(FinestraPrincipale& finestra, const std::string& tipoRes, Mappa mappa)
{
    Cvista& vista = globals::Required(globals::OpzioniVista);
    // RisultatiDisponibili tests the path too, but its false would lead into the branch below and
    // could clear Risultati; leaving here keeps the flag untouched.
    if (globals::FileAperto.empty())
        return;
    if (!RisultatiDisponibili()) {
        if (mappa != Mappa::Snellezza)
            vista.Risultati = false;
        return;
    }
    if (RichiedeSisma(mappa) && !AnalisiSismicaEseguita()) {
        // The flag is cleared before the redraw, and the redraw comes before the box, so the scene
        // is already updated while the message is open.
        vista.Risultati = false;
        OpenGL::DisegnaScena();
        platform::ShowMessage("Analisi Sismica non effettuata..", ButtonSet::Ok, Icon::Information,
                              TitoloServizio);
        return;
    }
    vista.Risultati = true;
    finestra.ApriMappaColori(tipoRes);
}

void VerificaMuratura(FinestraPrincipale& finestra)
{
    if (RisultatiDisponibili())
        finestra.ApriSceltaRisultati();
}

}  // namespace comandirisultati
