#pragma once
// The global hot key Ctrl+Alt+Shift+Z: a passive key grab on the root windows of the X display
// Qt runs on. On other platforms it does nothing.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <vector>

class HotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit HotKey(QObject* parent = nullptr);
    ~HotKey() override;

    // Grabs the key; false, with a line on standard error, when another program holds it.
    bool grab();
    void release();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void pressed();

private:
    std::vector<uint32_t> m_roots; // root windows holding the grab
    uint8_t m_keycode = 0;
};
