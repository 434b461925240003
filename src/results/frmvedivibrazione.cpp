/*
 * Drives the mode-shape display in the 3-D view from a single row of controls. The two checkable
 * buttons lead to Mostra, which takes the scale and the chosen mode, hands them to MostraModo and,
 * for the animation, starts a timer that flips the deformed flag in the shared view options and
 * redraws. Ripeti shows the last choice again, while Applica and CambiaScala write the scale to
 * the same options without touching the mode.
 */
#include "results/frmvedivibrazione.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/rigaetichettata.h"
#include "model/globals.h"
#include "model/vista.h"
#include "platform/qt/connetti.h"
#include "results/vibrazione.h"
#include "view3d/schermovista.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace risultati {

using platform::qt::Connetti;

FrmVediVibrazione::FrmVediVibrazione(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), anima_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Vedi Deformate Modali - Spettro Stato Limite di Danno"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    modo_ = new QPushButton(QStringLiteral("Vedi modo di vibrare"), this);
    animazione_ = new QPushButton(QStringLiteral("Vedi Animazione"), this);
    // The group is exclusive by default, so at most one of the two stays pressed, and neither is
    // at the start. Ripeti relies on that state to know what to show again.
    auto* opzioni = new QButtonGroup(this);
    for (QPushButton* p : {modo_, animazione_}) {
        p->setCheckable(true);
        opzioni->addButton(p);
    }
    cmbcdc_ = new QComboBox(this);
    cmbcdc_->setObjectName(QStringLiteral("cmbcdc"));
    for (const auto& voce : ModiVibrazione())
        cmbcdc_->addItem(QString::fromStdString(voce));
    cmbcdc_->setEditable(true);
    // This changes only the words in the box, not currentIndex, which is what Mostra reads.
    cmbcdc_->setEditText(QStringLiteral("Modo di vibrare n° 1"));
    txtsc_ = new QLineEdit(QStringLiteral("20"), this);
    txtsc_->setObjectName(QStringLiteral("Txtsc"));
    dialogs::ApplicaFiltro(txtsc_, dialogs::FiltroTasti::Decimale);
    auto* ripeti = new QPushButton(QStringLiteral("↻"), this);
    auto* zoom = new QPushButton(QStringLiteral("✓"), this);
    auto* piu = new QPushButton(QStringLiteral("+"), this);
    auto* meno = new QPushButton(QStringLiteral("-"), this);
    piu->setToolTip(QStringLiteral("Ingrandisce Dimensioni Reazioni"));
    meno->setToolTip(QStringLiteral("Riduce dimensione Reazioni"));
    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    auto* riga = new QHBoxLayout(this);
    QLabel* modi = dialogs::EtichettaDi(QStringLiteral("Scegli il modo di vibrazione ----->"), cmbcdc_);
    QLabel* scala = dialogs::EtichettaDi(QStringLiteral("fattore di scala:"), txtsc_);
    // The list type is spelled out because the pointers are of different classes and a bare braced
    // list could not be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{modo_, animazione_, modi, cmbcdc_, ripeti, scala, txtsc_, zoom, piu, meno, esci})
        riga->addWidget(w);
    Connetti(modo_, &QPushButton::clicked, this, [this] { Mostra(false); });
    Connetti(animazione_, &QPushButton::clicked, this, [this] { Mostra(true); });
    Connetti(ripeti, &QPushButton::clicked, this, &FrmVediVibrazione::Ripeti);
    Connetti(zoom, &QPushButton::clicked, this, &FrmVediVibrazione::Applica);
    Connetti(piu, &QPushButton::clicked, this, [this] { CambiaScala(true); });
    Connetti(meno, &QPushButton::clicked, this, [this] { CambiaScala(false); });
    Connetti(esci, &QPushButton::clicked, this, &FrmVediVibrazione::Esci);
    // Each tick flips the flag once, so a full cycle, deformed and back, takes one second.
    anima_->setInterval(500);
    Connetti(anima_, &QTimer::timeout, this, [] {
        Cvista& vista = globals::Required(globals::OpzioniVista);
        vista.deformata = !vista.deformata;
        OpenGL::DisegnaScena();
    });
}

std::optional<float> FrmVediVibrazione::ScalaLetta()
{
    const auto scala = Scala(txtsc_->text().toStdString());
    if (scala)
        dialogs::SegnaCorretta(txtsc_);
    else
        dialogs::SegnaErrata(txtsc_);
    return scala;
}

void FrmVediVibrazione::Mostra(bool animazione)
{
    // Stopped before the checks, so a refused scale or a mode that cannot be shown does not leave
    // the previous animation running.
    anima_->stop();
    const auto scala = ScalaLetta();
    const int scelto = cmbcdc_->currentIndex();
    // The list counts from 0 and the modes from 1: index 2 asks for mode 3, and no selection (-1)
    // falls back to mode 1. Without a scale MostraModo is not called.
    if (!scala || !MostraModo(scelto < 0 ? 1 : scelto + 1, *scala))
        return;
    if (animazione)
        anima_->start();
}

void FrmVediVibrazione::Ripeti()
{
    if (!ScalaLetta())
        return;
    if (modo_->isChecked() || animazione_->isChecked())
        Mostra(animazione_->isChecked());
    // The box goes back to the scale held by the view options; with neither button pressed this is
    // all that happens.
    txtsc_->setText(QString::number(globals::Required(globals::OpzioniVista).ScDiagrammi));
}

void FrmVediVibrazione::Applica()
{
    const auto scala = ScalaLetta();
    if (!scala)
        return;
    globals::Required(globals::OpzioniVista).ScDiagrammi = *scala;
    OpenGL::DisegnaScena();
}

void FrmVediVibrazione::CambiaScala(bool ingrandisci)
{
    const std::string testo = txtsc_->text().toStdString();
    const auto nuova = ingrandisci ? ScalaIngrandita(testo) : ScalaRidotta(testo);
    if (!nuova) {
        dialogs::SegnaErrata(txtsc_);
        return;
    }
    // The text goes into the box first because Applica reads the scale from there, through the
    // same check as a typed one.
    txtsc_->setText(QString::fromStdString(*nuova));
    Applica();
}

void FrmVediVibrazione::Esci()
{
    ChiudiDeformata();
    anima_->stop();
    close();
}

}  // namespace risultati
