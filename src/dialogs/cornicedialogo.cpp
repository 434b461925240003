/*
 * Sets a dialog's window flags, fits its size to its layout, then moves it to the corner that
 * Colloca works out from the screen and frame sizes. The order matters: the move comes last
 * because it needs the final size. The push buttons that dialogs share are made here too.
 */
#include "dialogs/cornicedialogo.h"

#include "platform/qt/connetti.h"
#include "platform/qt/suggerimentimotif.h"
#include "platform/services.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace dialogs {

using platform::qt::Connetti;

namespace {

// Before every showing, once the window exists and before the manager maps it: a frame without
// any window button.
class SenzaPulsanti : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            platform::qt::SoloBarraDelTitolo(static_cast<QWidget*>(oggetto));
        // The event is only observed: false lets the dialog go on to handle its own Show.
        return false;
    }
};

}  // namespace

void PreparaCornice(QDialog* dialogo, Collocazione collocazione, Pulsanti pulsanti)
{
    const bool strumento = pulsanti == Pulsanti::Strumento;
    Qt::WindowFlags flags = (strumento ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (pulsanti != Pulsanti::Nessuno)
        flags |= Qt::WindowCloseButtonHint;
    dialogo->setWindowFlags(flags);
    // The dialog is the filter's parent, so the filter is destroyed with the window it watches.
    if (pulsanti == Pulsanti::Nessuno)
        dialogo->installEventFilter(new SenzaPulsanti(dialogo));
    // Equal minimum and maximum sizes mean a size fixed beforehand, which SetFixedSize would
    // replace with the layout's size hint.
    const bool misuraData = dialogo->minimumSize() == dialogo->maximumSize();
    if (QLayout* layout = dialogo->layout(); layout && !strumento && !misuraData)
        layout->setSizeConstraint(QLayout::SetFixedSize);
    dialogo->adjustSize();
    const QScreen* schermo = dialogo->screen() ? dialogo->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->geometry();
    // Colloca is given sizes only, so the screen's own origin is added afterwards: on a screen
    // that starts at x = 1920, a left of 100 becomes 2020.
    const Angolo angolo = Colloca(collocazione, {area.width(), area.height()},
                                  {dialogo->frameGeometry().width(), dialogo->frameGeometry().height()});
    dialogo->move(area.left() + angolo.sinistra, area.top() + angolo.alto);
}

QPushButton* Pulsante(const char* nome, const QString& testo, QWidget* genitore, bool grassetto)
{
    auto* pulsante = new QPushButton(testo, genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    Grassetto(pulsante, grassetto);
    return pulsante;
}

void Grassetto(QWidget* widget, bool grassetto)
{
    QFont carattere = widget->font();
    carattere.setBold(grassetto);
    widget->setFont(carattere);
}

QPushButton* PulsanteAiuto(int32_t contesto, QWidget* genitore)
{
    auto* pulsante = new QPushButton(QStringLiteral("?"), genitore);
    pulsante->setObjectName(QStringLiteral("xpCmdHelp"));
    Connetti(pulsante, &QPushButton::clicked, pulsante, [contesto] { platform::HelpService().ShowContext(contesto); });
    return pulsante;
}

}  // namespace dialogs
