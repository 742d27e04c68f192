#pragma once
// The correction tool's external test pictures as the user works them: the modifier indicator
// "MKey +" and the labels "F1".."F12" of the bottom strip, the 48 keys (F1..F12 plain, with Ctrl,
// Shift, Ctrl+Shift) that open and close a picture's viewer below the tool, and the reloading of
// every open viewer after each test-table redraw.

#include "correction/ToolParts.h"
#include "cms/ExternalTests.h"

#include "MonitorTable.h"

#include <QObject>
#include <QPointer>

#include <array>

class QLabel;
class QToolButton;
class QWidget;

namespace rampello {

class MonitorWindows;
class SettingsModel;
class TestPictureViewer;
class TestTableControls;

class TestPictureControls : public QObject
{
    Q_OBJECT

public:
    struct Tool : ToolParts
    {
        TestTableControls* tables = nullptr; // the colour module of the tool
    };

    TestPictureControls(QWidget* tool, Tool parts);
    ~TestPictureControls() override;

    // "MKey +" and the twelve F-labels, for the tool's bottom strip.
    QWidget* labelRow() const { return m_row; }
    QLabel* modifierLabel() const { return m_modifier; }
    QToolButton* keyLabel(int k) const { return m_labels.at(std::size_t(k - 1)); }

    // A key went down or up in the tool: the held modifiers choose the group the labels show.
    void modifiersChanged(bool ctrl, bool shift, bool alt);
    // The group the labels show; one for the program.
    static TestKeyGroup currentGroup() { return TestKeyGroup_; }

    // Opens the picture of a slot's key below the tool, or closes its viewer.
    void ShowImageTest(int NumImageTest);
    // The viewer of a slot, or null.
    TestPictureViewer* viewer(int slot) const;
    // Every open viewer shows its picture through the module's current settings.
    void repaintExternalTestTableWithCMM();
    // Recolours the labels of slots b..e that the current group shows.
    void TestActivity(int b, int e);

private:
    void showGroup(TestKeyGroup group);
    bool loadInto(TestPictureViewer* viewer);
    void setLabelOpen(int slot, bool open);
    void showMessage(const QString& text);

    static inline TestKeyGroup TestKeyGroup_ = TestKeyGroup::Plain;

    QWidget* m_tool;
    Tool m_parts;
    QWidget* m_row = nullptr;
    QLabel* m_modifier = nullptr;
    std::array<QToolButton*, kTestImageKeys> m_labels{};
};

} // namespace rampello
