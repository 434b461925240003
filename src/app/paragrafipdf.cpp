#include "app/paragrafipdf.h"

#include "app/righepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

namespace manuale {

namespace {

// The position within `blocco` of its first line on a later page than its first line; -1 when
// the block stands on one page.
int InizioSullaPaginaDopo(const QTextDocument& documento, const QTextBlock& blocco)
{
    const QTextLayout* disposizione = blocco.layout();
    if (!disposizione || disposizione->lineCount() < 2)
        return -1;
    const double alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    const int prima = Pagina(documento, alto + disposizione->lineAt(0).y());
    for (int i = 1; i < disposizione->lineCount(); ++i)
        if (Pagina(documento, alto + disposizione->lineAt(i).y()) != prima)
            return disposizione->lineAt(i).textStart();
    return -1;
}

// Splits `blocco` at `inizio`: the first part ends with no room below, the second goes on at the
// same indent as a plain paragraph, neither a heading nor a list item nor a page's start.
void Spezza(const QTextBlock& blocco, int inizio)
{
    SenzaSpazioSotto(blocco);
    QTextCursor cursore(blocco);
    cursore.setPosition(blocco.position() + inizio);
    // A line break ending the first part would leave it an empty last line, on the next page.
    if (inizio > 0 && blocco.text().at(inizio - 1) == QChar::LineSeparator)
        cursore.deletePreviousChar();
    cursore.insertBlock();
    // Out of the list, the block keeps the list's indent.
    if (QTextList* elenco = cursore.block().textList())
        elenco->remove(cursore.block());
    QTextBlockFormat seguito = cursore.blockFormat();
    seguito.setTopMargin(0);
    seguito.setTextIndent(0);
    seguito.setHeadingLevel(0);
    seguito.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    cursore.setBlockFormat(seguito);
}

// The whole document laid out afresh: laid out again only from a split on, a later line may keep
// a place that crosses a page's foot, drawn on both pages.
void Ridisponi(QTextDocument& documento)
{
    documento.markContentsDirty(0, documento.characterCount());
    documento.pageCount();
}

}  // namespace

void SpezzaAllePagine(QTextDocument& documento)
{
    Ridisponi(documento);
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        const int inizio = InizioSullaPaginaDopo(documento, blocco);
        if (inizio < 0)
            continue;
        Spezza(blocco, inizio);
        Ridisponi(documento);
    }
}

}  // namespace manuale
