#include "editing/rigapulsanti.h"

#include "dialogs/cornicedialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace editing {

void RigaPulsanti(QGridLayout* griglia, QWidget* genitore, int contesto, std::initializer_list<QPushButton*> pulsanti)
{
    auto* riga = new QHBoxLayout;
    riga->addWidget(dialogs::PulsanteAiuto(contesto, genitore));
    for (QPushButton* pulsante : pulsanti)
        riga->addWidget(pulsante);
    griglia->addLayout(riga, griglia->rowCount(), 0, 1, griglia->columnCount());
}

}  // namespace editing
