/*
 * Builds the results chooser from the table of tabs given by SchedeRisultati and turns the pressed
 * option into a window. Scheda makes one page per tab and appends its button group and its "OK" to
 * two vectors, so both are indexed by tab number. Ok maps the checked id back to an option and
 * passes it to EseguiOpzione with two callbacks, which open a table or the choice of a mode on top
 * of the chooser.
 */
#include "results/frmvisualizzarisultati.h"

#include "platform/qt/connetti.h"
#include "results/frmnummodo.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace risultati {

using platform::qt::Connetti;

namespace {

// "OK" and "Annulla" of each tab, in tab order.
constexpr const char* Pulsanti[4][2] = {{"xpCommandButton1", "xpCommandButton2"},
                                        {"xpCommandButton4", "xpCommandButton5"},
                                        {"xpCommandButton6", "xpCommandButton7"},
                                        {"xpCommandButton8", "xpCommandButton9"}};

// The frame's options, five to a column.
QGroupBox* RiquadroOpzioni(const GruppoOpzioni& gruppo, QButtonGroup& esclusive, int& id, QWidget* parent)
{
    auto* riquadro = new QGroupBox(QString::fromUtf8(gruppo.titolo), parent);
    auto* griglia = new QGridLayout(riquadro);
    for (std::size_t i = 0; i < gruppo.opzioni.size(); ++i) {
        auto* opzione = new QRadioButton(QString::fromUtf8(gruppo.opzioni[i].testo), riquadro);
        opzione->setObjectName(QString::fromLatin1(gruppo.opzioni[i].controllo));
        // The id is shared by the frames of a tab and keeps counting: after a frame of 7 options
        // (0 to 6) the next one starts at 7. Ok depends on this numbering.
        esclusive.addButton(opzione, id++);
        // Filled column by column: option 7 goes to row 2 of column 1.
        griglia->addWidget(opzione, static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    return riquadro;
}

}  // namespace

FrmVisualizzaRisultati::FrmVisualizzaRisultati(MostraNota mostraNota, QWidget* parent)
    : QDialog(parent), mostraNota_(std::move(mostraNota)), schede_(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Risultati"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    schede_->setObjectName(QStringLiteral("SSTab1"));
    const auto& schede = SchedeRisultati();
    // Pages are built in tab order, since Scheda appends to the vectors rather than placing by
    // index. Pulsanti has four rows, so the index must stay within 0 to 3.
    for (std::size_t i = 0; i < schede.size(); ++i)
        schede_->addTab(Scheda(schede[i], static_cast<int>(i)), QString::fromUtf8(schede[i].titolo));
    const std::vector<bool> disponibili = SchedeDisponibili();
    for (std::size_t i = 0; i < disponibili.size(); ++i)
        schede_->setTabEnabled(static_cast<int>(i), disponibili[i]);
    schede_->setCurrentIndex(0);
    // Set by hand because the connection below reacts only to later tab changes.
    ok_.front()->setDefault(true);
    Connetti(schede_, &QTabWidget::currentChanged, this,
             [this](int scheda) { ok_[static_cast<std::size_t>(scheda)]->setDefault(true); });
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(schede_);
    // Comes last: the size hint counts only what the layout already holds.
    setFixedSize(sizeHint());
}

QWidget* FrmVisualizzaRisultati::Scheda(const SchedaRisultati& scheda, int indice)
{
    auto* pagina = new QWidget(schede_);
    auto* colonna = new QVBoxLayout(pagina);
    // Radio buttons exclude each other by themselves only under the same parent; this group
    // extends that to all the frames of the page.
    auto* esclusive = new QButtonGroup(pagina);
    gruppi_.push_back(esclusive);
    int id = 0;
    auto* riquadri = new QHBoxLayout;
    for (const GruppoOpzioni& gruppo : scheda.gruppi)
        riquadri->addWidget(RiquadroOpzioni(gruppo, *esclusive, id, pagina));
    colonna->addLayout(riquadri);
    // Needs at least one option in the tab, since button(0) is null in an empty group.
    esclusive->button(0)->setChecked(true);
    auto* riga = new QFrame(pagina);
    riga->setFrameShape(QFrame::HLine);
    colonna->addWidget(riga);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), pagina);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), pagina);
    ok->setObjectName(QString::fromLatin1(Pulsanti[indice][0]));
    annulla->setObjectName(QString::fromLatin1(Pulsanti[indice][1]));
    ok_.push_back(ok);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    colonna->addLayout(pulsanti);
    Connetti(ok, &QPushButton::clicked, this, [this, indice] { Ok(indice); });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    return pagina;
}

void FrmVisualizzaRisultati::Ok(int indice)
{
    // checkedId gives -1 when nothing is checked.
    const int scelta = gruppi_[static_cast<std::size_t>(indice)]->checkedId();
    if (scelta < 0)
        return;
    // Flattened in the same order in which RiquadroOpzioni gave out the ids, so the id is the
    // position. The pointers refer to the data behind SchedeRisultati, which must outlive this
    // call.
    std::vector<const Opzione*> opzioni;
    for (const GruppoOpzioni& gruppo : SchedeRisultati()[static_cast<std::size_t>(indice)].gruppi)
        for (const Opzione& opzione : gruppo.opzioni)
            opzioni.push_back(&opzione);
    EseguiOpzione(*opzioni[static_cast<std::size_t>(scelta)],
                  Aperture{[this](FinestraTabella f) { ApriTabella(f); }, [this](MarcaModo m) { ApriSceltaModo(m); }});
}

void FrmVisualizzaRisultati::ApriTabella(FinestraTabella finestra)
{
    // Runs until the table is closed, and the chooser is still open afterwards. The note callback
    // is copied, so it serves the next table too.
    FrmTabella(CreaTabella(finestra), mostraNota_, this).exec();
}

void FrmVisualizzaRisultati::ApriSceltaModo(MarcaModo marca)
{
    FrmNumModo(marca, [this](FinestraTabella f) { ApriTabella(f); }, this).exec();
}

}  // namespace risultati
