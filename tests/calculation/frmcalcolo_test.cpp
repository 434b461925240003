// The calculation window on the offscreen platform, driven by clicks: its controls and
// captions, the enabling of the runs after each click, the progress bar, the step label and
// the status, and the model checks' boxes at opening.
#include "ambientecalcolo.h"
#include "applicazione.h"
#include "edificiogenerato.h"

#include "calculation/frmcalcolo.h"
#include "model/globals.h"
#include "model/quote.h"
#include "textio/files.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

// Fixes the order of the vectors from Abilitati and Icone: static, SLU, SLD, then the whole
// sequence. The exit button is left out, so an expected {true, true, false, true} means that only
// SLD is off.
const char* const Esecuzioni[] = {"CmdCalcoloStatico", "CmdSlU", "CmdSld", "CmdCascata"};

class Finestra : public AmbienteCalcolo {
protected:
    void SetUp() override
    {
        // Comes ahead of the base set-up because Qt aborts if a widget is built before the
        // application object exists.
        ApplicazioneDiProva();
        AmbienteCalcolo::SetUp();
    }

    // Builds a small model and saves it before a window opens on it. The tests vary only the
    // verification kind: with 0 the seismic runs stay off, while 1 and 2 enable them and give SLU
    // runs of different length (6 and 7 steps).
    void Prepara(int16_t verifica)
    {
        CostruisciEdificio({2, 1, 1}, verifica, 1);
        SalvaProgetto();
    }

    // Looks a child up by object name and type, so renaming a control in the window breaks these
    // tests. Throwing in place of returning null makes the failure name the missing control. The
    // reference belongs to the window and is valid only while the window lives; it is non-const
    // even from a const window.
    template <class W>
    static W& Controllo(const FrmCalcolo& f, const char* nome)
    {
        W* w = f.findChild<W*>(QString::fromLatin1(nome));
        if (!w)
            throw std::runtime_error(std::string("controllo mancante: ") + nome);
        return *w;
    }
    static QPushButton& Tasto(const FrmCalcolo& f, const char* nome) { return Controllo<QPushButton>(f, nome); }

    static std::vector<bool> Abilitati(const FrmCalcolo& f)
    {
        std::vector<bool> stati;
        for (const char* nome : Esecuzioni)
            stati.push_back(Tasto(f, nome).isEnabled());
        return stati;
    }
    // Reads the dynamic property "icosem": 1 before a run and 3 after a successful one. toInt()
    // also gives 0 when the property was never set, so a 0 does not prove that it exists.
    static std::vector<int> Icone(const FrmCalcolo& f)
    {
        std::vector<int> icone;
        for (const char* nome : Esecuzioni)
            icone.push_back(Tasto(f, nome).property("icosem").toInt());
        return icone;
    }
    static QString Stato(const FrmCalcolo& f) { return Controllo<QLabel>(f, "Label5").text(); }
    static QColor ColoreStato(const FrmCalcolo& f)
    {
        return Controllo<QLabel>(f, "Label5").palette().color(QPalette::WindowText);
    }
    static QString Passo(const FrmCalcolo& f) { return Controllo<QLabel>(f, "xpLbl1").text(); }
    static const QProgressBar& Barra(const FrmCalcolo& f) { return Controllo<QProgressBar>(f, "xpProgressBar1"); }
};

