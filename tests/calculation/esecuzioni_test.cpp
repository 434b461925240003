// The runs of the calculation window without the window: the checks before a run, the enabling
// of the runs one after the other, the markers and the save of each run, the progress shown,
// and how a run that stops leaves the project.
#include "ambientecalcolo.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Analisi::AnalisiEseguite;
using Analisi::Esecuzione;
using Analisi::FinestraCalcolo;
using Analisi::Pulsante;
using platform::ButtonSet;
using platform::Icon;
using platform::MessageBox;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// Drives FinestraCalcolo directly on small generated buildings and watches buttons, status label,
// message boxes, progress and project folder. A check that refuses a run before its first step
// leaves the folder alone. A run that fails later has already removed .cal and the old results of
// its own steps, but keeps an earlier .Tipocal; a completed one saves the project and then writes
// both markers. Static, SLU and SLD must be run in that order, as each enables the next, while the
// sequence does them all. This array fixes the button order used in every state and icon
// comparison below.
constexpr std::array<Pulsante, 4> PulsantiEsecuzione = {Pulsante::CalcoloStatico, Pulsante::SLU, Pulsante::SLD,
                                               Pulsante::Cascata};

// The box that ends a failed run. The detail goes on a second line when the cause has no box of
// its own; otherwise the cause is shown in an earlier box and this one names only the phase.
const MessageBox Interruzione(const std::string& fase, const std::string& dettaglio = {})
{
    return {"Il calcolo si è interrotto nella fase \"" + fase + "\"." + (dettaglio.empty() ? "" : "\r\n" + dettaglio),
            ButtonSet::Ok, Icon::Critical, "Elaborazione interrotta"};
}

// Takes the place of the usual interruption box when the vertical-load verification stops a run,
// and comes after the verification's own box.
const MessageBox ArrestoVerticale{"Presenza di pannelli con eccentricità eccessiva, o snellezza elevata.",
                                  ButtonSet::Ok, Icon::Critical, "Elaborazione interrotta"};

class Esecuzioni : public AmbienteCalcolo {
protected:
    // Leaves a saved two-storey building and discards the boxes raised so far, so that a later
    // NuoveFinestre returns only those of the run under test.
    void Prepara(int16_t verifica, float decreto = 1)
    {
        CostruisciEdificio({2, 1, 1}, verifica, decreto);
        SalvaProgetto();
        NuoveFinestre();
    }

    // Whole content of the main project file, compared before and after to show that a failed run
    // did not save.
    std::string Principale() const { return textio::ReadFileBytes(File(".mur")); }

    // A title in memory that only a save brings to the main file.
    void NuovoTitolo(const std::string& titolo) { globals::TitoloOpera = titolo; }
    // A plain substring search, so each save must be tested with a title not used before in the
    // same file.
    bool Salvato(const std::string& titolo) const { return Principale().find(titolo) != std::string::npos; }

    // Entries follow PulsantiEsecuzione: {true, false, false, true} means that only the static run
    // and the sequence can be started.
    static std::array<bool, 4> Abilitati(const FinestraCalcolo& f)
    {
        std::array<bool, 4> stati{};
        for (std::size_t i = 0; i < PulsantiEsecuzione.size(); ++i)
            stati[i] = f.Stato(PulsantiEsecuzione[i]).abilitato;
        return stati;
    }

    // Same order as Abilitati. In these tests 1 marks a run not completed and 3 one that
    // completed.
    static std::array<int16_t, 4> Icone(const FinestraCalcolo& f)
    {
        std::array<int16_t, 4> icone{};
        for (std::size_t i = 0; i < PulsantiEsecuzione.size(); ++i)
            icone[i] = f.Stato(PulsantiEsecuzione[i]).icosem;
        return icone;
    }

    // Collects the labels of every run since the test began, not of the last one; a test with
    // several runs must expect them all or skip the earlier ones.
    std::vector<std::string> Etichette() const
    {
        std::vector<std::string> etichette;
        for (const auto& evento : piattaforma.progress.Events())
            if (evento.kind == platform::ProgressEvent::Kind::StepLabel)
                etichette.push_back(evento.text);
        return etichette;
    }

    // Plants a file as an earlier run would have left it, mostly the markers.
    void Scrivi(const std::string& suffisso, const std::string& byte) const
    {
        textio::WriteFileAtomic(File(suffisso), byte);
    }
};

