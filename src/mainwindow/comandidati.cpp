#include "mainwindow/comandidati.h"

#include "calculation/invalidacalcolo.h"
#include "seismic/frmdatisismici.h"

namespace comandidati {

void ParametriSismici()
{
    auto* finestra = new FrmDatiSismici(cad::InvalidaCalcolo);
    finestra->show();
}

}  // namespace comandidati
