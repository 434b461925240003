#include "dialogs/rigaetichettata.h"

#include <QGridLayout>
#include <QLabel>

namespace dialogs {

// A screen reader finds a control's label among the labels of the control's own parent.
QLabel* EtichettaDi(const QString& etichetta, QWidget* campo)
{
    auto* didascalia = new QLabel(etichetta, campo->parentWidget());
    didascalia->setBuddy(campo);
    return didascalia;
}

int RigaEtichettata(QGridLayout* griglia, const QString& etichetta, QWidget* widget)
{
    const int riga = griglia->rowCount();
    griglia->addWidget(EtichettaDi(etichetta, widget), riga, 0);
    griglia->addWidget(widget, riga, 1);
    return riga;
}

}  // namespace dialogs
