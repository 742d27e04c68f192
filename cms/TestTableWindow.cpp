#include "cms/TestTableWindow.h"

#include "cms/TTestImagePanel.h"
#include "cms/TestTablePlacement.h"

#include <QCloseEvent>

namespace rampello {

TestTableWindow::TestTableWindow(QWidget* owner, const TTableSize& TableSize, QMenu* contextMenu)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const ScreenSize client = testTableClientSize(TableSize.WidthTestSquare, TableSize.HeightTestSquare);
    setFixedSize(client.width, client.height);
    m_panel = new TTestImagePanel(this, TableSize.WidthTestSquare, TableSize.HeightTestSquare, contextMenu);
    m_panel->move(0, 0);
}

void TestTableWindow::closeEvent(QCloseEvent* event)
{
    if (tag < kProbeTag)
        emit closing(this);
    QWidget::closeEvent(event);
}

} // namespace rampello
