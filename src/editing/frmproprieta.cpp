#include "editing/frmproprieta.h"

#include "dialogs/casellenumeriche.h"
#include "editing/gestionepanel.h"
#include "editing/proprietanodi.h"
#include "editing/proprietapannelli.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qtgrigliaproprieta.h"
#include "platform/qt/qttext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace editing {

using platform::qt::Connetti;

FrmProprieta::FrmProprieta(SchedaProprieta scheda, QWidget* genitore)
    : QWidget(genitore), scheda_(std::move(scheda)), griglia_(new platform::qt::GrigliaProprieta(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(griglia_);
    griglia_->Costruisci(scheda_.righe);
    // A number row takes every key and a comma as a point, as every numeric box does; its text is
    // read when the edit ends, and its colour follows that reading as the user types.
    for (const auto& riga : griglia_->Righe()) {
        auto* linea = qobject_cast<QLineEdit*>(&riga->Editor());
        if (!linea || riga->Tipo() != platform::TipoProprieta::Numero)
            continue;
        dialogs::ApplicaFiltro(linea, dialogs::FiltroTasti::Libero);
        linea->installEventFilter(this);
        Connetti(linea, &QLineEdit::textEdited, this, [this, linea, id = riga->Id()](const QString& testo) {
            if (scheda_.errata)
                dialogs::ColoraCasella(linea, scheda_.errata(id, platform::qt::ToStdString(testo)));
        });
    }
    griglia_->AlCambioValore([this](platform::qt::RigaProprieta& riga) { Applica(riga); });
    if (!scheda_.nota.empty()) {
        nota_ = new QLabel(platform::qt::ToQString(scheda_.nota), this);
        nota_->setWordWrap(true);
        layout->addWidget(nota_);
    }
}

void FrmProprieta::Riempi()
{
    const Riempimento riempimento = scheda_.riempi();
    for (const auto& [didascalia, scelte] : riempimento.elenchi) {
        platform::qt::RigaProprieta* riga = griglia_->TrovaRiga(didascalia);
        riga->SvuotaScelte();
        for (const platform::SceltaProprieta& scelta : scelte)
            riga->AggiungiScelta(scelta);
    }
    Imposta(riempimento.valori);
}

// A row marked wrong turns white with the value set, unless the user is still at it.
void FrmProprieta::Imposta(const std::vector<platform::ValoreRiga>& valori)
{
    for (const platform::ValoreRiga& valore : valori) {
        platform::qt::RigaProprieta& riga = *griglia_->TrovaRiga(valore.didascalia);
        if (auto* linea = qobject_cast<QLineEdit*>(&riga.Editor()); linea && dialogs::Errata(linea)) {
            if (linea->hasFocus())
                continue;
            dialogs::SegnaCorretta(linea);
        }
        riga.ImpostaValore(valore.valore);
    }
}

// A text the row cannot hold stays there, red with the focus, as in the dialogs' boxes. An entry
// that changed nothing leaves no row showing what the model does not hold.
void FrmProprieta::Applica(const platform::qt::RigaProprieta& riga)
{
    const EsitoProprieta esito = scheda_.applica(riga.Id(), riga.Valore());
    if (auto* linea = qobject_cast<QLineEdit*>(&riga.Editor())) {
        if (esito.errata) {
            dialogs::SegnaErrata(linea);
            return;
        }
        dialogs::SegnaCorretta(linea);
    }
    Imposta(esito.righe);
    if (!esito.cambiato)
        Riempi();
}

// Escape leaves the edit of a row: it shows the model again, white, before the main window's
// keys go on with the key.
bool FrmProprieta::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        dialogs::SegnaCorretta(static_cast<QLineEdit*>(oggetto));
        platform::EseguiAlConfine([this] { Riempi(); });
    }
    return QWidget::eventFilter(oggetto, evento);
}

namespace {

// Parentless until its docking pane takes it; made again should the pane have deleted it.
FrmProprieta& Condivisa(QPointer<FrmProprieta>& forma, SchedaProprieta (*scheda)())
{
    if (!forma)
        forma = new FrmProprieta(scheda());
    return *forma;
}

}  // namespace

FrmProprieta& frmPropertyGrid()
{
    static QPointer<FrmProprieta> forma;
    return Condivisa(forma, SchedaPannelli);
}

FrmProprieta& frmPropertyGridNodi()
{
    static QPointer<FrmProprieta> forma;
    return Condivisa(forma, SchedaNodi);
}

}  // namespace editing

namespace GestionePanel {

void AggiornaProprietaNodo() { editing::frmPropertyGridNodi().Riempi(); }
void AggiornaProprietaPannello() { editing::frmPropertyGrid().Riempi(); }

}  // namespace GestionePanel
