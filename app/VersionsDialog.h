#pragma once
// VersionsDialog (Ctrl+F1): "Версии программ и компонентов:", the versions of the build tool
// chain, of the program and of the libraries it uses, each name a link to its project's page
// (opened in the browser). Modal, centred on the main window, made anew each time.

#include <QDialog>

namespace rampello {

class VersionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VersionsDialog(QWidget* mainWindow);
};

} // namespace rampello
