// A file the program wrote, handed to the desktop: nothing more when it opens, a box with its
// whole path when the desktop cannot open it.
#include "platform/apridocumento.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ApriDocumento, AFileTheDesktopCannotOpenIsNamedInABox)
{
    ScriptedPlatform piattaforma;
    const std::filesystem::path file = "/home/ingegnere/progetti/casa due piani.Relazione.rtf";
    ApriDocumento(file);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    piattaforma.shell.SetOpenSucceeds(false);
    ApriDocumento(file);
    EXPECT_EQ(piattaforma.shell.Opened(), std::vector<std::string>(2, file.string()));
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0],
              (MessageBox{"Non è possibile aprire il file\r\n/home/ingegnere/progetti/casa due piani.Relazione.rtf"
                          "\r\nNessun programma del sistema lo ha aperto.",
                          ButtonSet::Ok, Icon::Critical, "ERRORE"}));
}

}  // namespace
}  // namespace platform
