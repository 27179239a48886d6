/*
 * One tab page is built per entry of CalculatorTabs. Each page has a value box, a button group of
 * the quantity's units and one read-only result box per unit, and the page's widget pointers are
 * kept in pages_ at the tab's index. Typing in the box and checking a unit both call recompute for
 * that tab. recompute asks CalculatorInputProblem whether the text is a number and
 * CalculatorResults for the converted strings, then either fills the result boxes or blanks them
 * and shows the problem label. pages_ must have its full size before any page is built, because
 * buildPage writes into pages_[tab] and recomputes it at once.
 */
#include "utilities/gui/unit_calculator_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "project/project_session.h"
#include "utilities/unit_calculator.h"

namespace vesk {

UnitCalculatorWindow::UnitCalculatorWindow(ProjectSession& session, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Unit Conversions");
    WindowKeys::setHelpTopic(this, QStringLiteral("Units.htm#unit-conversion-calculator"));
    AddHistory(session.messenger(), "Loading Unit Conversion Form");

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->setUsesScrollButtons(false);  // all five quantities in sight
    const auto& quantities = CalculatorTabs();
    // Sized once before the loop: buildPage holds a reference into pages_, which stays valid only
    // because the vector is never resized while pages are built.
    pages_.resize(static_cast<int>(quantities.size()));
    for (int tab = 0; tab < pages_.size(); ++tab)
        tabs_->addTab(buildPage(tab), quantities[static_cast<size_t>(tab)].Caption);
    // A new tab takes the typing at once, replacing what its box holds.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // currentChanged reports -1 when no tab is current, which must not index pages_.
        if (tab < 0) return;
        pages_[tab].input->setFocus();
        pages_[tab].input->selectAll();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // setCurrentIndex(0) emits nothing when tab 0 is already current, so the focus and selection
    // are set here directly rather than through the handler.
    tabs_->setCurrentIndex(0);
    pages_[0].input->setFocus();
    pages_[0].input->selectAll();
}

UnitCalculatorWindow::~UnitCalculatorWindow() = default;

QWidget* UnitCalculatorWindow::buildPage(int tab) {
    const CalculatorTab& quantity = CalculatorTabs()[static_cast<size_t>(tab)];
    auto* page = new QWidget(tabs_);
    Page& p = pages_[tab];

    // Starting at "0" means the recompute at the end of buildPage shows the conversions of 0 from
    // the first unit.
    p.input = new QLineEdit("0", page);
    p.input->setObjectName(QString("Input%1").arg(tab));
    auto* from = new QGroupBox("Convert from", page);
    auto* fromLayout = new QVBoxLayout(from);
    p.unitGroup = new QButtonGroup(page);
    auto* results = new QGroupBox("Converted values", page);
    auto* resultLayout = new QFormLayout(results);
    for (int unit = 0; unit < static_cast<int>(quantity.Units.size()); ++unit) {
        const QString name = quantity.Units[static_cast<size_t>(unit)];
        auto* option = new QRadioButton(name, from);
        option->setObjectName(QString("Unit%1_%2").arg(tab).arg(unit));
        // The button id is the unit index, which recompute reads back through checkedId and passes
        // to CalculatorResults.
        p.unitGroup->addButton(option, unit);
        fromLayout->addWidget(option);
        p.units.append(option);
        auto* result = new QLineEdit(results);
        result->setObjectName(QString("Result%1_%2").arg(tab).arg(unit));
        result->setReadOnly(true);
        // Result boxes take focus only from a click, so the Tab key skips them.
        result->setFocusPolicy(Qt::ClickFocus);
        // Room for the longest general-format number.
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance("-0.000000000000000E-00") + 16);
        resultLayout->addRow(name, result);
        p.results.append(result);
    }
    fromLayout->addStretch();
    // Every quantity needs at least one unit: checking the first keeps checkedId from being -1 on
    // a freshly built page.
    p.units[0]->setChecked(true);

    p.problem = new QLabel(page);
    p.problem->setObjectName(QString("Problem%1").arg(tab));
    p.problem->setWordWrap(true);
    p.problem->setStyleSheet("color: #b00000");
    p.problem->hide();
    auto* inputRow = new QFormLayout;
    inputRow->addRow("Value", p.input);
    inputRow->addRow(p.problem);
    auto* grid = new QGridLayout(page);
    grid->addLayout(inputRow, 0, 0, 1, 2);
    grid->addWidget(from, 1, 0);
    grid->addWidget(results, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    connect(p.input, &QLineEdit::textChanged, this, [this, tab] { recompute(tab); });
    // idToggled fires for both the button that turns off and the one that turns on, so reacting
    // only to checked computes once per switch.
    connect(p.unitGroup, &QButtonGroup::idToggled, this, [this, tab](int, bool checked) {
        if (checked) recompute(tab);
    });
    // Connections are made first, and this fills the results for the initial "0".
    recompute(tab);
    return page;
}

void UnitCalculatorWindow::recompute(int tab) {
    const Page& p = pages_[tab];
    // A checkedId of -1 (no button checked) falls back to the first unit.
    const int unit = std::max(p.unitGroup->checkedId(), 0);
    const std::string text = p.input->text().toStdString();
    // Text that is not a number converts to nothing rather than to 0.
    const std::string problem = CalculatorInputProblem(text);
    p.problem->setText(QString::fromStdString(problem));
    p.problem->setVisible(!problem.empty());
    const std::vector<std::string> values =
        CalculatorResults(static_cast<size_t>(tab), static_cast<size_t>(unit), text);
    // Bounded by both counts, so a result list of another length than the page's boxes never
    // indexes past either.
    for (int i = 0; i < p.results.size() && i < static_cast<int>(values.size()); ++i) {
        p.results[i]->setText(problem.empty() ? QString::fromStdString(values[static_cast<size_t>(i)])
                                              : QString());
        // Puts the cursor at the start so long numbers show their first digits.
        p.results[i]->setCursorPosition(0);
    }
}

}  // namespace vesk
