#pragma once
#include <QApplication>
#include <cstdlib>
#include <filesystem>

namespace vesk::test {

// The widget tests' application on the offscreen platform, made once.
inline void EnsureOffscreenApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// Points the program's data folder and settings file into `home` (they live
// under the home folder and its configuration folder).
inline void UseHomeFolder(const std::filesystem::path& home) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
}

}  // namespace vesk::test
