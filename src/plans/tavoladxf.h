// The drawing area of the DXF viewer: the drawing on a black background with a grid, the
// temporary outline of a zoom window or a pan, and the clicks handed to the view.
#pragma once

#include "plans/vistadxf.h"

#include <QWidget>

namespace plans {

class TavolaDxf : public QWidget {
public:
    explicit TavolaDxf(QWidget* parent = nullptr);

    VistaDxf& Vista() { return vista_; }
    // Applies a change of the view: pointer and repaint.
    void Aggiorna();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DisegnaGriglia(class QPainter& p) const;
    void DisegnaEntita(class QPainter& p) const;
    void DisegnaProvvisorio(class QPainter& p) const;

    VistaDxf vista_;
    QPoint puntatore_;
};

}  // namespace plans
