#include "graphs/gui/model_grid_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/workspace.h"
#include "base/gui/input_helpers.h"
#include "base/gui/owned_window.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/grid_colour_table.h"
#include "graphs/gui/grid_qcolor.h"
#include "graphs/gui/model_grid_table_model.h"

namespace vesk {
namespace {

constexpr double TwipsPerPixel = 15;
constexpr int GridLeft = 8;
constexpr int GridTop = 8;

// Below these sizes (pixels) a cell's grid lines would take most of it and
// its letter could not be read: the cells then show their colours alone.
constexpr int MinCellForGridLines = 6;
constexpr int MinLetterHeight = 6;

int Pixels(double twips) {
    return static_cast<int>(twips / TwipsPerPixel + 0.5);
}

QLabel* MakeGridLabel(const QString& text, const QString& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: white; font-weight: bold; }").arg(colour));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    return label;
}

}  // namespace

ModelGridWindow::ModelGridWindow(Workspace& ws, QWidget* parent)
    : QWidget(parent, OwnedWindowFlags()), ws_(ws) {
    setWindowTitle(QStringLiteral("Display Grid"));
    WindowKeys::setHelpTopic(this, QStringLiteral("ModelGrid.htm"));
    WindowKeys::closeOnEscape(this);
    setAttribute(Qt::WA_DeleteOnClose);

    model_ = new ModelGridTableModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName("grid");
    grid_->setModel(model_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setWordWrap(false);
    // Selecting would repaint the cells in the selection colour and hide the
    // material colours; the view is only looked at.
    grid_->setFocusPolicy(Qt::NoFocus);

    overburdenLabel_ = MakeGridLabel(QStringLiteral("Overburden (not to scale)"), "red", grid_->viewport());
    overburdenLabel_->setObjectName("lblOverburden");
    interburdenLabel_ = MakeGridLabel(QStringLiteral("Interburden (not to scale)"), "red", grid_->viewport());
    interburdenLabel_->setObjectName("lblInterburden");
    edgeLabel_ = MakeGridLabel(QStringLiteral("Critical Pillar Edge"), "black", grid_->viewport());
    edgeLabel_->setObjectName("lblCriticalEdge");
    edgeLabel_->hide();

    fullOption_ = new QRadioButton(QStringLiteral("&Full Grid"), this);
    fullOption_->setObjectName("optGrid_0");
    detailOption_ = new QRadioButton(QStringLiteral("&Detail Grid"), this);
    detailOption_->setObjectName("optGrid_1");
    fullOption_->setChecked(true);
    zoom_ = new QScrollBar(Qt::Horizontal, this);
    zoom_->setObjectName("zoom");
    zoom_->setRange(1, 36);
    zoom_->setPageStep(2);
    zoom_->setSingleStep(1);
    zoom_->setValue(fontSize_);
    zoom_->setToolTip(QStringLiteral("Font size of the grid"));
    zoomValue_ = new QLabel(QString::number(fontSize_), this);
    zoomValue_->setObjectName("Label1");
    zoomCaption_ = new QLabel(QStringLiteral("&Zoom (font size):"), this);
    zoomCaption_->setBuddy(zoom_);
    buildLegend();
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName("cmdClose");

    connect(fullOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showFullGrid();
    });
    connect(detailOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showDetailGrid();
    });
    connect(zoom_, &QScrollBar::valueChanged, this, &ModelGridWindow::setZoom);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ModelGridWindow::placeLabels);
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ModelGridWindow::placeLabels);

    QFont font = grid_->font();
    font.setPointSize(fontSize_);
    grid_->setFont(font);
    fillGrid(FullGridRange(ws_.Model.ElementCount));
    // High enough for every row at the start font size, the controls below.
    const int rowsHeight = ModelGridRowCount * grid_->verticalHeader()->defaultSectionSize() +
                           2 * grid_->frameWidth() + grid_->horizontalScrollBar()->sizeHint().height() + 2;
    // Never wider or higher than the screen, where the controls would be out
    // of reach, and placed wholly on it rather than wherever the window
    // manager puts a window over its owner.
    ResizeWithinScreen(this, 900, GridTop + rowsHeight + Pixels(700) + LegendHeight);
}

ModelGridWindow::~ModelGridWindow() = default;

