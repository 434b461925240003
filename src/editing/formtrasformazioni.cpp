#include "editing/formtrasformazioni.h"

#include "model/globals.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

namespace {

using dialogs::FiltroTasti;

std::string Testo(const QLineEdit* casella) { return platform::qt::ToStdString(casella->text()); }

}  // namespace

void DialogoConferma::Pulsanti(std::function<Conferma()> conferma, bool annullaAzzeraModo)
{
    CmdOk = Pulsante(QStringLiteral("Ok"));
    CmdAnnulla = Pulsante(QStringLiteral("Annulla"));
    connect(CmdOk, &QPushButton::clicked, this, [this, conferma] {
        const Conferma esito = conferma();
        Mostra(esito.caselle);
        if (esito.chiudi)
            accept();
    });
    connect(CmdAnnulla, &QPushButton::clicked, this, [this, annullaAzzeraModo] {
        if (annullaAzzeraModo)
            globals::TipoOperazione = globals::ModoStrumento::Nessuno;
        reject();
    });
    Completa();
}

frmspostanodi::frmspostanodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Sposta Nodi"), genitore)
{
    Text1 = Casella(QStringLiteral("Spostamento secondo X (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    Text2 = Casella(QStringLiteral("Spostamento secondo Y (cm)= "), QStringLiteral("0"), FiltroTasti::Intero);
    Image1 = Assi();
    Pulsanti([this] { return ConfermaSpostamento(Testo(Text1), Testo(Text2)); });
}

frmcopianodi::frmcopianodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Copia Nodi"), genitore)
{
    b = Casella(QStringLiteral("n° copie = "), QStringLiteral("1"), FiltroTasti::Intero);
    Text1 = Casella(QStringLiteral("Spostamento secondo X (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    Text2 = Casella(QStringLiteral("Spostamento secondo Y (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    Image1 = Assi();
    Pulsanti([this] { return ConfermaCopia(Testo(b), Testo(Text1), Testo(Text2)); });
}

frmruotanodi::frmruotanodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Ruota Nodi"), genitore)
{
    chkcopia = new QCheckBox(QStringLiteral("Copia ruotando"), this);
    griglia_->addWidget(chkcopia, 0, 0, 1, 2);
    b = Casella(QStringLiteral("numero copie = "), QStringLiteral("1"), FiltroTasti::Intero);
    a = qobject_cast<QLabel*>(griglia_->itemAtPosition(griglia_->rowCount() - 1, 0)->widget());
    for (QWidget* copie : std::initializer_list<QWidget*>{a, b}) {
        copie->setEnabled(false);
        connect(chkcopia, &QCheckBox::toggled, copie, &QWidget::setEnabled);
    }
    alfa = Casella(QStringLiteral("angolo di rotazione="), QStringLiteral("30"), FiltroTasti::Decimale);
    auto* punto = new QGroupBox(QStringLiteral("Punto sull'asse di rotazione"), this);
    auto* grigliaPunto = new QGridLayout(punto);
    grigliaPunto->addWidget(new QLabel(QStringLiteral("Coordinate punto (cm):")), 0, 0, 1, 2);
    xrot = Casella(*grigliaPunto, QStringLiteral("X = "), QStringLiteral("0"), FiltroTasti::Intero);
    yrot = Casella(*grigliaPunto, QStringLiteral("Y = "), QStringLiteral("0"), FiltroTasti::Intero);
    xpCmd3 = new QPushButton(QStringLiteral("Seleziona nodo>"));
    const int rigaNodo = grigliaPunto->rowCount();
    grigliaPunto->addWidget(new QLabel(QStringLiteral("Se il punto è un nodo esistente selezionalo:")), rigaNodo, 0);
    grigliaPunto->addWidget(xpCmd3, rigaNodo, 1);
    griglia_->addWidget(punto, griglia_->rowCount(), 0, 1, 2);
    connect(xpCmd3, &QPushButton::clicked, this, [] {
        cad::TipoOperazionePrecedente = globals::TipoOperazione;
        globals::TipoOperazione = globals::ModoStrumento::SelezioneBox;
    });
    cornice_ = dialogs::Pulsanti::Nessuno;
    Pulsanti([this] {
        return ConfermaRotazione(chkcopia->isChecked(), Testo(b), Testo(alfa), Testo(xrot), Testo(yrot));
    });
}

frmgenerannodi::frmgenerannodi(std::string Primo, std::string secondo, QWidget* genitore)
    : DialogoConferma(QStringLiteral("Genera n nodi tra due"), genitore)
{
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    Text1 = Casella(QStringLiteral("Tra i due nodi selezionati inserisci n°"), QStringLiteral("1"), FiltroTasti::Intero);
    Pulsanti([this, Primo, secondo] { return ConfermaGeneraNodi(Testo(Text1), Primo, secondo); }, true);
}

frmgenerannodo::frmgenerannodo(std::string Primo, std::string secondo, QWidget* genitore)
    : DialogoConferma(QStringLiteral("Genera un nodo a distanza definita"), genitore)
{
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    Text1 = Casella(QStringLiteral("Introduci la distanza dal primo nodo:"), QStringLiteral("100"), FiltroTasti::Intero);
    Pulsanti([this, Primo, secondo] { return ConfermaNodoADistanza(Testo(Text1), Primo, secondo); }, true);
}

}  // namespace editing
