#include "app/righepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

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

void SenzaSpazioSotto(const QTextBlock& blocco)
{
    if (!blocco.isValid())
        return;
    QTextBlockFormat formato;
    formato.setBottomMargin(0);
    QTextCursor(blocco).mergeBlockFormat(formato);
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

void IniziaPagina(QTextDocument& documento, const QTextBlock& blocco)
{
    SenzaSpazioSotto(blocco.previous());
    QTextBlockFormat aCapo;
    aCapo.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    aCapo.setTopMargin(0);
    QTextCursor(blocco).mergeBlockFormat(aCapo);
    documento.pageCount();
}

}  // namespace manuale
