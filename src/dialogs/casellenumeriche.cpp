#include "dialogs/casellenumeriche.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace dialogs {

namespace {

// The character code a key event types, as the filters read it; 0 for keys that type none.
char32_t CodiceTasto(const QKeyEvent& evento)
{
    switch (evento.key()) {
    case Qt::Key_Backspace: return TastoBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TastoInvio;
    default: break;
    }
    const QString testo = evento.text();
    if (testo.isEmpty() || testo.at(0).unicode() < 32 || testo.at(0).unicode() == 127)
        return 0;
    return testo.toUcs4().value(0);
}

class Filtro : public QObject {
public:
    Filtro(QLineEdit* casella, FiltroTasti filtro) : QObject(casella), filtro_(filtro) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto& tasto = static_cast<QKeyEvent&>(*evento);
        if (tasto.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const char32_t codice = CodiceTasto(tasto);
        if (codice == 0)
            return false;
        const EsitoTasto esito = FiltraTasto(filtro_, codice);
        if (esito.segnaleAcustico)
            QApplication::beep();
        if (esito.campoSuccessivo) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(oggetto, &tab);
        }
        return !esito.passa;
    }

private:
    FiltroTasti filtro_;
};

class SelezioneAlFuoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            auto* casella = static_cast<QLineEdit*>(oggetto);
            // After the event, so that a click placing the cursor does not undo the selection.
            QTimer::singleShot(0, casella, [casella] {
                casella->home(false);
                casella->end(true);
            });
        }
        return false;
    }
};

void Colora(QLineEdit* casella, Qt::GlobalColor colore)
{
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Base, colore);
    casella->setPalette(tavolozza);
}

}  // namespace

void ApplicaFiltro(QLineEdit* casella, FiltroTasti filtro) { casella->installEventFilter(new Filtro(casella, filtro)); }

void SelezionaAlFuoco(QLineEdit* casella) { casella->installEventFilter(new SelezioneAlFuoco(casella)); }

QLineEdit* CasellaNumerica(const QString& testo, FiltroTasti filtro, bool selezionaAlFuoco, QWidget* genitore)
{
    auto* casella = new QLineEdit(testo, genitore);
    ApplicaFiltro(casella, filtro);
    if (selezionaAlFuoco)
        SelezionaAlFuoco(casella);
    return casella;
}

void SegnaErrata(QLineEdit* casella)
{
    Colora(casella, Qt::red);
    casella->setFocus(Qt::OtherFocusReason);
}

void SegnaCorretta(QLineEdit* casella) { Colora(casella, Qt::white); }

bool Errata(const QLineEdit* casella) { return casella->palette().color(QPalette::Base) == QColor(Qt::red); }

void MostraEsito(const std::vector<QLineEdit*>& caselle, const EsitoCaselle& esito)
{
    for (const int i : esito.corrette)
        SegnaCorretta(caselle.at(static_cast<size_t>(i)));
    if (esito.errata)
        SegnaErrata(caselle.at(static_cast<size_t>(*esito.errata)));
}

}  // namespace dialogs
