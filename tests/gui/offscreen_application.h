#pragma once
#include <QApplication>
#include <cstdlib>

namespace vesk::test {

// The widget tests' application on the offscreen platform, made once.
inline void EnsureOffscreenApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace vesk::test
