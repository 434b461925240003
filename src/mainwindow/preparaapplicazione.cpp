#include "mainwindow/preparaapplicazione.h"

#include "dialogs/invioalpulsante.h"
#include "dialogs/selezionealfuoco.h"
#include "dialogs/tendineintere.h"
#include "dialogs/testiinteri.h"
#include "platform/qt/qtservices.h"
#include "platform/separatoredecimale.h"

#include <QApplication>

namespace mainwindow {

void PreparaApplicazione(QApplication& applicazione)
{
    // The application object has set the C library to the user's locale: numbers keep their point.
    steelgenerale::VerificaSeparatoreDecimale();
    // "Sì", "No", "Annulla" on the message boxes' buttons.
    platform::qt::LoadItalianTranslation(applicazione);
    dialogs::AdattaTestiAllaMostra(applicazione);
    dialogs::TendineIntere(applicazione);
    dialogs::InvioPremeIlPulsante(applicazione);
    dialogs::SelezionaAlFuoco(applicazione);
}

}  // namespace mainwindow
