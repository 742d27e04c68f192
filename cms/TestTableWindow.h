#pragma once
// TestTableWindow: a free-standing test-table window: one TTestImagePanel with the program's square size,
// a client area of exactly 4W x (3H + 20), only a close box, never resized.

#include "TableSize.h"

#include <QWidget>

class QMenu;

namespace rampello {

class TTestImagePanel;

class TestTableWindow : public QWidget
{
    Q_OBJECT
public:
    // The tag of the hidden window that only tells the tables' size: its close touches no slot.
    static constexpr int kProbeTag = 1000;

    TestTableWindow(QWidget* owner, const TTableSize& TableSize, QMenu* contextMenu);

    int tag = 0; // the table's slot 0..8, or kProbeTag
    int Mon = 0; // the monitor whose tool owns the window
    TTestImagePanel* TestImagePanel() const { return m_panel; }
    // "Тестовая таблица <k + 1>": the title of slot k's window, and the name of its button.
    static QString title(int k);

signals:
    // The user or the tool closes a table window (not the probe); it is destroyed afterwards.
    void closing(TestTableWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The title holds the table's number: built again in the new language.
    void changeEvent(QEvent* event) override;

private:
    TTestImagePanel* m_panel;
};

} // namespace rampello
