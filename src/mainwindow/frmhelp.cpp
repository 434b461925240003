/*
 * Displays a given text read-only, unwrapped and with both scroll bars, and places itself on the
 * screen when it is shown.
 */
#include "mainwindow/frmhelp.h"

#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace mainwindow {

using platform::qt::Connetti;

FrmHelp::FrmHelp(const std::string& Testo, QWidget* parent) : QDialog(parent), rtf_(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Note Importanti"));
    // Replaces the default flags, asking for a title and a close button in the frame.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    rtf_->setReadOnly(true);
    rtf_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtf_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtf_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // CR LF pairs become plain newlines here, so TestoMostrato returns the text without them.
    rtf_->setPlainText(platform::qt::ToQString(Testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    Connetti(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(rtf_);
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
    resize(600, 300);
}

QString FrmHelp::TestoMostrato() const { return rtf_->toPlainText(); }

void FrmHelp::showEvent(QShowEvent* event)
{
    // At a quarter of the free screen.
    if (QScreen* schermo = screen()) {
        // The spare width is split one part left and three right, the height likewise: a 600 x 300
        // window on a free area of 1920 x 1040 at the origin goes to (330, 185).
        const QRect libero = schermo->availableGeometry();
        move(libero.x() + (libero.width() - width()) / 4, libero.y() + (libero.height() - height()) / 4);
    }
    QDialog::showEvent(event);
}

}  // namespace mainwindow
