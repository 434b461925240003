// The windows that other windows open, not a command of the menus, each by its name and made on
// the lists it edits; the welcome window last, as it starts a new project of its own.
#pragma once

#include "editing/formattributi.h"
#include "editing/formselezione.h"
#include "editing/frmquote.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcasodicarico.h"
#include "loads/frmcdc.h"
#include "loads/frmcdccont.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmsetcarico.h"
#include "mainwindow/benvenuto.h"
#include "mainwindow/frmhelp.h"
#include "materials/editormateriale.h"
#include "materials/finestreinformative.h"
#include "materials/frmmaterialinuovo.h"
#include "materials/listamateriali.h"
#include "results/frmsetti.h"
#include "results/frmvedivibrazione.h"
#include "seismic/frmparametrispettro.h"
#include "seismic/frmsismacoeff.h"
#include "seismic/tabellaspettro.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The lists those windows edit, read from the open project.
struct ElenchiFinestre {
    // The base loads and the load conditions are read as the members are initialised, the
    // materials after them in this body. The project must therefore be in the model before the
    // lists are made; they are not read again here if it changes later.
    ElenchiFinestre() { materiali.Carica(); }

    // Declared before the editor, which is built on it: members are destroyed in reverse order, so
    // the editor goes first.
    materials::ListaMateriali materiali;
    std::unique_ptr<materials::EditorMateriale> editor;
    carichi::ElencoCarichiBase carichi = carichi::ElencoCarichiBase::DaModello();
    carichi::ElencoCondizioni condizioni = carichi::ElencoCondizioni::DaModello();
};

// A window's name with the function that makes it. The caller owns the window returned and should
// keep the lists alive for as long as the window, since an entry may build it on an object that
// the lists hold.
struct FinestraInterna {
    std::string nome;
    std::function<std::unique_ptr<QWidget>(ElenchiFinestre&)> crea;
};

// The table holds functions, not windows: nothing is opened or built until an entry's function is
// called, and each call makes a new window. The order of the entries matters to a test that goes
// through them in turn, because the last one changes the project the others work on.
inline const std::vector<FinestraInterna>& FinestreInterne()
{
    // Built on the first call and shared by later ones. The functions capture nothing, so they can
    // be called again with other lists.
    static const std::vector<FinestraInterna> finestre{
        {"Materiale",
         [](ElenchiFinestre& elenchi) -> std::unique_ptr<QWidget> {
             // The editor is kept in the lists because it has to outlive this function along with
             // the window made on it. A second call with the same lists destroys the earlier
             // editor, so the earlier window should be gone by then.
             elenchi.editor = std::make_unique<materials::EditorMateriale>(elenchi.materiali);
             auto finestra = std::make_unique<materials::FrmMaterialiNuovo>(*elenchi.editor);
             // A failed preparation marks the running test as failed but does not stop it, and the
             // window is returned all the same.
             EXPECT_TRUE(finestra->Prepara());
             return finestra;
         }},
        {"Inserimento Nuovo Carico",
         [](ElenchiFinestre& elenchi) { return std::make_unique<FrmCaricoNuovo>(elenchi.carichi, std::nullopt); }},
        {"Inserimento Condizione di carico",
         [](ElenchiFinestre& elenchi) { return std::make_unique<FrmCdcNuova>(elenchi.condizioni, std::nullopt); }},
        {"Parametri dello spettro",
         [](ElenchiFinestre&) {
             // Every cell gets the same numeric text, so none is left empty, and the one row is
             // used for both rows the window takes.
             Analisi::RigaSpettro riga;
             riga.fill("0.1");
             return std::make_unique<FrmParametriSpettro>(std::array<Analisi::RigaSpettro, 2>{riga, riga});
         }},
        {"Inserimento Nuova Quota",
         [](ElenchiFinestre&) { return std::make_unique<editing::FrmQuotaNuova>(0, editing::CampiQuota{}); }},
        {"Assegna Bucature", [](ElenchiFinestre&) { return std::make_unique<editing::FrmBucature>(); }},
        {"Disassamenti", [](ElenchiFinestre&) { return std::make_unique<editing::FrmDisassamenti>(); }},
        {"Selezione singolo pannello",
         [](ElenchiFinestre&) { return std::make_unique<editing::frmselezioneastatxt>(); }},
        {"Set di carico", [](ElenchiFinestre&) { return std::make_unique<FrmSetCarico>("Set di prova"); }},
        {"Modifica o Elimina Carico", [](ElenchiFinestre&) { return std::make_unique<FrmEditaAssegnaCarichi>(); }},
        {"Eccentricita solaio", [](ElenchiFinestre&) { return std::make_unique<FrmEccSolaio>(); }},
        {"Scelta carico", [](ElenchiFinestre&) { return std::make_unique<FrmScegliCarico>(); }},
        {"Condizioni di carico contemporanee", [](ElenchiFinestre&) { return std::make_unique<FrmCdcCont>(); }},
        {"Caso di carico", [](ElenchiFinestre&) { return std::make_unique<FrmCasoDiCarico>("Solaio", "A"); }},
        {"Coefficienti sismici", [](ElenchiFinestre&) { return std::make_unique<FrmSismaCoeff>(); }},
        {"Descrizione dati",
         [](ElenchiFinestre&) {
             // The text is passed in whole, with its lines split by \r\n, so this window needs
             // nothing from the lists.
             return std::make_unique<mainwindow::FrmHelp>("DESCRIZIONE DATI\r\n \r\n Quota: Numero della quota; ");
         }},
        {"Vedi Deformate Modali", [](ElenchiFinestre&) { return std::make_unique<risultati::FrmVediVibrazione>(); }},
        {"Setti", [](ElenchiFinestre&) { return std::make_unique<risultati::FrmSetti>(); }},
        {"Coefficienti correttivi",
         [](ElenchiFinestre&) { return std::make_unique<materials::FrmCoefCorretiviMateriali>(); }},
        {"Verifiche di normativa",
         [](ElenchiFinestre&) {
             // The messages are made up here, one string for each material, and do not depend on
             // the materials of the project.
             return std::make_unique<materials::FrmVerificaMateriali>(
                 std::vector<std::string>{"Materiale 1: fk = 8 N/mm2", "Materiale 2: fk = 5 N/mm2"});
         }},
        {"Benvenuto", [](ElenchiFinestre&) { return std::make_unique<mainwindow::Benvenuto>(""); }},
    };
    // The reference stays valid until the program ends, as the table is static.
    return finestre;
}
