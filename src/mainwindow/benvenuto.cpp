/*
 * Shows the welcome window and prepares the main window behind it. The constructor lays out the
 * titles, creates PRINC without showing it and opens the file given on the command line, so the
 * loading is done before the user presses the button. CmdAlavoro then hides this form, gives up
 * ownership of PRINC and shows it. Until that moment principale_ owns the main window, which is
 * destroyed with this form if the button is never pressed.
 */
#include "mainwindow/benvenuto.h"

#include "mainwindow/avvio.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/princ.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"
#include "platform/services.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using platform::qt::Connetti;

namespace {

// Common form of the centred text lines: Arial at a size in points, which may be fractional, as in
// 9.75.
QLabel* Etichetta(const QString& testo, double punti, bool grassetto, QWidget* genitore)
{
    auto* etichetta = new QLabel(testo, genitore);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    etichetta->setFont(font);
    etichetta->setAlignment(Qt::AlignCenter);
    return etichetta;
}

QFrame* Riga(QWidget* genitore)
{
    auto* riga = new QFrame(genitore);
    riga->setFrameShape(QFrame::HLine);
    riga->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    return riga;
}

// The program's picture above the titles.
QLabel* Logo(QWidget* genitore)
{
    auto* logo = new QLabel(genitore);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(platform::qt::IconaProgramma().pixmap(96, 96));
    logo->setAlignment(Qt::AlignCenter);
    return logo;
}

}  // namespace

namespace mainwindow {

Benvenuto::Benvenuto(const std::string& rigaComando)
{
    // The hourglass stays on while the form and the main window are built, and is taken off before
    // a file is opened.
    platform::MousePointerService().Set(platform::Pointer::Hourglass);
    setWindowTitle(QStringLiteral("BENVENUTI A"));
    // CustomizeWindowHint drops the default title bar controls, and only the title is asked back,
    // so no close button is requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setFixedSize(454, 479);  // 6810 x 7185 twips

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Logo(this));
    colonna->addWidget(Riga(this));
    colonna->addWidget(Etichetta(QStringLiteral("VERIFICA  STRUTTURE IN MURATURA"), 12, true, this));
    colonna->addWidget(Etichetta(QStringLiteral("IN ZONA SISMICA"), 12, true, this));
    colonna->addWidget(Etichetta(QStringLiteral("Con il metodo degli Stati limite"), 9.75, true, this));
    colonna->addWidget(Riga(this));
    colonna->addWidget(Etichetta(
        QStringLiteral("\"Norme Tecniche per le Costruzioni\"  -  D.M. 14 Settembre 2005"), 8.25, false, this));
    versione_ = Etichetta(platform::qt::ToQString(steelgenerale::TestoVersione()), 8.25, false, this);
    colonna->addWidget(versione_);
    colonna->addWidget(Riga(this));
    auto* alavoro = new QPushButton(QStringLiteral("A lavoro"), this);
    Connetti(alavoro, &QPushButton::clicked, this, [this] { CmdAlavoro(); });
    colonna->addWidget(alavoro, 0, Qt::AlignCenter);

    // The window has no screen in some set-ups, and is then left where the system puts it.
    // Otherwise subtracting its own centre from the screen's puts the two centres together.
    if (QScreen* schermo = screen())
        move(schermo->geometry().center() - rect().center());

    // Has to exist before the command line is handled, because ApriFile works on the main window.
    principale_ = std::make_unique<PRINC>();
    platform::MousePointerService().Set(platform::Pointer::Default);
    if (!rigaComando.empty())
        comandifile::ApriFile(*principale_, rigaComando);
}

// Defined here, where PRINC is a complete type, as destroying the owned main window requires.
Benvenuto::~Benvenuto() = default;

QString Benvenuto::Versione() const { return versione_->text(); }

void Benvenuto::CmdAlavoro()
{
    hide();
    // The main window outlives this form: it deletes itself when it closes.
    PRINC* principale = principale_.release();
    // Set only after release(): a window that deletes itself while a unique_ptr still owned it
    // would be deleted twice. release() leaves principale_ empty, so this handler can serve only
    // one press, and hiding the form first takes the button away.
    principale->setAttribute(Qt::WA_DeleteOnClose);
    principale->show();
}

}  // namespace mainwindow
