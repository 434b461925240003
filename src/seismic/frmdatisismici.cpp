/*
 * Builds and runs a four-page dialog for the seismic parameters, with a tree that picks the page
 * shown. The constructor makes the pages, fills them from the global record through
 * ApriDatiSismici and Riempi, and connects the derivations afterwards. While the dialog is open,
 * edits live in its lists and boxes. OK gathers them with Valori and hands them to
 * ConfermaDatiSismici; a refusal brings forward the page of the refused box, while success reports
 * a change through the callback and closes. List positions, box numbers and page numbers are
 * shared by order alone, so the arrays here must keep step with one another and with the Analisi
 * functions.
 */
#include "seismic/frmdatisismici.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/sceltacomeclic.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/help.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/nomeaccessibile.h"
#include "platform/qt/qttext.h"
#include "platform/services.h"
#include "seismic/coefficientimasse.h"
#include "seismic/frmparametrispettro.h"
#include "seismic/frmsismacoeff.h"
#include "seismic/vocidatisismici.h"
#include "textio/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeWidget>

#include <array>
#include <QVBoxLayout>

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

namespace {

// Keys held by the tree nodes, in page order: the position of a key here is the page index that
// AlberoCliccato passes to MostraPagina.
const char* const ChiaviPagine[] = {"Edificio", "Sisma1", "Spettro", "Masse"};

// A control under its form name, with its tooltip.
template <class Controllo>
Controllo* Nome(Controllo* controllo, const char* nome, const char* suggerimento)
{
    // The pointer comes back with its own type, so a control can be made, named and assigned in
    // one expression. The texts are converted as UTF-8 because tooltips hold accented letters.
    controllo->setObjectName(QString::fromUtf8(nome));
    controllo->setToolTip(QString::fromUtf8(suggerimento));
    return controllo;
}

template <std::size_t N>
QComboBox* NuovaLista(const std::array<std::string_view, N>& voci, const char* nome, const char* suggerimento,
                      QWidget* genitore)
{
    auto* lista = new QComboBox(genitore);
    // A string_view need not end in a zero, so its length goes with it. Items keep the order of
    // the array, which makes the list's current index the position carried by
    // ValoriDialogoSismico.
    for (const auto voce : voci) lista->addItem(QString::fromUtf8(voce.data(), static_cast<int>(voce.size())));
    return Nome(lista, nome, suggerimento);
}

QLineEdit* Numerica(const char* nome, const char* suggerimento, QWidget* genitore)
{
    return Nome(dialogs::CasellaNumerica({}, dialogs::FiltroTasti::DecimaleSenzaSegnoConInvio, genitore), nome,
                suggerimento);
}

// One row of mass boxes, cases A..H, named Txt<riga>(1..8), in row `rigaGriglia` of the grid; a
// screen reader names each by its spectrum and its case ("SLU A").
FrmDatiSismici::RigaMasse NuovaRigaMasse(const char* riga, int rigaGriglia, QGridLayout* griglia,
                                         QWidget* genitore)
{
    FrmDatiSismici::RigaMasse caselle{};
    for (int k = 0; k < NumeroCasiCarico; ++k) {
        caselle[k] = new QLineEdit(genitore);
        // The form name counts from 1 and the array from 0: k = 2 in the "slu" row is Txtslu(3),
        // case C.
        caselle[k]->setObjectName(QStringLiteral("Txt%1(%2)").arg(QString::fromUtf8(riga)).arg(k + 1));
        caselle[k]->setAccessibleName(QString::fromUtf8(riga).toUpper() + u' ' + QChar(u'A' + k));
        dialogs::ApplicaFiltro(caselle[k], dialogs::FiltroTasti::Libero);
        caselle[k]->setMaximumWidth(50);
        // Column 0 is left free for the row's caption, which PaginaMasse adds.
        griglia->addWidget(caselle[k], rigaGriglia, 1 + k);
    }
    return caselle;
}

QLineEdit* Bloccata(const char* nome, const char* suggerimento, QWidget* genitore)
{
    auto* casella = new QLineEdit(genitore);
    // Read-only rather than disabled: the user can still select and copy the text, and the code
    // can still write it.
    casella->setReadOnly(true);
    return Nome(casella, nome, suggerimento);
}

// A caption whose superscript rises above its line: a label clips its rich text at the top of
// the first line, so this one draws it itself, lowered by the rise, with the rise added to its
// height.
class DidascaliaConApice : public QLabel {
public:
    using QLabel::QLabel;

