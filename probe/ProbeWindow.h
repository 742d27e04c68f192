#pragma once
// ProbeWindow: the pixel probe's main window. Shows, every 50 ms, the pixel under the pointer as
// the screen holds it ("Bitmap:") and as the video card's LUT sends it to the monitor ("LUT:").

#include "PixlupeSettings.h"
#include "PointerSpeed.h"
#include "ProbeCommandLine.h"
#include "ProbeValues.h"
#include "ProgramFolders.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QToolButton;

namespace rampello::probe {

class LutSource;
class ScreenSampler;
class Swatch;
class ProbeHelpWindow;
class MagnifierWindow;
class ProbeSettingsDialog;

// Registers the probe's images, help page and skin with Qt's resource system (once).
void loadProbeResources();

// What the window works with.
struct PixlupeParts
{
    ScreenSampler& screen;
    LutSource& lut;
    PointerControl* pointer = nullptr; // null: no pointer speed to change
    std::string programFolder;         // ends with '/'; holds Pixlupe.ini when it can be written
    std::string perUserFolder = perUserSettingsFolder(); // holds Pixlupe.ini when it cannot
};

class ProbeWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 203;
    static constexpr int kHeight = 110;
    static constexpr int kTickMilliseconds = 50;

    ProbeWindow(PixlupeParts parts, std::optional<WindowPosition> position, QWidget* parent = nullptr);
    ~ProbeWindow() override;

    // One sampling: pixel, ramp, labels, swatch, and the magnifier when it is shown.
    void tick();

    // Closes the probe without any dialog (a close request from outside): a settings file that
    // cannot be written is reported on standard error.
    void closeOnRequest();

    bool running() const { return m_timer.isActive(); }
    bool hexMode() const { return m_hexMode; }
    bool fractionMode() const { return m_fractionMode; }
    bool onTop() const { return m_onTop; }
    bool magnifierShown() const;
    bool slowPointer() const { return m_slowPointer; }
    double zoom() const { return m_zoom; }
    const ProbeReading& reading() const { return m_reading; }
    MagnifierWindow* magnifier() const { return m_magnifier; }
    ProbeHelpWindow* help() const { return m_help; }
    ProbeSettingsDialog* settingsDialog() const { return m_settings; }
    // "Pixlupe.ini", where it is read and written.
    std::string settingsPath() const { return m_settingsFolder + kSettingsFileName; }

signals:
    // The window has closed; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QToolButton* addStripButton(int x, int width, QAction* action);
    QAction* addAction(const char* name, const QString& text, const QList<QKeySequence>& keys);
    void readSettings();
    void writeSettings(bool quietly);
    void setHexMode(bool on);
    void setFractionMode(bool on);
    void setOnTop(bool on);
    void toggleMagnifier();
    void showMagnifier(bool show);
    void placeMagnifier();
    void setZoom(double zoom);
    void toggleRunning();
    void showColourDialog();
    void openSettingsDialog();
    void toggleHelp();
    void copyColour(const Rgb& colour);
    void showValues();
    void handleKey(QKeyEvent* key, bool pressed);
    void startDrag(QWidget* source, const QPoint& globalPosition);
    // Runs a modal dialog with the ticks held.
    template <typename Dialog> void withTicksHeld(Dialog dialog);

    PixlupeParts m_parts;
    // The program folder, or the per-user folder when the program folder cannot be written.
    std::string m_settingsFolder;
    SlowPointer m_slowPointerRule;
    QTimer m_timer;
    ProbeReading m_reading;
    bool m_sampled = false;
    bool m_hexMode = false;
    bool m_fractionMode = false;
    bool m_onTop = false;
    bool m_slowPointer = true;
    double m_zoom = kDefaultZoom;
    bool m_firstShow = true;
    bool m_closing = false;
    bool m_quietClose = false;
    // Modifier keys at the last key event in the window.
    bool m_shift = false;
    bool m_alt = false;
    bool m_ctrl = false;
    // A drag by hand where the window system cannot move the window itself.
    std::optional<QPoint> m_dragOffset;

    MagnifierWindow* m_magnifier = nullptr;
    ProbeHelpWindow* m_help = nullptr;
    ProbeSettingsDialog* m_settings = nullptr;

    QAction* m_helpAction = nullptr;       // Помощь
    QAction* m_closeAction = nullptr;      // Закрыть
    QAction* m_magnifierAction = nullptr;  // Лупа
    QAction* m_hexAction = nullptr;        // HexРежим
    QAction* m_fractionAction = nullptr;   // DecРежим
    QAction* m_copyScreenAction = nullptr; // КопироватьBitmap
    QAction* m_copyLutAction = nullptr;    // КопироватьLUT
    QAction* m_freezeAction = nullptr;     // Цвет
    QAction* m_onTopAction = nullptr;      // ВсегдаНаверху
    QAction* m_closeAllAction = nullptr;   // ЗакрытьВсё
    QAction* m_settingsAction = nullptr;

    QWidget* m_strip = nullptr;
    QToolButton* m_helpButton = nullptr;
    std::array<QLabel*, 3> m_screenLabels{};
    std::array<QLabel*, 3> m_lutLabels{};
    QLabel* m_colourLabel = nullptr;
    Swatch* m_swatch = nullptr;
};

} // namespace rampello::probe
