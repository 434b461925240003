// Vertex data kept in a buffer of the GL context that draws them: uploaded once, bound at
// every frame, uploaded again when the data change or another context draws them.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QMetaObject>

class QOpenGLContext;

namespace OpenGL {

class BufferVertici {
public:
    BufferVertici();
    ~BufferVertici();
    BufferVertici(const BufferVertici&) = delete;
    BufferVertici& operator=(const BufferVertici&) = delete;

    // Binds the buffer of the current context as the array buffer, uploading `byte` bytes at
    // `dati` first when `versione` is not the one it holds. Offsets into it then stand for
    // the array pointers.
    void Lega(const void* dati, std::size_t byte, uint64_t versione);
    // Array pointers are addresses in memory again.
    void Scioglie();

private:
    unsigned int id_ = 0;  // GL name of the buffer in contesto_
    QOpenGLContext* contesto_ = nullptr;
    QMetaObject::Connection addio_;
    uint64_t versione_ = 0;
};

}  // namespace OpenGL
