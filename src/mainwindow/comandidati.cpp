/*
 * Opens the project's data windows: the general data block until closed, the seismic parameters do
 * not.
 */
#include "mainwindow/comandidati.h"

#include "calculation/invalidacalcolo.h"
#include "mainwindow/frmgenerali.h"
#include "seismic/frmdatisismici.h"

namespace comandidati {

void DatiGenerali(QWidget* finestra) { mainwindow::FrmGenerali(finestra).exec(); }

void ParametriSismici()
{
    // Created with new because show returns at once and a local window would be destroyed with
    // this call. It receives InvalidaCalcolo as a callback.
    auto* finestra = new FrmDatiSismici(cad::InvalidaCalcolo);
    finestra->show();
}

}  // namespace comandidati
