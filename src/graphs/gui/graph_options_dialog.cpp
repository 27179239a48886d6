/*
 * Lets the user edit the graph settings on a copy (edited_) of ws.Options, which the workspace
 * receives only when OK runs store(). The constructor builds the widgets and then picks the format
 * radio button from GraphSetParams. The default format overwrites the copy through SetGraphParms
 * and locks the controls, while the last-used format keeps the copy and unlocks them. initForm
 * pushes the copy into the controls and readControls pulls it back, so the two must stay in step
 * field by field. Typed combo text is checked against the fixed entry lists when editing ends.
 */
#include "graphs/gui/graph_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "analysis/workspace.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "graphs/graph_kinds.h"
#include "graphs/graph_options.h"
#include "graphs/graph_settings.h"
#include "project/settings_file.h"

namespace vesk {
namespace {

// Range of the symbol size scroll bar; initForm clamps stored sizes into it, so a stored 25 shows,
// and is saved back on OK, as 20.
constexpr int MinSymbolSize = 3;
constexpr int MaxSymbolSize = 20;

// Builds an editable combo box filled with a fixed entry list in order, so an entry's position is
// the index that the settings store.
template <size_t N>
QComboBox* EditableList(const std::array<std::string, N>& entries, const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    // Typed text never becomes a new entry; text that names none is refused.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
    return list;
}

QLineEdit* TitleBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Wide enough for the longest default title.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance("Average Vertical Stresses - Detail (MPa)") +
                         16);
    return box;
}

}  // namespace

// kind is clamped into the graph kinds, so an out-of-range kind such as 12 becomes GraphKindCount
// - 1 and still leaves exactly one row of titles editable.
GraphOptionsDialog::GraphOptionsDialog(Workspace& ws, int kind, QWidget* parent)
    : QDialog(parent), ws_(ws), edited_(ws.Options), kind_(std::clamp(kind, 0, GraphKindCount - 1)) {
    setObjectName("frmGraphOpt");
    setWindowTitle("Graph Parameters and Options");
    WindowKeys::setHelpTopic(this, QStringLiteral("Graphs.htm"));
    setModal(true);
    buildControls();

    combo1_->setCurrentIndex(std::clamp<int>(edited_.GridStyle, 0, 3));
    combo2_->setCurrentIndex(std::clamp<int>(edited_.GraphStyle - 1, 0, 2));
    // GraphSetParams 1 keeps the last-used values; any other value falls back to the defaults,
    // which rewrites edited_ and so drops the copied settings, in the dialog only.
    if (edited_.GraphSetParams == 1) {
        option1Last_->setChecked(true);
        useLastFormat();
    } else {
        option1Default_->setChecked(true);
        useDefaultFormat();
    }
    // Fills the controls from edited_ once more after either format choice, so the last-used path
    // also shows the copied values.
    initForm();
}

