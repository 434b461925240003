/*
 * Shows two ready-made rows of spectral texts in a report list under the headings of
 * ColonneTabellaSpettro. The constructor does all the work: it builds the columns, adds the rows
 * and wires the button that closes the window. The rows are not kept in a field, so other values
 * need a new window.
 */
#include "seismic/frmparametrispettro.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "platform/qt/connetti.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;

FrmParametriSpettro::FrmParametriSpettro(const std::array<Analisi::RigaSpettro, 2>& righe, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Parametri Spettrali"));
    std::vector<dialogs::ColonnaElenco> colonne;
    // The width is chosen before the push, so the size reached so far tells the column: 1200 for
    // the first, 1440 for the second, 1000 from the third on.
    for (const auto colonna : Analisi::ColonneTabellaSpettro)
        colonne.push_back({QString::fromUtf8(colonna.data(), static_cast<int>(colonna.size())),
                           colonne.empty() ? 1200 : colonne.size() == 1 ? 1440 : 1000});
    lstSpettro_ = dialogs::ElencoReport(colonne, this);
    lstSpettro_->setToolTip(QStringLiteral("Parametri spettrali"));
    lstSpettro_->setAccessibleName(lstSpettro_->toolTip());
    lstSpettro_->setMinimumSize(625, 109);
    for (const auto& riga : righe) {
        auto* voce = dialogs::AggiungiRiga(lstSpettro_, {riga.begin(), riga.end()});
        QFont grassetto = voce->font(0);
        grassetto.setBold(true);
        voce->setFont(0, grassetto);
    }
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    Connetti(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstSpettro_);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(chiudi);
    layout->addLayout(basso);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}
