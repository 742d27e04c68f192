/*
 * A help window owned by the main window and deleted when closed. It shows HelpPages through a
 * browser subclass whose loadResource() tries HelpPages::html first, so the hot-key tables are
 * filled in. Link clicks are not followed by the browser but passed to follow(). The home, back
 * and forward buttons sit in a top margin of the view and are re-placed on every resize, and a
 * language change reloads the current page by name.
 */
#include "HelpWindow.h"

#include "HelpPages.h"
#include "LanguageFiles.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace rampello {
namespace {

// The pages come from HelpPages, which fills in the hot keys.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    void setTopMargin(int margin) { setViewportMargins(0, margin, 0, 0); }
    // Only HTML loads are tried through HelpPages. An empty result (not a qrc page, or no such
    // file) falls back to QTextBrowser's own loading, as do all other resource types.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource) {
            const QString page = HelpPages::html(name);
            if (!page.isEmpty())
                return page;
        }
        return QTextBrowser::loadResource(type, name);
    }
};

bool isWebAddress(const QUrl& link)
{
    return link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https");
}

} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Справка"));
    setMinimumSize(500, 300);
    resize(551, 262);

    m_view = new HelpBrowser(this);
    m_view->setObjectName("HelpView");
    // With automatic link opening off, anchorClicked reaches follow(), which separates web links
    // from page links.
    m_view->setOpenLinks(false);
    m_view->setAccessibleName(tr("Справка"));
    connect(m_view, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    const auto button = [this](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
        auto* made = new QToolButton(this);
        made->setObjectName(name);
        made->setIcon(style()->standardIcon(icon));
        made->setToolTip(hint);
        made->setAccessibleName(hint);
        made->setAutoRaise(true);
        return made;
    };
    m_home = button("ButtonHome", QStyle::SP_DirHomeIcon, tr("В начало"));
    m_back = button("ButtonBack", QStyle::SP_ArrowBack, tr("Назад"));
    m_forward = button("ButtonForward", QStyle::SP_ArrowForward, tr("Вперёд"));
    connect(m_home, &QToolButton::clicked, this, &HelpWindow::home);
    connect(m_back, &QToolButton::clicked, m_view, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_view, &QTextBrowser::forward);
    connect(m_view, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_view, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    // The buttons float over a strip of the page's own colour above the text, never over it.
    static_cast<HelpBrowser*>(m_view)->setTopMargin(m_back->sizeHint().height() + 8);
    m_view->setStyleSheet(QStringLiteral("QTextBrowser { background: #ffffe8; color: #1a1a1a; }"));
    home();
}

void HelpWindow::home()
{
    m_view->setSource(HelpPages::address(QStringLiteral("HELP"), LanguageFiles::russianShown()));
}

void HelpWindow::follow(const QUrl& link)
{
    if (isWebAddress(link)) {
        QDesktopServices::openUrl(link);
        return;
    }
    // Relative links are resolved against the shown page: "TOOLS.html" from qrc:/help/ru/HELP.html
    // opens qrc:/help/ru/TOOLS.html.
    m_view->setSource(m_view->source().resolved(link));
}

void HelpWindow::placeButtons()
{
    // Centred over the page: home left of the middle, back in it, forward right of it.
    const int middle = width() / 2;
    // The back button's width is used for all three buttons, which sit 34 pixels apart. At width
    // 551 with a 24-pixel button, middle 275 gives x 229, 263 and 297.
    const int size = m_back->sizeHint().width();
    m_home->move(middle - 34 - size / 2, 4);
    m_back->move(middle - size / 2, 4);
    m_forward->move(middle + 34 - size / 2, 4);
    // Raised so that they stay above the browser, a sibling filling the whole window.
    for (QToolButton* made : {m_home, m_back, m_forward})
        made->raise();
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void HelpWindow::changeEvent(QEvent* event)
{
    // The same page in the other language.
    if (event->type() == QEvent::LanguageChange) {
        // The page name is the file name up to its first dot, so "TOOLS.html" gives "TOOLS". With
        // no page shown the name is empty and nothing reloads.
        const QString page = m_view->source().fileName().section(QLatin1Char('.'), 0, 0);
        if (!page.isEmpty())
            m_view->setSource(HelpPages::address(page, LanguageFiles::russianShown()));
    }
    QWidget::changeEvent(event);
}

void HelpWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The geometry is sent before the base handling. With WA_DeleteOnClose set, the window is
    // deleted once the close is accepted.
    emit closing(geometry());
    QWidget::closeEvent(event);
}

} // namespace rampello
