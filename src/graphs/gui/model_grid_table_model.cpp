/*
 * Holds the model-grid cells as three flat arrays (code, background, text colour) indexed by row
 * times column count plus column, and serves them to a Qt view. fill rebuilds the arrays for an
 * element range and resets the view. colourCells and setCellColours then overwrite colours and
 * emit dataChanged so only the colours are repainted. data reads the arrays for the display,
 * background, foreground and alignment roles, turning the stored 0x00BBGGRR values into brushes.
 */
#include "graphs/gui/model_grid_table_model.h"

#include <QBrush>

#include "graphs/gui/grid_qcolor.h"

namespace vesk {

void ModelGridTableModel::fill(const std::string (&seamCodes)[2], const GridElementRange& range) {
    // The reset bracket makes views drop their cached row and column counts, since the column
    // count can change here.
    beginResetModel();
    columns_ = range.columnCount();
    const size_t cells = static_cast<size_t>(ModelGridRowCount) * columns_;
    text_.assign(cells, '\0');
    back_.assign(cells, GridWhite);
    fore_.assign(cells, GridBlack);
    const int seamRows[2] = {ModelGridSeamRow1, ModelGridSeamRow2};
    for (int seam = 0; seam < 2; ++seam) {
        const std::string& codes = seamCodes[seam];
        for (int column = 0; column < columns_; ++column) {
            const size_t element = static_cast<size_t>(range.elementAt(column));
            // Element numbers are 1-based. For example, with codes "AJ1", element 3 gives '1',
            // while element 4 or 0 leaves the cell empty.
            if (element >= 1 && element <= codes.size())
                text_[cellAt(seamRows[seam], column)] = codes[element - 1];
        }
    }
    endResetModel();
}

bool ModelGridTableModel::colourCells(const GridColourTable& table) {
    bool anyBlank = false;
    for (size_t cell = 0; cell < text_.size(); ++cell) {
        const char code = text_[cell];
        bool blank = false;
        const auto colours =
            CellColours(code ? std::string_view(&text_[cell], 1) : std::string_view(), table, blank);
        anyBlank = anyBlank || blank;
        if (!colours) continue;
        back_[cell] = colours->Back;
        fore_[cell] = colours->Fore;
    }
    // Skipped with no columns, where the bottom-right index would have column -1.
    if (columns_ > 0) emit dataChanged(createIndex(0, 0), createIndex(ModelGridRowCount - 1, columns_ - 1));
    return anyBlank;
}

void ModelGridTableModel::setCellColours(int row, int column, int32_t back, int32_t fore) {
    // Cells outside the grid are ignored without any signal.
    if (row < 0 || row >= ModelGridRowCount || column < 0 || column >= columns_) return;
    back_[cellAt(row, column)] = back;
    fore_[cellAt(row, column)] = fore;
    const QModelIndex changed = createIndex(row, column);
    emit dataChanged(changed, changed);
}

QString ModelGridTableModel::cellText(int row, int column) const {
    // Does no bounds check, so row and column must lie inside the grid.
    const char code = text_[cellAt(row, column)];
    return code ? QString(QChar::fromLatin1(code)) : QString();
}

void ModelGridTableModel::setLettersShown(bool shown) {
    // An unchanged setting returns early, so no repaint of every cell is triggered.
    if (shown == lettersShown_) return;
    lettersShown_ = shown;
    if (columns_ > 0)
        emit dataChanged(createIndex(0, 0), createIndex(ModelGridRowCount - 1, columns_ - 1),
                         {Qt::DisplayRole});
}

int ModelGridTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : ModelGridRowCount;
}

int ModelGridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ModelGridTableModel::data(const QModelIndex& at, int role) const {
    if (!at.isValid()) return {};
    switch (role) {
        // With the letters hidden the code is still kept, and only the text drawn is empty.
        case Qt::DisplayRole: return lettersShown_ ? cellText(at.row(), at.column()) : QString();
        case Qt::BackgroundRole: return QBrush(GridQColor(cellBack(at.row(), at.column())));
        case Qt::ForegroundRole: return QBrush(GridQColor(cellFore(at.row(), at.column())));
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
    }
}

}  // namespace vesk
