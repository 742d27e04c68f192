#pragma once
// HelpWindow: "Справка", the help pages (HelpPages) in a text browser with home, back and forward
// buttons over the page. Links between pages open inside; http and https links go to the
// default browser and the page stays. Esc closes it. The pages follow the interface language.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace rampello {

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* mainWindow);

    QTextBrowser* view() const { return m_view; }
    // Follows a link as a click on it does.
    void follow(const QUrl& link);

signals:
    // The window closes where it stands: its frame's place and size for the next opening.
    void closing(const QRect& geometry);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void home();
    void placeButtons();

    QTextBrowser* m_view;
    QToolButton* m_home;
    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace rampello
