/*
 * Maps the correction window's key presses to commands by where the key sits on the keyboard, not
 * by the character it types. correctionCommand reduces the modifiers to Shift, Ctrl, Alt and Meta
 * and demands an exact combination. It then tries the arrows, the point keys, Space, the tilde
 * key, the digits and the letters in that order, and answers nothing for every other key, so the
 * focused control keeps it. keyPlace turns a native scan code into the KeyPlace that the point-key
 * tests prefer over the key code. testTableKey, isExpertSettingsKey and isPointKey are separate
 * checks the window makes around it.
 */
#include "correction/CorrectionKeys.h"

#include <initializer_list>

namespace rampello {
namespace {

// A key position: the Latin key and what the same key gives shifted or in a Russian layout.
bool is(int key, std::initializer_list<int> keys)
{
    // A plain linear search; each list passed here holds three codes.
    for (const int candidate : keys)
        if (key == candidate)
            return true;
    return false;
}

// Cyrillic capitals on the Latin letter keys of the standard Russian layout.
constexpr int kCyrillicB = 0x418;      // И
constexpr int kCyrillicW = 0x426;      // Ц
constexpr int kCyrillicG = 0x41F;      // П
constexpr int kCyrillicL = 0x414;      // Д
constexpr int kCyrillicR = 0x41A;      // К
constexpr int kCyrillicC = 0x421;      // С
constexpr int kCyrillicS = 0x42B;      // Ы
constexpr int kCyrillicA = 0x424;      // Ф
constexpr int kCyrillicI = 0x428;      // Ш
constexpr int kCyrillicY = 0x41D;      // Н
constexpr int kCyrillicZ = 0x42F;      // Я
constexpr int kCyrillicComma = 0x411;  // Б, on the "<" key
constexpr int kCyrillicPeriod = 0x42E; // Ю, on the ">" key
constexpr int kCyrillicTilde = 0x401;  // Ё, left of 1
constexpr int kNumeroSign = 0x2116;    // № on Shift+3

// The point keys are the keys labelled "<" and ">", not the characters "," and ".": a Russian
// layout types its comma with Shift+"/", and the keypad's decimal key types either. Only a key
// event without a scan code (one a program made) is told by its character.
bool commaKey(int key, Qt::KeyboardModifiers modifiers, KeyPlace place)
{
    // A real key event decides by place alone: the "<" key is the comma key whatever its layout
    // types, and any other key is not, even one that types a comma.
    if (place != KeyPlace::Unknown)
        return place == KeyPlace::LessThan;
    // Without a scan code the key code decides, but never for the keypad, whose decimal key may
    // type either character; Key_Less counts because Shift on the same key gives "<".
    return !(modifiers & Qt::KeypadModifier) && is(key, {Qt::Key_Comma, Qt::Key_Less, kCyrillicComma});
}
bool periodKey(int key, Qt::KeyboardModifiers modifiers, KeyPlace place)
{
    if (place != KeyPlace::Unknown)
        return place == KeyPlace::GreaterThan;
    return !(modifiers & Qt::KeypadModifier) && is(key, {Qt::Key_Period, Qt::Key_Greater, kCyrillicPeriod});
}
bool tildeKey(int key)
{
    return is(key, {Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, kCyrillicTilde});
}

// The digit a key stands for, unshifted or shifted (US and Russian layouts); -1 for none.
int digitOf(int key)
{
    // Qt's digit codes are consecutive, so Key_7 gives 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    switch (key) {
    // Shifted symbols map back to their digit: Shift+2 gives "@" in a US layout and a double quote
    // in a Russian one, and both give 2.
    case Qt::Key_Exclam:
        return 1;
    case Qt::Key_At:
    case Qt::Key_QuoteDbl:
        return 2;
    case Qt::Key_NumberSign:
    case kNumeroSign:
        return 3;
    case Qt::Key_Percent:
        return 5;
    case Qt::Key_AsciiCircum:
    case Qt::Key_Colon:
        return 6;
    case Qt::Key_Ampersand:
    case Qt::Key_Question:
        return 7;
    case Qt::Key_Asterisk:
        return 8;
    case Qt::Key_ParenLeft:
        return 9;
    case Qt::Key_ParenRight:
        return 0;
    default:
        return -1;
    }
}

} // namespace

KeyPlace keyPlace(quint32 nativeScanCode)
{
#ifdef Q_OS_WIN
    // Set 1 scan codes of the keys labelled "<" and ">".
    constexpr quint32 kLessThanKey = 0x33;
    constexpr quint32 kGreaterThanKey = 0x34;
#else
    // X11 and Wayland hand over the XKB key code: the evdev code + 8, the same for every layout.
    constexpr quint32 kLessThanKey = 51 + 8;
    constexpr quint32 kGreaterThanKey = 52 + 8;
#endif
    // Zero is how an event made by a program arrives, so such an event cannot be placed.
    if (nativeScanCode == 0)
        return KeyPlace::Unknown;
    if (nativeScanCode == kLessThanKey)
        return KeyPlace::LessThan;
    if (nativeScanCode == kGreaterThanKey)
        return KeyPlace::GreaterThan;
    return KeyPlace::Other;
}

