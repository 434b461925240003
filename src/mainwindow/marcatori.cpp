/*
 * Finds the marker files from the project's path and looks at the disk at each call, keeping no
 * state.
 */
#include "mainwindow/marcatori.h"

#include "model/globals.h"
#include "textio/recordreader.h"
#include "view3d/cadgl.h"

#include <stdexcept>

namespace marcatori {

std::string NomeBase(const std::string& percorso)
{
    // "casa.mur" gives "casa"; a path of exactly four characters gives "".
    return percorso.size() > 4 ? percorso.substr(0, percorso.size() - 4) : std::string();
}

bool CalcoloEseguito()
{
    if (globals::FileAperto.empty())
        return false;
    return !cadgl::FileMancante(NomeBase(globals::FileAperto) + ".cal");
}

TipoCalcolo LeggiTipoCalcolo(const std::string& percorsoProgetto)
{
    try {
        // The order of the reads is the file's order; a failure at the third also discards the
        // first two.
        auto record = textio::RecordReader::FromFile(NomeBase(percorsoProgetto) + ".Tipocal");
        TipoCalcolo tipo;
        tipo.Statico = record.ReadInt16();
        tipo.SLU = record.ReadInt16();
        tipo.SLD = record.ReadInt16();
        return tipo;
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace marcatori
