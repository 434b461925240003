// Every signal, timer and event handler of the windows enters the program at the boundary of
// platform/confine.h: a failure in a slot ends in the box, never in Qt's event loop.
#pragma once

#include "platform/confine.h"

#include <QObject>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::qt {

// `f` run at the boundary. It takes the arguments `f` takes, so a signal hands it as many of its
// own as `f` wants, as it would to `f`.
template <typename F>
class AlConfine {
public:
    explicit AlConfine(F f) : f_(std::move(f)) {}

    template <typename... Argomenti>
        requires std::invocable<F&, Argomenti&...>
    void operator()(Argomenti&&... argomenti)
    {
        EseguiAlConfine([&] { std::invoke(f_, argomenti...); });
    }

private:
    F f_;
};

// A member function of `oggetto` as a callable of its own arguments.
template <typename Oggetto, typename Metodo>
class MetodoDi {
public:
    MetodoDi(Oggetto* oggetto, Metodo metodo) : oggetto_(oggetto), metodo_(metodo) {}

    template <typename... Argomenti>
        requires std::invocable<Metodo, Oggetto*, Argomenti&...>
    void operator()(Argomenti&&... argomenti) const
    {
        std::invoke(metodo_, oggetto_, argomenti...);
    }

private:
    Oggetto* oggetto_;
    Metodo metodo_;
};

// QObject::connect with `slot` (a member function of `contesto`, or any callable, which the
// connection drops with `contesto`) run at the boundary.
template <typename Mittente, typename Segnale, typename Contesto, typename Slot>
QMetaObject::Connection Connetti(Mittente* mittente, Segnale segnale, Contesto* contesto, Slot slot)
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return QObject::connect(mittente, segnale, contesto, AlConfine(MetodoDi(contesto, slot)));
    else
        return QObject::connect(mittente, segnale, contesto, AlConfine(std::move(slot)));
}

}  // namespace platform::qt
