#include "view3d/buffergl.h"

// The buffer functions of OpenGL 1.5, which libGL exports: before any header that includes gl.h.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/qt/connetti.h"

#include <QOpenGLContext>

namespace OpenGL {

using platform::qt::Connetti;

ContestoOggetto::~ContestoOggetto() { QObject::disconnect(addio_); }

bool ContestoOggetto::DaCreare(unsigned int& nome)
{
    QOpenGLContext* contesto = QOpenGLContext::currentContext();
    if (nome != 0 && contesto == contesto_)
        return false;
    // An object of another context stays with it and goes when that context goes.
    contesto_ = contesto;
    QObject::disconnect(addio_);
    if (contesto)
        addio_ = Connetti(contesto, &QOpenGLContext::aboutToBeDestroyed, contesto, [this, &nome] {
            contesto_ = nullptr;
            nome = 0;
        });
    return true;
}

void BufferVertici::Lega(const void* dati, std::size_t byte, uint64_t versione)
{
    if (contesto_.DaCreare(id_)) {
        glGenBuffers(1, &id_);
        versione_ = versione + 1;
    }
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (versione != versione_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(byte), dati, GL_STATIC_DRAW);
        versione_ = versione;
    }
}

void BufferVertici::Scioglie() { glBindBuffer(GL_ARRAY_BUFFER, 0); }

void DisegnaVertici(unsigned int modo, const std::vector<GestioneMuri::VerticeFaccia>& vertici, BufferVertici& buffer,
                    uint64_t versione)
{
    if (vertici.empty())
        return;
    using Vertice = GestioneMuri::VerticeFaccia;
    constexpr GLsizei passo = sizeof(Vertice);
    buffer.Lega(vertici.data(), vertici.size() * passo, versione);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, passo, Scarto(offsetof(Vertice, x)));
    glNormalPointer(GL_FLOAT, passo, Scarto(offsetof(Vertice, nx)));
    glColorPointer(4, GL_UNSIGNED_BYTE, passo, Scarto(offsetof(Vertice, r)));
    glDrawArrays(modo, 0, static_cast<GLsizei>(vertici.size()));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    buffer.Scioglie();
}

void ListaGL::Chiama(const std::function<void()>& disegna)
{
    if (contesto_.DaCreare(id_)) {
        id_ = glGenLists(1);
        glNewList(id_, GL_COMPILE);
        disegna();
        glEndList();
    }
    glCallList(id_);
}

}  // namespace OpenGL
