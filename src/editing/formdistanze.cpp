/*
 * Shows the distance between two nodes and runs the check for nodes that lie close together,
 * displaying texts computed elsewhere. The check is driven by VerificaVicinanzaNodi, which opens
 * frmraggionodo for a radius, passes it to RigheNodiVicini, lists the rows in frmnodivicini and
 * ends with ChiudiVerificaVicinanza. The radius travels through the public field raggionodo, which
 * stays 0 unless Ok accepts a valid text.
 */
#include "editing/formdistanze.h"

#include "editing/confermenodi.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace editing {

namespace {

using platform::qt::Connetti;
using platform::qt::ToQString;

// Fills a box and locks it against typing, then returns the same pointer so that the call can wrap
// a box where it is created. Read-only stops the user's editing, not setText.
QLineEdit* Sola(QLineEdit* casella, const std::string& testo)
{
    casella->setText(ToQString(testo));
    casella->setReadOnly(true);
    return casella;
}

}  // namespace

distanzatranodi::distanzatranodi(const std::string& Primo, const std::string& secondo, QWidget* genitore)
    : DialogoNodi(QStringLiteral("Distanza tra due nodi"), genitore)
{
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    const DistanzaNodi d = MisuraDistanza(Primo, secondo);
    // The flag cm chooses the unit text: coordinates get "cm", the two node keys an empty string.
    const auto casella = [this](const char* etichetta, const std::string& testo, bool cm) {
        return Sola(Casella(QString::fromUtf8(etichetta), {}, dialogs::FiltroTasti::Decimale,
                            cm ? QStringLiteral("cm") : QString()),
                    testo);
    };
    // Nodi() exposes these boxes by index, 0 to 2 for the first node and 3 to 5 for the second. A
    // braced list is evaluated left to right, so the boxes are also created in this order.
    nodi_ = {casella("ID Nodo iniziale  =", d.primo, false),
             casella("Coordinata x      =", d.x1, true),
             casella("Coordinata y      =", d.y1, true),
             casella("ID Nodo finale    =", d.secondo, false),
             casella("Coordinata x      = ", d.x2, true),
             casella("Coordinata y      =", d.y2, true)};
    distanza_ = Sola(new QLineEdit(this), d.distanza);
    // The palette is copied from the box and only Base, the background of an entry field, is
    // replaced; the other colours stay as they were.
    QPalette giallo = distanza_->palette();
    giallo.setColor(QPalette::Base, QColor(255, 255, 192));
    distanza_->setPalette(giallo);
    griglia_->addWidget(distanza_, griglia_->rowCount(), 0, 1, 3);
    QPushButton* esci = Pulsante("CmdEsci", QStringLiteral("Esci"));
    Connetti(esci, &QPushButton::clicked, this, [this] {
        cadgl::AnnullaSelezione();
        cad::FineStrumento(globals::ModoStrumento::Nessuno);
        accept();
    });
    Completa();
}

frmraggionodo::frmraggionodo(QWidget* genitore) : DialogoNodi(QStringLiteral("Verifica vicinanza nodi"), genitore)
{
    griglia_->addWidget(new QLabel(QStringLiteral("La procedura cerca, fra tutti i nodi, quelli che hanno una "
                                                  "distanza \nreciproca minore del raggio di ricerca."),
                                   this),
                        0, 0, 1, 2);
    raggio_ = Casella(QStringLiteral("Introduci la distanza reciproca di ricerca:"), QStringLiteral("100"),
                      dialogs::FiltroTasti::Intero);
    QPushButton* ok = Pulsante("CmdOk", QStringLiteral("Ok"));
    QPushButton* annulla = Pulsante("CmdAnnulla", QStringLiteral("Annulla"));
    // raggionodo is written after Mostra has accepted the reading, so a refused text leaves both
    // the field and the open dialog unchanged.
    Connetti(ok, &QPushButton::clicked, this, [this] {
        const auto raggio = LeggiRaggio(platform::qt::ToStdString(raggio_->text()));
        if (!Mostra(raggio.caselle))
            return;
        raggionodo = raggio.valore;
        accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, [this] {
        cad::FineStrumento(globals::ModoStrumento::Nessuno);
        reject();
    });
    Completa();
}

frmnodivicini::frmnodivicini(const std::vector<std::string>& righe, QWidget* genitore)
    : DialogoNodi(QStringLiteral("Nodi a distanza minore del raggio di ricerca"), genitore)
{
    auto* vicini = new QListWidget(this);
    vicini->setMinimumSize(420, 240);
    // The list has no label of its own, so the window title serves as its name for assistive
    // tools.
    vicini->setAccessibleName(windowTitle());
    for (const std::string& riga : righe)
        vicini->addItem(ToQString(riga));
    griglia_->addWidget(vicini, 0, 0);
    QPushButton* esci = Pulsante("CmdEsci", QStringLiteral("Esci"));
    Connetti(esci, &QPushButton::clicked, this, &QDialog::accept);
    Completa(dialogs::Collocazione::AlCentro, false);
}

// The result of exec() is not consulted. After Annulla raggionodo is still 0, and that 0 goes to
// RigheNodiVicini like a typed radius.
void VerificaVicinanzaNodi(QWidget* genitore)
{
    int16_t raggio = 0;
    {
        // The inner scope destroys the radius dialog before the list opens, which is why the value
        // is copied out to a variable declared outside.
        frmraggionodo dialogo(genitore);
        dialogo.exec();
        raggio = dialogo.raggionodo;
    }
    // With no rows the list dialog is skipped, but the closing call below runs in either case.
    if (const auto righe = RigheNodiVicini(raggio); !righe.empty())
        frmnodivicini(righe, genitore).exec();
    ChiudiVerificaVicinanza();
}

}  // namespace editing
