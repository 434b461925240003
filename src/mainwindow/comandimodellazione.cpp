/*
 * Ties the modelling command identifiers to their actions by registering one callable for each in
 * the dispatcher. Registration itself opens no dialog and touches no model data; the work is done
 * when a callable is invoked. Some callables open a modal dialog, in part only after a check on
 * the selection, others arm a tool with a mode, and others call an editing function directly. The
 * window is held as a plain pointer, so it must live as long as the registered commands can be
 * run.
 */
#include "mainwindow/comandimodellazione.h"

#include "calculation/invalidacalcolo.h"
#include "editing/comandimodello.h"
#include "editing/formattributi.h"
#include "editing/formcopie.h"
#include "editing/formselezione.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formtrasformazioni.h"
#include "editing/frminspannellonum.h"
#include "editing/selezioni.h"
#include "loads/frmeditaassegnacarichi.h"
#include "mainwindow/idcomandi.h"

namespace comandimodellazione {

namespace {

using namespace idcomandi;
using Modo = globals::ModoStrumento;

// A new instance of the dialog, shown modally over the window.
template <class Dialogo>
void Mostra(QWidget* finestra)
{
    // The dialog is a temporary that lives until exec returns. It must be constructible from the
    // window alone; dialogs that need more arguments are opened by hand in Registra.
    Dialogo(finestra).exec();
}

// The same, only when a node is selected.
template <class Dialogo>
void MostraSuNodi(QWidget* finestra)
{
    // Checked each time the command runs, not at registration, so it sees the selection of that
    // moment. The dialog is not even constructed when the check fails.
    if (cad::VerificaSelezioneNodi())
        Mostra<Dialogo>(finestra);
}

// The same, only when a panel is selected.
template <class Dialogo>
void MostraSuPannelli(QWidget* finestra)
{
    // Same order as for nodes, but with the panel check: a selected node does not satisfy it.
    if (GestioneMuri::VerificaSelezionePannelli())
        Mostra<Dialogo>(finestra);
}

}  // namespace

// The dialogs structure arrives by reference but is captured by copy where it is needed, so those
// callables do not depend on the caller's object after this function returns.
void Registra(Dispatcher& d, QWidget* finestra, const editing::DialoghiMancanti& mancanti)
{
    using namespace editing;
    // Nodi
    d.Registra(ID_NODI_INSERISCINODO, [finestra] { Mostra<frminseriscinodi>(finestra); });
    // A result of 0 means there is no node to edit and no dialog opens; any other value is passed
    // on as the position. The extra constructor argument is why Mostra is not used.
    d.Registra(ID_NODI_MODIFICACOORDINATENODO, [finestra] {
        if (const int32_t posizione = NodoDaModificare())
            frmmodificanodo(posizione, finestra).exec();
    });
    // Needs neither window nor dialog, so the function itself is registered without a lambda.
    d.Registra(ID_NODI_CANCELLANODI, CancellaNodi);
    d.Registra(ID_NODI_SPOSTANODI, [finestra] { MostraSuNodi<frmspostanodi>(finestra); });
    d.Registra(ID_NODI_COPIANODI, [finestra] { MostraSuNodi<frmcopianodi>(finestra); });
    d.Registra(ID_NODI_RUOTANODI, [finestra] { MostraSuNodi<frmruotanodi>(finestra); });
    // This command and the next two share one function and differ only in the mode it is given.
    // They arm a tool and open no dialog here, hence the empty capture.
    d.Registra(ID_NODI_GENERANNODIFRADUE, [] { ArmaDueNodi(Modo::NodiTraDue); });
    d.Registra(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI, [] { ArmaDueNodi(Modo::NodoADistanza); });
    d.Registra(ID_NODI_INTERROGADISTANZATRANODI, [] { ArmaDueNodi(Modo::DistanzaNodi); });
    d.Registra(ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, [finestra] { Mostra<frmmodificanodotxt>(finestra); });
    d.Registra(ID_NODI_VERIFICADUPLICATINODI, [finestra] { VerificaVicinanzaNodi(finestra); });
    d.Registra(ID_NODI_RIEPILOGONODI, [finestra] { Mostra<frmlistanodi>(finestra); });
    d.Registra(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, [finestra] { Mostra<FrmSelezioneNodoTxt>(finestra); });

    // Pannelli
    d.Registra(ID_PANNELLO_PANNELLOSINGOLO, [mancanti] { ArmaPannelli(Modo::PannelloSingolo, mancanti); });
    // Same function as the single panel; only the mode tells the two commands apart.
    d.Registra(ID_PANNELLO_PANNELLOCONSECUTIVO, [mancanti] { ArmaPannelli(Modo::PannelloConsecutivo, mancanti); });
    d.Registra(ID_PANNELLO_CANCELLAPANNELLI, CancellaPannelli);
    d.Registra(ID_PANNELLO_INVERTIIJ, InvertiIJ);
    // Uses its own precondition instead of the plain panel check of MostraSuPannelli, and opens
    // nothing when that refuses.
    d.Registra(ID_PANNELLO_COPIAPANNELLI, [finestra] {
        if (PuoCopiarePannelli())
            Mostra<FrmCopiaPannelli>(finestra);
    });
    // Opens without any selection check here, unlike the copy of selected panels above.
    d.Registra(ID_PANNELLO_COPIAINTEROPIANO, [finestra] { Mostra<FrmCopiaPianodaPiano>(finestra); });
    // The check comes before the dialog is built, and the dialog takes the materials member of the
    // captured structure ahead of the window, so Mostra does not fit.
    d.Registra(ID_PANNELLO_PANNELLOINPUTNUMERICO, [finestra, mancanti] {
        if (PuoInserirePannelloNumerico(mancanti))
            FrmInsPannelloNum(mancanti.materiali, finestra).exec();
    });
    d.Registra(ID_PANNELLO_FORATURAPANNELLI, [finestra] { MostraSuPannelli<FrmBucature>(finestra); });
    d.Registra(ID_CA_DISASSAMENTI, [finestra] { MostraSuPannelli<FrmDisassamenti>(finestra); });
    d.Registra(ID_PANNELLO_SPESSOREATTIVO, [finestra] { Mostra<FrmSpessore>(finestra); });
    d.Registra(ID_DATI_PARAMETRIFONDAZIONE, [finestra] { Mostra<FrmFondazione>(finestra); });

    // Selezione dei pannelli
    d.Registra(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, [finestra] { Mostra<frmselezioneastatxt>(finestra); });
    // Builds one callable for each criterion. The criterion must be captured by value: it is a
    // parameter of this lambda, and a reference to it would dangle as soon as the inner callable
    // is returned.
    const auto perCriterio = [finestra](CriterioSelezione criterio) {
        return [finestra, criterio] { FrmSelLayer(criterio, finestra).exec(); };
    };
    // Go by the criterion, not by the identifier: the command named for the active colour selects
    // by Quota, and the one named for the active section selects by Spessore.
    d.Registra(ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, perCriterio(CriterioSelezione::Quota));
    d.Registra(ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, perCriterio(CriterioSelezione::Materiale));
    d.Registra(ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, perCriterio(CriterioSelezione::Spessore));
    d.Registra(ID_PANNELLO_RIEPILOGOPANNELLI, [finestra] { Mostra<frmListaMuri>(finestra); });

    // Carichi: the loads of one selected panel in their editor, or the reset of several
    d.Registra(ID_CARICHI_AZZERACARICHISUIPANNELLI,
               [finestra] { ModificaCarichiPannelli([finestra] { Mostra<FrmEditaAssegnaCarichi>(finestra); }); });
}

}  // namespace comandimodellazione