TEST_F(Esecuzioni, UnaNuovaFinestraHaISismiciDisabilitati)
{
    const FinestraCalcolo f;
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, false, false, true}));
    EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(f.Stato(Pulsante::Esci).abilitato);
    // The exit button has no run behind it, so its icon is 0 and it stays out of the arrays.
    EXPECT_EQ(f.Stato(Pulsante::Esci).icosem, 0);
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
    EXPECT_EQ(f.Label5().colore, 0x0000FF);
}

TEST_F(Esecuzioni, SenzaPercorsoLaStaticaELaSequenzaRifiutano)
{
    // Built but deliberately not saved, so the model is complete and only the path is missing.
    CostruisciEdificio({2, 1, 1}, 1, 1);
    FinestraCalcolo f;
    f.Apertura();
    EXPECT_THAT(NuoveFinestre(), IsEmpty());
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
    const MessageBox rifiuto{"Per l'elaborazione è necessario prima salvare la struttura.", ButtonSet::Ok,
                             Icon::Exclamation, "Lapidara"};
    for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        EXPECT_FALSE(f.Esegui(e));
        EXPECT_THAT(NuoveFinestre(), ElementsAre(rifiuto));
    }
    EXPECT_FALSE(piattaforma.progress.Started());
    // No piers yet: the refusal comes before the first step touches the model.
    EXPECT_THAT(globals::QuoteEdificio->Item(1)->Muro->Item(1)->MaschioPannello->Count(), 0);
    EXPECT_TRUE(fs::is_empty(progetto));
}

TEST_F(Esecuzioni, UnCalcoloGiaFattoSiVedeAllApertura)
{
    Prepara(1);
    // An empty file is enough, since the opening looks at the presence of .cal.
    Scrivi(".cal", "");
    FinestraCalcolo f;
    f.Apertura();
    EXPECT_EQ(f.Label5().testo, "Calcolo già eseguito precedentente");
    EXPECT_EQ(f.Label5().colore, 0x008000);
}

TEST_F(Esecuzioni, ProgettoStatico)
{
    Prepara(0);
    for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        // A fresh window for each run, otherwise the icons of the first would carry over to the
        // second.
        FinestraCalcolo f;
        f.Apertura();
        ASSERT_TRUE(f.Esegui(e));
        EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, false, false, true}));
        // With no seismic part the static run and the sequence do the same work, so either one
        // marks both buttons as done. In a seismic project the static run marks only its own.
        EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{3, 1, 1, 3}));
        EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 0, 0}));
        EXPECT_EQ(f.Label5().testo, "Esecuzione Solutore Terminata Regolarmente");
        EXPECT_EQ(f.Label5().colore, 0x008000);
        // A run that is not enabled returns false without a box, as the empty list at the end of
        // the test confirms.
        EXPECT_FALSE(f.Esegui(Esecuzione::SLU));
        EXPECT_FALSE(f.Esegui(Esecuzione::SLD));
    }
    // Three labels from each of the two runs, gathered in one list.
    EXPECT_EQ(Etichette(), (std::vector<std::string>{"Modello Statico", "Verifica Statica", "Pressione sul Terreno",
                                                     "Modello Statico", "Verifica Statica", "Pressione sul Terreno"}));
    EXPECT_THAT(NuoveFinestre(), IsEmpty());
}

