// A material of the archive tests, known by its description and by its fk, which tells two
// of the same name apart.
#pragma once

#include "model/materiali.h"

#include <string>

inline Cmateriale Materiale(const std::string& descr, float fk)
{
    Cmateriale m;
    m.descr = descr;
    m.fk = fk;
    m.Normativa = 1;
    m.TipoCategoria = "Categoria I";
    return m;
}
