/*
 * Shows the rows of ElencoSetti in a flat eight-column list with one button that closes the
 * dialog. The list is filled once, in the constructor, so later changes to the walls do not appear
 * in an open window.
 */
#include "results/frmsetti.h"

#include "platform/qt/connetti.h"
#include "results/vibrazione.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace risultati {

using platform::qt::Connetti;

FrmSetti::FrmSetti(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    auto* lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("LstV1"));
    lista->setAccessibleName(QStringLiteral("Setti"));
    lista->setRootIsDecorated(false);
    // These labels also set the column count; their order must match the order of the texts in a
    // row of ElencoSetti.
    lista->setHeaderLabels({QStringLiteral("N° Quota"), QStringLiteral("Quota  (cm)"), QStringLiteral("ID Setto"),
                            QStringLiteral("Nodo INI"), QStringLiteral("Nodo FIN"), QStringLiteral("Spessore"),
                            QStringLiteral("Lunghezza"), QStringLiteral("Area")});
    for (const auto& riga : ElencoSetti()) {
        QStringList testi;
        for (const auto& testo : riga)
            testi << QString::fromStdString(testo);
        // Text n of the list lands in column n, and the tree takes ownership of the item.
        lista->addTopLevelItem(new QTreeWidgetItem(testi));
    }
    auto* chiudi = new QPushButton(QStringLiteral("Command1"), this);
    chiudi->setObjectName(QStringLiteral("Command1"));
    Connetti(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(lista);
    colonna->addWidget(chiudi);
}

}  // namespace risultati
