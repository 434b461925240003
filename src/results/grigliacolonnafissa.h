// A grid whose column 0 stays in place while the other columns scroll sideways, as the header
// row stays while the rows scroll: a second view of the same cells, showing column 0 alone, lies
// over the room the grid keeps at its left (its row heads, as wide as column 0 and hidden under
// it) and follows its rows up and down. Beside it the grid shows columns 1 on, column 0 hidden,
// so a column scrolled sideways never passes under the fixed one. A grid whose only column is the
// fixed one narrows it to the room inside its frame.
#pragma once

#include <QTableWidget>

class QTableView;

namespace risultati {

class GrigliaColonnaFissa : public QTableWidget {
public:
    GrigliaColonnaFissa(int righe, int colonne, QWidget* parent);

    // Takes over column 0's width and the rows' heights; called once the grid is filled and its
    // columns sized.
    void AllineaColonnaFissa();

protected:
    void updateGeometries() override;

private:
    void Colloca();

    QTableView* fissa_;
    int larghezza_ = 0;  // column 0's own width, as AllineaColonnaFissa takes it
};

}  // namespace risultati
