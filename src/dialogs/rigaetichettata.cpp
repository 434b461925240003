#include "dialogs/rigaetichettata.h"

#include <QGridLayout>
#include <QLabel>

namespace dialogs {

int RigaEtichettata(QGridLayout* griglia, const QString& etichetta, QWidget* widget)
{
    const int riga = griglia->rowCount();
    auto* didascalia = new QLabel(etichetta, griglia->parentWidget());
    didascalia->setBuddy(widget);
    griglia->addWidget(didascalia, riga, 0);
    griglia->addWidget(widget, riga, 1);
    return riga;
}

}  // namespace dialogs
