/*
 * Builds the uncertainty dialog from DefaultRiskEntry(ws_). Each input gets one grid row with a
 * tick, the project's value, a distribution combo and three parameter boxes, and below the grid
 * sit the sample count, the seed and the Latin hypercube option. entry() reads every widget back
 * as raw text into a RiskRequestEntry. accept() parses that entry with ReadRiskRequest, builds a
 * RiskStudy from the parsed request and keeps it in study_ until takeStudy() hands it over. Each
 * row's signal handlers find their row by its index in rows_ rather than by reference, so they
 * stay correct even if the vector moves its elements.
 */
#include "analysis/gui/risk_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/workspace.h"
#include "base/gui/help_window.h"
#include "base/gui/input_helpers.h"
#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "project/units.h"

namespace vesk {
namespace {

// The combo's item order must match InputDistribution::Kind's values, because rows cast between
// the combo index and the Kind in both directions (addRow, showKind, entry).
constexpr int KindCount = 4;
const char* const KindNames[KindCount] = {"normal", "lognormal", "uniform", "triangular"};

}  // namespace

RiskDialog::RiskDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("frmRisk");
    setWindowTitle("Uncertainty");
    WindowKeys::setHelpTopic(this, QStringLiteral("Uncertainty.htm#running-a-study"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        "Tick the inputs that are not known exactly and give each its distribution, in the project's "
        "units. Every sample is a complete calculation of the project with the sample's values.",
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    // Every row and option starts from this entry; beyond the widgets, the dialog holds no state
    // of its own until OK.
    const RiskRequestEntry defaults = DefaultRiskEntry(ws_);
    auto* grid = new QGridLayout;
    const char* headers[] = {"Input", "Project", "Distribution", "Parameters"};
    grid->addWidget(new QLabel(headers[0], this), 0, 0);
    grid->addWidget(new QLabel(headers[1], this), 0, 1);
    grid->addWidget(new QLabel(headers[2], this), 0, 2);
    // The Parameters heading spans columns 3 to 8, because each of the three parameters takes one
    // column for its caption and one for its box.
    grid->addWidget(new QLabel(headers[3], this), 0, 3, 1, 6);
    rows_.reserve(defaults.Inputs.size());
    for (const RiskInputEntry& input : defaults.Inputs)
        addRow(grid, static_cast<int>(rows_.size()) + 1, input);
    // Column 9 lies past the last parameter box and takes the spare width, so the rows stay packed
    // to the left.
    grid->setColumnStretch(9, 1);
    layout->addLayout(grid);

    auto* options = new QHBoxLayout;
    auto* samplesLabel = new QLabel("&Samples:", this);
    samples_ = new QLineEdit(QString::fromStdString(defaults.Samples), this);
    samples_->setObjectName("samples");
    samplesLabel->setBuddy(samples_);
    auto* seedLabel = new QLabel("S&eed:", this);
    seed_ = new QLineEdit(QString::fromStdString(defaults.Seed), this);
    seed_->setObjectName("seed");
    seedLabel->setBuddy(seed_);
    for (QLineEdit* box : {samples_, seed_}) {
        // Both boxes are capped at the width of twenty digits in their own font.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000000000000000000"));
        SelectAllOnFocus(box);
    }
    latinHypercube_ = new QCheckBox("&Latin hypercube sampling", this);
    latinHypercube_->setObjectName("latinHypercube");
    latinHypercube_->setChecked(defaults.LatinHypercube);
    options->addWidget(samplesLabel);
    options->addWidget(samples_);
    options->addSpacing(16);
    options->addWidget(seedLabel);
    options->addWidget(seed_);
    options->addSpacing(16);
    options->addWidget(latinHypercube_);
    options->addStretch(1);
    layout->addLayout(options);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RiskDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RiskDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { showHelpTopic(WindowKeys::helpTopic(this), this); });
    layout->addWidget(buttons);
}

RiskDialog::~RiskDialog() = default;

void RiskDialog::addRow(QGridLayout* grid, int row, const RiskInputEntry& entry) {
    rows_.emplace_back();
    InputRow& r = rows_.back();
    r.Input = entry.Input;
    r.ProjectValue = MapInputValue(ws_, entry.Input);
    const QString name = QString::fromStdString(std::string(MapInputName(entry.Input)));
    const std::string_view caption = MapInputCaption(entry.Input);
    r.varied = new QCheckBox(QString::fromLatin1(caption.data(), int(caption.size())), this);
    r.varied->setObjectName("vary-" + name);
    r.varied->setChecked(entry.Varied);
    // Any unit system other than 1 falls back to row 0 of UnitLabel.
    const int system = ws_.Header.UnitSystem == 1 ? 1 : 0;
    // Only length inputs get a unit suffix, and it is the first label of the chosen system.
    const QString unit =
        MapInputIsLength(entry.Input) ? QString::fromStdString(UnitLabel[size_t(system)][0]) : QString();
    // Shown at the field's own precision, as the project file keeps it.
    r.projectValue =
        new QLabel(QString::fromStdString(FormatGeneral(static_cast<float>(r.ProjectValue))) + unit, this);
    r.projectValue->setObjectName("project-" + name);
    r.kind = new QComboBox(this);
    r.kind->setObjectName("distribution-" + name);
    for (const char* kind : KindNames) r.kind->addItem(kind);
    // The entry's Kind becomes the combo index by a plain cast.
    r.kind->setCurrentIndex(static_cast<int>(entry.Kind));
    grid->addWidget(r.varied, row, 0);
    grid->addWidget(r.projectValue, row, 1);
    grid->addWidget(r.kind, row, 2);
    for (int i = 0; i < 3; ++i) {
        r.captions[i] = new QLabel(this);
        r.parameters[i] = new QLineEdit(QString::fromStdString(entry.Parameters[size_t(i)]), this);
        r.parameters[i]->setObjectName(QString("parameter%1-").arg(i) + name);
        r.parameters[i]->setMaximumWidth(r.parameters[i]->fontMetrics().horizontalAdvance("0000000000"));
        InstallNumericKeyFilter(r.parameters[i]);
        SelectAllOnFocus(r.parameters[i]);
        grid->addWidget(r.captions[i], row, 3 + 2 * i, Qt::AlignRight);
        grid->addWidget(r.parameters[i], row, 4 + 2 * i);
    }
    // refill is false here so the entry's own parameter texts survive; only the captions and the
    // visibility are set.
    showKind(r, false);
    // A row's widgets are live only while it is ticked.
    const size_t index = rows_.size() - 1;
    // The lambda captures the index rather than r, so it reads the current element of rows_
    // wherever the vector keeps it.
    auto enable = [this, index] {
        InputRow& x = rows_[index];
        const bool on = x.varied->isChecked();
        x.kind->setEnabled(on);
        for (int i = 0; i < 3; ++i) {
            x.captions[i]->setEnabled(on);
            x.parameters[i]->setEnabled(on);
        }
    };
    // Called once at once so a row that starts unticked also starts disabled.
    enable();
    connect(r.varied, &QCheckBox::toggled, this, enable);
    // Changing the distribution overwrites all three boxes with that kind's starting values about
    // the project value, which discards anything typed there.
    connect(r.kind, &QComboBox::currentIndexChanged, this, [this, index] { showKind(rows_[index], true); });
}

void RiskDialog::showKind(InputRow& row, bool refill) {
    const auto kind = static_cast<InputDistribution::Kind>(row.kind->currentIndex());
    // Only parameterCount and parameterName are read from this object; its three numbers do not
    // affect them.
    const InputDistribution shape(kind, 0, 1, 2);
    const std::array<std::string, 3> starting = RiskEntryParameters(kind, row.ProjectValue);
    for (int i = 0; i < 3; ++i) {
        // Unused boxes are hidden but keep their text, and entry() still reads all three.
        const bool used = i < shape.parameterCount();
        if (used) {
            const std::string_view name = shape.parameterName(i);
            row.captions[i]->setText(QString::fromLatin1(name.data(), int(name.size())).toUpper());
        }
        row.captions[i]->setVisible(used);
        row.parameters[i]->setVisible(used);
        if (refill) row.parameters[i]->setText(QString::fromStdString(starting[size_t(i)]));
    }
}

// No parsing happens here; ReadRiskRequest does it in accept().
RiskRequestEntry RiskDialog::entry() const {
    RiskRequestEntry out;
    for (const InputRow& row : rows_) {
        RiskInputEntry input;
        input.Input = row.Input;
        input.Varied = row.varied->isChecked();
        input.Kind = static_cast<InputDistribution::Kind>(row.kind->currentIndex());
        for (int i = 0; i < 3; ++i) input.Parameters[size_t(i)] = row.parameters[i]->text().toStdString();
        out.Inputs.push_back(input);
    }
    out.Samples = samples_->text().toStdString();
    out.Seed = seed_->text().toStdString();
    out.LatinHypercube = latinHypercube_->isChecked();
    return out;
}

std::unique_ptr<RiskStudy> RiskDialog::takeStudy() {
    // Moving out leaves study_ null, so a second call returns null.
    return std::move(study_);
}

// Either of two steps can refuse: ReadRiskRequest parsing the texts, or the study's constructor
// reporting through error(). On a refusal study_ keeps what it held, a warning is shown and the
// dialog stays open; QDialog::accept closes it only when both steps succeed.
void RiskDialog::accept() {
    RiskRequest request;
    std::string error = ReadRiskRequest(entry(), request);
    if (error.empty()) {
        auto study = std::make_unique<RiskStudy>(ws_, request);
        error = study->error();
        if (error.empty()) study_ = std::move(study);
    }
    if (!error.empty()) {
        ShowMessage(ws_.messenger(), error, MessageButtons::Ok, MessageIcon::Warning,
                    "Uncertainty: Range Error");
        return;
    }
    QDialog::accept();
}

}  // namespace vesk
