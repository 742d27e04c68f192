#pragma once
// ProbeHelpWindow: the probe's help window, its page compiled into the program; web links open in the
// desktop's browser.

#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace rampello::probe {

class ProbeHelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The help page inside the program.
    static const QUrl& homePage();

    explicit ProbeHelpWindow(QWidget* parent = nullptr);
    ~ProbeHelpWindow() override;

    // Shows the window centred on the screen at its page's start, ready for keys.
    void showHelp();

    QTextBrowser* view() const { return m_view; }

signals:
    // Esc or F1 closed it: the keyboard goes back to the main window.
    void closedByKey();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow(const QUrl& url);

    QTextBrowser* m_view;
    QToolButton* m_home;
    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace rampello::probe
