#include "app/tabellepdf.h"

#include "app/righepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <vector>

namespace manuale {

namespace {

constexpr double PuntiMinimi = 6;  // below it a table keeps overflowing the text

// The table's words made to fit `larghezza`, the layout's units, by a smaller size, half a point
// at a time.
void Restringi(QTextDocument& documento, QTextTable& tabella, double larghezza)
{
    QTextCursor tutta(&documento);
    tutta.setPosition(tabella.firstPosition());
    tutta.setPosition(tabella.lastPosition(), QTextCursor::KeepAnchor);
    for (double punti = documento.defaultFont().pointSizeF();
         documento.documentLayout()->frameBoundingRect(&tabella).width() > larghezza + 1 && punti > PuntiMinimi;) {
        punti -= 0.5;
        QTextCharFormat formato;
        formato.setFontPointSize(punti);
        tutta.mergeCharFormat(formato);
        documento.pageCount();
    }
}

// The rows that begin a row of the table no cell of a row above runs into, then the row count.
std::vector<int> InizioDelleRighe(const QTextTable& tabella)
{
    std::vector<int> inizi;
    for (int riga = 0; riga < tabella.rows(); ++riga) {
        bool libera = true;
        for (int colonna = 0; colonna < tabella.columns(); ++colonna)
            libera = libera && tabella.cellAt(riga, colonna).row() == riga;
        if (libera)
            inizi.push_back(riga);
    }
    inizi.push_back(tabella.rows());
    return inizi;
}

// The top of the first line and the bottom of the last line of the rows from `da` to before `a`.
std::pair<double, double> Estensione(const QTextDocument& documento, const QTextTable& tabella, int da, int a)
{
    std::pair<double, double> estensione{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (int riga = da; riga < a; ++riga)
        for (int colonna = 0; colonna < tabella.columns(); ++colonna) {
            const QTextTableCell cella = tabella.cellAt(riga, colonna);
            if (cella.row() != riga || cella.column() != colonna)
                continue;
            for (QTextBlock blocco = cella.firstCursorPosition().block();
                 blocco.isValid() && blocco.position() <= cella.lastPosition(); blocco = blocco.next()) {
                estensione.first = std::min(estensione.first, PrimaRiga(documento, blocco).first);
                estensione.second = std::max(estensione.second, UltimaRiga(documento, blocco).second);
            }
        }
    return estensione;
}

// The columns' widths as they are laid out, made fixed: a copy of part of the table keeps them.
void FissaColonne(QTextTable& tabella)
{
    QTextTableFormat formato = tabella.format();
    QList<QTextLength> larghezze(tabella.columns());
    for (int colonna = 0; colonna < tabella.columns(); ++colonna)
        for (int riga = 0; riga < tabella.rows(); ++riga) {
            const QTextTableCell cella = tabella.cellAt(riga, colonna);
            const QTextLayout* disposizione = cella.firstCursorPosition().block().layout();
            if (cella.columnSpan() != 1 || !disposizione || disposizione->lineCount() == 0)
                continue;
            // The width a column is given holds its cells' padding.
            const QTextTableCellFormat proprio = cella.format().toTableCellFormat();
            const auto interno = [&](QTextFormat::Property lato) {
                return proprio.hasProperty(lato) ? proprio.doubleProperty(lato) : formato.cellPadding();
            };
            larghezze[colonna] = QTextLength(QTextLength::FixedLength,
                                             disposizione->lineAt(0).width() + interno(QTextFormat::TableCellLeftPadding) +
                                                 interno(QTextFormat::TableCellRightPadding));
            break;
        }
    formato.setColumnWidthConstraints(larghezze);
    tabella.setFormat(formato);
}

// The table's rows from `riga` on moved into a copy of the table right after it that begins the
// next page, its first `intestazione` rows kept as its header.
void Dividi(QTextDocument& documento, QTextTable& tabella, int riga, int intestazione)
{
    FissaColonne(tabella);
    QTextCursor cursore(&documento);
    cursore.setPosition(tabella.firstPosition() - 1);
    cursore.setPosition(tabella.lastPosition() + 1, QTextCursor::KeepAnchor);
    const QTextDocumentFragment copia = cursore.selection();
    cursore.setPosition(tabella.lastPosition() + 1);
    cursore.insertFragment(copia);
    const QList<QTextFrame*> tabelle = tabella.parentFrame()->childFrames();
    auto* seguito = qobject_cast<QTextTable*>(tabelle.at(tabelle.indexOf(&tabella) + 1));
    // One row at a time from the last: removed together, the rows of a cell that runs over two
    // leave that cell behind.
    for (int r = riga - 1; r >= intestazione; --r)
        seguito->removeRows(r, 1);
    for (int r = tabella.rows() - 1; r >= riga; --r)
        tabella.removeRows(r, 1);
    documento.pageCount();
    IniziaPagina(documento, seguito->firstCursorPosition().block());
}

// The table begins the next page with the headings right before it; false when it or they
// begin a page already.
bool APaginaNuova(QTextDocument& documento, const QTextTable& tabella)
{
    QTextBlock titolo;
    for (QTextBlock sopra = Precedente(tabella.firstCursorPosition().block()); sopra.isValid() && Titolo(sopra);
         sopra = Precedente(sopra))
        titolo = sopra;
    const QTextBlock inizio = titolo.isValid() ? titolo : tabella.firstCursorPosition().block();
    const QTextBlock prima = Precedente(inizio);
    if (!prima.isValid() ||
        Pagina(documento, UltimaRiga(documento, prima).first) != Pagina(documento, PrimaRiga(documento, inizio).first))
        return false;
    IniziaPagina(documento, inizio);
    return true;
}

}  // namespace

void ParoleIntere(QTextDocument& documento)
{
    QTextOption opzione = documento.defaultTextOption();
    opzione.setWrapMode(QTextOption::WordWrap);
    documento.setDefaultTextOption(opzione);
    documento.pageCount();
    const double larghezza = documento.pageSize().width() - 2 * documento.documentMargin();
    for (QTextFrame* cornice : documento.rootFrame()->childFrames())
        if (auto* tabella = qobject_cast<QTextTable*>(cornice))
            Restringi(documento, *tabella, larghezza);
}

bool TieniRigheNellaPagina(QTextDocument& documento, const QTextBlock& blocco)
{
    QTextTable* tabella = TabellaCheInizia(blocco);
    if (!tabella)
        return false;
    const std::vector<int> inizi = InizioDelleRighe(*tabella);
    const auto primaRiga = std::lower_bound(inizi.begin(), inizi.end() - 1, tabella->format().headerRowCount());
    if (primaRiga == inizi.end() - 1)
        return false;
    const int intestazione = *primaRiga;
    const int pagina = Pagina(documento, Estensione(documento, *tabella, 0, 1).first);
    if (Pagina(documento, Estensione(documento, *tabella, 0, *(primaRiga + 1)).second) != pagina)
        return APaginaNuova(documento, *tabella);
    for (auto riga = primaRiga + 1; riga + 1 != inizi.end(); ++riga)
        if (Pagina(documento, Estensione(documento, *tabella, *riga, *(riga + 1)).second) != pagina) {
            Dividi(documento, *tabella, *riga, intestazione);
            return true;
        }
    return false;
}

}  // namespace manuale
