#pragma once
#include <QWidget>

#include "project/vesk_params.h"

namespace vesk {

// The layout picture of the main window: a schematic section through the two
// seams of the open project (active seam over or under the previous one, the
// gob or remnant pillar left in the previous seam, the interburden with its
// thickness). It keeps a copy of the values it shows, so painting never reads
// the workspace while a calculation runs.
class ProjectLayoutView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectLayoutView(QWidget* parent = nullptr);

    void setProject(const VeskParams& vesk, int16_t unitSystem, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VeskParams vesk_;
    int16_t unitSystem_ = 0;
    QString title_;
};

}  // namespace vesk
