// The manual's menu paths against the menu bar: every "Menu > Comando" it writes names a command
// that menu shows, as the menu shows it (no path to a command that is on no menu).
#include "manualehtml.h"

#include "mainwindow/barrecomandi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The caption as the manual writes it: no access-key mark, no dots or blank at the end.
std::string ComeSiLegge(std::string caption)
{
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == '.'))
        caption.pop_back();
    return caption;
}

bool InizioParola(const std::string& testo, std::size_t i)
{
    return i == 0 || !std::isalnum(static_cast<unsigned char>(testo[i - 1]));
}

}  // namespace

TEST(MenuNelManuale, EveryMenuPathNamesACommandOfThatMenu)
{
    const std::string testo = TestoManuale(ManualeHtml());
    int percorsi = 0;
    for (const barrecomandi::Barra& menu : barrecomandi::Menu()) {
        const std::string inizio = ComeSiLegge(menu.Titolo) + " > ";
        for (std::size_t i = testo.find(inizio); i != std::string::npos; i = testo.find(inizio, i + 1)) {
            if (!InizioParola(testo, i))
                continue;
            ++percorsi;
            const std::string comando = testo.substr(i + inizio.size());
            const bool nelMenu = std::any_of(menu.Controlli.begin(), menu.Controlli.end(), [&](const auto& c) {
                const std::string voce = ComeSiLegge(c.Caption);
                return comando.compare(0, voce.size(), voce) == 0;
            });
            EXPECT_TRUE(nelMenu) << inizio << comando.substr(0, 40);
        }
    }
    // The paths of the manual's chapters on the model, the loads, the calculation and the plans.
    EXPECT_GE(percorsi, 20);
}