TEST_F(Esecuzioni, StaticaPoiSLUPoiSLDOgnunaSalva)
{
    // 1 is linear static, 2 modal; they differ in the name of the file that holds the SLD checks.
    for (int16_t verifica : {1, 2}) {
        SCOPED_TRACE(verifica);
        Prepara(verifica);
        FinestraCalcolo f;
        f.Apertura();
        // A new title before each run shows that this very run saved, not an earlier one.
        NuovoTitolo("dopo la statica " + std::to_string(verifica));
        ASSERT_TRUE(f.Esegui(Esecuzione::Statica));
        EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, false, true}));
        EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{3, 1, 1, 1}));
        EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 0, 0}));
        EXPECT_TRUE(Salvato("dopo la statica " + std::to_string(verifica)));
        // Still refused: the static run enables SLU only, and SLD waits for SLU.
        EXPECT_FALSE(f.Esegui(Esecuzione::SLD));

        NuovoTitolo("dopo lo SLU " + std::to_string(verifica));
        ASSERT_TRUE(f.Esegui(Esecuzione::SLU));
        EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, true, true}));
        EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{3, 3, 1, 1}));
        EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 0}));
        EXPECT_TRUE(Salvato("dopo lo SLU " + std::to_string(verifica)));
        // The SLU run must not produce the SLD checks, whichever name they have for this kind of
        // analysis.
        EXPECT_FALSE(Esiste(verifica == 1 ? ".VSisSLD" : ".VSisModSLD"));

        NuovoTitolo("dopo lo SLD " + std::to_string(verifica));
        ASSERT_TRUE(f.Esegui(Esecuzione::SLD));
        // Once all three separate runs are done the sequence counts as done too, so its icon
        // changes only here.
        EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{3, 3, 3, 3}));
        EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 1}));
        EXPECT_TRUE(Salvato("dopo lo SLD " + std::to_string(verifica)));
        // One record for each of the two storeys.
        EXPECT_EQ(Record(verifica == 1 ? ".VSisSLD" : ".VSisModSLD").size(), 2u);
        EXPECT_THAT(NuoveFinestre(), IsEmpty());
        EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
        // Emptied so that the files of the linear pass cannot satisfy the checks of the modal one.
        fs::remove_all(progetto);
        fs::create_directories(progetto);
    }
}

TEST_F(Esecuzioni, SLUDopoLaSequenzaRiscriveUnoUnoZero)
{
    Prepara(2);
    FinestraCalcolo f;
    // Runs without a call to Apertura, which is not needed before Esegui.
    ASSERT_TRUE(f.Esegui(Esecuzione::Sequenza));
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{3, 3, 3, 3}));
    EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 1}));
    ASSERT_TRUE(f.Esegui(Esecuzione::SLU));
    // Running SLU again withdraws the SLD flag although the sequence had set it, so .Tipocal
    // speaks for the latest run and not for the sum of all runs.
    EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 0}));
    EXPECT_TRUE(Esiste(".cal"));
}

// Labels in the order shown and the bar's maximum and last value, run by run.
TEST_F(Esecuzioni, EtichetteEAvanzamento)
{
    // `punti` is the bar's maximum, which a completed run must also reach as its last value.
    struct Atteso {
        int16_t verifica;
        Esecuzione esecuzione;
        int32_t punti;
        std::vector<std::string> etichette;
    };
    // Labels can outnumber points: the linear sequence shows 10 labels over 9 points and the modal
    // one 12 over 10. The maximum therefore cannot be worked out by counting labels.
    const std::vector<Atteso> attesi = {
        {1, Esecuzione::Sequenza, 9,
         {"Modello Statico", "Verifica Statica", "Pressione sul Terreno", "Creazione dello Spettro di Risposta",
          "Creazione spaziale dei Setti", "Verifica per sisma Ortogonale", "Analisi Sismica Statica Equivalente",
          "Verifica agli SLD", "Verifica analisi Sismica Statico Lineare", "Pressione sul Terreno"}},
        {1, Esecuzione::SLU, 6,
         {"Creazione dello Spettro di Risposta", "Creazione spaziale dei Setti", "Verifica per sisma Ortogonale",
          "Analisi Sismica Statica Lineare Equivalente", "Verifica analisi Sismica Statica Lineare",
          "Pressione sul Terreno"}},
        {1, Esecuzione::SLD, 1, {"Verifica agli SLD"}},
        {2, Esecuzione::Sequenza, 10,
         {"Modello Statico", "Verifica Statica", "Pressione sul Terreno", "Creazione dello Spettro di Risposta",
          "Creazione spaziale dei setti", "Verifica per sisma ortogonale", "Matrice di Rigidezza", "Matrice di Massa",
          "Analisi Modale", "Azioni Modali sui setti", "Verifica agli SLD", "Pressione sul Terreno"}},
        {2, Esecuzione::SLU, 7,
         {"Creazione dello Spettro di Risposta", "Creazione spaziale dei setti", "Verifica per sisma ortogonale",
          "Matrice di Rigidezza", "Matrice di Massa", "Analisi Modale", "Azioni Modali sui setti",
          "Pressione sul Terreno"}},
        {2, Esecuzione::SLD, 1, {"Verifica agli SLD"}},
        {0, Esecuzione::Sequenza, 3, {"Modello Statico", "Verifica Statica", "Pressione sul Terreno"}},
    };
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(std::to_string(a.verifica) + " " + std::to_string(a.punti));
        Prepara(a.verifica);
        FinestraCalcolo f;
        // SLU and SLD are disabled in a new window; a full sequence enables both.
        if (a.esecuzione != Esecuzione::Sequenza) {
            ASSERT_TRUE(f.Esegui(Esecuzione::Sequenza));
        }
        // Labels already recorded by earlier cases and by the enabling sequence. Only those after
        // this position belong to the run being checked.
        const std::size_t prima = Etichette().size();
        ASSERT_TRUE(f.Esegui(a.esecuzione));
        const auto tutte = Etichette();
        EXPECT_EQ(std::vector<std::string>(tutte.begin() + static_cast<std::ptrdiff_t>(prima), tutte.end()),
                  a.etichette);
        EXPECT_EQ(piattaforma.progress.Maximum(), a.punti);
        EXPECT_EQ(piattaforma.progress.Value(), a.punti);
        fs::remove_all(progetto);
        fs::create_directories(progetto);
    }
}

