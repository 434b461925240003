// A grid whose column 0 stays in place while the other columns scroll sideways, as the header
// row stays while the rows scroll: a second view of the same cells, showing column 0 alone, lies
// over the grid's left edge and follows its rows up and down.
#pragma once

#include <QTableWidget>

class QTableView;

namespace risultati {

class GrigliaColonnaFissa : public QTableWidget {
public:
    GrigliaColonnaFissa(int righe, int colonne, QWidget* parent);

    // Takes over column 0's width and the rows' heights; called once the grid is filled.
    void AllineaColonnaFissa();

protected:
    void updateGeometries() override;

private:
    void Colloca();

    QTableView* fissa_;
};

}  // namespace risultati
