#pragma once
// ColourModuleWindow: "Модуль управления цветовоспроизведением", the colour-management settings
// of one monitor. Two pages, one per transformation, each with its input and output profile
// lists (filtered by class and colour space, searched in the desktop's colour folders and the
// user's), its intent, optimisation, black-point compensation and adaptation state. "Применить"
// (also Esc and Enter) stores them in the monitor's record and lets the tool check and use them;
// closing stores them too, with the lists' filters and the window's placement.

#include "cms/SystemProfile.h"

#include "CMM.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace rampello {

class ColourModuleWindow : public QWidget
{
    Q_OBJECT
public:
    // What the window needs of its tool.
    struct Host
    {
        int Mon = 0;
        // The monitor's settings; must stay valid as long as the window (not only its tool).
        std::function<TCMM&()> cmm;
        std::string* ListDirProfiles = nullptr;
        std::function<SystemProfile()> systemProfile;
        std::function<void()> apply;        // the settings are stored: the tool checks and uses them
        std::function<void()> toggleModule; // Ctrl+Y: the tool's module check box
        std::function<void()> toggleWindow; // Ctrl+Alt+Y: the tool's "CMM" button
        std::function<QRect()> monitorArea; // where the window opens without a stored placement
        // The desktop's colour folders; by default those of this user's environment.
        std::function<std::vector<std::string>()> systemFolders;
    };

    // One profile list with its filters.
    struct ProfileGroup
    {
        QGroupBox* box = nullptr;
        QComboBox* classes = nullptr;
        QCheckBox* classAll = nullptr;
        QComboBox* signatures = nullptr;
        QCheckBox* signatureAll = nullptr;
        QPushButton* search = nullptr;
        QPushButton* folders = nullptr;
        QComboBox* profiles = nullptr; // item data: the full path
        QLabel* classCaption = nullptr;
        QLabel* signatureCaption = nullptr;
        int widestName = 0; // remembered for drawing, only grows
    };

    struct Page
    {
        ProfileGroup input;
        ProfileGroup output;
        QCheckBox* fromOut = nullptr; // page 2: "Вых. из трансф.1"
        QCheckBox* priority = nullptr;
        QRadioButton* useSelected = nullptr;
        QRadioButton* useSystem = nullptr;
        QLabel* systemPath = nullptr;
        QComboBox* intent = nullptr; // item data: the intent code
        QComboBox* performance = nullptr;
        QCheckBox* blackPoint = nullptr;
        QDoubleSpinBox* adaptation = nullptr;
    };

    ColourModuleWindow(QWidget* tool, Host host);
    ~ColourModuleWindow() override;

    // "Применить": the settings into the monitor's record, then the tool's check.
    void Apply();
    // The optimisation choices' hints in the interface language.
    void LoadHintsToPerformance();

    Page& page(int index) { return m_pages[std::size_t(index)]; }
    QCheckBox* enableTransform(int index) const { return m_enable[std::size_t(index)]; }
    QPushButton* applyButton() const { return m_apply; }
    QTabWidget* pages() const { return m_tabs; }

    // The search of one list (page 0..1, input or output) with its filters as they stand.
    void search(int pageIndex, bool input);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(int index);
    void buildGroup(ProfileGroup& group, int pageIndex, bool input);
    void fillControls();
    void profileChosen(int pageIndex, bool input);
    void fromOutClicked();
    void warnOnTop(const QString& text);
    void selectAllToggled(ProfileGroup& group);
    void editFolders(QPushButton* button);
    void adaptationFollowsIntent(Page& page);
    void storeApplied(TCMM& cmm) const;
    void storeAll();
    void placeWindow();

    Host m_host;
    std::array<Page, 2> m_pages;
    std::array<QCheckBox*, 2> m_enable{};
    QPushButton* m_apply = nullptr;
    QTabWidget* m_tabs = nullptr;
    QScrollArea* m_scroll = nullptr;
    bool m_filled = false;
    bool m_stored = false;
};

// The hint of a profile list for the selected file: its class and colour space; "Выберите
// профиль" for no selection or an unreadable file.
QString profileListHint(const std::string& path);

// The "Производительность" choice (0..3) of stored flags, and the flags of a choice.
int performanceChoice(uint32_t flags);
uint32_t transformFlags(int choice, bool blackPointCompensation);

} // namespace rampello