TEST_F(Esecuzioni, SitoNonValido)
{
    Prepara(1);
    // Just under 2.2, the least Fo the code admits; the other site values are left as they were,
    // so this one alone must trigger the warning.
    globals::ParametriSismici->Fo = 2.19f;
    const MessageBox avviso{"Alcuni parametri su sito di riferimento rigido orizzontale(ag, Fo, T*) sono nulli\r\n"
                            "o non rispettono i minimi di normativa.\r\n"
                            "Verificare i dati dalla finestra Parametri Sismici.",
                            ButtonSet::Ok, Icon::Information, "Avvertenza"};
    // Without this marker the label below would read the same even if the opening had gone on to
    // the marker test.
    Scrivi(".cal", "");
    FinestraCalcolo f;
    f.Apertura();
    EXPECT_THAT(NuoveFinestre(), ElementsAre(avviso));
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");  // the opening stopped before the marker test
    EXPECT_FALSE(f.Esegui(Esecuzione::Sequenza));
    EXPECT_THAT(NuoveFinestre(), ElementsAre(avviso));
    EXPECT_FALSE(piattaforma.progress.Started());
    // The static run does not use the site data, so it passes and enables SLU. The refusal that
    // follows therefore comes from the site check, with its box, and not from a disabled button.
    ASSERT_TRUE(f.Esegui(Esecuzione::Statica));
    EXPECT_THAT(NuoveFinestre(), IsEmpty());
    EXPECT_FALSE(f.Esegui(Esecuzione::SLU));
    EXPECT_THAT(NuoveFinestre(), ElementsAre(avviso));
    EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 0, 0}));
}

// A panel too slender for the vertical-load rules: the run stops after the verification's own
// box and its own, before any result, marker or save.
TEST_F(Esecuzioni, ArrestoDellaVerificaVerticale)
{
    for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        Prepara(1);
        // Thin enough to exceed the slenderness limit; the panel is on the second storey.
        globals::QuoteEdificio->Item(2)->Muro->Item(1)->spessore = 12;
        // Planted as results of an earlier run. They must be gone even though this run stops
        // before writing its own, or old figures would pass for current ones.
        for (const char* suffisso : {".FTest", ".FMez", ".FPie", ".VerFlex", ".VerPFlex", ".FonSta"})
            FileVecchio(suffisso);
        Scrivi(".cal", "");
        // Keeps its old values after the stop. Only .cal says whether they are valid, and that one
        // is removed.
        Scrivi(".Tipocal", "1,1,1\r\n");
        const std::string principale = Principale();
        NuovoTitolo("mai salvato");
        FinestraCalcolo f;
        EXPECT_FALSE(f.Esegui(e));
        const auto finestre = NuoveFinestre();
        ASSERT_EQ(finestre.size(), 2u);
        EXPECT_EQ(finestre[1], ArrestoVerticale);
        EXPECT_FALSE(Esiste(".cal"));
        EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 1}));
        EXPECT_EQ(Principale(), principale);
        for (const char* suffisso : {".FTest", ".FMez", ".FPie", ".VerFlex", ".VerPFlex", ".FonSta"})
            EXPECT_FALSE(Esiste(suffisso)) << suffisso;
        EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, false, false, true}));
        EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{1, 1, 1, 1}));
        EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
        EXPECT_EQ(piattaforma.progress.Value(), 1);
        // Both runs stop at value 1, but the sequence shows the verification's label before the
        // check that fails, while the static run still shows the previous one.
        EXPECT_EQ(piattaforma.progress.StepLabel(), e == Esecuzione::Statica ? "Modello Statico" : "Verifica Statica");
        // The piers were derived before the stop and stay in the model; a failed run does not undo
        // what its steps did in memory.
        EXPECT_GT(globals::QuoteEdificio->Item(1)->Muro->Item(1)->MaschioPannello->Count(), 0);
        fs::remove_all(progetto);
        fs::create_directories(progetto);
    }
}

