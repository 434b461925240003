/*
 * Describes each kind of run as a list of rows, without calculating anything while the list is
 * built. A row joins a step label, its operations and the bar value reached after them; an
 * operation joins a phase name, a function and the result files it writes, which are deleted
 * before the run starts. Steps that depend on each other share data through shared pointers
 * captured in their functions: the outcome of the vertical check within one run, and the modal
 * data also across the runs of a window. The order of rows and operations is therefore the order
 * of calculation, and the bar values must not decrease along it.
 */
#include "calculation/sequenzacalcolo.h"

#include "modal/analisimodale.h"
#include "modal/azionimodali.h"
#include "modal/inviluppomodale.h"
#include "modal/matricemassa.h"
#include "modal/matricerigidezza.h"
#include "modal/spostamentimodali.h"
#include "model/globals.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/suffissi.h"
#include "seismic/analisistaticaequivalente.h"
#include "seismic/creasetti.h"
#include "seismic/pressionifondazionesismica.h"
#include "seismic/spettri.h"
#include "seismic/verificasettislu.h"
#include "seismic/verificasismaortogonale.h"
#include "seismic/verificasld.h"
#include "verticalloads/assegnacarichi.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/filestatici.h"
#include "verticalloads/pressionifondazione.h"
#include "verticalloads/risultatistatici.h"
#include "verticalloads/verificacarico.h"

#include <algorithm>
#include <memory>

