/*
 * Adapts the command functions of other subsystems to handlers that receive the main window. Plain
 * functions serve commands without parameters; the others return a lambda holding the mode,
 * criterion or number fixed when the handler is made, so one body can cover several commands.
 * Where a dialog has a precondition, it is tested before the dialog is built.
 */
#include "mainwindow/gestoricomandi.h"

#include "editing/comandimodello.h"
#include "editing/formcopie.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/frminspannellonum.h"
#include "loads/frmeditaassegnacarichi.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/comandicalcolo.h"
#include "mainwindow/comandivista.h"

namespace gestoricomandi {

void ModificaNodo(FinestraComandi& finestra)
{
    // Position 0 means there is no node to edit, and no dialog opens.
    if (const int32_t posizione = editing::NodoDaModificare())
        editing::frmmodificanodo(posizione, finestra.Genitore()).exec();
}

void CopiaPannelli(FinestraComandi& finestra)
{
    if (editing::PuoCopiarePannelli())
        Mostra<editing::FrmCopiaPannelli>(finestra);
}

void PannelloNumerico(FinestraComandi& finestra)
{
    // Held in a local because the check and the numeric panel's dialog draw on the same set.
    const editing::DialoghiMancanti mancanti = finestra.Mancanti();
    if (editing::PuoInserirePannelloNumerico(mancanti))
        editing::FrmInsPannelloNum(mancanti.materiali, finestra.Genitore()).exec();
}

void ModificaCarichi(FinestraComandi& finestra)
{
    editing::ModificaCarichiPannelli([&finestra] { Mostra<FrmEditaAssegnaCarichi>(finestra); });
}

void VediIJ(FinestraComandi& finestra)
{
    if (comandivista::VediIJ())
        finestra.SaltaRidisegno();
}

void ScegliMateriale(FinestraComandi& finestra) { steelgenerale::ScegliMateriale(finestra.MaterialeScelto()); }

void ScegliQuota(FinestraComandi& finestra) { steelgenerale::ScegliQuota(finestra.QuotaScelta()); }

Gestore MappaColori(const char* tipoRes, comandirisultati::Mappa mappa)
{
    // Captures the pointer, not the text, so tipoRes must live as long as the handler, as a
    // literal does.
    return [tipoRes, mappa](FinestraComandi& finestra) { comandirisultati::MappaColori(finestra, tipoRes, mappa); };
}

Gestore ArmaPannelli(globals::ModoStrumento modo)
{
    // Mancanti is asked for at each run of the command, from the window passed then.
    return [modo](FinestraComandi& finestra) { editing::ArmaPannelli(modo, finestra.Mancanti()); };
}

Gestore ArmaDueNodi(globals::ModoStrumento modo)
{
    return [modo](FinestraComandi&) { editing::ArmaDueNodi(modo); };
}

Gestore PianoRigido(globals::ModoStrumento modo)
{
    return [modo](FinestraComandi&) { comandicalcolo::PianoRigido(modo); };
}

Gestore SelezionePer(editing::CriterioSelezione criterio)
{
    return [criterio](FinestraComandi& finestra) { editing::FrmSelLayer(criterio, finestra.Genitore()).exec(); };
}

Gestore Pannello(int pannello)
{
    return [pannello](FinestraComandi& finestra) { finestra.ComandoPannello(pannello); };
}

}  // namespace gestoricomandi
