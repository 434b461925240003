#include "mainwindow/comandiattesi.h"

#include "mainwindow/idcomandi.h"

namespace comandiattesi {

using namespace idcomandi;

const std::vector<Rotta>& Rotte()
{
    static const std::vector<Rotta> rotte = {
        // Dialogs of the general data, materials, editing and loads
        // Modelling commands
        // Commands that do nothing by design
        {ID_DATI_SVINCOLIATTIVI, "SubID_DATI_SVINCOLIATTIVI"},
        {ID_ASTE_CAMBIAIJ, "SubID_ASTE_CAMBIAIJ"},
        {ID_ASTE_ROTAZIONEELEMENTOATTIVO, "SubID_ASTE_ROTAZIONEELEMENTOATTIVO"},
        {ID_ASTE_MODIFICAASTASCELTANUMERICA, "SubID_ASTE_MODIFICAASTASCELTANUMERICA"},
        {ID_ASTE_PROPRIETASTESELEZIONATE, "SubID_ASTE_PROPRIETASTESELEZIONATE"},
        {ID_VINCOLI_DEFINIZIONEVINCOLIESTERNI, "SubID_VINCOLI_DEFINIZIONEVINCOLIESTERNI"},
        {ID_CARICHI_VEDIMASSEDINAMICHEAINODI, "SubID_CARICHI_VEDIMASSEDINAMICHEAINODI"},
        {ID_CA_GESTIONECARPENTERIE, "SubID_CA_GESTIONECARPENTERIE"},
        {ID_ASTE_SPEZZAASTA, "SubID_ASTE_SPEZZAASTA"},
    };
    return rotte;
}

}  // namespace comandiattesi
