#pragma once
// Keys pressed on a real keyboard with the US or the Russian layout, delivered as the X11
// platform plugin delivers them: the key's XKB key code as the native scan code, the layout's
// keysym as the native virtual key, the Qt key and the text that keysym gives. They go to the
// focused widget through the application, shortcut override first, as a press from the window
// system does (QTest's key clicks carry neither a scan code nor a layout's text).

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>

namespace rampello::test {

enum class Layout
{
    Us,
    Russian,
};

// Keys by their place on a 105-key keyboard; the values are their XKB key codes (evdev + 8).
enum class PhysicalKey : uint32_t
{
    Digit2 = 11,
    LetterI = 31,       // Ш in the Russian layout
    LetterA = 38,       // Ф
    LessThan = 59,      // "," and "<"; Б
    GreaterThan = 60,   // "." and ">"; Ю
    Slash = 61,         // "/" and "?"; "." and ","
    KeypadDecimal = 91, // with Num Lock: "." (US), "," (Russian)
};

struct KeyLevel
{
    int key;         // Qt::Key
    uint32_t keysym; // X keysym
    char16_t text;
};

// What `place` gives in `layout`, unshifted or shifted.
inline KeyLevel keyLevel(Layout layout, PhysicalKey place, bool shift)
{
    const bool us = layout == Layout::Us;
    switch (place) {
    case PhysicalKey::Digit2:
        return shift ? (us ? KeyLevel{Qt::Key_At, 0x40, u'@'} : KeyLevel{Qt::Key_QuoteDbl, 0x22, u'"'})
                     : KeyLevel{Qt::Key_2, 0x32, u'2'};
    case PhysicalKey::LetterI:
        if (us)
            return shift ? KeyLevel{Qt::Key_I, 0x49, u'I'} : KeyLevel{Qt::Key_I, 0x69, u'i'};
        return shift ? KeyLevel{0x428, 0x6fb, u'Ш'} : KeyLevel{0x428, 0x6db, u'ш'};
    case PhysicalKey::LetterA:
        if (us)
            return shift ? KeyLevel{Qt::Key_A, 0x41, u'A'} : KeyLevel{Qt::Key_A, 0x61, u'a'};
        return shift ? KeyLevel{0x424, 0x6e6, u'Ф'} : KeyLevel{0x424, 0x6c6, u'ф'};
    case PhysicalKey::LessThan:
        if (us)
            return shift ? KeyLevel{Qt::Key_Less, 0x3c, u'<'} : KeyLevel{Qt::Key_Comma, 0x2c, u','};
        return shift ? KeyLevel{0x411, 0x6e2, u'Б'} : KeyLevel{0x411, 0x6c2, u'б'};
    case PhysicalKey::GreaterThan:
        if (us)
            return shift ? KeyLevel{Qt::Key_Greater, 0x3e, u'>'} : KeyLevel{Qt::Key_Period, 0x2e, u'.'};
        return shift ? KeyLevel{0x42E, 0x6e0, u'Ю'} : KeyLevel{0x42E, 0x6c0, u'ю'};
    case PhysicalKey::Slash:
        if (us)
            return shift ? KeyLevel{Qt::Key_Question, 0x3f, u'?'} : KeyLevel{Qt::Key_Slash, 0x2f, u'/'};
        return shift ? KeyLevel{Qt::Key_Comma, 0x2c, u','} : KeyLevel{Qt::Key_Period, 0x2e, u'.'};
    case PhysicalKey::KeypadDecimal:
        // KP_Decimal and KP_Separator (the Russian layout's keypad types a comma).
        return us ? KeyLevel{Qt::Key_Period, 0xffae, u'.'} : KeyLevel{Qt::Key_Comma, 0xffac, u','};
    }
    return {};
}

// Presses and releases `place` with `modifiers` on the focused widget, in `layout` (Num Lock on).
inline void pressKey(Layout layout, PhysicalKey place, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "no widget has the focus";
    const KeyLevel level = keyLevel(layout, place, modifiers & Qt::ShiftModifier);
    if (place == PhysicalKey::KeypadDecimal)
        modifiers |= Qt::KeypadModifier;
    QString text(QChar(level.text));
    // Ctrl makes the Latin letters control characters, as XKB does; other keysyms keep their text.
    if ((modifiers & Qt::ControlModifier) && level.text < 0x80 && QChar(level.text).isLetter())
        text = QString(QChar(QChar(level.text).toUpper().unicode() - u'@'));
    // X11's modifier state: Shift 1, Control 4, Mod1 (Alt) 8, Mod2 (Num Lock) 16; the Russian
    // layout as the second group.
    quint32 state = 16 | (layout == Layout::Russian ? 1u << 13 : 0u);
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 4;
    if (modifiers & Qt::AltModifier)
        state |= 8;
    const auto scanCode = static_cast<quint32>(place);
    QKeyEvent press(QEvent::KeyPress, level.key, modifiers, scanCode, level.keysym, state, text);
    QSpontaneKeyEvent::setSpontaneous(&press);
    if (!qt_sendShortcutOverrideEvent(focus, press.timestamp(), level.key, modifiers, text))
        qApp->notify(focus, &press);
    QWidget* releasedOn = QApplication::focusWidget() ? QApplication::focusWidget() : focus;
    QKeyEvent release(QEvent::KeyRelease, level.key, modifiers, scanCode, level.keysym, state, text);
    QSpontaneKeyEvent::setSpontaneous(&release);
    qApp->notify(releasedOn, &release);
}

// Types `keys` one after the other, unshifted unless a row says otherwise.
struct KeyStroke
{
    PhysicalKey place;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
inline void typeKeys(Layout layout, std::initializer_list<KeyStroke> keys)
{
    for (const KeyStroke& stroke : keys)
        pressKey(layout, stroke.place, stroke.modifiers);
}

} // namespace rampello::test
