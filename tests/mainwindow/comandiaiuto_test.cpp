// The commands of the "?" menu: the manual beside the program, the tutorial note, the desktop's
// settings, the support mail with its encoded link, the version texts, and a section of the
// manual for every help context the code uses.
#include "contestiaiuto.h"

#include "dialogs/cornicedialogo.h"
#include "mainwindow/comandiaiuto.h"
#include "mainwindow/datigenerali.h"
#include "platform/manuale.h"
#include "platform/scriptedplatform.h"
#include "seismic/dialogosismico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using platform::Icon;

// Runs the command twice on one scripted platform, first with a desktop that opens files and then
// with one that does not. The platform is created first because the command takes no argument
// through which to receive it.
TEST(ComandiAiuto, ManualOpensBesideTheProgramOrSaysItCannot)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.folders.programFolder = "/opt/lapidara";
    comandiaiuto::ManualePdf();
    // The path is the program folder followed by the file name, so a different folder would move
    // the manual with it.
    EXPECT_EQ(piattaforma.shell.Opened(), std::vector<std::string>{"/opt/lapidara/Lapidara.pdf"});
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    piattaforma.shell.SetOpenSucceeds(false);
    comandiaiuto::ManualePdf();
    // The first run showed no box, so the single one here comes from the failed opening. The size
    // is asserted before element 0 is read.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0],
              (platform::MessageBox{"Non è possibile Aprire il file Lapidara.pdf", platform::ButtonSet::Ok,
                                    Icon::Critical, "ERRORE"}));
}

TEST(ComandiAiuto, ASiteTheDesktopCannotOpenShowsItsError)
{
    platform::ScriptedPlatform piattaforma;
    comandiaiuto::ApriSito("https://www.lapidara.example", "Non è possibile accedere al sito di Orvanti.");
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    piattaforma.shell.SetOpenSucceeds(false);
    comandiaiuto::ApriSito("https://www.lapidara.example", "Non è possibile accedere al sito di Orvanti.");
    // Both attempts are recorded, the failed one too: the address is handed to the desktop each
    // time, and the box follows only on failure.
    EXPECT_EQ(piattaforma.shell.Opened(), std::vector<std::string>(2, "https://www.lapidara.example"));
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0],
              (platform::MessageBox{"Non è possibile accedere al sito di Orvanti.", platform::ButtonSet::Ok,
                                    Icon::Critical, "ERRORE"}));
}

TEST(ComandiAiuto, TutorialNoteNamesBothSites)
{
    platform::ScriptedPlatform piattaforma;
    comandiaiuto::FilmatiTutorial();
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const auto& box = piattaforma.messageBoxes.Shown()[0];
    // The text is compared whole, with the line break before the last words, so any change to
    // either address or to the wording has to be repeated here.
    EXPECT_EQ(box.text, "I filmati Tutorial sono scaricabili dall'area software di https://www.lapidara.example"
                        " o dall'area dedicata\r\n al testo di https://www.editore.example");
    EXPECT_EQ(box.title, "Filmati Tutorial");
    EXPECT_EQ(box.icon, Icon::Information);
}

// The outcome depends on which programs the desktop has. With the settings program installed it is
// started and no box appears; with the list emptied, the same command ends in the error box.
TEST(ComandiAiuto, SettingsProgramOrTheError)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.shell.SetInstalledPrograms({"xfce4-settings-manager"});
    comandiaiuto::PannelloDiControllo();
    EXPECT_EQ(piattaforma.shell.Started(), std::vector<std::string>{"xfce4-settings-manager"});
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    piattaforma.shell.SetInstalledPrograms({});
    comandiaiuto::PannelloDiControllo();
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Non è possibile accedere a pannello di controllo");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "ERRORE");
}