// A material the list lacks stops the run with its own box alone: not the message of the
// eccentricity and slenderness limits.
TEST_F(Esecuzioni, UnMaterialeMancanteSiNominaUnaVoltaSola)
{
    for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        Prepara(1);
        // A name found nowhere in the material list, given to one panel only.
        globals::QuoteEdificio->Item(2)->Muro->Item(1)->mat = "Tufo sconosciuto";
        FinestraCalcolo f;
        EXPECT_FALSE(f.Esegui(e));
        const auto finestre = NuoveFinestre();
        // Exactly one box: neither the vertical-load box nor the interruption box may follow it.
        ASSERT_EQ(finestre.size(), 1u);
        EXPECT_THAT(finestre[0].text, ::testing::HasSubstr("Tufo sconosciuto"));
        EXPECT_EQ(finestre[0].title, "Verifica input");
        EXPECT_FALSE(Esiste(".cal"));
        fs::remove_all(progetto);
        fs::create_directories(progetto);
    }
}

// A material whose limit-state design strength is not positive would give piers of no
// resistance: every run refuses it, naming it, before its first step.
TEST_F(Esecuzioni, UnMaterialeSenzaResistenzaDiProgettoFermaOgniEsecuzione)
{
    // Zero and a negative value are both refused: the strength must be strictly positive.
    for (const float fd : {0.0f, -1.0f}) {
        for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
            Prepara(1);
            // Taken again on each pass because Prepara rebuilds the building; within a pass it is
            // used first to spoil the material and then to mend it.
            Cmateriale& materiale = *globals::MaterialiEdificio->Item(1);
            materiale.fdSlu = fd;
            const std::string principale = Principale();
            FinestraCalcolo f;
            EXPECT_FALSE(f.Esegui(e));
            const auto finestre = NuoveFinestre();
            ASSERT_EQ(finestre.size(), 1u);
            EXPECT_EQ(finestre[0].text, "Impossibile eseguire il calcolo: la resistenza di progetto agli SLU (fd) non "
                                        "è positiva per i materiali:\r\n" + materiale.descr +
                                            "\r\nCorreggere i materiali dalla finestra Materiali.");
            EXPECT_EQ(finestre[0].title, "Verifica input");
            // Zero piers shows that the check runs before the model is worked on.
            EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->MaschioPannello->Count(), 0);
            EXPECT_FALSE(Esiste(".cal"));
            EXPECT_EQ(Principale(), principale);
            materiale.fdSlu = 1.5f;
            EXPECT_TRUE(f.Esegui(e)) << "the same window runs once the material is mended";
            fs::remove_all(progetto);
            fs::create_directories(progetto);
        }
    }
}

