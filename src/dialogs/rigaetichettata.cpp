#include "dialogs/rigaetichettata.h"

#include <QGridLayout>
#include <QLabel>

namespace dialogs {

int RigaEtichettata(QGridLayout* griglia, const QString& etichetta, QWidget* widget)
{
    const int riga = griglia->rowCount();
    griglia->addWidget(new QLabel(etichetta, griglia->parentWidget()), riga, 0);
    griglia->addWidget(widget, riga, 1);
    return riga;
}

}  // namespace dialogs
