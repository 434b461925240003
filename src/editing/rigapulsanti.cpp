#include "editing/rigapulsanti.h"

#include "dialogs/cornicedialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace editing {

void RigaPulsanti(QGridLayout* griglia, QWidget* genitore, int contesto, std::initializer_list<QPushButton*> pulsanti)
{
    auto* riga = new QHBoxLayout;
    QWidget* prima = dialogs::PulsanteAiuto(contesto, genitore);
    riga->addWidget(prima);
    // Made after the buttons it stands before, "?" still comes first to Tab.
    for (QPushButton* pulsante : pulsanti) {
        riga->addWidget(pulsante);
        QWidget::setTabOrder(prima, pulsante);
        prima = pulsante;
    }
    griglia->addLayout(riga, griglia->rowCount(), 0, 1, griglia->columnCount());
}

}  // namespace editing
