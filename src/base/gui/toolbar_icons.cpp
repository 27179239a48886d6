#include "base/gui/toolbar_icons.h"

// The icons live in a static library: its resources must be registered
// before the first look-up, and outside any namespace.
static void RegisterIconResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace vesk {

QStringList toolbarIconNames() {
    return {"document-new",    "document-open",
            "document-save",   "document-print",
            "print-preview",   "calculate",
            "graphs",          "settings",
            "history",         "help",
            "unit-calculator", "description",
            "geometry-inputs", "longwall-inputs",
            "retreat-inputs",  "model-grid",
            "text-browser",    "exit"};
}

QIcon toolbarIcon(const QString& name) {
    RegisterIconResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon applicationIcon() {
    RegisterIconResources();
    return QIcon(QStringLiteral(":/icons/vesk.svg"));
}

}  // namespace vesk
