/*
 * Builds two dialogs that show data without letting the user change it: a table of correction
 * factors for masonry types, and a list of text lines handed in by the caller. Each constructor
 * copies its data into widgets once, so an open dialog does not follow later changes. A shared
 * helper makes the closing button of both.
 */
#include "materials/finestreinformative.h"

#include "materials/coefficienticorrettivi.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace materials {

using platform::qt::Connetti;
using platform::qt::ToQString;

namespace {

// The dialog is both the button's parent, which deletes it, and the receiver of the click:
// accept() ends exec() with Accepted.
QPushButton* PulsanteChiusura(const char* testo, QDialog* finestra)
{
    auto* pulsante = new QPushButton(QString::fromUtf8(testo), finestra);
    pulsante->setObjectName("xpCmd1");
    Connetti(pulsante, &QPushButton::clicked, finestra, &QDialog::accept);
    return pulsante;
}

}  // namespace

FrmCoefCorretiviMateriali::FrmCoefCorretiviMateriali(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle("Coefficienti correttivi");
    const auto& righe = CoefficientiCorrettivi();
    auto* tabella = new QTableWidget(static_cast<int>(righe.size()), 6, this);
    tabella->setObjectName("Picture1");
    tabella->setAccessibleName(windowTitle());
    // The table has six columns, this heading plus the improvements, so headings and cells match
    // only while MiglioramentiMuratura() yields five names.
    QStringList intestazioni{"Tipo di muratura"};
    for (const std::string& colonna : MiglioramentiMuratura())
        intestazioni << ToQString(colonna);
    tabella->setHorizontalHeaderLabels(intestazioni);
    for (int r = 0; r < tabella->rowCount(); ++r) {
        const RigaCoefficienti& riga = righe[static_cast<std::size_t>(r)];
        tabella->setItem(r, 0, new QTableWidgetItem(ToQString(riga.muratura)));
        for (int c = 0; c < 5; ++c) {
            auto* cella = new QTableWidgetItem(ToQString(riga.coefficienti[static_cast<std::size_t>(c)]));
            cella->setTextAlignment(Qt::AlignCenter);
            // Column 0 holds the masonry type, so coefficient 0 lands in column 1 and coefficient
            // 4 in column 5. The table takes ownership of the item.
            tabella->setItem(r, c + 1, cella);
        }
    }
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->verticalHeader()->hide();
    // Widths are measured from the contents, so this follows the filling.
    tabella->resizeColumnsToContents();
    tabella->setMinimumSize(900, 380);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabella);
    layout->addWidget(PulsanteChiusura("Esci", this), 0, Qt::AlignRight);
}

FrmVerificaMateriali::FrmVerificaMateriali(const std::vector<std::string>& righe, QWidget* genitore)
    : QDialog(genitore)
{
    setWindowTitle("Verifica dati dei materiali");
    auto* lista = new QListWidget(this);
    lista->setObjectName("Lst1");
    lista->setAccessibleName(windowTitle());
    for (const std::string& riga : righe)
        lista->addItem(ToQString(riga));
    lista->setMinimumSize(640, 400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista);
    layout->addWidget(PulsanteChiusura("Chiudi", this), 0, Qt::AlignRight);
}

}  // namespace materials
