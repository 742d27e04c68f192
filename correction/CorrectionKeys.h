#pragma once
// The keyboard map of the correction window: which command a key press stands for. The keys are
// those of the keyboard's positions: "," and "." are the keys labelled "<" and ">" (Б and Ю in a
// Russian layout) wherever a layout puts its comma and period, "~" the key left of 1, so Shift+1
// is also "!", and a Russian layout's letters count as the Latin ones on the same keys.

#include <Qt>
#include <QtGlobal>
#include <optional>

namespace rampello {

enum class CorrectionCommand
{
    PointDown,        // ","
    PointUp,          // "."
    FirstPoint,       // Ctrl+","
    LastPoint,        // Ctrl+"."
    ValueUp1,         // Ctrl+Up
    ValueDown1,       // Ctrl+Down
    ValueUp26,        // Ctrl+Shift+Up
    ValueDown26,      // Ctrl+Shift+Down
    ValueUpStep,      // Shift+Up: StepCtrlUpDown
    ValueDownStep,    // Shift+Down
    SelectRed,        // Shift+1
    SelectGreen,      // Shift+2
    SelectBlue,       // Shift+3
    SelectBrightness, // Shift+~
    SelectRedFixed,   // Shift+Alt+1: with the brightness test table
    SelectGreenFixed, // Shift+Alt+2
    SelectBlueFixed,  // Shift+Alt+3
    SelectBrightnessFixed,
    ToggleReverse,     // Ctrl+Shift+Space
    FocusLeftShoulder, // Shift+","
    FocusRightShoulder,
    ToggleLink,      // Ctrl+Space
    NarrowShoulders, // Shift+0
    BlackPoint,      // Shift+B
    WhitePoint,      // Shift+W
    GrayPoint,       // Shift+5
    FocusGamma,      // Shift+G
    FocusBlackLevel, // Shift+L
    FocusBrightness, // Shift+R
    FocusContrast,   // Shift+C
    NextStep64,      // Shift+6 .. Shift+9
    NextStep32,
    NextStep16,
    NextStep8,
    PrevStep64, // Alt+6 .. Alt+9
    PrevStep32,
    PrevStep16,
    PrevStep8,
    Commit,        // Ctrl+Shift+S
    ToggleGrid,    // Ctrl+G
    SelectAll,     // Ctrl+A
    NextAutopoint, // Ctrl+Shift+"."
    PrevAutopoint, // Ctrl+Shift+","
    // Shadow and highlight bending.
    BendShadows, // Ctrl+Shift+B: "("
    BendLights,  // Ctrl+Shift+W: ")"
    ResetBend,   // Ctrl+Shift+5: "Х", the full chart and the grey point
};

// Where a key sits on the keyboard, as far as the map names keys by their place.
enum class KeyPlace
{
    Unknown, // a key event made by a program (no scan code): told by what it types
    LessThan,
    GreaterThan,
    Other,
};

// The place of the key with this native scan code (what the platform's key events carry).
KeyPlace keyPlace(quint32 nativeScanCode);

// The command of a key press; nothing for keys the window leaves to its controls.
std::optional<CorrectionCommand> correctionCommand(int key, Qt::KeyboardModifiers modifiers,
                                                   KeyPlace place = KeyPlace::Unknown);

// The keys of the test-table controls: I and Ctrl+I (Ш in a Russian layout) the pixel probe on or
// off, Ctrl+Y (Н) the colour module's check box, Ctrl+Alt+Y its window.
enum class TestTableKey
{
    Pipette,
    ColourModule,
    ColourModuleWindow,
};
std::optional<TestTableKey> testTableKey(int key, Qt::KeyboardModifiers modifiers);

// Ctrl+Alt+Z (Я in a Russian layout): opens and closes the expert settings, in the tool window and
// in the expert window itself.
bool isExpertSettingsKey(int key, Qt::KeyboardModifiers modifiers);

// True for the commands that move the current point with "," and "." (which the gamma slider,
// "LUT Mon" and the bending slider keep for themselves while they have the focus).
bool isPointKey(CorrectionCommand command);

} // namespace rampello
