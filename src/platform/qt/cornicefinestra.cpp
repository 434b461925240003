#include "platform/qt/cornicefinestra.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

namespace {

QMargins CorniceData(const QWidget& finestra)
{
    return finestra.windowHandle() ? finestra.windowHandle()->frameMargins() : QMargins();
}

// A window's move places its frame; its size is the area within the frame.
void Colloca(QWidget& finestra, const QMargins& cornice)
{
    const QScreen* schermo = finestra.screen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    finestra.move(area.topLeft());
    finestra.resize(area.size().shrunkBy(cornice));
}

// Places the window again at the first of its events that finds it framed, then goes.
class AllaCornice : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto& finestra = static_cast<QWidget&>(*oggetto);
        const QEvent::Type tipo = evento->type();
        const bool forse = tipo == QEvent::Show || tipo == QEvent::Move || tipo == QEvent::Resize ||
                           tipo == QEvent::WindowActivate || tipo == QEvent::UpdateRequest;
        if (forse && finestra.isVisible() && !CorniceData(finestra).isNull()) {
            finestra.removeEventFilter(this);
            Colloca(finestra, CorniceData(finestra));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

QMargins CorniceDi(const QWidget& finestra)
{
    const QMargins cornice = CorniceData(finestra);
    return cornice.isNull() ? QMargins(4, 28, 4, 4) : cornice;
}

void OccupaAreaDiLavoro(QWidget& finestra)
{
    Colloca(finestra, CorniceDi(finestra));
    if (CorniceData(finestra).isNull())
        finestra.installEventFilter(new AllaCornice(&finestra));
}

}  // namespace platform::qt
