#pragma once
// The application object of the widget tests, and answering the modal dialogs a test's action
// opens, as a user at the screen would.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace rampello::test {

// Created on first use, so that listing the tests needs no display; WidgetTestMain.cpp ends it
// before the program's static objects go, as Qt's input devices outlive it otherwise.
inline QApplication*& widgetApplicationInstance()
{
    static QApplication* instance = nullptr;
    return instance;
}

inline QApplication& widgetApplication()
{
    static int argc = 1;
    static char name[] = "widget_tests";
    static char* argv[] = {name, nullptr};
    QApplication*& instance = widgetApplicationInstance();
    if (!instance)
        instance = new QApplication(argc, argv);
    return *instance;
}

// Runs `action`; each modal dialog it opens is handed to `answer`, which must close it. Returns
// the dialogs' window titles in order.
inline std::vector<std::string> answeringModalDialogs(const std::function<void()>& action,
                                                      const std::function<void(QWidget* dialog)>& answer)
{
    std::vector<std::string> titles;
    QTimer poll;
    poll.setInterval(5);
    // Dialogs shown one after the other may share an address: each is marked once answered.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->property("answered").toBool() || !dialog->isVisible())
            return;
        dialog->setProperty("answered", true);
        titles.push_back(dialog->windowTitle().toStdString());
        answer(dialog);
    });
    poll.start();
    action();
    poll.stop();
    return titles;
}

// Runs `action`, closing each message box it shows; returns their texts in order.
inline std::vector<std::string> answeringMessageBoxes(const std::function<void()>& action)
{
    std::vector<std::string> texts;
    answeringModalDialogs(action, [&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            texts.push_back(box->text().toStdString());
        dialog->close();
    });
    return texts;
}

} // namespace rampello::test
