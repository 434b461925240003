#include "editing/formnodi.h"

#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace editing {

namespace {

using dialogs::FiltroTasti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

std::string Testo(const QLineEdit* casella) { return ToStdString(casella->text()); }

}  // namespace

frminseriscinodi::frminseriscinodi(QWidget* genitore) : DialogoNodi(QStringLiteral("Inserisci nodi"), genitore)
{
    Text1 = Casella(QStringLiteral("Coordinata X (cm)= "), QStringLiteral("0"), FiltroTasti::Decimale);
    Text2 = Casella(QStringLiteral("Coordinata  Y (cm)= "), QStringLiteral("0"), FiltroTasti::Decimale);
    Image1 = Assi();
    CmdOk = Pulsante(QStringLiteral("Inserisci"));
    CmdEsci = Pulsante(QStringLiteral("Esci senza inserire"));
    connect(CmdOk, &QPushButton::clicked, this, [this] { Inserisci(); });
    connect(CmdEsci, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

void frminseriscinodi::Inserisci()
{
    if (!Mostra(ConfermaInserimento(Testo(Text1), Testo(Text2))))
        return;
    OpenGL::RidisegnaVista();
    Text1->setFocus();
}

frmmodificanodo::frmmodificanodo(int32_t nodomod, QWidget* genitore)
    : DialogoNodi({}, genitore), modifica_(nodomod)
{
    setWindowTitle(ToQString(modifica_.Titolo()));
    Text1 = Casella(QStringLiteral("Coordinata X (cm) = "), ToQString(modifica_.TestoX()), FiltroTasti::Decimale);
    Text2 = Casella(QStringLiteral("Coordinata  Y (cm)= "), ToQString(modifica_.TestoY()), FiltroTasti::Decimale);
    Image1 = Assi();
    CmdOk = Pulsante(QStringLiteral("Ok"));
    CmdAnnulla = Pulsante(QStringLiteral("Annulla"));
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (Mostra(modifica_.Conferma(Testo(Text1), Testo(Text2))))
            accept();
    });
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

frmmodificanodotxt::frmmodificanodotxt(QWidget* genitore)
    : DialogoNodi(QStringLiteral("Modifica coordinate nodo (numericamente)"), genitore)
{
    nnodo = Casella(QStringLiteral("Inserisci l'ID del nodo da modificare = "), QStringLiteral("1"), FiltroTasti::Intero);
    CmdOk = Pulsante(QStringLiteral("Ok"));
    CmdAnnulla = Pulsante(QStringLiteral("Annulla"));
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        const SceltaNodo scelta = ScegliNodo(Testo(nnodo));
        if (!Mostra(scelta.caselle))
            return;
        frmmodificanodo(scelta.posizione, this).exec();
        accept();
    });
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa();
}

FrmSelezioneNodoTxt::FrmSelezioneNodoTxt(QWidget* genitore)
    : DialogoNodi(QStringLiteral("Selezione nodo singolo (numericamente)"), genitore)
{
    nnodo = Casella(QStringLiteral("Inserisci l'ID del nodo da selezionare = "), QStringLiteral("1"),
                    FiltroTasti::Intero, false);
    QPalette grigio = nnodo->palette();
    grigio.setColor(QPalette::Base, QColor(224, 224, 224));
    nnodo->setPalette(grigio);
    CmdOk = Pulsante(QStringLiteral("Ok"));
    CmdAnnulla = Pulsante(QStringLiteral("Annulla"));
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (Mostra(SelezionaNodo(Testo(nnodo))))
            accept();
    });
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Completa(dialogs::Collocazione::AlQuarto, false);
}

frmlistanodi::frmlistanodi(QWidget* genitore) : DialogoNodi(QStringLiteral("Lista dei nodi"), genitore)
{
    lstnodi = new QTreeWidget(this);
    lstnodi->setHeaderLabels({QStringLiteral("Nodo"), QStringLiteral("X (cm)"), QStringLiteral("Y (cm)")});
    lstnodi->setRootIsDecorated(false);
    lstnodi->setMinimumSize(360, 300);
    for (const auto& riga : RigheListaNodi())
        new QTreeWidgetItem(lstnodi, {ToQString(riga[0]), ToQString(riga[1]), ToQString(riga[2])});
    griglia_->addWidget(lstnodi, 0, 0);
    CmdEsci = Pulsante(QStringLiteral("Esci"));
    connect(CmdEsci, &QPushButton::clicked, this, &QDialog::accept);
    Completa(dialogs::Collocazione::AlCentro);
}

}  // namespace editing