// Whatever could be taken for part of the link's own syntax is encoded. A blank becomes %20, a
// slash %2F and the line break %0D%0A; "é" becomes its two UTF-8 bytes, %C3%A9; the ampersand in
// the body becomes %26, so it does not start a new field.
TEST(ComandiAiuto, MailLinkIsPercentEncoded)
{
    EXPECT_EQ(comandiaiuto::LinkPosta("calcolo@lapidara.example", "Assistenza Lapidara - Ver.1.12 - 12/12/26",
                                      "Riga uno\r\nperché & poi?"),
              "mailto:calcolo@lapidara.example?Subject=Assistenza%20Lapidara%20-%20Ver.1.12%20-%2012%2F12%2F26"
              "&body=Riga%20uno%0D%0Aperch%C3%A9%20%26%20poi%3F");
    // The date is passed in as text, so the subject does not depend on the day the test runs.
    EXPECT_EQ(comandiaiuto::OggettoAssistenza("12/12/26"), "Assistenza Lapidara - Ver.1.12 - 12/12/26");
    EXPECT_EQ(comandiaiuto::Destinatario(0), "calcolo@lapidara.example");
    EXPECT_EQ(comandiaiuto::Destinatario(1), "grafica@lapidara.example");
}

TEST(ComandiAiuto, FailedMailNamesSubjectAndRecipient)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.shell.SetOpenSucceeds(false);
    comandiaiuto::SpedisciPosta("grafica@lapidara.example", "Oggetto", "corpo");
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix. What follows the line break is left free.
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text.rfind(
                  "Si è verificato il seguente errore durante la spedizione dell 'e-mail Oggetto a "
                  "grafica@lapidara.example:\r\n", 0),
              0u);
}

// Only the beginning of each text is fixed; what comes after "del " or the dash is not compared.
// The two forms write the version differently, 1.012.00 and 1.12.
TEST(ComandiAiuto, VersionTexts)
{
    EXPECT_EQ(comandiaiuto::VersioneAggiornamento().rfind("Ver.: 1.012.00 - del ", 0), 0u);
    EXPECT_EQ(comandiaiuto::VersioneInformazioni().rfind("Versione:  1.12 - ", 0), 0u);
}

// Links the sources to the manual: the contexts gathered from the code are looked up among the
// anchors of the HTML, so a new help context needs an anchor at a heading there.
TEST(Manuale, EveryHelpContextTheCodeUsesHasItsSection)
{
    std::ifstream file(std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" / "Lapidara.html");
    // Stops here if the manual cannot be read, since an empty text would make every context look
    // as if it had no section.
    ASSERT_TRUE(file);
    std::stringstream testo;
    testo << file.rdbuf();
    const std::set<int> usati = ContestiAiutoDelCodice();
    // The reading of the sources finds at least the contexts the code names here.
    std::set<int> noti = {0, datigenerali::AiutoDatiGenerali, dialogs::AiutoQuote, dialogs::AiutoMateriali, 18,
                          dialogs::AiutoNodi, dialogs::AiutoPannelli, dialogs::AiutoFondazione, dialogs::AiutoCarichi};
    noti.insert(Analisi::ContestiPagine.begin(), Analisi::ContestiPagine.end());
    // std::includes needs both ranges sorted, which std::set guarantees. It protects the loop
    // below: if the scan of the sources found too little, the loop would pass with hardly anything
    // checked.
    EXPECT_TRUE(std::includes(usati.begin(), usati.end(), noti.begin(), noti.end()));
    // Context 0 is the beginning, above the first chapter; every other one is at its heading.
    const auto inizio = testo.str().find("<a name=\"" + platform::AncoraContesto(0) + "\"");
    // If the anchor is missing, find returns npos, the largest value, and the comparison fails as
    // it should.
    EXPECT_LT(inizio, testo.str().find("<h1"));
    const std::set<int> aiTitoli = ContestiAiSuoiTitoli(testo.str());
    // Context 0 is exempt because its anchor, checked just above, stands before the first chapter
    // and not at a heading.
    for (const int contesto : usati)
        EXPECT_TRUE(contesto == 0 || aiTitoli.count(contesto))
            << "Lapidara.html: nessun <a name=\"" << platform::AncoraContesto(contesto)
            << "\"></a> subito prima di un titolo <h1> o <h2>";
}

}  // namespace
