/*
 * Edits the session header's title, description and unit system. The constructor loads the widgets
 * from session_.Header; OK and Next Form both go through store(), which asks ConfirmUnitSwitch
 * before StoreProjectDescription writes the values, so a declined unit switch keeps the dialog
 * open. limitDescription follows every change of the description document and trims only newly
 * inserted text, so that the CR LF form of the text stays within MaxDescriptionLength. The helpers
 * convert between the box's '\n' lines and the stored CR LF lines.
 */
#include "project/gui/project_description_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "base/gui/window_keys.h"
#include "base/messages.h"
#include "project/description_text.h"
#include "project/general_help_hint.h"
#include "project/project_session.h"
#include "project/project_state.h"
#include "project/unit_switch_check.h"
#include "project/units.h"

namespace vesk {

namespace {

// The description box holds lines separated by '\n'; the project holds them
// separated by CR LF.
QString ToBoxText(const std::string& stored) {
    // Only CR LF pairs become '\n', so "a\r\nb" shows as "a\nb"; a lone CR is left in the box
    // text.
    return QString::fromStdString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string ToStoredText(QString boxText) {
    // Each '\n' becomes CR LF, so the 3-character box text "a\nb" is stored as the 4-character
    // "a\r\nb".
    return boxText.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

int StoredLength(const QString& boxText) {
    // Counts characters as ToStoredText would produce them, without building that string: "a\nb"
    // gives 3 + 1 = 4. The count is in QString units, not UTF-8 bytes.
    return static_cast<int>(boxText.size() + boxText.count(QLatin1Char('\n')));
}

}  // namespace

ProjectDescriptionDialog::ProjectDescriptionDialog(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(tr("Project Description"));
    WindowKeys::setHelpTopic(this, QStringLiteral("GettingStarted.htm#2-check-the-inputs"));
    setModal(true);

    title_ = new QLineEdit(QString::fromStdString(session_.Header.ProjectTitle));
    title_->setObjectName(QStringLiteral("title"));
    description_ = new QPlainTextEdit;
    description_->setObjectName(QStringLiteral("description"));
    // The text is loaded before contentsChange is connected below, so a stored description longer
    // than the limit is shown whole and never trimmed on opening.
    description_->setPlainText(ToBoxText(session_.Header.ProjectDescription));
    // A fixed-width font shows where the 60-character lines of the saved
    // description will break.
    description_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The minimum size allows 62 fixed-width 'x' characters and 12 lines. Twice the frame width
    // and document margin, plus one scroll bar extent, are added to both the width and the height.
    const QFontMetrics metrics(description_->font());
    const int margins =
        2 * (description_->frameWidth() + static_cast<int>(description_->document()->documentMargin())) +
        description_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    description_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 62 + margins,
                                 metrics.lineSpacing() * 12 + margins);
    // contentsChange reports where an edit happened and how many characters it added, which lets
    // limitDescription cut only the inserted range.
    connect(description_->document(), &QTextDocument::contentsChange, this,
            &ProjectDescriptionDialog::limitDescription);

    auto* titleLabel = new QLabel(tr("&Title:"));
    titleLabel->setBuddy(title_);
    auto* descriptionLabel = new QLabel(tr("&Description:"));
    descriptionLabel->setBuddy(description_);

    english_ = new QRadioButton(tr("ft, lbs"));
    english_->setObjectName(QStringLiteral("english"));
    metric_ = new QRadioButton(tr("m, kN"));
    metric_->setObjectName(QStringLiteral("metric"));
    // Any stored value other than Metric selects the English button.
    const bool metric = session_.Header.UnitSystem == Metric;
    (metric ? metric_ : english_)->setChecked(true);
    // Once the project holds data, its unit system stays.
    if (session_.State.UnitsLocked == ByteTrue) (metric ? english_ : metric_)->setEnabled(false);
    auto* units = new QGroupBox(tr("Units"));
    auto* unitsLayout = new QHBoxLayout(units);
    unitsLayout->addWidget(english_);
    unitsLayout->addWidget(metric_);
    unitsLayout->addStretch();

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    QPushButton* next = buttons->addButton(tr("Next Form"), QDialogButtonBox::ActionRole);
    next->setObjectName(QStringLiteral("nextForm"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ProjectDescriptionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProjectDescriptionDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { ShowGeneralHelpHint(session_.messenger()); });
    connect(next, &QPushButton::clicked, this, &ProjectDescriptionDialog::goToNextForm);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(title_);
    layout->addWidget(descriptionLabel);
    layout->addWidget(description_, 1);
    layout->addWidget(units);
    layout->addWidget(buttons);

    // Opening is logged here; Cancel logs "Not Modified" in reject().
    AddHistory(session_.messenger(), "Editing Project Description");
}

void ProjectDescriptionDialog::accept() {
    // When store() refuses, for example because the unit switch was declined, the dialog stays
    // open.
    if (store()) QDialog::accept();
}

void ProjectDescriptionDialog::reject() {
    AddHistory(session_.messenger(), "Project Description Not Modified");
    QDialog::reject();
}

void ProjectDescriptionDialog::goToNextForm() {
    if (!store()) return;
    // Set before closing, so nextFormChosen() already returns true when exec() returns.
    nextForm_ = true;
    QDialog::accept();
    emit nextFormRequested();
}

bool ProjectDescriptionDialog::store() {
    const int16_t unitSystem = metric_->isChecked() ? int16_t{Metric} : int16_t{English};
    // On refusal, the radio buttons go back to the header's current system, so the dialog again
    // shows what is stored.
    if (!ConfirmUnitSwitch(session_, unitSystem)) {
        (session_.Header.UnitSystem == Metric ? metric_ : english_)->setChecked(true);
        return false;
    }
    // The title is stored as typed; the description is converted to CR LF lines first.
    StoreProjectDescription(session_, title_->text().toStdString(), ToStoredText(description_->toPlainText()),
                            unitSystem);
    emit descriptionStored();
    return true;
}

// Cuts what was just typed or pasted back to the room left under the limit.
// Text the project already held stays whole even when it is longer, so that
// opening and closing the dialog never loses a description read from a file.
void ProjectDescriptionDialog::limitDescription(int position, int /*charsRemoved*/, int charsAdded) {
    // limiting_ stops the removal below, which fires contentsChange again, from re-entering. Pure
    // deletions (charsAdded 0) are never trimmed.
    if (limiting_ || charsAdded <= 0) return;
    const QString text = description_->toPlainText();
    // excess is measured in stored characters, with each line break counted as two.
    int excess = StoredLength(text) - MaxDescriptionLength;
    if (excess <= 0) return;
    // end is clamped to the text length, so the index below stays inside the text.
    const int end = std::min(position + charsAdded, static_cast<int>(text.size()));
    int start = end;
    // Walks back from the end of the insertion, never past its start, until the excess is covered.
    // With a limit of 1000, a stored length of 1003 and "ab\n" inserted at 10: '\n' leaves 1, 'b'
    // leaves 0, so [11,13) is removed and "a" stays. A removed '\n' may overshoot by one.
    while (start > position && excess > 0) {
        --start;
        excess -= text[start] == QLatin1Char('\n') ? 2 : 1;
    }
    // Nothing of the insertion lies inside the text, so there is nothing to cut.
    if (start == end) return;
    QTextCursor cursor(description_->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    limiting_ = true;
    cursor.removeSelectedText();
    limiting_ = false;
}

}  // namespace vesk
