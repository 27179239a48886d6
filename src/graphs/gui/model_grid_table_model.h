#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <vector>

#include "graphs/grid_colour_table.h"
#include "graphs/model_grid_layout.h"

namespace vesk {

// The cells of the model grid display: 22 rows, one column per element
// shown, the material codes in the two seam rows, and each cell's background
// and text colour. Kept as flat arrays so that a model of some thousand
// elements scrolls and repaints without delay.
class ModelGridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Fills the grid with the codes of `range` from the two seam rows (a row
    // shorter than the range leaves its missing cells empty); every cell white
    // with black text.
    void fill(const std::string (&seamCodes)[2], const GridElementRange& range);

    // Colours every cell by its text. Returns true when a cell starts with a
    // blank.
    bool colourCells(const GridColourTable& table);

    void setCellColours(int row, int column, int32_t back, int32_t fore);
    int32_t cellBack(int row, int column) const { return back_[cellAt(row, column)]; }
    int32_t cellFore(int row, int column) const { return fore_[cellAt(row, column)]; }
    QString cellText(int row, int column) const;
    // Whether the cells show their letters: a letter too small to read only
    // blurs its cell's colour. The codes stay (cellText).
    void setLettersShown(bool shown);
    bool lettersShown() const { return lettersShown_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool lettersShown_ = true;
    size_t cellAt(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }

    int columns_ = 0;
    std::vector<char> text_;  // '\0' for an empty cell
    std::vector<int32_t> back_;
    std::vector<int32_t> fore_;
};

}  // namespace vesk
