/*
 * Builds the pane and ties its controls to the shared view settings. A change by the user runs
 * through one helper that alters the settings and then redraws the scene; the minimum node
 * distance is the exception, a global of its own written without a redraw. Typed boxes are first
 * read against a limit, and refused text never reaches the settings. In the other direction, the
 * radio buttons and check boxes can be set again from the settings.
 */
#include "view3d/frmvisualizza.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/rigaetichettata.h"
#include "model/globals.h"
#include "model/vista.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"
#include "view3d/parametrivista.h"
#include "view3d/schermovista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace FrmVisualizza {

using platform::qt::Connetti;

namespace {

Cvista& Vista() { return globals::Required(globals::OpzioniVista); }

// The change is applied before the redraw, which would otherwise show the old settings. The redraw
// follows even when `cambio` alters nothing.
void Cambia(const std::function<void(Cvista&)>& cambio)
{
    cambio(Vista());
    OpenGL::DisegnaScena();
}

QFrame* Linea(QWidget* genitore)
{
    auto* linea = new QFrame(genitore);
    linea->setFrameShape(QFrame::HLine);
    return linea;
}

QCheckBox* Spunta(const char* testo, bool spuntata, bool Cvista::*campo, QWidget* genitore)
{
    auto* spunta = new QCheckBox(QString::fromUtf8(testo), genitore);
    spunta->setChecked(spuntata);
    // Connected after setChecked, so the starting state is neither written to the settings nor
    // drawn.
    Connetti(spunta, &QCheckBox::toggled, spunta, [campo](bool valore) { Cambia([&](Cvista& v) { v.*campo = valore; }); });
    return spunta;
}

// A control set to what the settings hold, without writing them back.
void Mostra(QAbstractButton* controllo, bool valore)
{
    // setChecked emits toggled, which Spunta ties to Cambia: unblocked, a refresh after a frame
    // would draw another.
    const QSignalBlocker zitto(controllo);
    controllo->setChecked(valore);
}

// Rule of the boxes read as typed: a value the box cannot hold turns it red with the focus and
// changes nothing; any other text turns it white and goes to `scrivi`, the value when it is one.
void Regola(QLineEdit* casella, int32_t limite, const std::function<void(std::optional<int16_t>)>& scrivi)
{
    // The limit and the writer are captured by copy, as the connection outlives this call.
    // textChanged also fires for text set from code, which is then read by the same rule.
    Connetti(casella, &QLineEdit::textChanged, casella, [casella, limite, scrivi](const QString& testo) {
        const Lettura l = LeggiCasella(platform::qt::ToStdString(testo), limite);
        if (l.esito == Lettura::Esito::Rifiutato) {
            dialogs::SegnaErrata(casella);
            return;
        }
        // Text that is not refused but holds no value still reaches `scrivi`, as nullopt, so each
        // box decides what that means.
        dialogs::SegnaCorretta(casella);
        scrivi(l.esito == Lettura::Esito::Valore ? std::optional<int16_t>(l.valore) : std::nullopt);
    });
}

// A grid box: its value into the settings, and a redraw also when the text holds none.
void RegolaGriglia(QLineEdit* casella, int32_t limite, int16_t Cvista::*campo)
{
    Regola(casella, limite, [campo](std::optional<int16_t> valore) {
        Cambia([&](Cvista& v) {
            if (valore)
                v.*campo = *valore;
        });
    });
}

QLineEdit* Casella(const char* nome, const char* testo, dialogs::FiltroTasti filtro, QWidget* genitore)
{
    QLineEdit* casella = dialogs::CasellaNumerica(QString::fromUtf8(testo), filtro, genitore);
    casella->setObjectName(QString::fromUtf8(nome));
    return casella;
}

// A row of "+", "0", "-" under its caption.
void Terna(QVBoxLayout* colonna, const char* titolo, const char* const suggerimenti[3],
           const std::function<void(Cvista&)> azioni[3], QWidget* genitore)
{
    colonna->addWidget(new QLabel(QString::fromUtf8(titolo), genitore));
    auto* riga = new QHBoxLayout;
    const char* testi[3] = {"+", "0", "-"};
    for (int i = 0; i < 3; ++i) {
        auto* bottone = new QPushButton(QString::fromUtf8(testi[i]), genitore);
        bottone->setToolTip(QString::fromUtf8(suggerimenti[i]));
        // Copied out of the array, which lives on the caller's stack and is gone when the button
        // is pressed.
        auto azione = azioni[i];
        Connetti(bottone, &QPushButton::clicked, bottone, [azione] { Cambia(azione); });
        riga->addWidget(bottone);
    }
    colonna->addLayout(riga);
}

}  // namespace

