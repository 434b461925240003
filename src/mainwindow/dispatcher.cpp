/*
 * Looks a command up by identifier, runs its handler, then repaints unless the handler opted out.
 */
#include "mainwindow/dispatcher.h"

#include <stdexcept>
#include <string>
#include <utility>

Dispatcher::Dispatcher(Gestore ridisegna) : ridisegna_(std::move(ridisegna)) {}

void Dispatcher::Registra(int32_t id, Gestore gestore)
{
    if (!gestori_.emplace(id, std::move(gestore)).second)
        throw std::logic_error("Comando registrato due volte: " + std::to_string(id));
}

void Dispatcher::Esegui(int32_t id)
{
    // Cleared first, so that a skip requested outside a command does not suppress this repaint.
    saltaRidisegno_ = false;
    if (auto trovato = gestori_.find(id); trovato != gestori_.end())
        trovato->second();
    if (!saltaRidisegno_ && ridisegna_)
        ridisegna_();
    saltaRidisegno_ = false;
}
