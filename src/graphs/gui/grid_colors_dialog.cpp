/*
 * Edits the grid colour table on a copy read from session.Options. A 3 by 10 table shows entries 1
 * to 30, each cell painted with its entry's background and foreground colours and labelled with
 * its code. Clicking a cell opens a colour picker for whichever colour the radio buttons select,
 * while Default Set and Black & White replace or convert the whole copy. Every change repaints all
 * cells through showColours. OK stores the copy into session.Options and writes the GridColors
 * settings section, Cancel discards it, and each adds its own history line.
 */
#include "graphs/gui/grid_colors_dialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/gui/window_keys.h"
#include "base/help_hint.h"
#include "base/messages.h"
#include "graphs/gui/grid_qcolor.h"
#include "project/project_session.h"
#include "project/settings_file.h"

namespace vesk {
namespace {

constexpr int GridRows = 3;
constexpr int GridColumns = 10;
constexpr int CellFontSize = 24;
// 22 twips per point of font size, at 15 twips per pixel.
constexpr int CellSize = 22 * CellFontSize / 15;

int EntryAt(int row, int column) {
    // Entries are numbered from 1, row by row: row 0, column 0 is entry 1, row 1, column 0 is 11
    // and row 2, column 9 is 30.
    return row * GridColumns + column + 1;
}

}  // namespace

GridColorsDialog::GridColorsDialog(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session), table_(GridColourTable::FromSettings(session.Options)) {
    AddHistory(session_.messenger(), "Loading Grid Colors");
    setWindowTitle(QStringLiteral("Color Assignments"));
    WindowKeys::setHelpTopic(this, QStringLiteral("ModelGrid.htm"));
    // The picker is held as a member and called by chooseCellColour; an invalid QColor from it
    // means no colour was chosen.
    chooseColour_ = [](const QColor& initial, QWidget* owner) {
        return QColorDialog::getColor(initial, owner, QStringLiteral("Color"));
    };

    grid_ = new QTableWidget(GridRows, GridColumns, this);
    grid_->setObjectName("grdColors");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // The minimum section size is lowered so the 35-pixel default section size is kept as given.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->horizontalHeader()->setDefaultSectionSize(CellSize);
    grid_->verticalHeader()->setDefaultSectionSize(CellSize);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no editing, selection or focus, a click only raises cellClicked, and no selection
    // highlight covers a cell's colours.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    QFont font = grid_->font();
    font.setPointSize(CellFontSize);
    grid_->setFont(font);
    const int frame = 2 * grid_->frameWidth();
    // Ten by three cells plus the frame on both sides, so every cell shows without scroll bars.
    grid_->setFixedSize(GridColumns * CellSize + frame, GridRows * CellSize + frame);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(GridColourCode(EntryAt(row, column))));
            cell->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(row, column, cell);
        }
    }
    connect(grid_, &QTableWidget::cellClicked, this, &GridColorsDialog::chooseCellColour);

    backgroundOption_ = new QRadioButton(QStringLiteral("Background color"), this);
    backgroundOption_->setObjectName("Option1_0");
    foregroundOption_ = new QRadioButton(QStringLiteral("Foreground color"), this);
    foregroundOption_->setObjectName("Option1_1");
    backgroundOption_->setChecked(true);

    auto* defaults = new QPushButton(QStringLiteral("Default Set"), this);
    // The doubled ampersand shows a single & instead of marking a shortcut key.
    auto* blackAndWhite = new QPushButton(QStringLiteral("Black && White"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, [this] {
        table_ = GridColourTable::Defaults();
        showColours();
    });
    connect(blackAndWhite, &QPushButton::clicked, this, [this] {
        table_.makeBlackAndWhite();
        showColours();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { ShowGeneralHelpHint(session_.messenger()); });

    auto* options = new QVBoxLayout;
    options->addWidget(backgroundOption_);
    options->addWidget(foregroundOption_);
    options->addStretch();
    auto* setButtons = new QVBoxLayout;
    setButtons->addWidget(defaults);
    setButtons->addWidget(blackAndWhite);
    setButtons->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(options);
    middle->addStretch();
    middle->addLayout(setButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showColours();
}

GridColorsDialog::~GridColorsDialog() = default;

void GridColorsDialog::showColours() {
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const int entry = EntryAt(row, column);
            QTableWidgetItem* cell = grid_->item(row, column);
            // The table is indexed by entry number, so index 0 is never shown here.
            cell->setBackground(GridQColor(table_.Back[entry]));
            cell->setForeground(GridQColor(table_.Fore[entry]));
        }
    }
}

void GridColorsDialog::chooseCellColour(int row, int column) {
    const int entry = EntryAt(row, column);
    const bool background = backgroundOption_->isChecked();
    // A reference into the copy, so the chosen colour lands in the entry and layer that the radio
    // buttons picked.
    int32_t& colour = background ? table_.Back[entry] : table_.Fore[entry];
    const QColor chosen = chooseColour_(GridQColor(colour), this);
    if (!chosen.isValid()) return;  // cancelled: the cell keeps its colour
    colour = GridColourValue(chosen);
    showColours();
}

void GridColorsDialog::accept() {
    // Stores the copy before the write, so the settings file receives the edited table.
    table_.storeInto(session_.Options);
    WriteSettingsSection(session_, SettingsSection::GridColors);
    AddHistory(session_.messenger(), "Grid Colors Modified");
    QDialog::accept();
}

void GridColorsDialog::reject() {
    AddHistory(session_.messenger(), "Grid Colors Not Modified");
    QDialog::reject();
}

}  // namespace vesk
