/*
 * Opens the load windows as local modal dialogs, so each command returns when its window is closed
 * and the dialog object goes with it. Only the assignment to panels has a precondition, a selected
 * panel, and changes the shared view options.
 */
#include "mainwindow/comandicarichi.h"

#include "editing/selezioni.h"
#include "loads/frmcc.h"
#include "loads/frmcdc.h"
#include "loads/frmlistacarichipannelli.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmvedicaricopannelli.h"
#include "model/globals.h"
#include "model/vista.h"
#include "view3d/schermovista.h"

namespace comandicarichi {

void DefinisciCarichiBase(QWidget* finestra) { FrmCC(finestra).exec(); }

void CombinazioniDiCarico(QWidget* finestra) { FrmCdc(finestra).exec(); }

void AssegnaCarichiAiPannelli(QWidget* finestra)
{
    if (!GestioneMuri::VerificaSelezionePannelli())
        return;
    // Set and drawn before the dialog, because exec does not return until it closes. The options
    // keep these values afterwards.
    auto& vista = globals::Required(globals::OpzioniVista);
    vista.Solido = true;
    vista.Aste = true;
    vista.Nodi = true;
    vista.VediTerna = false;
    OpenGL::DisegnaScena();
    FrmScegliCarico(finestra).exec();
}

void VediCarichiSuiPannelli(QWidget* finestra) { FrmVediCaricoPannelli(finestra).exec(); }

void ListaCarichiSuiPannelli(QWidget* finestra) { FrmListaCarichiPannelli(finestra).exec(); }

}  // namespace comandicarichi
