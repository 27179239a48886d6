#pragma once
#include <QWidget>

namespace vesk {

class DesignMapPainter;

// The drawing surface of the map window: paints the map at its own size and
// reports the cell under the mouse (-1, -1 when none).
class DesignMapView : public QWidget {
    Q_OBJECT
public:
    DesignMapView(const DesignMapPainter& painter, QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    void cellHovered(int xIndex, int yIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const DesignMapPainter& painter_;
};

}  // namespace vesk
