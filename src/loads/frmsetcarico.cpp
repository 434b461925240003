/*
 * Asks for the description of a load set in a small modal dialog. Chiedi is the whole exchange for
 * a caller: it builds the dialog with the starting text, runs it and turns the outcome into an
 * optional string.
 */
#include "loads/frmsetcarico.h"

#include "dialogs/cornicedialogo.h"
#include "platform/qt/connetti.h"
#include "platform/qt/nomeaccessibile.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::Connetti;

FrmSetCarico::FrmSetCarico(const std::string& descrizione, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Descrizione Set carico"));
    auto* layout = new QVBoxLayout(this);
    Txtdescr_ = new QLineEdit(QString::fromStdString(descrizione), this);
    Txtdescr_->setMinimumWidth(425);
    layout->addWidget(Txtdescr_);
    // Takes the window title as the box's accessible name, as no label stands beside it, so the
    // title has to be set before this line.
    platform::qt::NomeAccessibile(Txtdescr_, windowTitle());
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    pulsanti->addStretch();
    auto* ok = dialogs::Pulsante("xpCmdOk", QStringLiteral("OK"), this, true);
    // As the default button, OK also answers the Enter key pressed in the text box.
    ok->setDefault(true);
    auto* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    layout->addLayout(pulsanti);
    Connetti(ok, &QPushButton::clicked, this, &QDialog::accept);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

std::optional<std::string> FrmSetCarico::Chiedi(const std::string& descrizione, QWidget* parent)
{
    FrmSetCarico dialogo(descrizione, parent);
    // Annulla gives no value, while OK on an emptied box gives an empty string; callers must test
    // the optional and not the text to tell the two apart.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Descrizione()->text().toStdString();
}
