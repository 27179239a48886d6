#pragma once
#include <QColor>
#include <QDialog>
#include <functional>

#include "graphs/grid_colour_table.h"

class QRadioButton;
class QTableWidget;

namespace vesk {

struct ProjectSession;

// "Color Assignments": the background and text colour of every material code
// of the model grid, in a grid of 3 x 10 cells. Clicking a cell chooses its
// background or text colour (by the option); OK stores the colours in the
// settings and writes their section of the settings file.
class GridColorsDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for a colour, starting from `initial`; an invalid colour when the
    // user cancels.
    using ColourChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;

    explicit GridColorsDialog(ProjectSession& session, QWidget* parent = nullptr);
    ~GridColorsDialog() override;

    // The chooser behind a click on a cell (the colour dialog unless set).
    void setColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }
    const GridColourTable& colours() const { return table_; }
    QTableWidget* colourGrid() const { return grid_; }

    void accept() override;
    void reject() override;

private:
    void chooseCellColour(int row, int column);
    void showColours();

    ProjectSession& session_;
    GridColourTable table_;
    ColourChooser chooseColour_;
    QTableWidget* grid_ = nullptr;
    QRadioButton* backgroundOption_ = nullptr;
    QRadioButton* foregroundOption_ = nullptr;
};

}  // namespace vesk
