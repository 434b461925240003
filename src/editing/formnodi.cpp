/*
 * Collects the texts for work on single nodes and leaves checks and changes to the functions and
 * the ModificaNodo object of confermenodi.h. The click handlers pass raw texts on, and Mostra
 * displays the outcome and tells whether to proceed; a refused outcome leaves the dialog open for
 * correction. frmmodificanodotxt leads on to frmmodificanodo, turning a typed key into a node
 * position. The node list takes its rows once, while it is being built.
 */
#include "editing/formnodi.h"

#include "dialogs/casellenumeriche.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace editing {

namespace {

using dialogs::FiltroTasti;
using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

// Called from the click handlers, so what gets confirmed is the text present at the click.
std::string Testo(const QLineEdit* casella) { return ToStdString(casella->text()); }

}  // namespace

frminseriscinodi::frminseriscinodi(QWidget* genitore) : DialogoNodi(QStringLiteral("Inserisci nodi"), genitore)
{
    x_ = Casella(QStringLiteral("Coordinata X (cm)= "), QStringLiteral("0"), FiltroTasti::Decimale);
    y_ = Casella(QStringLiteral("Coordinata  Y (cm)= "), QStringLiteral("0"), FiltroTasti::Decimale);
    MostraAssi();
    QPushButton* inserisci = Pulsante("CmdOk", QStringLiteral("Inserisci"));
    QPushButton* esci = Pulsante("CmdEsci", QStringLiteral("Esci senza inserire"));
    Connetti(inserisci, &QPushButton::clicked, this, [this] { Inserisci(); });
    Connetti(esci, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

// Handles one insertion without closing the dialog. A refused pair returns before the redraw.
// After an accepted one both texts stay and the focus goes back to X, so after 0 and 0, changing X
// to 500 is enough to submit 500 and 0.
void frminseriscinodi::Inserisci()
{
    if (!Mostra(ConfermaInserimento(Testo(x_), Testo(y_))))
        return;
    OpenGL::RidisegnaVista();
    x_->setFocus();
}

frmmodificanodo::frmmodificanodo(int32_t nodomod, QWidget* genitore)
    : DialogoNodi({}, genitore), modifica_(nodomod)
{
    // The base class is constructed before modifica_, so it receives an empty title and the real
    // one is set here, once modifica_ can supply it.
    setWindowTitle(ToQString(modifica_.Titolo()));
    x_ = Casella(QStringLiteral("Coordinata X (cm) = "), ToQString(modifica_.TestoX()), FiltroTasti::Decimale);
    y_ = Casella(QStringLiteral("Coordinata  Y (cm)= "), ToQString(modifica_.TestoY()), FiltroTasti::Decimale);
    MostraAssi();
    QPushButton* ok = Pulsante("CmdOk", QStringLiteral("Ok"));
    QPushButton* annulla = Pulsante("CmdAnnulla", QStringLiteral("Annulla"));
    // Conferma receives only the two texts; the node concerned is the one whose position modifica_
    // was constructed with.
    Connetti(ok, &QPushButton::clicked, this, [this] {
        if (Mostra(modifica_.Conferma(Testo(x_), Testo(y_))))
            accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

frmmodificanodotxt::frmmodificanodotxt(QWidget* genitore)
    : DialogoNodi(QStringLiteral("Modifica coordinate nodo (numericamente)"), genitore)
{
    QLineEdit* chiave =
        Casella(QStringLiteral("Inserisci l'ID del nodo da modificare = "), QStringLiteral("1"), FiltroTasti::Intero);
    QPushButton* ok = Pulsante("CmdOk", QStringLiteral("Ok"));
    QPushButton* annulla = Pulsante("CmdAnnulla", QStringLiteral("Annulla"));
    // The handler copies the pointer chiave, because the local variable is gone by the time of a
    // click.
    Connetti(ok, &QPushButton::clicked, this, [this, chiave] {
        const SceltaNodo scelta = ScegliNodo(Testo(chiave));
        if (!Mostra(scelta.caselle))
            return;
        // The edit dialog wants a position, not the typed key, and ScegliNodo provides it. The
        // result of exec() is not examined, so this dialog is accepted even when the edit is
        // cancelled.
        frmmodificanodo(scelta.posizione, this).exec();
        accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

FrmSelezioneNodoTxt::FrmSelezioneNodoTxt(QWidget* genitore)
    : DialogoNodi(QStringLiteral("Selezione nodo singolo (numericamente)"), genitore)
{
    chiave_ = Casella(QStringLiteral("Inserisci l'ID del nodo da selezionare = "), QStringLiteral("1"),
                      FiltroTasti::Intero);
    dialogs::Ingrigisci(chiave_);
    QPushButton* ok = Pulsante("CmdOk", QStringLiteral("Ok"));
    QPushButton* annulla = Pulsante("CmdAnnulla", QStringLiteral("Annulla"));
    Connetti(ok, &QPushButton::clicked, this, [this] {
        if (Mostra(SelezionaNodo(Testo(chiave_))))
            accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa(dialogs::Collocazione::AlQuarto, false);
}

frmlistanodi::frmlistanodi(QWidget* genitore) : DialogoNodi(QStringLiteral("Lista dei nodi"), genitore)
{
    elenco_ = new QTreeWidget(this);
    elenco_->setAccessibleName(windowTitle());
    elenco_->setHeaderLabels({QStringLiteral("Nodo"), QStringLiteral("X (cm)"), QStringLiteral("Y (cm)")});
    // The items have no children, so the space for expand marks is removed.
    elenco_->setRootIsDecorated(false);
    elenco_->setMinimumSize(360, 300);
    // Each item adds itself to the tree given to its constructor, and the tree then owns it, so
    // the pointer is not kept. The three texts follow the order of the header labels.
    for (const auto& riga : RigheListaNodi())
        new QTreeWidgetItem(elenco_, {ToQString(riga[0]), ToQString(riga[1]), ToQString(riga[2])});
    griglia_->addWidget(elenco_, 0, 0);
    QPushButton* esci = Pulsante("CmdEsci", QStringLiteral("Esci"));
    Connetti(esci, &QPushButton::clicked, this, &QDialog::accept);
    Completa(dialogs::Collocazione::AlCentro);
}

}  // namespace editing