TEST_F(Esecuzioni, UnPassoSismicoRifiutatoFermaLaSequenza)
{
    Prepara(1);
    globals::ParametriSismici->agSLD = 0;  // the site check tests the life-safety values only
    // Every seismic file of the linear sequence, those of later steps included. All must be
    // cleared at the start, not just those of the step that fails.
    const std::vector<std::string> sismici = {".Setti", ".SisOrt", ".Bar", ".FSisSta", ".SpoSLU",
                                              ".DefSLU", ".VSisSLU", ".SpostSet", ".VSisSLD", ".FonSis"};
    for (const auto& suffisso : sismici)
        FileVecchio(suffisso);
    FileVecchio(".RisulMod");  // a modal result: not of this run
    Scrivi(".Tipocal", "1,1,1\r\n");
    Scrivi(".cal", "");
    const std::string principale = Principale();
    NuovoTitolo("mai salvato");
    FinestraCalcolo f;
    EXPECT_FALSE(f.Esegui(Esecuzione::Sequenza));
    const auto finestre = NuoveFinestre();
    ASSERT_EQ(finestre.size(), 2u);
    EXPECT_THAT(finestre[0].text, ::testing::HasSubstr("SLD"));
    // The first box gives the cause, the second the phase in which the run ended.
    EXPECT_EQ(finestre[1], Interruzione("creazione dello spettro di risposta"));
    for (const auto& suffisso : sismici)
        EXPECT_FALSE(Esiste(suffisso)) << suffisso;
    EXPECT_TRUE(Esiste(".RisulMod"));
    // Not planted above, so it can exist only because this run wrote it.
    EXPECT_TRUE(Esiste(".FTest"));  // the static part ran
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 1, 1}));
    EXPECT_EQ(Principale(), principale);
    // The static steps succeeded, yet SLU stays disabled: a sequence that fails does not count as
    // a completed static run.
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, false, false, true}));
    // The three static points are done and the response spectrum, the fourth, failed.
    EXPECT_EQ(piattaforma.progress.Value(), 3);
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
    EXPECT_EQ(f.Label5().colore, 0x0000FF);
}

// After a failed run the later runs wait for it again: they would read what it left half made.
TEST_F(Esecuzioni, UnaEsecuzioneFallitaDisabilitaLeSuccessive)
{
    Prepara(1);
    FinestraCalcolo f;
    ASSERT_TRUE(f.Esegui(Esecuzione::Statica));
    ASSERT_TRUE(f.Esegui(Esecuzione::SLU));
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, true, true}));

    // A folder where the wall checks go: the run fails inside, after the walls were rebuilt.
    fs::remove(File(".VSisSLU"));
    // A folder with the name of the result file makes writing it fail. It has something inside, so
    // a plain remove cannot clear it either.
    fs::create_directories(File(".VSisSLU") / "occupato");
    EXPECT_FALSE(f.Esegui(Esecuzione::SLU));
    // The failed SLU can be tried again, but SLD, enabled a moment ago, is withdrawn.
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, false, true}));
    EXPECT_FALSE(f.Esegui(Esecuzione::SLD));
    // The marker left by the earlier successful runs is gone as well.
    EXPECT_FALSE(Esiste(".cal"));

    fs::remove_all(File(".VSisSLU"));
    ASSERT_TRUE(f.Esegui(Esecuzione::SLU));
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, true, true, true}));

    globals::QuoteEdificio->Item(1)->Muro->Item(1)->spessore = 0;  // the pier derivation refuses it
    EXPECT_FALSE(f.Esegui(Esecuzione::Statica));
    // A failure at the first run withdraws both later ones, not just the next.
    EXPECT_EQ(Abilitati(f), (std::array<bool, 4>{true, false, false, true}));
}

TEST_F(Esecuzioni, UnFileDiRisultatiNonScrivibileFermaLaStatica)
{
    Prepara(1);
    Scrivi(".cal", "");
    // Blocks the file of the third static step, so the first two complete and the bar stops at 2.
    fs::create_directories(File(".FonSta") / "occupato");
    const std::string principale = Principale();
    NuovoTitolo("mai salvato");
    FinestraCalcolo f;
    f.Apertura();
    EXPECT_EQ(f.Label5().testo, "Calcolo già eseguito precedentente");
    EXPECT_FALSE(f.Esegui(Esecuzione::Statica));
    const auto finestre = NuoveFinestre();
    ASSERT_EQ(finestre.size(), 2u);
    EXPECT_EQ(finestre[0].text, "Impossibile scrivere il File " + File(".FonSta").string());
    EXPECT_EQ(finestre[1], Interruzione("pressioni statiche sul terreno"));
    EXPECT_FALSE(Esiste(".cal"));
    // None existed before, and a run that fails does not create one.
    EXPECT_FALSE(Esiste(".Tipocal"));
    EXPECT_EQ(Principale(), principale);
    EXPECT_FALSE(f.Stato(Pulsante::SLU).abilitato);
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
    EXPECT_EQ(piattaforma.progress.Value(), 2);
}

