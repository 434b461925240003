#include "dialogs/casellenumeriche.h"

#include "dialogs/selezionealfuoco.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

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

    FiltroTasti Tipo() const { return filtro_; }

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

// Every edit of the box, typed or pasted, goes in with the characters of CarattereInCasella,
// and then passes the validator the box had before, if any.
class Normalizzatore : public QValidator {
public:
    Normalizzatore(QLineEdit* casella, const QValidator* proprio) : QValidator(casella), proprio_(proprio) {}

    State validate(QString& testo, int& posizione) const override
    {
        for (QChar& c : testo)
            c = QChar(static_cast<char16_t>(CarattereInCasella(c.unicode())));
        return proprio_ ? proprio_->validate(testo, posizione) : Acceptable;
    }

private:
    QPointer<const QValidator> proprio_;
};

// The style sheet the box had before it was first coloured.
constexpr const char* FoglioProprio = "lapidaraFoglioProprio";
constexpr const char* Rossa = "lapidaraRossa";

// A style sheet, the box's own or a window's, paints over the palette: the red then goes into
// the box's own sheet, after what it had.
void ColoraFoglio(QLineEdit* casella, bool rosso)
{
    if (!casella->property(FoglioProprio).isValid())
        casella->setProperty(FoglioProprio, casella->styleSheet());
    const QString proprio = casella->property(FoglioProprio).toString();
    if (!rosso) {
        casella->setStyleSheet(proprio);
        return;
    }
    const QString sfondo = QStringLiteral("background-color: #ff0000;");
    casella->setStyleSheet(proprio.contains(u'{') ? proprio + QStringLiteral(" QLineEdit { %1 }").arg(sfondo)
                                                   : proprio + u' ' + sfondo);
}

bool ConFoglio(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (!widget->styleSheet().isEmpty())
            return true;
    return qApp && !qApp->styleSheet().isEmpty();
}

}  // namespace

void ApplicaFiltro(QLineEdit* casella, FiltroTasti filtro)
{
    casella->installEventFilter(new Filtro(casella, filtro));
    casella->setValidator(new Normalizzatore(casella, casella->validator()));
}

std::optional<FiltroTasti> FiltroDi(const QLineEdit* casella)
{
    for (const QObject* figlio : casella->children())
        if (const auto* filtro = dynamic_cast<const Filtro*>(figlio))
            return filtro->Tipo();
    return std::nullopt;
}

QLineEdit* CasellaNumerica(const QString& testo, FiltroTasti filtro, QWidget* genitore)
{
    auto* casella = new QLineEdit(testo, genitore);
    ApplicaFiltro(casella, filtro);
    return casella;
}

void Ingrigisci(QLineEdit* casella, Qt::GlobalColor testo)
{
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Base, QColor(224, 224, 224));
    tavolozza.setColor(QPalette::Text, testo);
    casella->setPalette(tavolozza);
}

void ColoraCasella(QLineEdit* casella, bool rosso)
{
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Base, rosso ? Qt::red : Qt::white);
    casella->setPalette(tavolozza);
    casella->setProperty(Rossa, rosso);
    if (casella->property(FoglioProprio).isValid() || ConFoglio(casella))
        ColoraFoglio(casella, rosso);
}

void SegnaErrata(QLineEdit* casella)
{
    ColoraCasella(casella, true);
    casella->setFocus(Qt::OtherFocusReason);
    // Also where the box kept the focus, so that the value typed next replaces the refused one.
    SelezionaTutto(casella);
}

void SegnaCorretta(QLineEdit* casella) { ColoraCasella(casella, false); }

bool Errata(const QLineEdit* casella) { return casella->property(Rossa).toBool(); }

void MostraEsito(const std::vector<QLineEdit*>& caselle, const EsitoCaselle& esito)
{
    for (const int i : esito.corrette)
        SegnaCorretta(caselle.at(static_cast<size_t>(i)));
    if (esito.errata)
        SegnaErrata(caselle.at(static_cast<size_t>(*esito.errata)));
}

}  // namespace dialogs