void GraphOptionsDialog::buildControls() {
    auto* page = new QVBoxLayout(this);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel("Graph Title", this));
    text1_ = TitleBox("Text1", this);
    titleRow->addWidget(text1_, 1);
    page->addLayout(titleRow);

    auto* titles = new QGroupBox("Axis Titles", this);
    auto* grid = new QGridLayout(titles);
    grid->addWidget(new QLabel("X-axis Title", titles), 0, 1);
    grid->addWidget(new QLabel("Y-axis Title", titles), 0, 2);
    // One row per graph kind; row k holds text2_[k] and text3_[k], the index enableEditing
    // compares with kind_.
    for (int k = 0; k < GraphKindCount; ++k) {
        const auto i = static_cast<size_t>(k);
        grid->addWidget(new QLabel(QString::fromStdString(GraphKindNames[i]), titles), k + 1, 0);
        text2_[i] = TitleBox(QString("Text2_%1").arg(k), titles);
        text3_[i] = TitleBox(QString("Text3_%1").arg(k), titles);
        grid->addWidget(text2_[i], k + 1, 1);
        grid->addWidget(text3_[i], k + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    page->addWidget(titles);

    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel("Grid Style", this));
    combo1_ = EditableList(GridStyleEntries, "Combo1", this);
    styleRow->addWidget(combo1_, 1);
    styleRow->addSpacing(12);
    styleRow->addWidget(new QLabel("Graph Style", this));
    combo2_ = EditableList(GraphStyleEntries, "Combo2", this);
    styleRow->addWidget(combo2_, 1);
    styleRow->addSpacing(12);
    check1_ = new QCheckBox("Curve legend", this);
    check1_->setObjectName("Check1");
    styleRow->addWidget(check1_);
    page->addLayout(styleRow);

    auto* symbolRow = new QHBoxLayout;
    symbolSizeLabel_ = new QLabel("Symbol Size", this);
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName("HScroll1");
    hScroll1_->setRange(MinSymbolSize, MaxSymbolSize);
    hScroll1_->setPageStep(5);
    txtSS_ = new QLineEdit(this);
    txtSS_->setObjectName("txtSS");
    txtSS_->setReadOnly(true);
    txtSS_->setMaximumWidth(txtSS_->fontMetrics().horizontalAdvance("0000") + 12);
    symbolRow->addWidget(symbolSizeLabel_);
    symbolRow->addWidget(hScroll1_, 1);
    symbolRow->addWidget(txtSS_);
    page->addLayout(symbolRow);

    auto* format = new QGroupBox(this);
    auto* formatColumn = new QVBoxLayout(format);
    option1Default_ = new QRadioButton("Set default format parameters", format);
    option1Default_->setObjectName("Option1_0");
    option1Last_ = new QRadioButton("Set format parameters to last used", format);
    option1Last_->setObjectName("Option1_1");
    formatColumn->addWidget(option1Default_);
    formatColumn->addWidget(option1Last_);
    page->addWidget(format);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto addButton = [&](const char* caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = addButton("OK", "Command2");
    QPushButton* cancel = addButton("Cancel", "Command1");
    QPushButton* help = addButton("Help", "Command3");
    ok->setDefault(true);
    page->addLayout(buttons);

    // OK copies the controls into the workspace before closing; Cancel leaves ws.Options untouched
    // because only edited_ was changed.
    connect(ok, &QPushButton::clicked, this, [this] {
        store();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &GraphOptionsDialog::helpRequested);
    connect(option1Default_, &QRadioButton::clicked, this, &GraphOptionsDialog::useDefaultFormat);
    connect(option1Last_, &QRadioButton::clicked, this, &GraphOptionsDialog::useLastFormat);
    connect(combo2_, &QComboBox::currentIndexChanged, this, &GraphOptionsDialog::showSymbolSize);
    connect(hScroll1_, &QScrollBar::valueChanged, this,
            [this](int value) { txtSS_->setText(QString::number(value)); });
    // Each combo's typed text is checked when its editing ends, whether by Enter or by focus loss.
    for (QComboBox* list : {combo1_, combo2_})
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, list] { checkListEntry(list); });
}

void GraphOptionsDialog::initForm() {
    text1_->setText(QString::fromStdString(edited_.GraphTitle));
    for (size_t k = 0; k < text2_.size(); ++k) {
        text2_[k]->setText(QString::fromStdString(edited_.XAxisTitle[k]));
        text3_[k]->setText(QString::fromStdString(edited_.YAxisTitle[k]));
    }
    // GridStyle maps straight to the combo index 0..3; GraphStyle is stored from 1, so GraphStyle
    // 2 shows as index 1, and values outside are clamped to the nearest entry.
    combo1_->setCurrentIndex(std::clamp<int>(edited_.GridStyle, 0, 3));
    combo2_->setCurrentIndex(std::clamp<int>(edited_.GraphStyle - 1, 0, 2));
    check1_->setChecked(edited_.CurveLegend == 1);
    hScroll1_->setValue(std::clamp<int>(edited_.SymbolSize, MinSymbolSize, MaxSymbolSize));
    // Set by hand because setValue emits no valueChanged when the value does not change, e.g. a
    // stored 3 on a scroll bar already at 3.
    txtSS_->setText(QString::number(hScroll1_->value()));
    showSymbolSize();
}