void ModelGridWindow::showFullGrid() {
    if (!fullOption_->isChecked())
        fullOption_->setChecked(true);  // calls back here
    else
        fillGrid(FullGridRange(ws_.Model.ElementCount));
}

void ModelGridWindow::showDetailGrid() {
    if (!detailOption_->isChecked())
        detailOption_->setChecked(true);
    else {
        fillGrid(DetailGridRange(ws_.Model.CriticalElement, ws_.Model.ElementCount));
        // The detail is there to show the critical edge: bring it into view.
        if (edgeColumn_ >= 0) {
            grid_->scrollTo(model_->index(markerRows_.First, edgeColumn_),
                            QAbstractItemView::PositionAtCenter);
            markCriticalEdge();
            placeLabels();
        }
    }
}

void ModelGridWindow::fillGrid(const GridElementRange& range) {
    placingSuppressed_ = true;
    range_ = range;
    model_->fill(ws_.Model.GridCodes, range_);
    applyColumnWidths();
    grid_->scrollToTop();
    grid_->horizontalScrollBar()->setValue(0);
    // One history line per fill, however many cells are blank.
    if (model_->colourCells(GridColourTable::FromSettings(ws_.Options)))
        AddHistory(ws_.messenger(), "Blank cell detected in Grid");
    placingSuppressed_ = false;
    markCriticalEdge();
    placeLabels();
}

void ModelGridWindow::markCriticalEdge() {
    edgeColumn_ = CriticalEdgeColumn(range_, ws_.Model.CriticalElement);
    markerRows_ = EdgeMarkerRows(ws_.Model.CriticalSeam);
    if (edgeColumn_ < 0) return;
    for (int row = markerRows_.First; row <= markerRows_.Last; ++row)
        model_->setCellColours(row, edgeColumn_, EdgeMarkerColour, EdgeMarkerColour);
    // The cell beside the strip's top, where the label sits.
    if (edgeColumn_ >= leftMostVisibleColumn())
        model_->setCellColours(markerRows_.First, edgeColumn_ + 1, EdgeMarkerColour, EdgeMarkerColour);
}

void ModelGridWindow::setZoom(int fontSize) {
    // What the user was looking at stays in view: the same column at the
    // left edge, and the critical edge when it was shown.
    const int left = leftMostVisibleColumn();
    const bool edgeInView = edgeColumnInViewport();
    fontSize_ = fontSize;
    if (zoom_->value() != fontSize) zoom_->setValue(fontSize);
    zoomValue_->setText(QString::number(fontSize));
    QFont font = grid_->font();
    font.setPointSize(fontSize);
    grid_->setFont(font);
    applyColumnWidths();
    // The scroll ranges for the new sizes now rather than at the view's next
    // layout, so that the scrolling below lands where meant.
    grid_->doItemsLayout();
    grid_->horizontalScrollBar()->setValue(left);  // one step per column
    if (edgeInView)
        grid_->scrollTo(model_->index(markerRows_.First, edgeColumn_), QAbstractItemView::EnsureVisible);
    placeLabels();
}

bool ModelGridWindow::edgeColumnInViewport() const {
    if (edgeColumn_ < 0 || edgeColumn_ >= range_.columnCount()) return false;
    const int x = grid_->columnViewportPosition(edgeColumn_);
    return x >= 0 && x + grid_->columnWidth(edgeColumn_) <= grid_->viewport()->width();
}

void ModelGridWindow::applyColumnWidths() {
    // Every column has the same width, so the default section size sets them
    // all at once, which stays quick with thousands of columns.
    const int cellWidth = std::max(1, Pixels(DoCalcColWidth(range_, fontSize_)));
    const QFontMetrics metrics(grid_->font());
    grid_->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // At small zooms the font size keeps its meaning (the cells' size) but
    // the cells are drawn so that their colours stay apart.
    grid_->setShowGrid(cellWidth >= MinCellForGridLines);
    model_->setLettersShown(metrics.ascent() >= MinLetterHeight &&
                            metrics.horizontalAdvance(QLatin1Char('W')) <= cellWidth);
}

int ModelGridWindow::leftMostVisibleColumn() const {
    // At the right end of the scroll range the view aligns the last column
    // with the right edge, which can leave the first column cut.
    int column = grid_->columnAt(0);
    if (column < 0) return 0;
    if (grid_->columnViewportPosition(column) < 0 && column + 1 < range_.columnCount()) ++column;
    return column;
}

