// File -> Stampa -> "Sì" -> "Ok" on a desktop with a window manager, the reports handed to the
// desktop by the program's own shell: the calculation report shows in a Writer window of its
// own; with no opener on the PATH, a box names each report instead. The screen with Writer is
// saved under the build's screenshots/ for review.
#include "finestremodali.h"
#include "gestorex.h"
#include "risultatinelprogramma.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "platform/apridocumento.h"
#include "platform/qt/qtshell.h"
#include "reports/frmstampa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <signal.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// A variable of the environment set for the scope, then put back as it was.
class Variabile {
public:
    Variabile(const char* nome, const fs::path& valore)
        : nome_(nome), cera_(qEnvironmentVariableIsSet(nome)), prima_(qgetenv(nome))
    {
        qputenv(nome_, QByteArray::fromStdString(valore.string()));
    }
    ~Variabile()
    {
        if (cera_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }
    Variabile(const Variabile&) = delete;
    Variabile& operator=(const Variabile&) = delete;

private:
    const char* nome_;
    bool cera_;
    QByteArray prima_;
};

class StampeSulDesktop : public RisultatiNelProgramma {
protected:
    StampeSulDesktop() : RisultatiNelProgramma(2) {}

    // File -> Stampa with every box left ticked, a click on "Sì" and one on "Ok", the files
    // going to the desktop through `shell`.
    void Stampa(platform::Shell& shell)
    {
        platform::Services servizi = piattaforma.AsServices();
        servizi.shell = &shell;
        const platform::ServicesGuard guardia(servizi);
        PremiSiEOk();
        principale_->Esegui(idcomandi::ID_FILE_STAMPA);
    }

    std::vector<std::string> NonAperte() const
    {
        std::vector<std::string> testi;
        for (const char* relazione : {".Relazione.rtf", ".Input.rtf", ".VerStatica.rtf", ".VerSismicaSLU.rtf",
                                      ".VerSismicaSLD.rtf"})
            testi.push_back(platform::TestoNonAperto(File(relazione)));
        return testi;
    }

private:
    // Once the dialog is in front, clicks as the user does.
    static void PremiSiEOk()
    {
        AllaProssimaModale([](QWidget* finestra) {
            auto* dialogo = dynamic_cast<FrmStampa*>(finestra);
            ASSERT_NE(dialogo, nullptr);
            for (const char* nome : {"Opt1", "CmdOk"}) {
                auto* pulsante = dialogo->findChild<QAbstractButton*>(QString::fromLatin1(nome));
                ASSERT_NE(pulsante, nullptr) << nome;
                QTest::mouseClick(pulsante, Qt::LeftButton, {}, pulsante->rect().center());
            }
        });
    }
};

// The whole screen now, under the build's screenshots/.
void SalvaSchermo(const QString& nome)
{
    const QString cartella = QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(cartella));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(cartella + u'/' + nome));
}

// The titles of the windows the manager manages, for a failure's message.
std::string TitoliDelleFinestre()
{
    std::string titoli;
    for (const uint32_t finestra : gestorex::FinestreGestite())
        titoli += (titoli.empty() ? "\"" : ", \"") + gestorex::Testo(finestra, "_NET_WM_NAME") + '"';
    return titoli.empty() ? "none" : titoli;
}

// Ends the program that shows `finestra`, by the process its window names, and waits for the
// window to go.
void Chiudi(xcb_window_t finestra)
{
    const auto pid = gestorex::Proprieta(finestra, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    ASSERT_EQ(pid.size(), 1u);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid[0]), SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [finestra] {
            const auto gestite = gestorex::FinestreGestite();
            return std::find(gestite.begin(), gestite.end(), finestra) == gestite.end();
        },
        60000));
}

TEST_F(StampeSulDesktop, LaRelazioneDiCalcoloSiApreInWriter)
{
    // A profile of its own, so that no other LibreOffice running takes the files; LibreOffice
    // takes the folder only when it exists.
    fs::create_directories(cartella / "configurazione");
    const Variabile profilo("XDG_CONFIG_HOME", cartella / "configurazione");
    xcb_window_t writer = 0;
    {
        platform::qt::QtShell shell;
        Stampa(shell);
        // Writer takes seconds to start on a loaded machine, a first time with a new profile.
        EXPECT_TRUE(QTest::qWaitFor(
            [&writer] { return (writer = gestorex::FinestraConTitolo({"casa.Relazione.rtf", "LibreOffice Writer"})) != 0; },
            180000))
            << "after 180 s no Writer window shows casa.Relazione.rtf; the windows: " << TitoliDelleFinestre();
        // Every report in a window of its own.
        const auto tutte = [] {
            for (const char* relazione : {"casa.Relazione.rtf", "casa.Input.rtf", "casa.VerStatica.rtf",
                                          "casa.VerSismicaSLU.rtf", "casa.VerSismicaSLD.rtf"})
                if (gestorex::FinestraConTitolo({relazione}) == 0)
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(tutte, 120000))
            << "after 120 s more not every report has a window; the windows: " << TitoliDelleFinestre();
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        SalvaSchermo(QStringLiteral("stampe-writer.png"));
    }
    if (writer)
        Chiudi(writer);
}

TEST_F(StampeSulDesktop, SenzaApritoreUnRiquadroNominaOgniRelazione)
{
    fs::create_directories(cartella / "senza-apritore");
    const Variabile percorso("PATH", cartella / "senza-apritore");
    platform::qt::QtShell shell;
    Stampa(shell);
    EXPECT_EQ(NuoviMessaggi(), NonAperte());
}

}  // namespace