// Resets the copy to the unit system's default format, shows it and locks every control; the
// defaults reach ws.Options only if OK follows.
void GraphOptionsDialog::useDefaultFormat() {
    edited_.GraphSetParams = 0;
    SetGraphParms(edited_, ws_.Header.UnitSystem);
    initForm();
    enableEditing(false);
}

// Unlocks the controls but keeps what they show, so switching back from the defaults does not
// bring back the earlier copied values.
void GraphOptionsDialog::useLastFormat() {
    edited_.GraphSetParams = 1;
    enableEditing(true);
}

// Title boxes of the other graph kinds stay disabled even with editing on; only the row of kind_
// follows on.
void GraphOptionsDialog::enableEditing(bool on) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{text1_, combo1_, combo2_, check1_, hScroll1_, txtSS_})
        control->setEnabled(on);
    for (size_t k = 0; k < text2_.size(); ++k) {
        const bool current = static_cast<int>(k) == kind_;
        text2_[k]->setEnabled(on && current);
        text3_[k]->setEnabled(on && current);
    }
}

void GraphOptionsDialog::showSymbolSize() {
    // For index 0 the symbol size row is hidden; every later graph style shows it.
    const bool symbols = combo2_->currentIndex() > 0;
    symbolSizeLabel_->setVisible(symbols);
    hScroll1_->setVisible(symbols);
    txtSS_->setVisible(symbols);
}

void GraphOptionsDialog::checkListEntry(QComboBox* list) {
    // Compares the typed text with the entries of the list that sent the signal; a negative index
    // means it names none of them.
    const std::string text = list->currentText().toStdString();
    const int index =
        list == combo1_ ? ListEntryIndex(GridStyleEntries, text) : ListEntryIndex(GraphStyleEntries, text);
    if (index >= 0) {
        list->setCurrentIndex(index);
        return;
    }
    // The list is set right before the message, whose box takes the focus and
    // so finishes the editing once more.
    list->setCurrentIndex(0);
    list->setEditText(list->itemText(0));
    ShowMessage(ws_.messenger(), InvalidListEntryMessage);
}

// Reverses initForm: a combo index of -1 (no current item) is stored as 0, and the graph style
// index is shifted back up by one.
void GraphOptionsDialog::readControls() {
    edited_.GraphTitle = text1_->text().toStdString();
    for (size_t k = 0; k < text2_.size(); ++k) {
        edited_.XAxisTitle[k] = text2_[k]->text().toStdString();
        edited_.YAxisTitle[k] = text3_[k]->text().toStdString();
    }
    edited_.GridStyle = static_cast<int16_t>(std::max(combo1_->currentIndex(), 0));
    edited_.GraphStyle = static_cast<int16_t>(std::max(combo2_->currentIndex(), 0) + 1);
    edited_.CurveLegend = check1_->isChecked() ? 1 : 0;
    edited_.SymbolSize = static_cast<int16_t>(hScroll1_->value());
}

// The order matters: ws.Options is updated and stored() is sent before the file is written, so the
// chart follows OK even when the settings file cannot be written.
void GraphOptionsDialog::store() {
    readControls();
    StoreGraphOptions(edited_, ws_.Options);
    emit stored();
    if (!WriteSettingsSection(ws_, SettingsSection::Graph))
        ShowMessage(ws_.messenger(), "Cannot write " + ws_.Paths.IniFileName, MessageButtons::Ok,
                    MessageIcon::Error);
}

}  // namespace vesk
