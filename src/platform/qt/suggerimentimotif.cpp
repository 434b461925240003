/*
 * Writes the _MOTIF_WM_HINTS property straight onto a window, over the xcb connection Qt already
 * holds. The atom is looked up by name first, then five 32-bit words replace whatever the property
 * held. Without a QGuiApplication, an X11 connection or the atom, the window is left as it was.
 */
#include "platform/qt/suggerimentimotif.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform::qt {
namespace {

// The fields of the Motif hints: flags, functions, decorations, input mode, status.
constexpr uint32_t ConFunzioni = 1, ConDecorazioni = 2;
constexpr uint32_t FunzioneSposta = 4;
constexpr uint32_t DecorazioneBordo = 2, DecorazioneTitolo = 8;

xcb_atom_t Atomo(xcb_connection_t* connessione, std::string_view nome)
{
    // The 0 lets the server create an atom it does not know yet. The reply is allocated by xcb and
    // released with free, hence the deleter.
    const auto richiesta = xcb_intern_atom(connessione, 0, static_cast<uint16_t>(nome.size()), nome.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> risposta(
        xcb_intern_atom_reply(connessione, richiesta, nullptr), &std::free);
    return risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

void SoloBarraDelTitolo(QWidget* finestra)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return;
    const xcb_atom_t motif = Atomo(connessione, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    // The first word, 1 | 2 = 3, marks the functions and decorations words as filled in; they hold
    // 4 and 2 | 8 = 10.
    const std::array<uint32_t, 5> suggerimenti = {ConFunzioni | ConDecorazioni, FunzioneSposta,
                                                  DecorazioneBordo | DecorazioneTitolo, 0, 0};
    xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(finestra->winId()), motif,
                        motif, 32, suggerimenti.size(), suggerimenti.data());
    // xcb only buffers the request; the flush sends it now.
    xcb_flush(connessione);
}

}  // namespace platform::qt
