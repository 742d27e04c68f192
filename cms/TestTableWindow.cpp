/*
 * Builds a fixed-size top-level window that holds one test image panel at its origin. The window
 * deletes itself when closed. Unless it is the probe, it announces its close through closing and
 * rebuilds its numbered title when the language changes.
 */
#include "cms/TestTableWindow.h"

#include "cms/TTestImagePanel.h"
#include "cms/TestTablePlacement.h"

#include <QCloseEvent>

namespace rampello {

TestTableWindow::TestTableWindow(QWidget* owner, const TTableSize& TableSize, QMenu* contextMenu)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The client size comes from testTableClientSize for the square size, and setFixedSize then
    // keeps the user from resizing the window.
    const ScreenSize client = testTableClientSize(TableSize.WidthTestSquare, TableSize.HeightTestSquare);
    setFixedSize(client.width, client.height);
    m_panel = new TTestImagePanel(this, TableSize.WidthTestSquare, TableSize.HeightTestSquare, contextMenu);
    m_panel->move(0, 0);
}

QString TestTableWindow::title(int k)
{
    return tr("Тестовая таблица %1").arg(k + 1);
}

void TestTableWindow::changeEvent(QEvent* event)
{
    // Tags from kProbeTag up keep whatever title they have. Slot k is retitled "Тестовая таблица
    // k+1", so slot 0 shows 1.
    if (event->type() == QEvent::LanguageChange && tag < kProbeTag)
        setWindowTitle(title(tag));
    QWidget::changeEvent(event);
}

void TestTableWindow::closeEvent(QCloseEvent* event)
{
    if (tag < kProbeTag)
        emit closing(this);
    QWidget::closeEvent(event);
}

} // namespace rampello
