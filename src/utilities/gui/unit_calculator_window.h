#pragma once
#include <QDialog>
#include <QVector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vesk {

struct ProjectSession;

// "Unit Conversions": one tab per quantity (length, load, load gradient,
// pressure/stress, pressure/stress gradient), each with an input box, the
// input unit as option buttons and a read-only result box per unit. Every
// edit of the input and every change of its unit converts at once; text that
// is not a number leaves the results empty and says so under the box. Modal;
// the length tab is in front.
class UnitCalculatorWindow : public QDialog {
    Q_OBJECT
public:
    UnitCalculatorWindow(ProjectSession& session, QWidget* parent);
    ~UnitCalculatorWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    QLineEdit* inputBox(int tab) const { return pages_[tab].input; }
    QRadioButton* unitButton(int tab, int unit) const { return pages_[tab].units[unit]; }
    QLineEdit* resultBox(int tab, int unit) const { return pages_[tab].results[unit]; }
    QLabel* problemLabel(int tab) const { return pages_[tab].problem; }

private:
    struct Page {
        QLineEdit* input = nullptr;
        QLabel* problem = nullptr;  // why the input does not convert
        QButtonGroup* unitGroup = nullptr;
        QVector<QRadioButton*> units;
        QVector<QLineEdit*> results;
    };
    QWidget* buildPage(int tab);
    void recompute(int tab);

    QTabWidget* tabs_ = nullptr;
    QVector<Page> pages_;
};

}  // namespace vesk
