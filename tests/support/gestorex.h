// What the window manager made of the windows, read back from the X server: the actions it
// offers on a window (its decorations), the order of the windows on screen, and the windows of
// any program by their titles.
#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gestorex {

inline xcb_connection_t* Connessione()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t Atomo(const char* nome)
{
    xcb_connection_t* c = Connessione();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> risposta(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::char_traits<char>::length(nome)), nome), nullptr),
        &std::free);
    return risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline xcb_window_t Radice()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connessione())).data->root;
}

// The 32-bit values of a window property (atoms or window ids).
inline std::vector<uint32_t> Proprieta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo)
{
    xcb_connection_t* c = Connessione();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(c, xcb_get_property(c, 0, finestra, Atomo(nome), tipo, 0, 1024), nullptr), &std::free);
    if (!risposta || risposta->format != 32)
        return {};
    const auto* valori = static_cast<const uint32_t*>(xcb_get_property_value(risposta.get()));
    return std::vector<uint32_t>(valori, valori + xcb_get_property_value_length(risposta.get()) / 4);
}

// The text of a window property (a UTF-8 title), empty when the window has none.
inline std::string Testo(xcb_window_t finestra, const char* nome)
{
    xcb_connection_t* c = Connessione();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(c, xcb_get_property(c, 0, finestra, Atomo(nome), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                               nullptr),
        &std::free);
    if (!risposta || risposta->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(risposta.get())),
                       std::size_t(xcb_get_property_value_length(risposta.get())));
}

// The windows the window manager manages, of every program.
inline std::vector<uint32_t> FinestreGestite() { return Proprieta(Radice(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW); }

// The first window the window manager manages, of any program, whose title holds every one of
// `parti`; 0 when there is none.
inline xcb_window_t FinestraConTitolo(std::initializer_list<std::string_view> parti)
{
    for (const uint32_t finestra : FinestreGestite()) {
        const std::string titolo = Testo(finestra, "_NET_WM_NAME");
        bool tutte = true;
        for (const std::string_view parte : parti)
            tutte = tutte && titolo.find(parte) != std::string::npos;
        if (tutte)
            return finestra;
    }
    return 0;
}

inline std::string NomeAtomo(xcb_atom_t atomo)
{
    xcb_connection_t* c = Connessione();
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> risposta(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atomo), nullptr), &std::free);
    return risposta ? std::string(xcb_get_atom_name_name(risposta.get()), std::size_t(xcb_get_atom_name_name_length(risposta.get())))
                    : std::string();
}

// The actions the window manager offers on the shown window, by their names
// ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", ...), once it has set them.
inline std::set<std::string> AzioniOfferte(const QWidget& finestra)
{
    const auto id = xcb_window_t(finestra.winId());
    (void)QTest::qWaitFor([id] { return !Proprieta(id, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM).empty(); }, 2000);
    std::set<std::string> azioni;
    for (uint32_t atomo : Proprieta(id, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
        azioni.insert(NomeAtomo(atomo));
    return azioni;
}

// The window buttons a window leaves to the window manager by its Motif hints: each function
// the hints do not take away, or whose decoration they do not take away, counts as asked for.
struct Pulsanti {
    bool riduci = true, ingrandisci = true, chiudi = true;
};

inline Pulsanti PulsantiChiesti(xcb_window_t finestra)
{
    // Flags, functions and decorations; in the last two the first bit means "all but those set".
    constexpr uint32_t ConFunzioni = 1, ConDecorazioni = 2, Tutte = 1;
    constexpr uint32_t FunzioneRiduci = 8, FunzioneIngrandisci = 16, FunzioneChiudi = 32;
    constexpr uint32_t DecorazioneRiduci = 32, DecorazioneIngrandisci = 64;
    const auto motif = Proprieta(finestra, "_MOTIF_WM_HINTS", XCB_ATOM_ANY);
    if (motif.size() < 3)
        return {};
    const auto lasciata = [&motif](uint32_t flag, std::size_t campo, uint32_t bit) {
        if (!(motif[0] & flag))
            return true;
        return (motif[campo] & Tutte) ? !(motif[campo] & bit) : (motif[campo] & bit) != 0;
    };
    return {lasciata(ConFunzioni, 1, FunzioneRiduci) || lasciata(ConDecorazioni, 2, DecorazioneRiduci),
            lasciata(ConFunzioni, 1, FunzioneIngrandisci) || lasciata(ConDecorazioni, 2, DecorazioneIngrandisci),
            lasciata(ConFunzioni, 1, FunzioneChiudi)};
}

// Whether the size hints of the window (WM_NORMAL_HINTS) let it take another size.
inline bool Ridimensionabile(xcb_window_t finestra)
{
    constexpr uint32_t ConMinima = 16, ConMassima = 32;
    const auto misure = Proprieta(finestra, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS);
    if (misure.size() < 9 || (misure[0] & (ConMinima | ConMassima)) != (ConMinima | ConMassima))
        return true;
    return misure[5] != misure[7] || misure[6] != misure[8];
}

// Asks the window manager to close the window, as its close box does (_NET_CLOSE_WINDOW); the
// manager then sends the window its WM_DELETE_WINDOW.
inline void ChiediChiusura(const QWidget& finestra)
{
    xcb_connection_t* c = Connessione();
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = xcb_window_t(finestra.winId());
    messaggio.type = Atomo("_NET_CLOSE_WINDOW");
    messaggio.data.data32[0] = XCB_CURRENT_TIME;
    messaggio.data.data32[1] = 2;  // asked by the user's own tool, as a pager does
    xcb_send_event(c, 0, Radice(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(c);
}

// The window the window manager keeps on top of every other, or 0.
inline xcb_window_t FinestraInCima()
{
    const auto pila = Proprieta(Radice(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
    return pila.empty() ? 0 : pila.back();
}

}  // namespace gestorex
