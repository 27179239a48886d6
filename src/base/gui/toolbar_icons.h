#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>

namespace vesk {

// The program's own SVG icons (resource folder ":/icons"), drawn for the
// toolbar and menus:
//   toolbar buttons 1..7: "document-open" (Open Data File), "document-save"
//   (Save Data File), "document-print" (Print Data File), "description"
//   (Edit Description), "geometry-inputs" (Geometry and Previous Seam
//   Parameters), "longwall-inputs", "retreat-inputs";
//   menu items: "document-new", "print-preview", "calculate" (Calculate
//   Stability Factors), "graphs", "settings", "history", "help",
//   "unit-calculator", "model-grid", "text-browser" (View Source Files), "exit".
QIcon toolbarIcon(const QString& name);

// The names above, in that order.
QStringList toolbarIconNames();

// The program's icon, for the windows' title bars and the desktop.
QIcon applicationIcon();

}  // namespace vesk
