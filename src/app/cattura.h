// The window pictures of the manual: a window grabbed as the program draws it, found open or
// caught as it opens modally over the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QString;
class QWidget;

namespace mainwindow {
class PRINC;
}
namespace platform {
struct MessageBox;
}

namespace figure {

// Where the pictures go; a tool that stops longer than a minute at one step fails.
void Inizia(const QString& cartella);
// Stops the tool with `motivo` unless `condizione` holds.
void Richiedi(bool condizione, const QString& motivo);
// The window shown as it is drawn, saved as <nome>.png; its title must hold `titolo`.
void Salva(QWidget* finestra, const char* nome, const char* titolo);
void SalvaESChiudi(QWidget* finestra, const char* nome, const char* titolo);
// Clicks the button of `finestra` named `nome`.
void Premi(QWidget* finestra, const char* nome);

// The next modal window to open other than `aperta`, titled with `titolo`, has `azione` done to
// it, is saved as <nome>.png and closed.
void AllaProssima(const char* nome, const char* titolo, QWidget* aperta,
                  const std::function<void(QWidget*)>& azione = {});
// The command `id` of the main window run; the modal window it opens, titled with `titolo`,
// has `azione` done to it, is saved as <nome>.png (no name: not saved) and closed.
void Cattura(mainwindow::PRINC& principale, int32_t id, const char* nome, const char* titolo,
             const std::function<void(QWidget*)>& azione = {});

// The tool's exit status: 0 when every picture was saved; the boxes the program showed are told.
int Fine(const std::vector<platform::MessageBox>& boxMostrati);

}  // namespace figure
