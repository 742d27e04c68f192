#pragma once
// Rampwarden's icon as a status notifier item: org.kde.StatusNotifierItem on the session bus,
// registered with the desktop's org.kde.StatusNotifierWatcher, its menu served over
// com.canonical.dbusmenu. The panel draws both; Rampwarden needs no Qt Gui for them.

#include "Tray.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

// One render of an icon, (iiay): width, height, ARGB32 in network byte order.
struct IconPixmap
{
    int width = 0;
    int height = 0;
    QByteArray argb;
};
// The item's tool tip, (sa(iiay)ss): icon name, icon renders, title, description.
struct NotifierToolTip
{
    QString iconName;
    QList<IconPixmap> image;
    QString title;
    QString description;
};
// A menu item and, as far as asked for, its children, (ia{sv}av).
struct MenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<MenuLayoutItem> children;
};
// (ia{sv}) and (ias): the properties of an item that changed, the names of those it lost.
struct MenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};
struct MenuItemPropertyNames
{
    int id = 0;
    QStringList names;
};
// (isvu): one event of EventGroup.
struct MenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const NotifierToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemPropertyNames& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemPropertyNames& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event);

Q_DECLARE_METATYPE(IconPixmap)
Q_DECLARE_METATYPE(NotifierToolTip)
Q_DECLARE_METATYPE(MenuLayoutItem)
Q_DECLARE_METATYPE(MenuItemProperties)
Q_DECLARE_METATYPE(MenuItemPropertyNames)
Q_DECLARE_METATYPE(MenuEvent)

// The item at /StatusNotifierItem.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ title CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(int WindowId READ windowId CONSTANT)
    Q_PROPERTY(QString IconThemePath READ noName CONSTANT)
    Q_PROPERTY(QString IconName READ noName CONSTANT)
    Q_PROPERTY(QList<IconPixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName CONSTANT)
    Q_PROPERTY(QList<IconPixmap> OverlayIconPixmap READ noPixmap CONSTANT)
    Q_PROPERTY(QString AttentionIconName READ noName CONSTANT)
    Q_PROPERTY(QList<IconPixmap> AttentionIconPixmap READ noPixmap CONSTANT)
    Q_PROPERTY(QString AttentionMovieName READ noName CONSTANT)
    Q_PROPERTY(NotifierToolTip ToolTip READ toolTip CONSTANT)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)

public:
    StatusNotifierItem(QString toolTip, std::function<void()> activate);

    void setPaused(bool paused);

    static QString category() { return QStringLiteral("ApplicationStatus"); }
    static QString title();
    static QString status() { return QStringLiteral("Active"); }
    static int windowId() { return 0; }
    static QString noName() { return {}; }
    QList<IconPixmap> iconPixmap() const;
    static QList<IconPixmap> noPixmap() { return {}; }
    NotifierToolTip toolTip() const;
    static bool itemIsMenu() { return false; }
    static QDBusObjectPath menu();

public slots:
    // A left click.
    Q_SCRIPTABLE void Activate(int x, int y);
    // The panel shows the menu itself (Menu); a middle click, the wheel and the activation token
    // mean nothing here.
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString& token);

signals:
    Q_SCRIPTABLE void NewIcon();

private:
    QString m_toolTip;
    std::function<void()> m_activate;
    bool m_paused = false;
};

// The menu at /MenuBar: a flat list of items under the root, item 0.
class DBusMenu : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)

public:
    // An entry with an empty label is a separator.
    struct Entry
    {
        int id;
        QString label;
        std::function<void()> action;
    };

    explicit DBusMenu(std::vector<Entry> entries);

    // A new label for the entry `id`; the panel is told.
    void setLabel(int id, const QString& label);

    static uint version() { return 3; }
    static QString textDirection() { return QStringLiteral("ltr"); }
    static QString status() { return QStringLiteral("normal"); }
    static QStringList iconThemePath() { return {}; }

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                MenuLayoutItem& layout);
    Q_SCRIPTABLE QList<MenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                              const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<MenuEvent>& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<MenuItemProperties>& updatedProps,
                                             const QList<MenuItemPropertyNames>& removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

private:
    const Entry* entry(int id) const;
    // An entry or the root.
    bool has(int id) const;
    // The item's properties, only those named when `names` is not empty.
    QVariantMap properties(int id, const QStringList& names) const;
    // False, with an error reply, when there is no item `id`.
    bool known(int id);
    // The entry's action once the reply to the event has gone out.
    bool clicked(int id, const QString& eventId);

    std::vector<Entry> m_entries;
    uint m_revision = 1;
};

class StatusNotifierTray final : public QObject, public Tray
{
public:
    StatusNotifierTray(QDBusConnection sessionBus, const TrayTexts& texts);
    ~StatusNotifierTray() override;

    // Whether the session bus has a status notifier watcher, and a host that shows what registers
    // with it. Blocks for the answer. Asked before the application object exists, on a connection
    // of its own that is closed again: the program's own connection, made before the application,
    // would hand on messages before the program is ready for them.
    static bool watcherPresent();

    void show() override;
    void hide() override;
    void setPaused(bool paused) override;
    // Items have no balloons: notices go to the desktop's notification service.
    bool showMessage(const QString&, const QString&, rampello::NoticeKind, int) override { return false; }

    // The bus name the item is registered under.
    const QString& serviceName() const { return m_service; }

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    TrayTexts m_texts;
    QString m_service;
    StatusNotifierItem m_item;
    DBusMenu m_menu;
    QDBusServiceWatcher m_watcherComes; // a watcher (again): register with it
    bool m_shown = false;
};
