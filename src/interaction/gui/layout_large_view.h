#pragma once
#include <QDialog>
#include <cstdint>

#include "project/vesk_params.h"

class QPrinter;

namespace vesk {

class LayoutSketchWidget;

// The layout sketch enlarged, with a print button: the drawing is painted
// onto the printer page, as large as the page allows.
class LayoutLargeView : public QDialog {
    Q_OBJECT
public:
    LayoutLargeView(const VeskParams& geometry, int16_t unitSystem, QWidget* parent = nullptr);

    // Paints the sketch on a printer page; the print button calls it after
    // the print dialog.
    static void printSketch(const VeskParams& geometry, int16_t unitSystem, QPrinter& printer);

private:
    void print();

    LayoutSketchWidget* sketch_ = nullptr;
};

}  // namespace vesk