namespace Analisi {
namespace {

using Esito = std::shared_ptr<ArrestoVerticale>;
using Modale = std::shared_ptr<DatiModali>;

// The vertical-load verification keeps its outcome for the test of the next row, so that a
// stop leaves the bar at the value of the first row.
Operazione VerificaVerticale(const Esito& esito)
{
    return {"verifica per carichi verticali", [esito] {
                *esito = VerificaCaricoVerticale().arresto;
                return true;
            }};
}

// A stop at the limits is followed by its own message; a material or a table that is missing
// has been named by the verification, and nothing more is shown.
Operazione ArrestoPerLimiti(const Esito& esito)
{
    // False only for Limiti, so the other outcomes pass. The empty braces mean that no file is
    // written, and the last text replaces the general interruption message.
    return {"verifica per carichi verticali",
            [esito] { return *esito != ArrestoVerticale::Limiti; },
            {},
            "Presenza di pannelli con eccentricità eccessiva, o snellezza elevata."};
}

Operazione ArrestoPerDati(const Esito& esito)
{
    // With causaMostrata set, a false result ends the run without a second box.
    Operazione arresto{"verifica per carichi verticali",
                       [esito] { return *esito != ArrestoVerticale::Dati; }};
    arresto.causaMostrata = true;
    return arresto;
}

Riga ModelloStatico(const Esito& esito)
{
    // The order is binding: the piers are created first, then loaded, then verified.
    return {"Modello Statico",
            {{"creazione dei maschi murari", [] { return CreaMaschiDelDisegno(ValoriDelCalcolo); }},
             {"assegnazione dei carichi ai maschi", AssegnaCarichiMaschi},
             VerificaVerticale(esito)},
            1};
}

Operazione RisultatiStatici()
{
    // The five suffixes are what the cleaning goes by, so a further file written by this step has
    // to be added here, or a copy from an earlier run would survive.
    return {"scrittura dei risultati statici", ScriviRisultatiStatici,
            {{SuffissoFTest}, {SuffissoFMez}, {SuffissoFPie}, {SuffissoVerFlex}, {SuffissoVerPFlex}}};
}

Riga PressioneStatica()
{
    return {"Pressione sul Terreno",
            {{"pressioni statiche sul terreno", PressioniFondazioneStatica, {{SuffissoFonSta}}}},
            3};
}

// The static run tests the outcome before it shows the next label, the sequence after.
std::vector<Riga> ParteStatica(bool sequenza)
{
    // A new outcome for each list, starting from Nessuno. The operations capture the pointer by
    // value, which keeps the outcome alive after this function has returned.
    const auto esito = std::make_shared<ArrestoVerticale>(ArrestoVerticale::Nessuno);
    if (sequenza)
        return {ModelloStatico(esito),
                {"Verifica Statica",
                 {ArrestoPerDati(esito), ArrestoPerLimiti(esito), RisultatiStatici()},
                 2},
                PressioneStatica()};
    // The tests have a row of their own with neither label nor bar value, so a stop leaves
    // "Modello Statico" and bar value 1 on display. In the sequence the label already reads
    // "Verifica Statica" by then, with the bar still at 1.
    return {ModelloStatico(esito),
            {std::nullopt, {ArrestoPerDati(esito), ArrestoPerLimiti(esito)}, std::nullopt},
            {"Verifica Statica", {RisultatiStatici()}, 2},
            PressioneStatica()};
}

Operazione Spettro() { return {"creazione dello spettro di risposta", CreaSpettroRisposta}; }

Operazione Setti() { return {"creazione spaziale dei setti", CreaSetti, {{SuffissoSetti}}}; }

Operazione SismaOrtogonale()
{
    return {"verifica per sisma ortogonale", VerificaSismaOrtogonale,
            {{SuffissoSismaOrtogonale}}};
}

Operazione StaticaEquivalente()
{
    return {"analisi sismica statica equivalente", AnalisiStaticaEquivalente,
            {{SuffissoBaricentri}, {SuffissoForzeSismiche}, {SuffissoSpostamentiSLU},
             {SuffissoDeformataSLU}}};
}

Operazione SettiSLU()
{
    return {"verifica dei setti agli SLU", VerificaSettiSLU,
            {{SuffissoVerificaSettiSLU}, {SuffissoSpostamentiSetti}}};
}

Operazione DerivaSLD(AnalisiSismica verifica, const Modale& modale)
{
    // The displacements are not computed here: the function is handed to VerificaSLD, and it holds
    // its own share of the modal data, so it stays valid until the operation is destroyed.
    const auto derive = [modale] { return SpostamentiInterpianoModaliSLD(*modale); };
    // Only the file name depends on the kind of analysis; the modal one has its own, so the
    // cleaning removes the file that this kind of run writes.
    return {"verifica agli SLD", [derive] { return VerificaSLD(derive); },
            {{verifica == AnalisiSismica::Modale ? SuffissoVerificaModaleSLD : SuffissoVerificaSLD}}};
}

Operazione PressioneSismica()
{
    return {"pressioni sismiche sul terreno", PressioniFondazioneSismica,
            {{SuffissoFondazioneSismica}}};
}

Riga PressioneTerrenoSismica(int32_t barra) { return {"Pressione sul Terreno", {PressioneSismica()}, barra}; }

Riga MatriceDiRigidezza(int32_t barra, const Modale& modale)
{
    // The modal data is dereferenced when the step runs, not when the row is built, so the step
    // sees what earlier rows have put there.
    return {"Matrice di Rigidezza",
            {{"matrice di rigidezza", [modale] { return MatriceRigidezza(*modale); },
              {{SuffissoMatriceKx}, {SuffissoMatriceKy}}}},
            barra};
}

Riga MatriceDiMassa(int32_t barra, const Modale& modale)
{
    // Both steps work on the same modal data, with the storey masses ahead of the matrix. Only the
    // matrix lists a file.
    return {"Matrice di Massa",
            {{"masse di piano", [modale] { return MassePiano(*modale); }},
             {"matrice di massa", [modale] { return MatriceMassa(*modale); }, {{SuffissoMassa}}}},
            barra};
}

// The modes go to the list the windows read, emptied first: X fills positions 1 to n and
// sizes the data, Y continues it with n + 1 to 2n.
Riga AnalisiModale(const Modale& modale)
{
    // X has to come before Y: with n = 3, X fills positions 1 to 3 and Y adds 4 to 6. The row has
    // no bar value, so the bar stays where the mass matrix left it, at 8 in the sequence and 6 in
    // the SLU run.
    return {"Analisi Modale",
            {{"azzeramento dei modi",
              [modale] {
                  globals::Required(globals::RisultatiModali).Clear();
                  modale->Modi = globals::RisultatiModali;
                  return true;
              }},
             {"analisi modale in direzione X", [modale] { return AnalisiModaleX(*modale); },
              {{SuffissoAutovettoriX}, {SuffissoParametriModaliX}}},
             {"analisi modale in direzione Y", [modale] { return AnalisiModaleY(*modale); },
              {{SuffissoAutovettoriY}, {SuffissoParametriModaliY}}}},
            std::nullopt};
}

Riga AzioniModali(const Modale& modale)
{
    // The flag true marks files written once per mode, which the cleaning deletes for any mode
    // number instead of as one path. The envelope is placed after both directions.
    return {"Azioni Modali sui setti",
            {{"azioni modali sui setti in direzione X",
              [modale] { return AzioniModaliSettiX(*modale); },
              {{SuffissoForzeSettiModoX, true}, {SuffissoRisultatiModaliX}}},
             {"azioni modali sui setti in direzione Y",
              [modale] { return AzioniModaliSettiY(*modale); },
              {{SuffissoForzeSettiModoY, true}, {SuffissoRisultatiModaliY}}},
             {"inviluppo dei risultati modali", InviluppoRisultatiModali,
              {{SuffissoRisultatiModali}}}},
            std::nullopt};
}

Operazione SpostamentiModali(const Modale& modale)
{
    // The same suffix appears twice on purpose: once for the files per mode and once for the
    // single file without a mode number. With one entry missing, that kind would not be cleared
    // before a run.
    return {"spostamenti modali di piano", [modale] { return SpostamentiModaliPiano(*modale); },
            {{SuffissoSpostamentiModaliSLU, true},
             {SuffissoSpostamentiModaliSLU},
             {SuffissoDeformataModaleSLU}}};
}

std::vector<Riga> SequenzaLineare(const Modale& modale)
{
    // Continues the bar of the static part, which ends at 3. The spectrum row repeats 3, so the
    // bar first moves again after the walls, at 4, and ends at 9.
    return {{"Creazione dello Spettro di Risposta", {Spettro()}, 3},
            {"Creazione spaziale dei Setti", {Setti()}, 4},
            {"Verifica per sisma Ortogonale", {SismaOrtogonale()}, 5},
            {"Analisi Sismica Statica Equivalente", {StaticaEquivalente()}, 6},
            {"Verifica agli SLD", {DerivaSLD(AnalisiSismica::StaticaLineare, modale)}, 7},
            {"Verifica analisi Sismica Statico Lineare", {SettiSLU()}, 8},
            PressioneTerrenoSismica(9)};
}

std::vector<Riga> SequenzaModale(const Modale& modale)
{
    // The fourth row has no label, so the one for the orthogonal check stays on display during the
    // equivalent static analysis and the wall verification. The two modal rows without a value
    // keep the bar at 8 until the SLD row sets 9.
    return {{"Creazione dello Spettro di Risposta", {Spettro()}, 3},
            {"Creazione spaziale dei setti", {Setti()}, 4},
            {"Verifica per sisma ortogonale", {SismaOrtogonale()}, 5},
            {std::nullopt, {StaticaEquivalente(), SettiSLU()}, 6},
            MatriceDiRigidezza(7, modale),
            MatriceDiMassa(8, modale),
            AnalisiModale(modale),
            AzioniModali(modale),
            {"Verifica agli SLD", {DerivaSLD(AnalisiSismica::Modale, modale), SpostamentiModali(modale)}, 9},
            PressioneTerrenoSismica(10)};
}

std::vector<Riga> SLULineare()
{
    // The steps of the linear sequence without the SLD verification, with the bar counted from 1
    // because no static part comes before them.
    return {{"Creazione dello Spettro di Risposta", {Spettro()}, 1},
            {"Creazione spaziale dei Setti", {Setti()}, 2},
            {"Verifica per sisma Ortogonale", {SismaOrtogonale()}, 3},
            {"Analisi Sismica Statica Lineare Equivalente", {StaticaEquivalente()}, 4},
            {"Verifica analisi Sismica Statica Lineare", {SettiSLU()}, 5},
            PressioneTerrenoSismica(6)};
}

std::vector<Riga> SLUModale(const Modale& modale)
{
    // The SLD verification and the modal displacements are left to the SLD run, which is given the
    // same modal data by the window.
    return {{"Creazione dello Spettro di Risposta", {Spettro()}, 1},
            {"Creazione spaziale dei setti", {Setti()}, 2},
            {"Verifica per sisma ortogonale", {SismaOrtogonale()}, 3},
            {std::nullopt, {StaticaEquivalente(), SettiSLU()}, 4},
            MatriceDiRigidezza(5, modale),
            MatriceDiMassa(6, modale),
            AnalisiModale(modale),
            AzioniModali(modale),
            PressioneTerrenoSismica(7)};
}

std::vector<Riga> SLD(AnalisiSismica verifica, const Modale& modale)
{
    // Nothing is rebuilt here: spectrum, walls and modal data must come from an earlier run. For
    // the modal analysis the displacements join the same row, so the bar reaches 1 only after both
    // steps.
    Riga riga{"Verifica agli SLD", {DerivaSLD(verifica, modale)}, 1};
    if (verifica == AnalisiSismica::Modale)
        riga.operazioni.push_back(SpostamentiModali(modale));
    return {riga};
}

std::vector<Riga> Sequenza(AnalisiSismica verifica, const Modale& modale)
{
    std::vector<Riga> righe = ParteStatica(true);
    // A project that is not seismic has only the static rows, and its bar ends at 3.
    if (!ProgettoSismico(verifica))
        return righe;
    // Any kind other than StaticaLineare takes the modal rows, so a new kind of seismic analysis
    // would need its own case here and in RigheEsecuzione.
    const std::vector<Riga> sismica =
        verifica == AnalisiSismica::StaticaLineare ? SequenzaLineare(modale) : SequenzaModale(modale);
    righe.insert(righe.end(), sismica.begin(), sismica.end());
    return righe;
}

}  // namespace

std::vector<Riga> RigheEsecuzione(Esecuzione esecuzione, AnalisiSismica verifica, const Modale& modale)
{
    switch (esecuzione) {
    case Esecuzione::Statica:
        return ParteStatica(false);
    case Esecuzione::Sequenza:
        return Sequenza(verifica, modale);
    case Esecuzione::SLU:
        // Without a seismic project there are no rows to run. The window enables this run only
        // after completing one on a seismic project.
        if (!ProgettoSismico(verifica))
            return {};
        return verifica == AnalisiSismica::StaticaLineare ? SLULineare() : SLUModale(modale);
    case Esecuzione::SLD:
        if (!ProgettoSismico(verifica))
            return {};
        return SLD(verifica, modale);
    }
    return {};
}

int32_t PuntiAvanzamento(const std::vector<Riga>& righe)
{
    int32_t massimo = 0;
    // The highest value is taken, with a row without one counting as 0. The static run has 1,
    // none, 2 and 3 and gives 3; the modal sequence gives 10, and an empty list 0.
    for (const Riga& riga : righe)
        massimo = std::max(massimo, riga.barra.value_or(0));
    return massimo;
}

AnalisiEseguite AnalisiDi(Esecuzione esecuzione, AnalisiSismica verifica)
{
    // The three values build up along the chain: the first is set by every run, the second from
    // SLU on, the third by SLD. An SLU run therefore gives 1, 1, 0 even if an SLD run was
    // completed before it, and the sequence sets all three only for a seismic project.
    switch (esecuzione) {
    case Esecuzione::Statica:
        return {1, 0, 0};
    case Esecuzione::SLU:
        return {1, 1, 0};
    case Esecuzione::SLD:
        return {1, 1, 1};
    case Esecuzione::Sequenza:
        return ProgettoSismico(verifica) ? AnalisiEseguite{1, 1, 1} : AnalisiEseguite{1, 0, 0};
    }
    return {};
}

}  // namespace Analisi
