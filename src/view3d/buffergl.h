// Geometry kept in the GL context that draws it: vertex data in a buffer, uploaded once and
// again when the data change; fixed drawings in a display list, recorded once. Both are made
// anew when another context draws them.
#pragma once

#include "view3d/geometriamuro.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <QMetaObject>

class QOpenGLContext;

namespace OpenGL {

// The context a GL object was made in; the object's name is set to 0 when that context goes,
// so that a later context at the same address is not taken for it.
class ContestoOggetto {
public:
    ContestoOggetto() = default;
    ~ContestoOggetto();
    ContestoOggetto(const ContestoOggetto&) = delete;
    ContestoOggetto& operator=(const ContestoOggetto&) = delete;

    // True when the object named `nome` must be made in the current context: it has none yet
    // or belongs to another one. The current context holds it from then on.
    bool DaCreare(unsigned int& nome);

private:
    QOpenGLContext* contesto_ = nullptr;
    QMetaObject::Connection addio_;
};

class BufferVertici {
public:
    // Binds the buffer of the current context as the array buffer, uploading `byte` bytes at
    // `dati` first when `versione` is not the one it holds. Offsets into it then stand for
    // the array pointers.
    void Lega(const void* dati, std::size_t byte, uint64_t versione);
    // Array pointers are addresses in memory again.
    void Scioglie();

private:
    unsigned int id_ = 0;  // GL name of the buffer in its context
    ContestoOggetto contesto_;
    uint64_t versione_ = 0;
};

// With a buffer bound, array pointers are offsets into it.
inline const void* Scarto(std::size_t byte) { return reinterpret_cast<const void*>(byte); }

// Draws the vertices as primitives of kind `modo` (GL_TRIANGLES, GL_QUADS) with their
// normals and colours, from `buffer`.
void DisegnaVertici(unsigned int modo, const std::vector<GestioneMuri::VerticeFaccia>& vertici, BufferVertici& buffer,
                    uint64_t versione);

class ListaGL {
public:
    // Runs the list, recording the GL calls of `disegna` into it first when the current
    // context has none.
    void Chiama(const std::function<void()>& disegna);

private:
    unsigned int id_ = 0;  // GL name of the list in its context
    ContestoOggetto contesto_;
};

}  // namespace OpenGL
