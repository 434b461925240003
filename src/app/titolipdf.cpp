#include "app/titolipdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace manuale {

namespace {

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

// The first block that shows something after `blocco` and the headings right after it.
QTextBlock TestoDopo(QTextBlock blocco)
{
    do
        blocco = blocco.next();
    while (blocco.isValid() && (Titolo(blocco) || Vuoto(blocco)));
    return blocco;
}

// The top and the bottom of the block's first line, from the document's top; a line that does
// not fit at a page's foot is laid out at the next page's top, below its block's top.
std::pair<qreal, qreal> PrimaRiga(const QTextDocument& documento, const QTextBlock& blocco)
{
    const qreal alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    const QTextLayout* disposizione = blocco.layout();
    if (!disposizione || disposizione->lineCount() == 0)
        return {alto, alto};
    const QTextLine linea = disposizione->lineAt(0);
    return {alto + linea.y(), alto + linea.y() + linea.height()};
}

int Pagina(const QTextDocument& documento, qreal alto)
{
    return static_cast<int>(alto / documento.pageSize().height());
}

// The page of the block's last line.
int PaginaUltimaRiga(const QTextDocument& documento, const QTextBlock& blocco)
{
    const QTextLayout* disposizione = blocco.layout();
    qreal alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    if (disposizione && disposizione->lineCount() > 0)
        alto += disposizione->lineAt(disposizione->lineCount() - 1).y();
    return Pagina(documento, alto);
}

// The page of the line whose top is `alto` and that top in points from the page's bottom.
Punto PuntoDi(const QTextDocument& documento, const QPageLayout& impaginazione, qreal alto)
{
    const qreal cimaPunti = impaginazione.fullRectPoints().height() - impaginazione.margins(QPageLayout::Point).top();
    const int pagina = Pagina(documento, alto);
    return {pagina, cimaPunti - (alto - pagina * documento.pageSize().height()) * 72 / UnitaDocumento};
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
        const int pagina = Pagina(documento, PrimaRiga(documento, blocco).first);
        const bool staccato = testo.isValid() && pagina != Pagina(documento, PrimaRiga(documento, testo).second);
        const QTextBlock prima = Precedente(blocco);
        const bool inCima = prima.isValid() && pagina != PaginaUltimaRiga(documento, prima);
        if (!staccato && !inCima)
            continue;
        // A heading parted from its text, or one the flow already begins a page with, stands at
        // the page's top margin: below a page break the space between two blocks, the larger of
        // the heading's top margin and the bottom margin of the block before, would stay above it.
        QTextBlockFormat aCapo;
        aCapo.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        aCapo.setTopMargin(0);
        QTextCursor(blocco).mergeBlockFormat(aCapo);
        QTextBlockFormat senzaSpazioSotto;
        senzaSpazioSotto.setBottomMargin(0);
        QTextCursor(blocco.previous()).mergeBlockFormat(senzaSpazioSotto);
        documento.pageCount();
    }
}

std::vector<Segnalibro> Titoli(const QTextDocument& documento, const QPageLayout& impaginazione)
{
    std::vector<Segnalibro> voci;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        const int livello = blocco.blockFormat().headingLevel();
        if (livello < 1 || livello > 2)
            continue;
        const Punto punto = PuntoDi(documento, impaginazione, PrimaRiga(documento, blocco).first);
        voci.push_back({livello, blocco.text().simplified().toStdU16String(), punto.pagina, punto.alto});
    }
    return voci;
}

std::map<std::string, Punto> Ancore(const QTextDocument& documento, const QPageLayout& impaginazione)
{
    std::map<std::string, Punto> ancore;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        QStringList nomi = blocco.charFormat().anchorNames();
        for (auto i = blocco.begin(); !i.atEnd(); ++i)
            nomi += i.fragment().charFormat().anchorNames();
        if (nomi.isEmpty())
            continue;
        QTextBlock testo = blocco;
        while (testo.isValid() && Vuoto(testo))
            testo = testo.next();
        if (!testo.isValid())
            continue;
        const Punto punto = PuntoDi(documento, impaginazione, PrimaRiga(documento, testo).first);
        for (const QString& nome : nomi)
            ancore.emplace(nome.toStdString(), punto);
    }
    return ancore;
}

}  // namespace manuale