void ModelGridWindow::placeLabels() {
    if (placingSuppressed_) return;
    for (QLabel* label : {overburdenLabel_, interburdenLabel_, edgeLabel_}) label->adjustSize();
    overburdenLabel_->move(0, 0);
    const int left = leftMostVisibleColumn();
    if (range_.columnCount() > 0)
        interburdenLabel_->move(grid_->visualRect(model_->index(InterburdenLabelRow, left)).topLeft());
    const bool edgeShown = edgeColumn_ >= 0 && edgeColumn_ < range_.columnCount() && edgeColumn_ >= left;
    if (edgeShown) {
        // Right of the strip, at its top row.
        const QRect strip = grid_->visualRect(model_->index(markerRows_.First, edgeColumn_));
        edgeLabel_->move(strip.right() + 1, strip.top());
    }
    // Each label only where it fits: on small rows the labels would run
    // over one another, and then the edge's, which points at the result,
    // goes before the layers'.
    std::vector<QRect> taken;
    const std::pair<QLabel*, bool> labels[] = {
        {edgeLabel_, edgeShown}, {overburdenLabel_, true}, {interburdenLabel_, range_.columnCount() > 0}};
    for (const auto& [label, wanted] : labels) {
        const QRect at = label->geometry();
        const bool fits = wanted && std::none_of(taken.begin(), taken.end(),
                                                 [&](const QRect& other) { return other.intersects(at); });
        label->setVisible(fits);
        if (fits) taken.push_back(at);
    }
}

void ModelGridWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int height = event->size().height() - GridTop;
    const int width = event->size().width() - GridLeft;
    // The strip of controls, then the legend's line below the grid.
    const int gridHeight = (height >= Pixels(800) ? height - Pixels(700) : Pixels(100)) - LegendHeight;
    const int gridWidth = width >= Pixels(800) ? width - Pixels(300) : Pixels(500);
    grid_->setGeometry(GridLeft, GridTop, gridWidth, gridHeight);

    // The controls in the strip below the grid.
    const int y = GridTop + gridHeight + 10;
    int x = GridLeft;
    for (QWidget* control : {static_cast<QWidget*>(fullOption_), static_cast<QWidget*>(detailOption_)}) {
        control->adjustSize();
        control->move(x, y + 4);
        x += control->width() + 16;
    }
    zoomCaption_->adjustSize();
    zoomCaption_->move(x, y + 4);
    x += zoomCaption_->width() + 6;
    zoom_->setGeometry(x, y + 6, 160, zoom_->sizeHint().height());
    x += 170;
    zoomValue_->setGeometry(x, y + 4, 40, zoomValue_->sizeHint().height());
    close_->adjustSize();
    close_->move(std::max(x + 50, GridLeft + gridWidth - close_->width()), y);
    // The legend in a line below.
    legend_->adjustSize();
    legend_->move(GridLeft, GridTop + gridHeight + Pixels(700) - 4);
    placeLabels();
}

// What the letters of the grid stand for, each in its colours: the model
// writes only these codes.
void ModelGridWindow::buildLegend() {
    const GridColourTable table = GridColourTable::FromSettings(ws_.Options);
    const struct {
        char code;
        const char* meaning;
    } codes[] = {{'A', "active-seam pillar coal"},
                 {'1', "opening: entry, crosscut or gob edge"},
                 {'J', "previous-seam coal"},
                 {'S', "previous-seam gob"}};
    QStringList parts;
    for (const auto& [code, meaning] : codes) {
        bool blank = false;
        const auto colours = CellColours(std::string_view(&code, 1), table, blank);
        const QColor back = colours ? GridQColor(colours->Back) : QColor(Qt::white);
        const QColor fore = colours ? GridQColor(colours->Fore) : QColor(Qt::black);
        parts << QStringLiteral(
                     "<span style=\"background:%1; color:%2; font-weight:bold\">&nbsp;%3&nbsp;</span> %4")
                     .arg(back.name(), fore.name(), QChar::fromLatin1(code), QString::fromLatin1(meaning));
    }
    legend_ = new QLabel(parts.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")), this);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setTextFormat(Qt::RichText);
}

}  // namespace vesk
