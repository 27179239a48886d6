#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vesk {

struct ProjectSession;

// "Project Description": title, free description and unit system of the
// project. OK and "Next Form" store them (a changed unit system resets the
// parameter records to the new-project values of that system); Cancel leaves
// the project as it was.
class ProjectDescriptionDialog : public QDialog {
    Q_OBJECT
public:
    // The description box takes at most this many characters, counting each
    // line break as the two characters (CR LF) it becomes in the project.
    static constexpr int MaxDescriptionLength = 1000;

    explicit ProjectDescriptionDialog(ProjectSession& session, QWidget* parent = nullptr);

    // True after the dialog closed through "Next Form".
    bool nextFormChosen() const { return nextForm_; }

    void accept() override;
    void reject() override;

signals:
    // The project was modified: the main window refreshes its caption.
    void descriptionStored();
    // "Next Form" stored the description and closed the dialog: the geometry
    // and previous-seam dialog opens next. Emitted before exec() returns;
    // connect it queued, or read nextFormChosen() after exec().
    void nextFormRequested();

private:
    bool store();
    void goToNextForm();
    void limitDescription(int position, int charsRemoved, int charsAdded);

    ProjectSession& session_;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* metric_ = nullptr;
    bool limiting_ = false;
    bool nextForm_ = false;
};

}  // namespace vesk
