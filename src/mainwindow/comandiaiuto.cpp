/*
 * Carries out the help commands through the platform's shell service and message boxes. For mail,
 * a subject is built from the version numbers, percent-encoded together with the body into a
 * mailto link, and the link is handed to the desktop as a document. Commands that open something
 * pass a callback which shows a box on failure, while the functions that build texts only return
 * strings and change no state.
 */
#include "mainwindow/comandiaiuto.h"

#include "model/versione.h"
#include "platform/manuale.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "platform/shell.h"

#include <cstdio>

namespace comandiaiuto {
namespace {

void Errore(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical, "ERRORE");
}

// Letters, digits and "-._~" stay; every other byte of the UTF-8 text becomes %XX.
std::string Codifica(std::string_view testo)
{
    std::string codificato;
    // Read as unsigned: a negative char would be widened with its sign, and %02X would then print
    // more than two digits. An "è" is the two bytes C3 A8 and becomes "%C3%A8"; a blank becomes
    // "%20".
    for (const unsigned char c : testo) {
        const bool libero = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
        if (libero) {
            codificato += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero, which is the
            // longest result for one byte.
            char esadecimale[4];
            std::snprintf(esadecimale, sizeof esadecimale, "%%%02X", c);
            codificato += esadecimale;
        }
    }
    return codificato;
}

}  // namespace

void ManualePdf()
{
    platform::ShellService().OpenDocument(platform::ManualePdf().string(),
                                          [] { Errore("Non è possibile Aprire il file Lapidara.pdf"); });
}

void FilmatiTutorial()
{
    platform::ShowMessage("I filmati Tutorial sono scaricabili dall'area software di " + std::string(SitoAutore) +
                              " o dall'area dedicata\r\n al testo di " + std::string(SitoEditore),
                          platform::ButtonSet::Ok, platform::Icon::Information, "Filmati Tutorial");
}

void PannelloDiControllo()
{
    // The first program that starts ends the command, so the error box appears only after every
    // name in the list has failed.
    for (const auto programma : ProgrammiImpostazioni)
        if (platform::ShellService().StartProgram(std::string(programma))) return;
    Errore("Non è possibile accedere a pannello di controllo");
}

// Any option other than 0 goes to the graphics mailbox, with no range check.
std::string_view Destinatario(int opzione) { return opzione == 0 ? PostaCalcolo : PostaGrafica; }

std::string OggettoAssistenza(const std::string& data)
{
    return "Assistenza Lapidara - Ver." + std::to_string(versione::Maggiore) + "." +
           std::to_string(versione::Minore) + " - " + data;
}

std::string LinkPosta(std::string_view destinatario, std::string_view oggetto, std::string_view corpo)
{
    // Only subject and body are encoded. An "&" or "=" typed in them becomes %26 or %3D and so
    // cannot be taken for one of the link's own separators.
    return "mailto:" + std::string(destinatario) + "?Subject=" + Codifica(oggetto) + "&body=" + Codifica(corpo);
}

void SpedisciPosta(std::string_view destinatario, const std::string& oggetto, const std::string& corpo)
{
    // The callback holds its own copies of subject and recipient, since the string_view does not
    // own its characters and must not be relied on after this call.
    platform::ShellService().OpenDocument(
        LinkPosta(destinatario, oggetto, corpo), [oggetto, destinatario = std::string(destinatario)] {
            platform::ShowMessage("Si è verificato il seguente errore durante la spedizione dell 'e-mail " + oggetto +
                                  " a " + destinatario + ":\r\nNessun programma di posta ha aperto il messaggio.");
        });
}

std::string VersioneAggiornamento()
{
    // The zero after each dot is fixed text, not padding to a width: a minor number 12 gives
    // ".012", while 5 would give ".05".
    return "Ver.: " + std::to_string(versione::Maggiore) + ".0" + std::to_string(versione::Minore) + ".0" +
           std::to_string(versione::Revisione) + " - del " + versione::Commenti;
}

std::string VersioneInformazioni()
{
    return "Versione:  " + std::to_string(versione::Maggiore) + "." + std::to_string(versione::Minore) + " - " +
           versione::Commenti;
}

void ApriSito(std::string_view indirizzo, const std::string& errore)
{
    platform::ShellService().OpenDocument(std::string(indirizzo), [errore] { Errore(errore); });
}

}  // namespace comandiaiuto