Pannello::Pannello(QWidget* genitore) : QWidget(genitore)
{
    setWindowTitle(QStringLiteral("Parametri di Visualizzazione"));
    auto* colonna = new QVBoxLayout(this);

    auto* modello = new QGroupBox(QStringLiteral("Vista modello"), this);
    auto* opzioni = new QVBoxLayout(modello);
    filo_ = new QRadioButton(QStringLiteral("wire frame"), modello);
    solido_ = new QRadioButton(QStringLiteral("Solido"), modello);
    solido_->setChecked(true);
    opzioni->addWidget(filo_);
    opzioni->addWidget(solido_);
    // clicked is not emitted by setChecked, so MostraImpostazioni can move the choice without
    // writing it. The two buttons exclude each other through their common parent.
    Connetti(filo_, &QRadioButton::clicked, this, [] { Cambia([](Cvista& v) { v.Solido = false; }); });
    Connetti(solido_, &QRadioButton::clicked, this, [] { Cambia([](Cvista& v) { v.Solido = true; }); });
    colonna->addWidget(modello);

    // Keeps each check box with the field it edits, so MostraImpostazioni can reach it; a box made
    // without this helper would not be refreshed.
    const auto spunta = [&](const char* testo, bool spuntata, bool Cvista::*campo) {
        spunte_.push_back({Spunta(testo, spuntata, campo, this), campo});
        colonna->addWidget(spunte_.back().controllo);
    };
    // The states given here last only until MostraImpostazioni first runs.
    spunta("Vedi Nodi", true, &Cvista::Nodi);
    spunta("Vedi Pannelli", true, &Cvista::Aste);
    spunta("Vedi numero Nodi", false, &Cvista::NumeroNodi);
    spunta("Vedi numero Pannelli", false, &Cvista::NumeroAste);

    colonna->addWidget(Linea(this));
    spunta("Griglia:", true, &Cvista::griglia);
    auto* griglia = new QGridLayout;
    npassi_ = Casella("npassi", "20", dialogs::FiltroTasti::InteroSenzaSegno, this);
    passo_ = Casella("passo", "100", dialogs::FiltroTasti::DecimaleSenzaSegno, this);
    griglia->addWidget(dialogs::EtichettaDi(QStringLiteral("N° passi:"), npassi_), 0, 0);
    griglia->addWidget(npassi_, 0, 1);
    griglia->addWidget(dialogs::EtichettaDi(QStringLiteral("Passo in cm:"), passo_), 1, 0);
    griglia->addWidget(passo_, 1, 1);
    colonna->addLayout(griglia);
    // Connected after the starting texts are in place: 20 and 100 are shown without being written
    // to the settings.
    RegolaGriglia(npassi_, LimitePassi, &Cvista::npassi);
    RegolaGriglia(passo_, LimitePasso, &Cvista::passo);

    colonna->addWidget(Linea(this));
    auto* grandezze = new QComboBox(this);
    colonna->addWidget(dialogs::EtichettaDi(QStringLiteral("Grandezza nodi:"), grandezze));
    for (const char* voce : GrandezzeNodi())
        grandezze->addItem(QString::fromUtf8(voce));
    // The size is cut to a whole number to match an item, 12.7 looking for "12"; as the list
    // cannot be edited, a text that matches none leaves the selection as it is. The settings are
    // read here, so they are needed before the pane is built.
    grandezze->setCurrentText(QString::number(static_cast<int>(Vista().DimNodi)));
    Connetti(grandezze, &QComboBox::currentTextChanged, this, [](const QString& testo) {
        Cambia([&](Cvista& v) { v.DimNodi = testo.toFloat(); });
    });
    colonna->addWidget(grandezze);

    distanzaMin_ = Casella("TxtDistanzaMin", "10", dialogs::FiltroTasti::InteroSenzaSegno, this);
    colonna->addWidget(dialogs::EtichettaDi(QStringLiteral("Distanza minima nodi:"), distanzaMin_));
    colonna->addWidget(new QLabel(QStringLiteral("(per verifica nuovi):"), this));
    // A text without a value keeps the previous distance.
    Regola(distanzaMin_, LimiteDistanza, [](std::optional<int16_t> valore) {
        if (valore)
            globals::DistanzaMinimaNodi = *valore;
    });
    colonna->addWidget(distanzaMin_);

    const char* const nodi[3] = {"Aumenta distanza da nodi", "Distanda Nodi Standard", "Diminuisce distanza da nodi"};
    const std::function<void(Cvista&)> suNodi[3] = {[](Cvista& v) { v.DistTxtNodi += 1; },
                                                    [](Cvista& v) { v.DistTxtNodi = 0; },
                                                    [](Cvista& v) { v.DistTxtNodi -= 1; }};
    Terna(colonna, "Distanza testo da nodi:", nodi, suNodi, this);
    const char* const aste[3] = {"Aumenta distanza da Aste", "Distanda Aste Standard", "Diminuisce distanza da Aste"};
    // These steps are in model centimetres, those of the nodes in pixels. Standard is 0.5, not 0:
    // two presses of "+" from there give 6.5.
    const std::function<void(Cvista&)> suAste[3] = {[](Cvista& v) { v.DistTxtAste += 3; },
                                                    [](Cvista& v) { v.DistTxtAste = 0.5f; },
                                                    [](Cvista& v) { v.DistTxtAste -= 3; }};
    Terna(colonna, "Distanza testo da pannelli:", aste, suAste, this);
    const char* const font[3] = {"Ingrandisce Dimensione Font", "Dimensione Font Standard",
                                 "Diminuisce Dimensione Font"};
    const std::function<void(Cvista&)> suFont[3] = {[](Cvista& v) { v.DimFontTesto += 1; },
                                                    [](Cvista& v) { v.DimFontTesto = 8; },
                                                    [](Cvista& v) { v.DimFontTesto -= 1; }};
    Terna(colonna, "Grandezza font:", font, suFont, this);
    colonna->addStretch();
}

// Leaves the typed boxes and the node size alone, so a text being typed is not replaced by the
// refresh.
void Pannello::MostraImpostazioni()
{
    const Cvista& vista = Vista();
    // Checking one button unchecks the other, so only the chosen one is set.
    Mostra(vista.Solido ? solido_ : filo_, true);
    for (const SpuntaVista& s : spunte_)
        Mostra(s.controllo, vista.*s.campo);
}

}  // namespace FrmVisualizza
