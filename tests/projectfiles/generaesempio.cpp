// Writes the sample house with the program's own writer:
//   genera_esempio <path of the main file, e.g. examples/casa-due-piani.mur>
#include "casaduepiani.h"
#include "platform/scriptedplatform.h"
#include "projectfiles/csalva.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "uso: genera_esempio <file principale .mur>\n";
        return 2;
    }
    platform::ScriptedPlatform piattaforma;
    CostruisciCasaDuePiani();
    bool riuscito = false;
    {
        projectfiles::Csalva salvataggio;
        riuscito = salvataggio.Nome(argv[1]);
    }
    for (const auto& box : piattaforma.messageBoxes.Shown())
        std::cerr << box.text << '\n';
    return riuscito ? 0 : 1;
}