TEST_F(Esecuzioni, UnSalvataggioNonRiuscitoNonScriveIMarcatori)
{
    Prepara(0);
    // Written by the save in Prepara, then replaced by a folder: every calculation step succeeds
    // and only the final save fails.
    fs::remove(File(".ParMasc"));
    fs::create_directories(File(".ParMasc") / "occupato");
    FinestraCalcolo f;
    EXPECT_FALSE(f.Esegui(Esecuzione::Sequenza));
    const auto finestre = NuoveFinestre();
    ASSERT_EQ(finestre.size(), 2u);
    EXPECT_EQ(finestre[0].text, "Impossibile scrivere il File " + File(".ParMasc").string());
    EXPECT_EQ(finestre[1], Interruzione("salvataggio del progetto"));
    EXPECT_FALSE(Esiste(".cal"));
    // The save comes before the markers, so a project that could not be saved is never marked as
    // calculated.
    EXPECT_FALSE(Esiste(".Tipocal"));
    // Icons stay at 1 although the steps finished, since a run counts as completed only after its
    // save and markers.
    EXPECT_EQ(Icone(f), (std::array<int16_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
}

TEST_F(Esecuzioni, UnMarcatoreNonScrivibileLasciaIlCalcoloNonValido)
{
    Prepara(0);
    // The save succeeds here and only the marker cannot be written, so a single box carries both
    // phase and cause.
    fs::create_directories(File(".Tipocal") / "occupato");
    FinestraCalcolo f;
    EXPECT_FALSE(f.Esegui(Esecuzione::Statica));
    EXPECT_THAT(NuoveFinestre(),
                ElementsAre(Interruzione("scrittura dei marcatori del calcolo",
                                         "Impossibile scrivere il File " + File(".Tipocal").string())));
    // With its values unwritten the run must not look valid, so .cal is not left behind.
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
}

TEST_F(Esecuzioni, UnaStrutturaLabileRifiutaOgniEsecuzione)
{
    Prepara(1);
    globals::QuoteEdificio->Item(2)->Muro->Item(1)->ini = "3";  // a diagonal from node 3 to node 2: no panel below
    Scrivi(".cal", "");
    FinestraCalcolo f;
    f.Apertura();
    // The opening makes the same check as the runs and raises the same number of messages.
    EXPECT_EQ(NuoviMessaggi().size(), 2u);
    EXPECT_EQ(f.Label5().testo, "Calcolo non eseguito");
    for (Esecuzione e : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        EXPECT_FALSE(f.Esegui(e));
        const auto messaggi = NuoviMessaggi();
        ASSERT_EQ(messaggi.size(), 2u);
        EXPECT_THAT(messaggi[1], ::testing::StartsWith("Controlla la congruenza sul pannello "));
    }
    EXPECT_FALSE(piattaforma.progress.Started());
    // Refused before the start, so the earlier marker stays, unlike after a run that fails midway.
    EXPECT_TRUE(Esiste(".cal"));
}

TEST_F(Esecuzioni, UnaQuotaSenzaPannelliFermaSequenzaESLUNonLaStatica)
{
    Prepara(1);
    // Adds a third storey and gives it no panels.
    globals::QuoteEdificio->Add(900, "SI", true, 0, "20", 20, 25);
    FinestraCalcolo f;
    f.Apertura();
    EXPECT_EQ(NuoviMessaggi().size(), 1u);
    EXPECT_FALSE(f.Esegui(Esecuzione::Sequenza));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(::testing::StartsWith("Presenza di una quota senza pannelli.")));
    EXPECT_FALSE(piattaforma.progress.Started());
    // For the static run the empty storey is only a warning: one message appears and the run
    // completes.
    EXPECT_TRUE(f.Esegui(Esecuzione::Statica));
    EXPECT_EQ(NuoviMessaggi().size(), 1u);
    // The static run has just enabled SLU, so this refusal comes from the storey check, as its
    // message shows; the marker keeps the static values.
    EXPECT_FALSE(f.Esegui(Esecuzione::SLU));
    EXPECT_EQ(NuoviMessaggi().size(), 1u);
    EXPECT_EQ(TipoCalcolo(), (AnalisiEseguite{1, 0, 0}));
}

}  // namespace
