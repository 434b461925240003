// The mark "changed since the last save", which Nuovo, Apri, closing and the end after a fault
// read before they drop the project.
#pragma once

namespace globals {

// Marks the project changed since its last save.
void SegnaVariato();

// `dato`, a value the project's files keep, takes `valore`; a value other than the one it held
// marks the project changed.
template <class T, class U>
void ImpostaSalvato(T& dato, const U& valore)
{
    if (dato != valore)
        SegnaVariato();
    dato = valore;
}

}  // namespace globals
