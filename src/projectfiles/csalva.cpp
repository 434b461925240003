#include "projectfiles/csalva.h"

#include "projectfiles/esito.h"
#include "projectfiles/fileattivi.h"
#include "projectfiles/filecarichi.h"
#include "projectfiles/filecarichipannelli.h"
#include "projectfiles/filecombinazioni.h"
#include "projectfiles/filegenerali.h"
#include "projectfiles/filemaschi.h"
#include "projectfiles/filemateriali.h"
#include "projectfiles/filenodi.h"
#include "projectfiles/filepannelli.h"
#include "projectfiles/filequote.h"
#include "projectfiles/filesisma.h"
#include "projectfiles/filevuoti.h"

namespace projectfiles {

Csalva::Csalva() { ImpostaPuntatore(platform::Pointer::Hourglass); }

Csalva::~Csalva() { ImpostaPuntatore(platform::Pointer::Default); }

bool Csalva::Nome(const std::string& percorso)
{
    const auto file = FileProgetto::Da(percorso);
    if (!file) {
        SegnalaFile(MessaggioScrittura, percorso);
        return false;
    }
    using Scrittore = bool (*)(const FileProgetto&);
    const Scrittore scrittori[] = {
        ScriviGenerali,        ScriviSisma,    ScriviQuote,        ScriviMateriali, ScriviAttivi,
        ScriviNodi,            ScriviPannelli, ScriviCarichi,      ScriviCarichiPannelli,
        ScriviSezioni,         ScriviCombinazioni, ScriviTravi,    ScriviParMaschi, ScriviCdcMaschi,
    };
    bool riuscito = true;
    for (Scrittore scrivi : scrittori)
        riuscito = scrivi(*file) && riuscito;
    return riuscito;
}

}  // namespace projectfiles
