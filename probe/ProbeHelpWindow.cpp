/*
 * Shows the bundled HTML help in a QTextBrowser, with home, back and forward buttons floating
 * beneath it. Link following is taken over: anchorClicked goes to follow, which hands http and
 * https links to the desktop browser and loads any other URL in the view. resizeEvent lays out the
 * view and the buttons by hand, and Escape or F1 hides the window and emits closedByKey.
 */
#include "ProbeHelpWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace rampello::probe {
namespace {

QToolButton* floatingButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFixedSize(28, 28);
    return button;
}

} // namespace

const QUrl& ProbeHelpWindow::homePage()
{
    static const QUrl page(QStringLiteral("qrc:/help/HELP.html"));
    return page;
}

ProbeHelpWindow::ProbeHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_view(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("ProbeHelpWindow"));
    setWindowTitle(tr("Справка"));
    resize(504, 268);
    // With automatic link opening off, QTextBrowser emits anchorClicked instead of navigating,
    // which is what lets follow keep web pages out of the view.
    m_view->setOpenLinks(false);
    m_view->setAccessibleName(tr("Справка"));
    m_home = floatingButton(this, QStyle::SP_DirHomeIcon, tr("В начало"));
    m_back = floatingButton(this, QStyle::SP_ArrowBack, tr("Назад"));
    m_forward = floatingButton(this, QStyle::SP_ArrowForward, tr("Вперёд"));
    // Home goes through follow, the same as a clicked link.
    connect(m_home, &QToolButton::clicked, this, [this] { follow(homePage()); });
    connect(m_back, &QToolButton::clicked, m_view, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_view, &QTextBrowser::forward);
    connect(m_view, &QTextBrowser::anchorClicked, this, &ProbeHelpWindow::follow);
    m_view->setSource(homePage());
}

ProbeHelpWindow::~ProbeHelpWindow() = default;

void ProbeHelpWindow::follow(const QUrl& url)
{
    // Pages on the web belong in the browser; the window keeps its page.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
        return;
    }
    m_view->setSource(url);
}

void ProbeHelpWindow::showHelp()
{
    // Without a primary screen the window stays where it was; otherwise it is centred on the
    // screen's available area at its current size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    m_view->setFocus();
}

void ProbeHelpWindow::resizeEvent(QResizeEvent*)
{
    // The page ends above the buttons, so they never cover its last lines.
    const int strip = m_back->height() + 8;
    m_view->setGeometry(0, 0, width(), height() - strip);
    // Centred under the page: home left of the centre, back at it, forward right of it.
    const int centre = width() / 2;
    const int top = height() - strip + 4;
    m_back->move(centre - m_back->width() / 2, top);
    // For example, at width 504 the centre is 252, so back sits at x 238, home at 204 and forward
    // at 272; each is 28 wide, leaving 6 pixels between neighbours.
    m_home->move(centre - 34 - m_home->width() / 2, top);
    m_forward->move(centre + 34 - m_forward->width() / 2, top);
    // Raised so the buttons stay above the view in the stacking order.
    m_home->raise();
    m_back->raise();
    m_forward->raise();
}

void ProbeHelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) {
        hide();
        emit closedByKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace rampello::probe
