#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>

namespace vesk {

// The program's own SVG icons (resource folder ":/icons"), drawn for the
// toolbar and menus: "document-new", "document-open", "document-save",
// "document-print", "print-preview", "calculate", "graphs", "settings",
// "history", "help", "unit-calculator", "description", "geometry-inputs",
// "longwall-inputs", "retreat-inputs", "model-grid", "text-browser", "exit".
QIcon toolbarIcon(const QString& name);

// The names above, in that order.
QStringList toolbarIconNames();

// The program's icon, for the windows' title bars and the desktop.
QIcon applicationIcon();

}  // namespace vesk
