#include "app/titolipdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace manuale {

namespace {

constexpr qreal UnitaDocumento = 96;  // the layout's units per inch

bool Titolo(const QTextBlock& blocco) { return blocco.blockFormat().headingLevel() > 0; }

// A block that shows nothing: an anchor's empty paragraph, a blank one.
bool Vuoto(const QTextBlock& blocco) { return blocco.text().trimmed().isEmpty(); }

QTextBlock Precedente(QTextBlock blocco)
{
    do
        blocco = blocco.previous();
    while (blocco.isValid() && Vuoto(blocco));
    return blocco;
}

// The first block after `titolo` and the headings right after it that shows something.
QTextBlock TestoDopo(QTextBlock blocco)
{
    do
        blocco = blocco.next();
    while (blocco.isValid() && (Titolo(blocco) || Vuoto(blocco)));
    return blocco;
}

// The top and the bottom of the block's line `riga`, from the document's top; a line that
// does not fit at a page's foot is laid out at the next page's top, below its block's top.
std::pair<qreal, qreal> Riga(const QTextDocument& documento, const QTextBlock& blocco, int riga)
{
    const qreal alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    const QTextLayout* disposizione = blocco.layout();
    if (!disposizione || disposizione->lineCount() <= riga)
        return {alto, alto};
    const QTextLine linea = disposizione->lineAt(riga);
    return {alto + linea.y(), alto + linea.y() + linea.height()};
}

int Pagina(const QTextDocument& documento, qreal alto)
{
    return static_cast<int>(alto / documento.pageSize().height());
}

}  // namespace

void TieniTitoliColTesto(QTextDocument& documento)
{
    // The layout is made whole before each heading is placed: the positions of blocks it has
    // not reached yet are not those they will have.
    documento.pageCount();
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        if (!Titolo(blocco) || Titolo(Precedente(blocco)))
            continue;
        const QTextBlock testo = TestoDopo(blocco);
        if (!testo.isValid() || Pagina(documento, Riga(documento, blocco, 0).first) ==
                                    Pagina(documento, Riga(documento, testo, 0).second))
            continue;
        QTextBlockFormat aCapo;
        aCapo.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(blocco).mergeBlockFormat(aCapo);
        documento.pageCount();
    }
}

std::vector<Segnalibro> Titoli(const QTextDocument& documento, const QPageLayout& impaginazione)
{
    const qreal altezza = documento.pageSize().height();
    const qreal cimaPunti = impaginazione.fullRectPoints().height() - impaginazione.margins(QPageLayout::Point).top();
    std::vector<Segnalibro> voci;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        const int livello = blocco.blockFormat().headingLevel();
        if (livello < 1 || livello > 2)
            continue;
        const qreal alto = Riga(documento, blocco, 0).first;
        const int pagina = Pagina(documento, alto);
        voci.push_back({livello, blocco.text().simplified().toStdU16String(), pagina,
                        cimaPunti - (alto - pagina * altezza) * 72 / UnitaDocumento});
    }
    return voci;
}

}  // namespace manuale