std::optional<CorrectionCommand> correctionCommand(int key, Qt::KeyboardModifiers modifiers, KeyPlace place)
{
    using C = CorrectionCommand;
    // Keypad and other flags are dropped so a keypad key still meets the exact comparisons below;
    // each flag means that combination only, so Ctrl+Shift+Up matches ctrlShift and not ctrl.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool none = held == Qt::NoModifier;
    const bool shift = held == Qt::ShiftModifier;
    const bool ctrl = held == Qt::ControlModifier;
    const bool alt = held == Qt::AltModifier;
    const bool ctrlShift = held == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool shiftAlt = held == (Qt::ShiftModifier | Qt::AltModifier);

    // Unmodified, Alt and Meta arrows give nothing and stay with the focused control.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const bool up = key == Qt::Key_Up;
        if (ctrl)
            return up ? C::ValueUp1 : C::ValueDown1;
        if (ctrlShift)
            return up ? C::ValueUp26 : C::ValueDown26;
        if (shift)
            return up ? C::ValueUpStep : C::ValueDownStep;
        return std::nullopt;
    }
    if (commaKey(key, modifiers, place) || periodKey(key, modifiers, place)) {
        // The test above only told that one of the two keys matched; this picks the direction.
        const bool forward = periodKey(key, modifiers, place);
        if (none)
            return forward ? C::PointUp : C::PointDown;
        if (ctrl)
            return forward ? C::LastPoint : C::FirstPoint;
        if (shift)
            return forward ? C::FocusRightShoulder : C::FocusLeftShoulder;
        if (ctrlShift)
            return forward ? C::NextAutopoint : C::PrevAutopoint;
        return std::nullopt;
    }
    if (key == Qt::Key_Space) {
        if (ctrlShift)
            return C::ToggleReverse;
        if (ctrl)
            return C::ToggleLink;
        return std::nullopt;
    }
    if (tildeKey(key)) {
        if (shift)
            return C::SelectBrightness;
        if (shiftAlt)
            return C::SelectBrightnessFixed;
        return std::nullopt;
    }
    const int digit = digitOf(key);
    // The digit and the exact modifiers pick the command: Shift+7 arrives as Key_7 or as "&",
    // gives 7 and so next[1], NextStep32.
    if (digit >= 0) {
        static constexpr C select[] = {C::SelectRed, C::SelectGreen, C::SelectBlue};
        static constexpr C selectFixed[] = {C::SelectRedFixed, C::SelectGreenFixed, C::SelectBlueFixed};
        static constexpr C next[] = {C::NextStep64, C::NextStep32, C::NextStep16, C::NextStep8};
        static constexpr C prev[] = {C::PrevStep64, C::PrevStep32, C::PrevStep16, C::PrevStep8};
        if (digit >= 1 && digit <= 3 && shift)
            return select[digit - 1];
        if (digit >= 1 && digit <= 3 && shiftAlt)
            return selectFixed[digit - 1];
        if (digit >= 6 && digit <= 9 && shift)
            return next[digit - 6];
        if (digit >= 6 && digit <= 9 && alt)
            return prev[digit - 6];
        if (digit == 5 && shift)
            return C::GrayPoint;
        if (digit == 5 && ctrlShift)
            return C::ResetBend;
        if (digit == 0 && shift)
            return C::NarrowShoulders;
        return std::nullopt;
    }
    // A Russian layout reports the Cyrillic capital of the same key, so each letter accepts both
    // codes.
    const auto letter = [key](int latin, int cyrillic) { return key == latin || key == cyrillic; };
    if (shift) {
        if (letter(Qt::Key_B, kCyrillicB))
            return C::BlackPoint;
        if (letter(Qt::Key_W, kCyrillicW))
            return C::WhitePoint;
        if (letter(Qt::Key_G, kCyrillicG))
            return C::FocusGamma;
        if (letter(Qt::Key_L, kCyrillicL))
            return C::FocusBlackLevel;
        if (letter(Qt::Key_R, kCyrillicR))
            return C::FocusBrightness;
        if (letter(Qt::Key_C, kCyrillicC))
            return C::FocusContrast;
    }
    if (ctrlShift && letter(Qt::Key_S, kCyrillicS))
        return C::Commit;
    if (ctrlShift && letter(Qt::Key_B, kCyrillicB))
        return C::BendShadows;
    if (ctrlShift && letter(Qt::Key_W, kCyrillicW))
        return C::BendLights;
    if (ctrl && letter(Qt::Key_G, kCyrillicG))
        return C::ToggleGrid;
    if (ctrl && letter(Qt::Key_A, kCyrillicA))
        return C::SelectAll;
    return std::nullopt;
}

std::optional<TestTableKey> testTableKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if ((key == Qt::Key_I || key == kCyrillicI) && (held == Qt::NoModifier || held == Qt::ControlModifier))
        return TestTableKey::Pipette;
    if (key == Qt::Key_Y || key == kCyrillicY) {
        if (held == Qt::ControlModifier)
            return TestTableKey::ColourModule;
        if (held == (Qt::ControlModifier | Qt::AltModifier))
            return TestTableKey::ColourModuleWindow;
    }
    return std::nullopt;
}

// Exactly Ctrl+Alt; with Shift or Meta added the key is not this one.
bool isExpertSettingsKey(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Z || key == kCyrillicZ) &&
           (modifiers & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::AltModifier);
}

// The four commands that runCommand answers by moving along the points.
bool isPointKey(CorrectionCommand command)
{
    return command == CorrectionCommand::PointDown || command == CorrectionCommand::PointUp ||
           command == CorrectionCommand::FirstPoint || command == CorrectionCommand::LastPoint;
}

} // namespace rampello