    // Both hints grow by the same rise. If the minimum did not, a tight layout could squeeze the
    // label back to the height that clips the superscript.
    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(0, Rialzo()); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint() + QSize(0, Rialzo()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextDocument testo;
        testo.setDefaultFont(font());
        // A text document has a margin of its own by default, which would shift the text away from
        // the label's contents rectangle.
        testo.setDocumentMargin(0);
        testo.setHtml(text());
        QPainter pittore(this);
        const QRect spazio = contentsRect();
        // Centres the text together with its rise, then leaves the rise above it. With text 16
        // high, a rise of 4 and a label 20 high, the offset is (20 - 16 + 4) / 2 = 4: the text
        // ends at the bottom edge and the superscript has 4 pixels to spare on top.
        pittore.translate(spazio.left(), spazio.top() + (spazio.height() - testo.size().height() + Rialzo()) / 2);
        QAbstractTextDocumentLayout::PaintContext contesto;
        // The document does not know the label's palette; without this the text would not follow
        // the label's own foreground colour.
        contesto.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        testo.documentLayout()->draw(&pittore, contesto);
    }

private:
    // Integer division: an ascent of 13 gives a rise of 4.
    int Rialzo() const { return fontMetrics().ascent() / 3; }
};

// A caption: rich text, its blanks kept, when it holds a subscript or a superscript.
QLabel* Didascalia(const char* testo, QWidget* genitore)
{
    QString didascalia = QString::fromUtf8(testo);
    auto* etichetta = didascalia.contains(QStringLiteral("<sup>")) ? new DidascaliaConApice(genitore)
                                                                  : new QLabel(genitore);
    // Any "<" makes the caption rich text, so a plain caption must not contain one. Rich text
    // would merge runs of blanks, hence the replacement below; it also reaches blanks inside a
    // tag, so captions can use bare tags but not tags with attributes.
    const bool ricco = didascalia.contains(u'<');
    if (ricco)
        didascalia.replace(u' ', QStringLiteral("&nbsp;"));
    // The format is set explicitly instead of left to Qt's detection, because Riga reads it back
    // to decide whether the control needs a name without markup.
    etichetta->setTextFormat(ricco ? Qt::RichText : Qt::PlainText);
    etichetta->setText(didascalia);
    return etichetta;
}

// A page keeps its room when hidden, so the window has one size whichever page shows.
QGroupBox* Pagina(const char* titolo, QWidget* genitore)
{
    auto* pagina = new QGroupBox(QString::fromUtf8(titolo), genitore);
    QSizePolicy politica = pagina->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    pagina->setSizePolicy(politica);
    // Constructed with the page as parent, the grid becomes the page's layout, which is what
    // Griglia relies on.
    new QGridLayout(pagina);
    return pagina;
}

// The cast is unchecked, so it holds just for widgets made by Pagina, whose layout is a
// QGridLayout.
QGridLayout* Griglia(QWidget* pagina) { return static_cast<QGridLayout*>(pagina->layout()); }

// A row of a page: its caption, which names the control to a screen reader, its control and,
// when given, its unit; the row's number.
int Riga(QGroupBox* pagina, const char* didascalia, QWidget* campo, const char* unita = nullptr)
{
    QGridLayout* griglia = Griglia(pagina);
    // The row is read once, before anything is added, because adding the caption makes rowCount
    // grow; caption, control and unit must share the same r.
    const int r = griglia->rowCount();
    QLabel* etichetta = Didascalia(didascalia, pagina);
    etichetta->setBuddy(campo);
    // A box would read a caption in rich text with its markup.
    if (etichetta->textFormat() == Qt::RichText)
        campo->setAccessibleName(QTextDocumentFragment::fromHtml(QString::fromUtf8(didascalia)).toPlainText());
    griglia->addWidget(etichetta, r, 0);
    griglia->addWidget(campo, r, 1);
    if (unita)
        griglia->addWidget(Didascalia(unita, pagina), r, 2);
    return r;
}

void Scrivi(QLineEdit* casella, const std::string& testo) { casella->setText(ToQString(testo)); }
std::string Leggi(const QLineEdit* casella) { return ToStdString(casella->text()); }

}  // namespace

