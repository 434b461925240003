/*
 * Offers three ways to select panels, from a list of values, by key or from a table of walls, and
 * passes the choice to the functions of selezionepannelli.h. FrmSelLayer adapts to its criterion:
 * tipo_ fixes the title and the entries, and goes along with the chosen texts when Applica sends
 * them back. That dialog stays open after each application, so it can be used repeatedly, while
 * the other two close once their selection is made. The wall table identifies a panel by row
 * number, so its row order matters.
 */
#include "editing/formselezione.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "dialogs/rigaetichettata.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace editing {

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

FrmSelLayer::FrmSelLayer(CriterioSelezione Tipo, QWidget* genitore) : QDialog(genitore), tipo_(Tipo)
{
    setWindowTitle(ToQString("Seleziona per " + NomeCriterio(Tipo)));
    auto* layout = new QVBoxLayout(this);
    voci_ = new QListWidget(this);
    // In this mode a plain click toggles one entry and leaves the others alone, so several can be
    // picked without a modifier key.
    voci_->setSelectionMode(QAbstractItemView::MultiSelection);
    voci_->setAccessibleName(windowTitle());
    // The displayed text is also the entry's identity: Applica reads it back from the item and
    // sends it on. Decorating or translating it here would change what ApplicaSelezione receives.
    for (const std::string& voce : VociSelezione(Tipo))
        voci_->addItem(ToQString(voce));
    layout->addWidget(voci_);
    auto* scelta = new QHBoxLayout;
    QPushButton* tutti = dialogs::Pulsante("CmdTutto", QStringLiteral("Tutti"), this);
    QPushButton* nessuno = dialogs::Pulsante("CmdNessuno", QStringLiteral("Nessuno"), this);
    scelta->addWidget(tutti);
    scelta->addWidget(nessuno);
    layout->addLayout(scelta);
    QPushButton* deseleziona = dialogs::Pulsante("CmdDeseleziona", QStringLiteral("DeSeleziona "), this);
    QPushButton* seleziona = dialogs::Pulsante("CmdSeleziona", QStringLiteral("Seleziona "), this);
    QPushButton* esci = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Esci"), this);
    for (QPushButton* pulsante : {deseleziona, seleziona, esci})
        layout->addWidget(pulsante);
    // Tutti and Nessuno change only the highlighting in the list. Panels are addressed when
    // Seleziona or DeSeleziona is clicked.
    Connetti(tutti, &QPushButton::clicked, voci_, &QListWidget::selectAll);
    Connetti(nessuno, &QPushButton::clicked, voci_, &QListWidget::clearSelection);
    Connetti(seleziona, &QPushButton::clicked, this, [this] { Applica(true); });
    Connetti(deseleziona, &QPushButton::clicked, this, [this] { Applica(false); });
    Connetti(esci, &QPushButton::clicked, this, &QDialog::accept);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlBordoSinistro, dialogs::Pulsanti::Strumento);
}

// Sends the highlighted entries with true to select and false to deselect. Walking the rows by
// index gives list order whatever the order of the clicks: picking row 2 and then row 0 still
// sends row 0 first. With nothing highlighted, an empty vector is passed on.
void FrmSelLayer::Applica(bool seleziona)
{
    std::vector<std::string> scelte;
    for (int i = 0; i < voci_->count(); ++i)
        if (voci_->item(i)->isSelected())
            scelte.push_back(ToStdString(voci_->item(i)->text()));
    ApplicaSelezione(tipo_, scelte, seleziona);
}

frmselezioneastatxt::frmselezioneastatxt(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Selezione singolo panello (numericamente)"));
    auto* griglia = new QGridLayout(this);
    chiave_ = dialogs::CasellaNumerica(QStringLiteral("1"), dialogs::FiltroTasti::Intero, this);
    // EtichettaDi takes the box as an argument, so the box has to be created before its label,
    // although the label stands to its left.
    griglia->addWidget(dialogs::EtichettaDi(QStringLiteral("Inserisci l'ID del pannello da selezionare = "), chiave_),
                       0, 0);
    chiave_->setAlignment(Qt::AlignCenter);
    dialogs::Ingrigisci(chiave_, Qt::blue);
    griglia->addWidget(chiave_, 0, 1);
    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    griglia->addWidget(ok, 1, 0);
    griglia->addWidget(annulla, 1, 1);
    Connetti(ok, &QPushButton::clicked, this, [this] {
        // The call makes the selection and also reports whether it succeeded. On false the box is
        // marked and the dialog stays open for another key; otherwise the box is marked as correct
        // before closing.
        if (!SelezionaPannelloPerChiave(ToStdString(chiave_->text()))) {
            dialogs::SegnaErrata(chiave_);
            return;
        }
        dialogs::SegnaCorretta(chiave_);
        accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

frmListaMuri::frmListaMuri(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Lista Muri che compongono la strutttura"));
    auto* layout = new QVBoxLayout(this);
    // The cells of each row added below have to follow this column order. Only the last column
    // states an alignment of its own.
    QTreeWidget* muri = dialogs::ElencoReport({{QString::fromUtf8("N° Quota"), 1764},
                                              {QStringLiteral("Quota (cm)"), 1764},
                                              {QStringLiteral("ID Pannello"), 1764},
                                              {QStringLiteral("Nodo INI"), 1764},
                                              {QStringLiteral("Nodo FIN"), 1764},
                                              {QStringLiteral("Spessore (cm)"), 2470},
                                              {QStringLiteral("Materiale"), 3528},
                                              {QStringLiteral("L (cm)"), 1764},
                                              {QStringLiteral("Disass. (cm)"), 2117, Qt::AlignRight}},
                                             this);
    muri->setAccessibleName(QStringLiteral("Muri"));
    // The rows are held in a variable because their number also feeds the count shown under the
    // table.
    const auto righe = RigheListaMuri();
    // Rows go in unchanged and in sequence, since the exit handler hands a row number, not a panel
    // key, to SelezionaRigaListaMuri.
    for (const auto& riga : righe)
        dialogs::AggiungiRiga(muri, riga);
    muri->setMinimumSize(900, 360);
    layout->addWidget(muri);
    layout->addWidget(
        new QLabel(QStringLiteral("I muri all'interno della struttura sono: %1").arg(righe.size()), this));
    auto* fondo = new QHBoxLayout;
    auto* vedi = new QCheckBox(QStringLiteral("Vedi il pannello selezionato in uscita"), this);
    fondo->addWidget(vedi, 1);
    fondo->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoPannelli, this));
    QPushButton* esci = dialogs::Pulsante("xpCmd1", QStringLiteral("Esci"), this);
    fondo->addWidget(esci);
    layout->addLayout(fondo);
    // A panel is selected only on leaving through Esci, with the box ticked and a row chosen. Row
    // 0 is a valid choice, hence the test for >= 0. The dialog closes whether or not something was
    // selected. The locals muri and vedi are captured as pointers to widgets the dialog owns.
    Connetti(esci, &QPushButton::clicked, this, [this, muri, vedi] {
        if (vedi->isChecked() && dialogs::RigaScelta(muri) >= 0)
            SelezionaRigaListaMuri(dialogs::RigaScelta(muri));
        accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

}  // namespace editing