TEST_F(Finestra, ControlliEDidascalie)
{
    Prepara(1);
    const FrmCalcolo f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Calcolo della struttura "));
    EXPECT_EQ(f.size(), QSize(308, 327));
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Tasto(f, "CmdCalcoloStatico").text(), QStringLiteral(" Esegui Calcolo Statico             "));
    EXPECT_EQ(Tasto(f, "CmdSlU").text(), QStringLiteral("Esegui Calcoli Sismici SLU       "));
    EXPECT_EQ(Tasto(f, "CmdSld").text(), QStringLiteral("Esegui Calcoli Sismici SLD      "));
    EXPECT_EQ(Tasto(f, "CmdCascata").text(), QStringLiteral("Esegui  tutto in sequenza"));
    EXPECT_EQ(Tasto(f, "CmdEsci").text(), QStringLiteral("Esci"));
    EXPECT_TRUE(Tasto(f, "CmdCascata").font().bold());
    EXPECT_TRUE(Tasto(f, "CmdEsci").font().bold());
    EXPECT_FALSE(Tasto(f, "CmdCalcoloStatico").font().bold());
    // At opening only the static run and the sequence can start, since the two seismic runs wait
    // for a static one made in this window.
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Icone(f), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(Tasto(f, "CmdEsci").property("icosem").toInt(), 0);
    EXPECT_EQ(Stato(f), QStringLiteral("Calcolo non eseguito"));
    EXPECT_EQ(ColoreStato(f), QColor(255, 0, 0));
    EXPECT_EQ(Passo(f), QString());
    EXPECT_EQ(Controllo<QLabel>(f, "xpLbl1").palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(Barra(f).geometry(), QRect(272, 40, 25, 177));
    EXPECT_EQ(Barra(f).orientation(), Qt::Vertical);
    EXPECT_EQ(Tasto(f, "CmdCascata").geometry(), QRect(24, 184, 209, 33));
    // Controllo throws on a missing frame; catching that for each name lets the loop report every
    // absent line, not just the first.
    for (const char* linea : {"Line1", "Line2", "Line3", "Line4", "Line5"})
        EXPECT_NO_THROW(Controllo<QFrame>(f, linea)) << linea;
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(Finestra, LeEsecuzioniUnaDopoLAltra)
{
    Prepara(2);
    FrmCalcolo f;
    // click() calls the connected slots directly and does nothing on a disabled button, so the run
    // is over when it returns and the checks need no event loop.
    Tasto(f, "CmdCalcoloStatico").click();
    // The static run unlocks SLU alone; SLD stays off until SLU has been done.
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Icone(f), (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(Passo(f), QStringLiteral("Pressione sul Terreno"));
    EXPECT_EQ(Barra(f).maximum(), 3);
    EXPECT_EQ(Barra(f).value(), 3);
    EXPECT_EQ(Stato(f), QStringLiteral("Esecuzione Solutore Terminata Regolarmente"));
    EXPECT_EQ(ColoreStato(f), QColor(0, 128, 0));
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 0, 0}));

    Tasto(f, "CmdSlU").click();
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Icone(f), (std::vector<int>{3, 3, 1, 1}));
    // Each run sets the bar's range afresh: 3 for the static run, 7 here, 1 for SLD.
    EXPECT_EQ(Barra(f).maximum(), 7);
    EXPECT_EQ(Barra(f).value(), 7);
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 0}));

    Tasto(f, "CmdSld").click();
    // The sequence button turns to 3 as well, though it was never clicked: the three single runs
    // together amount to the sequence.
    EXPECT_EQ(Icone(f), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(Passo(f), QStringLiteral("Verifica agli SLD"));
    EXPECT_EQ(Barra(f).maximum(), 1);
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 1}));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(Finestra, SLUDopoLaSequenzaLasciaUnoUnoZero)
{
    Prepara(1);
    FrmCalcolo f;
    Tasto(f, "CmdCascata").click();
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Icone(f), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(Barra(f).value(), 9);
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 1}));
    Tasto(f, "CmdSlU").click();
    // Repeating SLU withdraws the SLD record left by the sequence, taking {1, 1, 1} to {1, 1, 0},
    // so SLD has to be run again.
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 0}));
    EXPECT_EQ(Passo(f), QStringLiteral("Pressione sul Terreno"));
    EXPECT_EQ(Barra(f).value(), 6);
    EXPECT_EQ(Stato(f), QStringLiteral("Esecuzione Solutore Terminata Regolarmente"));
}

TEST_F(Finestra, ProgettoStaticoNonAbilitaISismici)
{
    Prepara(0);
    FrmCalcolo f;
    Tasto(f, "CmdCascata").click();
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, false, false, true}));
    // On a static project the sequence consists of the static run alone, yet it counts as
    // complete: its own icon becomes 3 while SLU and SLD stay at 1.
    EXPECT_EQ(Icone(f), (std::vector<int>{3, 1, 1, 3}));
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 0, 0}));
}

TEST_F(Finestra, UnCalcoloFattoInUnaFinestraNonAbilitaLaSuccessiva)
{
    // The inner scope destroys the first window before the second opens. The status text survives
    // through the project, but the enabling belongs to each window and starts over.
    Prepara(1);
    {
        FrmCalcolo prima;
        Tasto(prima, "CmdCascata").click();
    }
    const FrmCalcolo seconda;
    EXPECT_EQ(Abilitati(seconda), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Stato(seconda), QStringLiteral("Calcolo già eseguito precedentente"));
    EXPECT_EQ(ColoreStato(seconda), QColor(0, 128, 0));
}