FrmDatiSismici::FrmDatiSismici(std::function<void()> invalida, QWidget* parent)
    : QDialog(parent), invalida_(std::move(invalida)), progetto_([this] { close(); })
{
    setWindowTitle(QStringLiteral("Parametri sismici"));
    // Closing deletes the dialog, and so do accept and reject. It must therefore be created with
    // new, and a pointer to it must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* sinistra = new QVBoxLayout;
    albero_ = new QTreeWidget(this);
    albero_->setHeaderHidden(true);
    albero_->setAccessibleName(QStringLiteral("Pagine dei parametri sismici"));
    sinistra->addWidget(albero_);
    auto* mappa = platform::qt::FiguraModulo("italia", QSize(160, 190), this);
    sinistra->addWidget(mappa);

    auto* destra = new QGridLayout;  // the pages lie on top of each other
    // The order here fixes the page indices used by ChiaviPagine, ContestiPagine and
    // MostraCasellaErrata: 0 building, 1 coefficients, 2 spectrum, 3 masses. Braces evaluate from
    // left to right, so the pages and their controls are also created, and reached by Tab, in this
    // order.
    pagine_ = {PaginaEdificio(), PaginaCoefficienti(), PaginaSpettro(), PaginaMasse()};
    for (auto* pagina : pagine_) destra->addWidget(pagina, 0, 0);
    auto* centro = new QHBoxLayout;
    centro->addLayout(sinistra);
    centro->addLayout(destra, 1);

    auto* aiuto = new QPushButton(QStringLiteral("?"), this);
    banner_ = new QLabel(this);
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setStyleSheet(QStringLiteral("color: #2b6cb8; background: #ffffe0; padding: 3px"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    QFont grassetto = ok->font();
    grassetto.setBold(true);
    ok->setFont(grassetto);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* basso = new QHBoxLayout;
    basso->addWidget(aiuto);
    basso->addWidget(banner_, 1);
    basso->addWidget(ok);
    basso->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(centro);
    layout->addLayout(basso);

    CostruisciAlbero();
    Csisma& sisma = globals::Required(globals::ParametriSismici);
    banner_->setText(ToQString(Analisi::TestoDecretoAttivo(sisma.Decreto)));
    // The record is passed as modifiable because opening also writes the derived behaviour factor
    // into it; Annulla does not take that back. The boxes and lists are filled from the returned
    // copy.
    Riempi(Analisi::ApriDatiSismici(sisma, globals::ComuneOpera));
    // Page 0 is shown without the nominal-life check, so opening cannot raise its message even
    // when the stored value would be refused.
    MostraPagina(0);

    CollegaDerivazioni();
    dialogs::SceltaComeClic(albero_, [this](QTreeWidgetItem* nodo) { AlberoCliccato(nodo); });
    Connetti(aiuto, &QPushButton::clicked, this, &FrmDatiSismici::Aiuto);
    Connetti(ok, &QPushButton::clicked, this, &FrmDatiSismici::Conferma);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

// Connected once every box is filled, so that no derivation reads a box not yet filled. The
// window derives only what it shows (VN, Cu, VR); the record's derived values wait for OK.
void FrmDatiSismici::CollegaDerivazioni()
{
    // Writing TxtVN_ fires its textChanged signal, which recomputes VR, so this handler need not
    // do it. Choosing a kind of work replaces a nominal life typed by hand.
    Connetti(liste_[VitaNominale], &QComboBox::currentIndexChanged, this,
             [this](int i) { Scrivi(TxtVN_, Analisi::TestoVitaNominale(static_cast<int16_t>(i))); });
    // TxtCu_ has no connection of its own, so VR must be recomputed here, and after the write: in
    // the opposite order it would come from the previous coefficient.
    Connetti(liste_[ClasseUso], &QComboBox::currentIndexChanged, this, [this](int i) {
        Scrivi(TxtCu_, Analisi::TestoCoefficienteUso(static_cast<int16_t>(i)));
        AggiornaPeriodoRiferimento();
    });
    // textChanged answers both typing and writes from code; textEdited would miss the value set
    // when a kind of work is chosen.
    Connetti(TxtVN_, &QLineEdit::textChanged, this, &FrmDatiSismici::AggiornaPeriodoRiferimento);
}

void FrmDatiSismici::CostruisciAlbero()
{
    auto* radice = new QTreeWidgetItem(albero_);
    // This key matches no entry of ChiaviPagine, so clicking the root resolves to page -1 and
    // hides the four pages.
    radice->setData(0, Qt::UserRole, QStringLiteral("DatiSisma"));
    radice->setIcon(0, platform::qt::ImmagineModulo("sisma-dati"));
    // Labels, icons and ChiaviPagine run in parallel by page index. A click is decoded from the
    // key and not from the label, so a label can be reworded alone.
    const char* testi[] = {"Edificio", "Sisma", "Spettro di risposta", "Masse Associate"};
    const char* icone[] = {"sisma-edificio", "sisma-coefficienti", "sisma-spettro", "sisma-spettro"};
    for (int i = 0; i < 4; ++i) {
        auto* nodo = new QTreeWidgetItem(radice, {QString::fromUtf8(testi[i])});
        nodo->setData(0, Qt::UserRole, QString::fromUtf8(ChiaviPagine[i]));
        nodo->setIcon(0, platform::qt::ImmagineModulo(icone[i]));
    }
    radice->setExpanded(true);
}

QWidget* FrmDatiSismici::PaginaEdificio()
{
    auto* p = Pagina("Edificio", this);
    // Controls are created in the order of the rows laid below, since Tab follows creation. A new
    // control belongs in the same place in both sequences.
    liste_[VitaNominale] = NuovaLista(Analisi::VociVitaNominale, "CmbVitaNominale", "Vita Nominale (Punto 2.4.1 delle NTC 2008)", p);
    TxtVN_ = Numerica("TxtVN", "Vita Nominale (in anni)", p);
    liste_[ClasseUso] = NuovaLista(Analisi::VociClasseUso, "CmbClasseUso", "Classe D'Uso (Punto 2.4.2 delle NTC 2008)", p);
    TxtCu_ = Bloccata("TxtCu", "Coefficiente d'uso (Punto 2.4.3 delle NTC 2008)", p);
    TxtVR_ = Bloccata("TxtVR", "Periodo di riferimento (Punto 2.4.3 delle NTC 2008)", p);
    liste_[Edificio] = NuovaLista(Analisi::VociEdificio, "CmbEdificio", "Età dell'edificio", p);
    liste_[Destinazione] = NuovaLista(Analisi::VociDestinazione, "CmbDestinazione",
                                      "Destinazione d'uso (Punto: 3.3 del'O.P.C.M. 3274, 2.5.3 delle NTC 2008)", p);
    liste_[Importanza] = NuovaLista(Analisi::VociImportanza, "CmbImportanza", "Fattore d'importanza (Punto: 4.7 del'O.P.C.M. 3274)", p);
    Riga(p, "Vita Nominale:", liste_[VitaNominale]);
    Riga(p, "V<sub>N</sub>", TxtVN_, "anni");
    Riga(p, "Classe d'uso:", liste_[ClasseUso]);
    Riga(p, "Coefficiente d'uso  C <sub>U</sub>", TxtCu_);
    Riga(p, "Periodo V<sub>R</sub>", TxtVR_, "anni");
    Riga(p, "Edificio:", liste_[Edificio]);
    Riga(p, "Destinazione d'uso:", liste_[Destinazione]);
    Riga(p, "Fattori d'importanza:", liste_[Importanza]);
    return p;
}

QWidget* FrmDatiSismici::PaginaCoefficienti()
{
    auto* p = Pagina("Coefficienti", this);
    liste_[RegolaritaPianta] = NuovaLista(Analisi::VociRegolaritaPianta, "CmbRegolaritaPianta",
                                          "Regolarità in Pianta (Punto:4.3.1 dell'O.P.C.M. 3274, 7.2.2 delle NTC 2008)", p);
    liste_[RegolaritaAltezza] = NuovaLista(Analisi::VociRegolaritaAltezza, "CmbRegolaritaAltezza",
                                           "Regolarità in Altezza (Punto:4.3.1 dell'O.P.C.M. 3274, 7.2.2 delle NTC 2008)", p);
    liste_[Alfa] = NuovaLista(Analisi::VociAlfa, "CmbAlfa",
                              "Rapporto dei moltiplicatori (Punto:8.1.3 dell'O.P.C.M. 3274, 7.8.1.3 delle NTC 2008)", p);
    liste_[Suolo] = NuovaLista(Analisi::VociSuolo, "CmbSuolo",
                               "Categorie di Sottosuolo (Punto 3.2.1 delle NTC 2005, 3.2.2 delle NTC 2008)", p);
    liste_[Topografia] = NuovaLista(Analisi::VociTopografia, "CmbTopografia", "Condizione Topografica (Punto 3.2.2 delle NTC 2008)", p);
    liste_[Zona] = NuovaLista(Analisi::VociZona, "CmbzonasismicaDM08", "Zona sismica di appartenenza", p);
    liste_[Verifica] = NuovaLista(Analisi::VociVerifica, "cmbverificaDM08", "Seleziona il tipo di verifica", p);
    // The two regularities one above the other beside the caption they share, so the page fits
    // a small screen beside the tree.
    const int regolarita = Griglia(p)->rowCount();
    Griglia(p)->addWidget(Didascalia("Regolarita edificio:", p), regolarita, 0, 2, 1);
    Griglia(p)->addWidget(liste_[RegolaritaPianta], regolarita, 1);
    Griglia(p)->addWidget(liste_[RegolaritaAltezza], regolarita + 1, 1);
    // Placed without Riga, these lists have no buddy caption to name them, and the caption they
    // share would not tell one from the other.
    platform::qt::NomeAccessibile(liste_[RegolaritaPianta], QStringLiteral("Regolarità in pianta"));
    platform::qt::NomeAccessibile(liste_[RegolaritaAltezza], QStringLiteral("Regolarità in altezza"));
    Riga(p, "α<sub>u</sub> / α<sub>1</sub>", liste_[Alfa]);
    Riga(p, "Categoria Sottosuolo:", liste_[Suolo]);
    Riga(p, "Condizione Topografica:", liste_[Topografia]);
    Riga(p, "Zona Sismica", liste_[Zona]);
    Riga(p, "Tipo di verifica ", liste_[Verifica]);
    return p;
}

QWidget* FrmDatiSismici::PaginaSpettro()
{
    auto* p = Pagina("Spettro di Risposta", this);
    auto* nota = new QLabel(QStringLiteral(
        "<b>I valori di ag, Fo e T*c per gli spettri SLV e SLD, si ottengono consultando le<br>"
        "tabelle della normativa od utilizzando il file Excel scaricabile da www.cslp.it</b>"), p);
    // The note takes row 0 across the three columns that Riga uses for caption, control and unit.
    Griglia(p)->addWidget(nota, 0, 0, 1, 3);
    TxtComune_ = Bloccata("TxtComune", "Comune di riferimento", p);
    TxtLatitudine_ = Numerica("TxtLatitudine", "Latitudine del Comune", p);
    TxtLongitudine_ = Numerica("TxtLongitudine", "Lomgitudine del Comune", p);
    Riga(p, "Comune di:", TxtComune_);
    Riga(p, "Latitudine:", TxtLatitudine_);
    Riga(p, "Longitudine:", TxtLongitudine_);

    // The hazard values: rows SLU and SLE, columns ag, Fo and Tc* with their units.
    const char* ag = "Accelerazione orizzontale massima (Punto 3.2 delle NTC 2008)";
    const char* Fo = "Fattore amplificazione spettrale (Punto 3.2 delle NTC 2008)";
    const char* Tc = "Periodo d'inizio tratto dello spettro in accelerazione (Punto 3.2 delle NTC 2008)";
    Txtag_ = Numerica("Txtag", ag, p), TxtFo_ = Numerica("TxtFo", Fo, p), TxtTc_ = Numerica("TxtTcAsterisco", Tc, p);
    TxtagSLD_ = Numerica("TxtagSLD", ag, p), TxtFoSLD_ = Numerica("TxtFoSLD", Fo, p);
    TxtTcSLD_ = Numerica("TxtTcAsteriscoSLD", Tc, p);
    auto* pericolosita = new QGridLayout;
    const char* colonne[][2] = {{"ag", "m/s<sup>2</sup>"}, {"Fo", ""}, {"Tc<sup>*</sup>", "s"}};
    for (int c = 0; c < 3; ++c) {
        pericolosita->addWidget(Didascalia(colonne[c][0], p), 0, c + 1, Qt::AlignHCenter);
        pericolosita->addWidget(Didascalia(colonne[c][1], p), 1, c + 1, Qt::AlignHCenter);
    }
    // The SLD boxes form the row captioned SLE. Rows 0 and 1 of this grid hold symbols and units
    // and column 0 the row captions, hence r + 2 and c + 1 below: r = 1, c = 2 is TxtTcSLD_, at
    // row 3, column 3, named "Tc* SLE".
    const std::array<std::array<QLineEdit*, 3>, 2> righe{{{Txtag_, TxtFo_, TxtTc_}, {TxtagSLD_, TxtFoSLD_, TxtTcSLD_}}};
    const char* stati[] = {"SLU", "SLE"};
    const char* nomi[] = {"ag", "Fo", "Tc*"};
    for (int r = 0; r < 2; ++r) {
        pericolosita->addWidget(Didascalia(stati[r], p), r + 2, 0);
        for (int c = 0; c < 3; ++c) {
            QLineEdit* casella = righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            pericolosita->addWidget(casella, r + 2, c + 1);
            // Named by its column and its row, as a screen reader finds no caption beside it.
            casella->setAccessibleName(QString::fromUtf8(nomi[c]) + u' ' + QString::fromUtf8(stati[r]));
        }
    }
    // The inner grid was made without a parent; adding it here hands it to the page's grid.
    Griglia(p)->addLayout(pericolosita, Griglia(p)->rowCount(), 0, 1, 3);
    auto* vedi = new QPushButton(QStringLiteral("Vedi parametri Spettro di Risposta"), p);
    QFont grassetto = vedi->font();
    grassetto.setBold(true);
    vedi->setFont(grassetto);
    vedi->setObjectName(QStringLiteral("xpCmdVisualizzaSpettro"));
    Griglia(p)->addWidget(vedi, Griglia(p)->rowCount(), 0, 1, 3);
    Connetti(vedi, &QPushButton::clicked, this, &FrmDatiSismici::VediSpettro);
    return p;
}

QWidget* FrmDatiSismici::PaginaMasse()
{
    auto* p = Pagina("Coefficienti sismici", this);
    QGridLayout* griglia = Griglia(p);
    // Rows are numbered by hand on this page, from 0 for the note to 4 for the button. The span of
    // 9 is the caption column plus the eight cases A..H.
    griglia->addWidget(new QLabel(QStringLiteral("Coeff. partecipazione  masse associate ai carichi gravitazionali\n"
                                                 "Serve per definire le masse che partecipano al calcolo sismico\n"
                                                 "(Parag. 3.2.3 delle NTC 2005 e Parag. 2.5.3 delle NTC 2008)"), p),
                       0, 0, 1, 9);
    // k + 1 is the column NuovaRigaMasse uses for the same case, which keeps each letter above its
    // two boxes.
    for (int k = 0; k < NumeroCasiCarico; ++k)
        griglia->addWidget(new QLabel(QString(QChar('A' + k)), p), 1, k + 1, Qt::AlignHCenter);
    griglia->addWidget(new QLabel(QStringLiteral("Masse nello spettro SLU:"), p), 2, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Masse nello spettro SLD:"), p), 3, 0);
    // Made in the order they stand, which Tab follows: the SLU row above the SLD one.
    slu_ = NuovaRigaMasse("slu", 2, griglia, p);
    sld_ = NuovaRigaMasse("sld", 3, griglia, p);
    auto* coeff = new QPushButton(QStringLiteral("Coeff. Consigliati"), p);
    griglia->addWidget(coeff, 4, 0);
    Connetti(coeff, &QPushButton::clicked, this, &FrmDatiSismici::CoefficientiConsigliati);
    return p;
}

void FrmDatiSismici::Riempi(const Analisi::ValoriDialogoSismico& v)
{
    // The order must be that of the list indices of liste_ and of the matching array in Valori. If
    // one of the two arrays changed alone, opening the dialog and pressing OK would move values
    // from one field to another.
    const int16_t posizioni[] = {v.vitaNominale, v.classeUso, v.tipologia, v.destinazione, v.importanza,
                                 v.regolarePianta, v.regolareAltezza, v.alfa, v.suolo, v.topografia,
                                 v.zona, v.verifica};
    for (int i = 0; i < NumeroListe; ++i) liste_[i]->setCurrentIndex(posizioni[i]);
    Scrivi(TxtVN_, v.VN);
    // The coefficient is not part of the values copied from the record: it follows from the use
    // class. It must be written before VR is computed, which reads both TxtVN_ and TxtCu_; the
    // signals are not connected yet, so the call below is explicit.
    Scrivi(TxtCu_, Analisi::TestoCoefficienteUso(v.classeUso));
    AggiornaPeriodoRiferimento();
    Scrivi(TxtComune_, v.comune);
    Scrivi(TxtLatitudine_, v.latitudine), Scrivi(TxtLongitudine_, v.longitudine);
    Scrivi(Txtag_, v.ag), Scrivi(TxtFo_, v.Fo), Scrivi(TxtTc_, v.TcAsterisco);
    Scrivi(TxtagSLD_, v.agSLD), Scrivi(TxtFoSLD_, v.FoSLD), Scrivi(TxtTcSLD_, v.TcAsteriscoSLD);
    for (int k = 0; k < NumeroCasiCarico; ++k) {
        Scrivi(sld_[k], v.sld[k]);
        Scrivi(slu_[k], v.slu[k]);
    }
}

// Takes the boxes as typed, without checking them: validation belongs to ConfermaDatiSismici. Cu
// and VR are left out because they are derived; VediSpettro passes VR separately.
Analisi::ValoriDialogoSismico FrmDatiSismici::Valori() const
{
    Analisi::ValoriDialogoSismico v;
    // Pointers to the fields, in the same order as the positions in Riempi, so that one loop can
    // store the twelve indices.
    int16_t* posizioni[] = {&v.vitaNominale, &v.classeUso, &v.tipologia, &v.destinazione, &v.importanza,
                            &v.regolarePianta, &v.regolareAltezza, &v.alfa, &v.suolo, &v.topografia,
                            &v.zona, &v.verifica};
    for (int i = 0; i < NumeroListe; ++i) *posizioni[i] = static_cast<int16_t>(liste_[i]->currentIndex());
    v.VN = Leggi(TxtVN_);
    v.comune = Leggi(TxtComune_);
    v.latitudine = Leggi(TxtLatitudine_), v.longitudine = Leggi(TxtLongitudine_);
    v.ag = Leggi(Txtag_), v.Fo = Leggi(TxtFo_), v.TcAsterisco = Leggi(TxtTc_);
    v.agSLD = Leggi(TxtagSLD_), v.FoSLD = Leggi(TxtFoSLD_), v.TcAsteriscoSLD = Leggi(TxtTcSLD_);
    for (int k = 0; k < NumeroCasiCarico; ++k) {
        v.sld[k] = Leggi(sld_[k]);
        v.slu[k] = Leggi(slu_[k]);
    }
    return v;
}

QString FrmDatiSismici::Banner() const { return banner_->text(); }

void FrmDatiSismici::AggiornaPeriodoRiferimento()
{
    // Works on the text of the two boxes, so it can run while VN is half typed: the reading is
    // lenient and the result at least 35. Nothing is connected to TxtVR_, so the write starts no
    // further derivation.
    Scrivi(TxtVR_, textio::SingleToText(Analisi::PeriodoRiferimentoMostrato(Leggi(TxtVN_), Leggi(TxtCu_))));
}

int FrmDatiSismici::PaginaVisibile() const
{
    // isHidden tells whether the page itself was hidden; isVisible would also be false whenever
    // the dialog is not on screen. With the four pages hidden, as after a click on the root, the
    // result is -1.
    for (int i = 0; i < 4; ++i)
        if (!pagine_[i]->isHidden()) return i;
    return -1;
}

void FrmDatiSismici::MostraPagina(int pagina)
{
    // Accepts -1 to 3: a negative page stops after this step and leaves the area blank, while a
    // number above 3 would index past the array.
    for (auto* p : pagine_) p->hide();
    if (pagina < 0) return;
    // Page 0 is shown before the check because a refusal must leave the user there, with TxtVN_
    // visible to take the focus. Asking for page 2 with a refused nominal life shows the message
    // and stays on page 0; once it passes, page 0 is hidden and page 2 shown.
    pagine_[0]->show();
    if (pagina == 0) return;
    if (const auto errore = Analisi::ErroreVitaNominale(static_cast<int16_t>(liste_[VitaNominale]->currentIndex()),
                                                        Leggi(TxtVN_))) {
        platform::ShowMessage(*errore);
        TxtVN_->setFocus();
        return;
    }
    pagine_[0]->hide();
    pagine_[pagina]->show();
}

void FrmDatiSismici::AlberoCliccato(QTreeWidgetItem* nodo)
{
    // The node is used without a check, so it must not be null.
    const QString chiave = nodo->data(0, Qt::UserRole).toString();
    int pagina = -1;
    for (int i = 0; i < 4; ++i)
        if (chiave == QString::fromUtf8(ChiaviPagine[i])) pagina = i;
    MostraPagina(pagina);
}

void FrmDatiSismici::Aiuto()
{
    const int pagina = PaginaVisibile();
    // Page 2 opens context 14; with no page shown the context is 0, since -1 must not index the
    // array.
    platform::HelpService().ShowContext(pagina < 0 ? 0 : Analisi::ContestiPagine[pagina]);
}

void FrmDatiSismici::CoefficientiConsigliati()
{
    FrmSismaCoeff scelta(this);
    scelta.exec();
    // Leaving the choice without confirming it keeps the mass boxes as they were.
    if (!scelta.IsOk()) return;
    const auto riga = Analisi::CoefficientiConsigliati(scelta.Var2());
    // The same row goes to both spectra, replacing what was typed there. Just the boxes change;
    // the record waits for OK.
    for (int k = 0; k < NumeroCasiCarico; ++k) {
        Scrivi(sld_[k], riga[k]);
        Scrivi(slu_[k], riga[k]);
    }
    platform::ShowMessage(Analisi::AvvertenzaCoefficientiConsigliati(), platform::ButtonSet::Ok,
                          platform::Icon::Information, "Avvertenza");
}

std::vector<QLineEdit*> FrmDatiSismici::Caselle() const
{
    // Must follow the numbering in dialogosismico.h: nine single boxes 0..8, then SLD 9..16, then
    // SLU 17..24. SLD comes first here although the page shows SLU above it. In another order a
    // refusal would mark the wrong box.
    std::vector<QLineEdit*> caselle{TxtVN_,  TxtLatitudine_, TxtLongitudine_, Txtag_,   TxtFo_,
                                    TxtTc_,  TxtagSLD_,      TxtFoSLD_,       TxtTcSLD_};
    caselle.insert(caselle.end(), sld_.begin(), sld_.end());
    caselle.insert(caselle.end(), slu_.begin(), slu_.end());
    return caselle;
}

void FrmDatiSismici::MostraCasellaErrata(const dialogs::EsitoCaselle& esito)
{
    // Reads the optional without testing it, so a refused box must be present; both callers come
    // here after Valide() has returned false.
    const int errata = *esito.errata;
    // Box 0 is on page 0, boxes 1..8 on page 2 and the masses on page 3: box 4, TxtFo_, gives 2
    // and box 17, the first SLU mass, gives 3. Page 1 holds lists alone, so it is not a possible
    // result.
    const int pagina = errata == Analisi::CasellaVN ? 0 : errata < Analisi::CasellaSld ? 2 : 3;
    // Switches pages directly, because MostraPagina would run the nominal-life check and could
    // stay on page 0 with a message of its own. The page is shown before MostraEsito so that the
    // box can take the focus.
    for (auto* p : pagine_) p->hide();
    pagine_[pagina]->show();
    dialogs::MostraEsito(Caselle(), esito);
}

void FrmDatiSismici::VediSpettro()
{
    // The nominal life is checked first, because its return periods may not be derivable. The
    // table then receives the values now in the dialog, so the user can look at the spectrum of
    // edits not yet confirmed.
    const auto VN = Analisi::VerificaVitaNominale(Leggi(TxtVN_), static_cast<int16_t>(liste_[ClasseUso]->currentIndex()));
    if (!VN.Valide()) {
        MostraCasellaErrata(VN);
        return;
    }
    FrmParametriSpettro(Analisi::TabellaParametriSpettro(Valori(), Leggi(TxtVR_)), this).exec();
}

void FrmDatiSismici::Conferma()
{
    // Valori is a snapshot taken before the call, and a refusal leaves the record as it was, so
    // the user can correct a box and press OK again.
    const auto esito = Analisi::ConfermaDatiSismici(globals::Required(globals::ParametriSismici), Valori());
    if (esito.vitaNominaleErrata) {
        // The message was already shown by ConfermaDatiSismici; asking for page 0 skips the check
        // in MostraPagina, so it does not appear twice.
        MostraPagina(0);
        TxtVN_->setFocus();
        return;
    }
    if (!esito.caselle.Valide()) {
        MostraCasellaErrata(esito.caselle);
        return;
    }
    // An OK that changed nothing keeps the existing results valid. The callback may be empty, and
    // calling an empty std::function throws. It runs before accept, while the dialog that owns it
    // surely still exists.
    if (esito.modificato && invalida_) invalida_();
    accept();
}
