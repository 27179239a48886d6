#pragma once
#include <QSize>
#include <QString>
#include <functional>
#include <string>

#include "base/gui/picture_output.h"

class QImage;
class QMainWindow;
class QPrinter;

namespace vesk {

struct Workspace;

// The menus of a study's window (a design map, an uncertainty study) and
// what they do with its picture and tables. File: Print (the printer dialog,
// landscape), Print Preview, Save Picture, Export, Exit; Edit: Copy; Help:
// the study's topic. Each output draws the picture afresh at its own
// resolution; every command leaves its line in the history, and a failure
// its message.
class StudyWindowCommands {
public:
    // Writes the study's tables to a file: CSV when `csv`, otherwise a
    // workbook. False with `error` set when it cannot be written.
    using TableWriter = std::function<bool(bool csv, const std::string& path, std::string& error)>;

    // `name` is the study's: the title of its messages and the history's
    // "Printing <name>"; `fileBase` starts the picture's suggested file name.
    StudyWindowCommands(Workspace& ws, QMainWindow& window, PicturePainter paint, QSize logicalSize,
                        QString name, QString fileBase);

    // Adds the menus; Export asks for a file and calls `exportTo`, Copy
    // calls `copy`, the Help entry `helpCaption` opens `helpTopic`.
    void addMenus(const std::function<void(const QString&)>& exportTo, const std::function<void()>& copy,
                  const QString& helpCaption, const QString& helpTopic);

    // The picture at its usual size and the window's pixel ratio.
    QImage picture() const;
    void printOn(QPrinter& printer);
    bool savePictureTo(const QString& path);
    // Writes the tables unless `refusal` says why not (shown as a message);
    // the file's suffix chooses CSV or the workbook.
    bool exportTo(const QString& path, const std::string& refusal, const TableWriter& write);

private:
    void print();
    void preview();
    void savePicture();
    bool drawPage(QPrinter& printer);

    Workspace& ws_;
    QMainWindow& window_;
    PicturePainter paint_;
    QSize size_;
    QString name_;
    QString fileBase_;
};

}  // namespace vesk
