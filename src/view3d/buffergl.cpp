#include "view3d/buffergl.h"

// The buffer functions of OpenGL 1.5, which libGL exports: before any header that includes gl.h.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <QOpenGLContext>

namespace OpenGL {

BufferVertici::BufferVertici() = default;

BufferVertici::~BufferVertici() { QObject::disconnect(addio_); }

void BufferVertici::Lega(const void* dati, std::size_t byte, uint64_t versione)
{
    QOpenGLContext* contesto = QOpenGLContext::currentContext();
    if (id_ == 0 || contesto != contesto_) {
        // A buffer of another context stays with it and goes when that context goes.
        glGenBuffers(1, &id_);
        contesto_ = contesto;
        versione_ = versione + 1;
        QObject::disconnect(addio_);
        // A later context at the same address must not be taken for this one.
        if (contesto)
            addio_ = QObject::connect(contesto, &QOpenGLContext::aboutToBeDestroyed, contesto, [this] {
                contesto_ = nullptr;
                id_ = 0;
            });
    }
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (versione != versione_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(byte), dati, GL_STATIC_DRAW);
        versione_ = versione;
    }
}

void BufferVertici::Scioglie() { glBindBuffer(GL_ARRAY_BUFFER, 0); }

}  // namespace OpenGL
