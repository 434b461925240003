#include "app/titolipdf.h"

#include "app/righepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace manuale {

namespace {

// A block with no word: blank, an anchor's, or figures alone.
bool SenzaParole(const QTextBlock& blocco)
{
    return blocco.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty();
}

// The first block with words after `blocco` and the headings and figures right after it.
QTextBlock TestoDopo(QTextBlock blocco)
{
    do
        blocco = blocco.next();
    while (blocco.isValid() && (Titolo(blocco) || SenzaParole(blocco)));
    return blocco;
}

// The page of the line whose top is `alto` and that top in points from the page's bottom.
Punto PuntoDi(const QTextDocument& documento, const QPageLayout& impaginazione, double alto)
{
    const qreal cimaPunti = impaginazione.fullRectPoints().height() - impaginazione.margins(QPageLayout::Point).top();
    const int pagina = Pagina(documento, alto);
    return {pagina, cimaPunti - (alto - pagina * documento.pageSize().height()) * 72 / UnitaDocumento};
}

}  // namespace

bool TieniTitoloColTesto(QTextDocument& documento, const QTextBlock& blocco)
{
    if (!Titolo(blocco) || Titolo(Precedente(blocco)))
        return false;
    const QTextBlock testo = TestoDopo(blocco);
    const int pagina = Pagina(documento, PrimaRiga(documento, blocco).first);
    const bool staccato = testo.isValid() && pagina != Pagina(documento, PrimaRiga(documento, testo).second);
    const QTextBlock prima = Precedente(blocco);
    const bool inCima = prima.isValid() && pagina != Pagina(documento, UltimaRiga(documento, prima).first);
    if (!staccato && !inCima)
        return false;
    // One the flow already begins a page with would stand below the spill of the space between
    // blocks: it begins its page at the top margin too.
    IniziaPagina(documento, blocco);
    return true;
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
