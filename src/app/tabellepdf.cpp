#include "app/tabellepdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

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

}  // namespace manuale
