/*
 * Lists the storeys with their plan files and turns the current row into a written plan shown in
 * the viewer. RiempiLista rebuilds the rows from RigheCarpenterie when the window is built, after
 * GeneraDxf has tried a plan, and when the project follower calls its second callback. The list is
 * also the only store of the choice: GeneraDxf reads the storey number back from the text of
 * column 0, so that column must keep holding the plain number.
 */
#include "plans/frmcarpenterie.h"

#include "plans/carpenterie.h"
#include "plans/frmvedidxf.h"
#include "plans/generapianta.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace plans {

namespace {

using platform::qt::Connetti;
using platform::qt::ToQString;

QPushButton* Pulsante(const QString& testo, const QString& nome, QWidget* parent)
{
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(nome);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    pulsante->setFont(font);
    return pulsante;
}

}  // namespace

// The first callback closes the window, the second reads the rows again. The second needs
// lstmateriali_, which is still null here and is created in the body.
FrmCarpenterie::FrmCarpenterie(QWidget* parent)
    : QDialog(parent), progetto_([this] { close(); }, [this] { RiempiLista(); })
{
    setObjectName(QStringLiteral("FrmCarpenterie"));
    setWindowTitle(QStringLiteral("Gestione DXF Carpenterie"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // At 15 twips a pixel, 13590 / 15 = 906 and 3960 / 15 = 264.
    resize(906, 264);  // 13590 x 3960 twips
    lstmateriali_ = new QTreeWidget(this);
    lstmateriali_->setObjectName(QStringLiteral("lstmateriali"));
    lstmateriali_->setToolTip(QStringLiteral("Gestione DXF Carpenterie "));
    lstmateriali_->setAccessibleName(windowTitle());
    lstmateriali_->setRootIsDecorated(false);
    lstmateriali_->setHeaderLabels({QStringLiteral("Quota"), QStringLiteral("H (cm)"), QStringLiteral("Esiste DXF"),
                                    QStringLiteral("Nome File DXF")});
    auto* genera = Pulsante(QStringLiteral("Genera DXF"), QStringLiteral("CmdGeneraDxf"), this);
    auto* chiudi = Pulsante(QStringLiteral("Chiudi"), QStringLiteral("CmdChiudi"), this);
    // The button and the double click share one slot, which receives no item and works on the
    // current row.
    Connetti(genera, &QPushButton::clicked, this, &FrmCarpenterie::GeneraDxf);
    Connetti(chiudi, &QPushButton::clicked, this, &QDialog::close);
    Connetti(lstmateriali_, &QTreeWidget::itemDoubleClicked, this, &FrmCarpenterie::GeneraDxf);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(genera);
    pulsanti->addWidget(chiudi);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(lstmateriali_);
    colonna->addLayout(pulsanti);
    RiempiLista();
    // Centred across, with a quarter of the spare height above: on a screen 1080 high, (1080 -
    // 264) / 4 = 204.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move((schermo->geometry().width() - width()) / 2, (schermo->geometry().height() - height()) / 4);
}

void FrmCarpenterie::RiempiLista()
{
    // Read before clear(), which deletes the items. Without a current item the index is -1, and
    // max turns it into the first row.
    const int scelta = std::max(lstmateriali_->indexOfTopLevelItem(lstmateriali_->currentItem()), 0);
    lstmateriali_->clear();
    for (const RigaCarpenterie& riga : RigheCarpenterie()) {
        auto* voce = new QTreeWidgetItem(
            lstmateriali_, {ToQString(riga.Quota), ToQString(riga.H), ToQString(riga.EsisteDxf), ToQString(riga.NomeFile)});
        QFont grassetto = voce->font(0);
        grassetto.setBold(true);
        voce->setFont(0, grassetto);
    }
    // The choice is held within the new rows: index 5 with 3 rows left becomes 2. With no rows the
    // index is -1, topLevelItem gives null and nothing is selected.
    if (QTreeWidgetItem* voce = lstmateriali_->topLevelItem(std::min(scelta, lstmateriali_->topLevelItemCount() - 1)))
        lstmateriali_->setCurrentItem(voce);
    lstmateriali_->header()->resizeSections(QHeaderView::ResizeToContents);
}

void FrmCarpenterie::GeneraDxf()
{
    const QTreeWidgetItem* voce = lstmateriali_->currentItem();
    if (!voce) {
        platform::ShowMessage("Selezionare la quota di cui generare il disegno.", platform::ButtonSet::Ok,
                              platform::Icon::Exclamation);
        return;
    }
    const auto file = GeneraPianta(voce->text(0).toInt());
    if (file) {
        FrmVediDxf vedi(file->string(), this);
        vedi.exec();
    }
    // Runs also when no plan came out. It deletes the items, so `voce` must not be used after it.
    RiempiLista();
}

}  // namespace plans
