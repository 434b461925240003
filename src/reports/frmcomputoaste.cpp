/*
 * Builds a fixed-size dialog in one pass of its constructor: an eight-column list, three bold
 * summary labels and three buttons. The labels take their text from computo_ once, while the
 * window is being built, whereas the RTF button hands computo_ to its export at each click. The
 * result of that export is not used here, because a failure has already been shown in a message
 * box.
 */
#include "reports/frmcomputoaste.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/twip.h"
#include "platform/qt/connetti.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using platform::qt::Connetti;

namespace {

using dialogs::Pixel;
using dialogs::Posto;

QLabel* Riepilogo(QWidget* genitore, const char* nome, const std::string& testo, int alto)
{
    auto* etichetta = new QLabel(QString::fromStdString(testo), genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    dialogs::Grassetto(etichetta);
    // The width of 7600 ends the label at 7960, short of the export buttons, which start at 8160.
    etichetta->setGeometry(Posto(360, alto, 7600, 300));
    return etichetta;
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, const QString& testo, const QRect& posto)
{
    QPushButton* pulsante = dialogs::Pulsante(nome, testo, genitore);
    pulsante->setGeometry(posto);
    return pulsante;
}

}  // namespace

FrmComputoAste::FrmComputoAste(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Computo Aste che compongono la strutttura"));
    setFixedSize(Pixel(12135), Pixel(8310));
    auto* elenco = new QTreeWidget(this);
    elenco->setObjectName(QStringLiteral("lstaste"));
    elenco->setAccessibleName(QStringLiteral("Aste"));
    elenco->setGeometry(Posto(120, 120, 11895, 6795));
    elenco->setRootIsDecorated(false);
    elenco->setHeaderLabels({QStringLiteral("Aste"), QStringLiteral("INI"), QStringLiteral("FIN"), QStringLiteral("SEZ"),
                             QStringLiteral("MAT"), QStringLiteral("Lunghezza"), QStringLiteral("Volume (cm3)"),
                             QStringLiteral("Peso (daN)")});
    // computo_ is a member, so it is already initialised here and its totals start at zero. The
    // tops are 360 apart for labels 300 high.
    Riepilogo(this, "LblAste", reports::EtichettaAste(computo_), 7080);
    Riepilogo(this, "LblVolume", reports::EtichettaVolume(computo_), 7440);
    Riepilogo(this, "lblPeso", reports::EtichettaPeso(computo_), 7800);
    // The lambda captures this, not a copy of the data, so the export sees computo_ as it is at
    // the click.
    Connetti(Pulsante(this, "CmdRtf", QStringLiteral("Esporta tabella RTF"), Posto(8160, 7140, 1995, 495)),
             &QPushButton::clicked, this, [this] { reports::EsportaComputoRtf(computo_); });
    Connetti(Pulsante(this, "CmdExcel", QStringLiteral("Esporta in Excel"), Posto(8160, 7680, 1995, 495)),
             &QPushButton::clicked, this, [] { reports::EsportaComputoFoglio(); });
    Connetti(Pulsante(this, "CmdEsci", QStringLiteral("Esci"), Posto(10380, 7140, 1515, 1035)), &QPushButton::clicked,
             this, &QDialog::close);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}