TEST_F(Finestra, IControlliDelModelloAllAperturaEAdOgniClic)
{
    Prepara(1);
    // Changed after the save, so the messages below show that the checks read the model in memory,
    // not the saved files.
    globals::QuoteEdificio->Item(2)->Muro->Item(2)->fin = "9";
    FrmCalcolo f;
    // NuoviMessaggi returns only what was shown since its last call, so the same two texts after
    // the click mean the checks ran again.
    const auto apertura = NuoviMessaggi();
    ASSERT_EQ(apertura.size(), 2u);
    EXPECT_THAT(apertura[0], ::testing::StartsWith("Controlla che ogni pannello abbia"));
    EXPECT_EQ(apertura[1], "Controlla la congruenza sul pannello 6 alla quota n. 2 (600 cm)");
    Tasto(f, "CmdCascata").click();
    EXPECT_EQ(NuoviMessaggi(), apertura);
    EXPECT_EQ(Barra(f).value(), Barra(f).minimum() - 1);  // never started: no value
    EXPECT_FALSE(Esiste(".Tipocal"));
    EXPECT_EQ(Stato(f), QStringLiteral("Calcolo non eseguito"));
}

TEST_F(Finestra, UnaStrutturaNonControventataSiCalcolaComunque)
{
    CostruisciEdificio({1, 1, 1}, 1, 1);
    // Removed before the save, so file and model agree. This message only warns: it appears at
    // opening and again at the click, and the run still goes through.
    globals::QuoteEdificio->Item(1)->Muro->Remove(4);
    SalvaProgetto();
    FrmCalcolo f;
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre(::testing::StartsWith("Struttura Non Controventata. ")));
    Tasto(f, "CmdCalcoloStatico").click();
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre(::testing::StartsWith("Struttura Non Controventata. ")));
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 0, 0}));
}

TEST_F(Finestra, UnArrestoLasciaIlCalcoloNonEseguito)
{
    Prepara(1);
    // An empty file is enough: the window takes the presence of .cal as the sign of an earlier
    // calculation.
    textio::WriteFileAtomic(File(".cal"), "");
    globals::QuoteEdificio->Item(2)->Muro->Item(1)->spessore = 12;  // slenderness above 20
    FrmCalcolo f;
    EXPECT_EQ(Stato(f), QStringLiteral("Calcolo già eseguito precedentente"));
    Tasto(f, "CmdCalcoloStatico").click();
    const auto messaggi = NuoviMessaggi();
    ASSERT_EQ(messaggi.size(), 2u);
    EXPECT_EQ(messaggi[1], "Presenza di pannelli con eccentricità eccessiva, o snellezza elevata.");
    EXPECT_EQ(Stato(f), QStringLiteral("Calcolo non eseguito"));
    EXPECT_EQ(ColoreStato(f), QColor(255, 0, 0));
    EXPECT_EQ(Passo(f), QStringLiteral("Modello Statico"));
    // The bar and the step label stay where the run stopped, at the first step.
    EXPECT_EQ(Barra(f).value(), 1);
    EXPECT_EQ(Abilitati(f), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Icone(f), (std::vector<int>{1, 1, 1, 1}));
    // The file existed before the click, so a run that stops also takes away the mark of the
    // earlier calculation.
    EXPECT_FALSE(Esiste(".cal"));
}

TEST_F(Finestra, LaBarraELEtichettaSonoDellaFinestraFinCheVive)
{
    Prepara(0);
    {
        FrmCalcolo f;
        // The window puts its own progress in the shared services and leaves the message boxes
        // alone, which is why the fixture's progress never starts.
        EXPECT_NE(platform::CurrentServices().progress, &piattaforma.progress);
        EXPECT_EQ(platform::CurrentServices().messageBoxes, &piattaforma.messageBoxes);
        Tasto(f, "CmdCalcoloStatico").click();
        EXPECT_FALSE(piattaforma.progress.Started());
    }
    // The destructor must put the previous progress back, or the services would keep a pointer
    // into a destroyed window.
    EXPECT_EQ(platform::CurrentServices().progress, &piattaforma.progress);
}

TEST_F(Finestra, EsciChiudeSenzaScrivere)
{
    Prepara(1);
    FrmCalcolo f;
    // A widget never shown is already invisible, so without show() the check after the click would
    // pass even if the button did nothing.
    f.show();
    ASSERT_TRUE(f.isVisible());
    Tasto(f, "CmdEsci").click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_FALSE(Esiste(".Tipocal"));
}

}  // namespace
