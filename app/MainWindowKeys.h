#pragma once
// The main window's keys: the one table from which the window makes its shortcuts and the help
// makes its list of hot keys.

#include <QKeySequence>
#include <QList>

#include <vector>

namespace rampello {

enum class MainWindowCommand
{
    FromLut,
    FromLutCyclic,
    ToLut,
    Reset,
    FromFile,
    ToFile,
    Settings,
    Help,
    LoadAutoload,
    TestTabs,
    Versions,
    SelectAll,
};

struct MainWindowKey
{
    MainWindowCommand command;
    QList<QKeySequence> keys;
    const char* description; // source text in the context "MainWindowKeys"
};

const std::vector<MainWindowKey>& mainWindowKeys();
// The keys of one command.
QList<QKeySequence> keysOf(MainWindowCommand command);

} // namespace rampello
