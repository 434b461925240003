#include "app/righepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace manuale {

namespace {

std::pair<double, double> Riga(const QTextDocument& documento, const QTextBlock& blocco, bool ultima)
{
    const double alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    const QTextLayout* disposizione = blocco.layout();
    if (!disposizione || disposizione->lineCount() == 0)
        return {alto, alto};
    const QTextLine linea = disposizione->lineAt(ultima ? disposizione->lineCount() - 1 : 0);
    return {alto + linea.y(), alto + linea.y() + linea.height()};
}

}  // namespace

bool Titolo(const QTextBlock& blocco) { return blocco.blockFormat().headingLevel() > 0; }

bool Vuoto(const QTextBlock& blocco) { return blocco.text().trimmed().isEmpty(); }

QTextBlock Precedente(QTextBlock blocco)
{
    do
        blocco = blocco.previous();
    while (blocco.isValid() && Vuoto(blocco));
    return blocco;
}

int Pagina(const QTextDocument& documento, double alto)
{
    return static_cast<int>(alto / documento.pageSize().height());
}

std::pair<double, double> PrimaRiga(const QTextDocument& documento, const QTextBlock& blocco)
{
    return Riga(documento, blocco, false);
}

std::pair<double, double> UltimaRiga(const QTextDocument& documento, const QTextBlock& blocco)
{
    return Riga(documento, blocco, true);
}

void SenzaSpazioSotto(const QTextBlock& blocco)
{
    if (!blocco.isValid())
        return;
    QTextBlockFormat formato;
    formato.setBottomMargin(0);
    QTextCursor(blocco).mergeBlockFormat(formato);
}

QTextTable* TabellaCheInizia(const QTextBlock& blocco)
{
    QTextTable* tabella = QTextCursor(blocco).currentTable();
    return tabella && tabella->firstPosition() == blocco.position() ? tabella : nullptr;
}

void IniziaPagina(QTextDocument& documento, const QTextBlock& blocco)
{
    QTextTable* tabella = TabellaCheInizia(blocco);
    const auto interrompi = [&](QTextFormat::PageBreakFlags politica) {
        if (tabella) {
            QTextTableFormat formato = tabella->format();
            formato.setPageBreakPolicy(politica);
            formato.setTopMargin(0);
            tabella->setFormat(formato);
        } else {
            QTextBlockFormat formato;
            formato.setPageBreakPolicy(politica);
            formato.setTopMargin(0);
            QTextCursor(blocco).mergeBlockFormat(formato);
        }
        documento.pageCount();
    };
    // A table's frame is placed where the break leaves the flow; a block gets the room between
    // it and the block before below the break.
    if (!tabella)
        SenzaSpazioSotto(blocco.previous());
    interrompi(QTextFormat::PageBreak_AlwaysBefore);
    // A break goes to the page after the one the flow has reached, and a table's frame reaches
    // below its last row: after a table at a page's foot the flow is on the next page already,
    // and the break would leave that page empty.
    const QTextBlock prima = Precedente(blocco);
    if (prima.isValid() && Pagina(documento, PrimaRiga(documento, blocco).first) >
                               Pagina(documento, UltimaRiga(documento, prima).second) + 1)
        interrompi(QTextFormat::PageBreak_Auto);
}

}  // namespace manuale
