#pragma once
// SettingsDialog: the settings dialog "Настройки" of Rampello's main window. Its pages register the
// autoload of curve files at log-on and control the overseer Rampwarden, set the options of the
// main window and of the tool windows, and hold the language choice. Created with the main window
// in normal mode, it lives as long as the main window; closing it only hides it.

#include "AutoloadList.h"
#include "Notification.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace rampello {

class MainWindow;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // Wires itself to `mainWindow`'s settings button, curve files, Ctrl+Alt+W and overseer notices.
    explicit SettingsDialog(MainWindow& mainWindow);
    ~SettingsDialog() override;

    // The find button's icon is asked of the style at the first showing: the style searches the
    // icon themes for it, which the main window's first moments need not wait for.
    void setVisible(bool visible) override;

    // The steps of showing: the overseer button, the entry's state, the test square, the list.
    void showDialog();

    // The overseer button's state without starting or stopping anything: pressed "Остановить",
    // released "Запустить сейчас".
    void setOverseerButton(bool pressed);
    // SetButton: the overseer button from Rampwarden's presence on the session bus.
    void SetButton();

    // The commands of the buttons.
    void createPressed();
    void cancelPressed();
    void loadNowPressed();
    void findPressed();
    void overseerToggled(bool pressed);
    void defaultsPressed();

    const AutoloadList& autoloadList() const { return m_list; }

    // How long releasing the overseer button waits for Rampwarden to end.
    static constexpr int kOverseerQuitWaitMs = 10000;

    // The test square side a size field asks for: 50 for 0, an odd value raised by one.
    static int testSquareSide(int field);

    // The find button's file dialog; tests replace it.
    std::function<QString(QWidget* parent, const QString& startFolder)> askCurveFile;

protected:
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    void setIniDirHint();
    QWidget* buildAutoloadPage();
    QWidget* buildMainWindowPage();
    QWidget* buildToolWindowsPage();
    QWidget* buildLanguagePage();
    void connectMainWindow();

    void showList();
    void listSelectionChanged(int row);
    void listItemChanged();
    void updateMoveButtons();
    void setEntryExists(bool exists);
    void showOptions();
    void takeOptions();
    void fillSkins();
    void squareSizeChanged(QSpinBox* field, bool width);
    void showMessage(const QString& text);
    void finishClosing();

    MainWindow& m_main;
    AutoloadList m_list;
    bool m_filling = false;
    bool m_closing = false;
    std::vector<Subscription> m_subscriptions;

    QTabWidget* m_pages = nullptr;
    QListWidget* m_listWidget = nullptr;
    QLineEdit* m_fileField = nullptr;
    QToolButton* m_buttonUp = nullptr;
    QToolButton* m_buttonDown = nullptr;
    QToolButton* m_buttonFind = nullptr;
    QPushButton* m_buttonReplace = nullptr;
    QPushButton* m_buttonClear = nullptr;
    QPushButton* m_buttonReset = nullptr;
    QPushButton* m_buttonCreate = nullptr;
    QPushButton* m_buttonCancel = nullptr;
    QPushButton* m_buttonLoad = nullptr;
    QCheckBox* m_checkDelay = nullptr;
    QSpinBox* m_spinDelay = nullptr;
    QCheckBox* m_checkRampwarden = nullptr;
    QSpinBox* m_spinTimerLoad = nullptr;
    QCheckBox* m_checkForceLoad = nullptr;
    QCheckBox* m_checkDifferences = nullptr;
    QPushButton* m_buttonOverseer = nullptr;

    QCheckBox* m_checkMemPos = nullptr;
    QCheckBox* m_checkIniDir = nullptr;
    QCheckBox* m_checkHints = nullptr;
    QCheckBox* m_checkSkins = nullptr;
    QCheckBox* m_checkExtendedBorders = nullptr;
    QComboBox* m_comboSkin = nullptr;
    QCheckBox* m_checkAxes = nullptr;

    QCheckBox* m_checkToolMemPos = nullptr;
    QCheckBox* m_checkFrequentLabels = nullptr;
    QCheckBox* m_checkStayOnTop = nullptr;
    QCheckBox* m_checkOpen = nullptr;
    QCheckBox* m_checkMemPosTests = nullptr;
    QSpinBox* m_spinWidth = nullptr;
    QSpinBox* m_spinHeight = nullptr;
    std::array<QRadioButton*, 3> m_languageButtons{}; // by LanguageChoice
    Subscription m_languageSubscription;
    QRadioButton* m_radioInside = nullptr;
    QRadioButton* m_radioSeparate = nullptr;
};

} // namespace rampello
