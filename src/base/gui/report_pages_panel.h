#pragma once
#include <QString>
#include <QWidget>
#include <functional>

#include "base/messages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace vesk {

// The body both results windows share: report pages 0..lastPage one at a
// time in a fixed-pitch font with their paging row ("P&revious Page", "Page
// N", "&Next Page", Help, OK), and a button column that prints, exports to
// PDF and copies them. The window puts its own buttons at the top of that
// column; the column keeps one width whatever the window shows or hides in it.
class ReportPagesPanel : public QWidget {
    Q_OBJECT
public:
    // `pageText(p)`: report page p as stored (lines closed by CR LF).
    ReportPagesPanel(const Messenger& msg, std::function<QString(int)> pageText, int lastPage,
                     QWidget* parent);

    int page() const { return page_; }
    int lastPage() const { return lastPage_; }
    // Shows page `page` (clamped to 0..lastPage) and enables the paging
    // buttons that lead somewhere.
    void showPage(int page);
    QString pageText() const { return pageText_(page_); }
    QString allPagesText() const;

    // A widget of the window at the top of the button column, in the order
    // added. Hidden widgets count for the column's width all the same, so
    // that showing them later does not squeeze the page.
    void addSideWidget(QWidget* widget);
    // The file Export PDF... offers first.
    void setSuggestedPdfPath(const QString& path) { suggestedPdfPath_ = path; }

    QPushButton* nextButton() const { return next_; }

    void print(bool allPages);
    void exportPdfTo(const QString& path);
    void copyPage();
    void copyAll();

private:
    void fitSideColumn();

    Messenger msg_;
    std::function<QString(int)> pageText_;
    int lastPage_;
    int page_ = 0;
    QString suggestedPdfPath_;
    QPlainTextEdit* text_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QWidget* side_ = nullptr;
    QVBoxLayout* windowButtons_ = nullptr;
};

}  // namespace vesk
