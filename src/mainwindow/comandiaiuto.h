// The commands of the "?" menu without their windows: the manual, the tutorial note, the
// desktop's settings, and the support mail with its link.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace comandiaiuto {

// The maker's and publisher's addresses and the two support mailboxes.
inline constexpr std::string_view SitoAutore = "https://www.lapidara.example";
inline constexpr std::string_view PaginaVersione = "https://www.lapidara.example/versione";
inline constexpr std::string_view SitoEditore = "https://www.editore.example";
inline constexpr std::string_view PostaCalcolo = "calcolo@lapidara.example";
inline constexpr std::string_view PostaGrafica = "grafica@lapidara.example";

void ManualePdf();         // 1153
void FilmatiTutorial();    // 1154
void PannelloDiControllo();  // 1159

// The settings programs of the desktops, tried in order.
inline constexpr std::array<std::string_view, 5> ProgrammiImpostazioni = {
    "gnome-control-center", "systemsettings", "xfce4-settings-manager", "mate-control-center", "lxqt-config"};

// The mailbox of support option 0 (input, checks, results) or 1 (graphics and interface).
std::string_view Destinatario(int opzione);
// "Assistenza Lapidara - Ver.<major>.<minor> - <data>".
std::string OggettoAssistenza(const std::string& data);
// The mailto: link with subject and body percent-encoded.
std::string LinkPosta(std::string_view destinatario, std::string_view oggetto, std::string_view corpo);
// Opens the link; on failure the box naming subject and recipient.
void SpedisciPosta(std::string_view destinatario, const std::string& oggetto, const std::string& corpo);

// "Ver.: 1.012.00 - del <commenti>" of the update window, "Versione:  1.12 - <commenti>" of the
// about box.
std::string VersioneAggiornamento();
std::string VersioneInformazioni();
// Opens a web page; on failure the box "ERRORE" with `errore`.
void ApriSito(std::string_view indirizzo, const std::string& errore);

}  // namespace comandiaiuto
