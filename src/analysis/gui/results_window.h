#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vesk {

struct Workspace;

// The results of a calculation: the report pages, one at a time in a
// fixed-pitch font, opening on page 1 (the interaction statistics), with
// paging, print and PDF export, and the graph list that runs a design graph
// from the run's working copies.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    ResultsWindow(Workspace& ws, const QString& caption, QWidget* owner);

    int currentPage() const { return page_; }
    int lastPage() const { return lastPage_; }
    void showPage(int page);
    QString pageText(int page) const;

signals:
    void graphRequested(int kind);

private:
    void print(bool toPdf);

    Workspace& ws_;
    int page_ = 1;
    int lastPage_ = 1;
    QPlainTextEdit* text_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QComboBox* graphs_ = nullptr;
};

}  // namespace vesk
