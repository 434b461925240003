// The main window's commands by identifier, each with the one handler its row of the command
// table gives (`tabellacomandi::Registra`); every command, whatever bar or test sent it, ends
// with the repaint of the 3-D view.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

class Dispatcher {
public:
    using Gestore = std::function<void()>;

    // `ridisegna` runs after every command.
    explicit Dispatcher(Gestore ridisegna);

    // One handler an identifier: a second registration throws std::logic_error.
    void Registra(int32_t id, Gestore gestore);
    bool Registrato(int32_t id) const { return gestori_.count(id) != 0; }

    // Runs the handler of `id`, if any, to its end, then the repaint. An identifier without a
    // handler runs only the repaint.
    void Esegui(int32_t id);

    // A handler that has redrawn the scene itself asks for no repaint after it.
    void SaltaRidisegno() { saltaRidisegno_ = true; }

private:
    Gestore ridisegna_;
    std::unordered_map<int32_t, Gestore> gestori_;
    bool saltaRidisegno_ = false;
};
