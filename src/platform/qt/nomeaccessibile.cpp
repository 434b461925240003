/*
 * Sets a control's accessible name and, for a combo box with a parent, adds a hidden buddy label.
 */
#include "platform/qt/nomeaccessibile.h"

#include "platform/qt/connetti.h"

#include <QComboBox>
#include <QLabel>

namespace platform::qt {

void NomeAccessibile(QWidget* campo, const QString& nome)
{
    campo->setAccessibleName(nome);
    if (!qobject_cast<QComboBox*>(campo) || !campo->parentWidget())
        return;
    auto* etichetta = new QLabel(nome, campo->parentWidget());
    etichetta->setBuddy(campo);
    etichetta->hide();
    // The parent owns the label, which would otherwise outlive the list.
    Connetti(campo, &QObject::destroyed, etichetta, &QObject::deleteLater);
}

}  // namespace platform::qt
