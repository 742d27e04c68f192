/*
 * Publishes the program's panel icon on the session bus as a status notifier item with a separate
 * menu object, and registers it with the desktop's watcher. The stream operators here marshal the
 * custom structs, and Qt D-Bus uses them only after registerBusTypes has run, so the tray's
 * constructor calls it first. StatusNotifierTray owns the item and the menu. show exports both
 * objects, claims a per-process bus name and hands that name to the watcher, while hide releases
 * them in reverse. Clicks reach the tray's callbacks through queued invocations, and setPaused
 * keeps the icon and the pause entry's label in step.
 */
#include "StatusNotifierTray.h"

#include "Notice.h"
#include "TrayIconPixmaps.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaObject>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
// Upper bound for the blocking call in watcherPresent: a watcher that has not answered within 5000
// ms counts as absent.
constexpr int kWatcherTimeoutMs = 5000;
// Only Q_SCRIPTABLE slots and signals and the Q_PROPERTY values are exported, so C++ helpers such
// as setPaused or setLabel stay off the bus.
constexpr auto kExported = QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                           QDBusConnection::ExportAllProperties;

// Item ids as sent on the bus. 0 is the dbusmenu root, which has no Entry, and the others match
// the entries the tray's constructor builds.
enum MenuId : int
{
    kRoot = 0,
    kStartRampello = 1,
    kPause = 2,
    kSeparator = 3,
    kExit = 4
};

// In a label '_' marks the access key; the texts have none.
QString menuLabel(const QString& text)
{
    // Doubling shows each underscore literally, so "a_b" is sent as "a__b".
    QString label = text;
    return label.replace(QLatin1Char('_'), QStringLiteral("__"));
}

void registerBusTypes()
{
    // A function-local static runs the registrations once, on the first call. Each custom type and
    // its list must be known to Qt D-Bus before a property or slot that uses it is marshalled.
    static const bool registered = [] {
        qDBusRegisterMetaType<IconPixmap>();
        qDBusRegisterMetaType<QList<IconPixmap>>();
        qDBusRegisterMetaType<NotifierToolTip>();
        qDBusRegisterMetaType<MenuLayoutItem>();
        qDBusRegisterMetaType<QList<MenuLayoutItem>>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<QList<MenuItemProperties>>();
        qDBusRegisterMetaType<MenuItemPropertyNames>();
        qDBusRegisterMetaType<QList<MenuItemPropertyNames>>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<QList<MenuEvent>>();
        return true;
    }();
    (void)registered;
}

// A D-Bus structure of the given fields, written or read in order.
template <typename... Field> QDBusArgument& writeStructure(QDBusArgument& argument, const Field&... fields)
{
    // Fields go out in argument order, and that order fixes the signature. For example, width,
    // height, argb gives (iiay).
    argument.beginStructure();
    (argument << ... << fields);
    argument.endStructure();
    return argument;
}

template <typename... Field>
const QDBusArgument& readStructure(const QDBusArgument& argument, Field&... fields)
{
    // Fields must be read in exactly the order writeStructure wrote them.
    argument.beginStructure();
    (argument >> ... >> fields);
    argument.endStructure();
    return argument;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap)
{
    return writeStructure(argument, pixmap.width, pixmap.height, pixmap.argb);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap)
{
    return readStructure(argument, pixmap.width, pixmap.height, pixmap.argb);
}

QDBusArgument& operator<<(QDBusArgument& argument, const NotifierToolTip& toolTip)
{
    return writeStructure(argument, toolTip.iconName, toolTip.image, toolTip.title, toolTip.description);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierToolTip& toolTip)
{
    return readStructure(argument, toolTip.iconName, toolTip.image, toolTip.title, toolTip.description);
}

// Written by hand because the children form an array of variants, av. Each child variant is
// marshalled through this same operator, so trees of any depth nest.
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayoutItem& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // The children are variants, each holding an item.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const MenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayoutItem& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    // Cleared first, so reading into a reused item keeps no stale children. Each child arrives as
    // a variant holding a raw QDBusArgument, which qdbus_cast decodes by calling this operator
    // again.
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children.append(qdbus_cast<MenuLayoutItem>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item)
{
    return writeStructure(argument, item.id, item.properties);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item)
{
    return readStructure(argument, item.id, item.properties);
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemPropertyNames& item)
{
    return writeStructure(argument, item.id, item.names);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemPropertyNames& item)
{
    return readStructure(argument, item.id, item.names);
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event)
{
    return writeStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event)
{
    return readStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}

// ---- the item

StatusNotifierItem::StatusNotifierItem(QString toolTip, std::function<void()> activate)
    : m_toolTip(std::move(toolTip)), m_activate(std::move(activate))
{
}

QString StatusNotifierItem::title()
{
    return QString::fromLatin1(rampello::kNoticeTitle);
}

QDBusObjectPath StatusNotifierItem::menu()
{
    return QDBusObjectPath(kMenuPath);
}

// An unchanged state emits nothing. After a real change, NewIcon makes the panel read the
// non-constant IconPixmap property again.
void StatusNotifierItem::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit NewIcon();
}

QList<IconPixmap> StatusNotifierItem::iconPixmap() const
{
    QList<IconPixmap> pixmaps;
    // The renders stay in the program's read-only data; the message copies them.
    for (const TrayIconRender& render : m_paused ? kPausedIconRenders : kWatchingIconRenders)
        pixmaps.append({render.side, render.side,
                        QByteArray::fromRawData(reinterpret_cast<const char*>(render.argb),
                                                qsizetype(render.side) * render.side * 4)});
    return pixmaps;
}

NotifierToolTip StatusNotifierItem::toolTip() const
{
    return {{}, {}, m_toolTip, {}};
}

void StatusNotifierItem::Activate(int, int)
{
    // Queued, so the callback runs from the event loop after this slot has returned, as Tray
    // requires.
    QMetaObject::invokeMethod(this, m_activate, Qt::QueuedConnection);
}

// Accepted and ignored, so these calls get an empty reply instead of an unknown-method error.
void StatusNotifierItem::ContextMenu(int, int) {}
void StatusNotifierItem::SecondaryActivate(int, int) {}
void StatusNotifierItem::Scroll(int, const QString&) {}
void StatusNotifierItem::ProvideXdgActivationToken(const QString&) {}

// ---- the menu

DBusMenu::DBusMenu(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

const DBusMenu::Entry* DBusMenu::entry(int id) const
{
    for (const Entry& candidate : m_entries)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

QVariantMap DBusMenu::properties(int id, const QStringList& names) const
{
    // Every property the item has is built first and then filtered. The root gets
    // children-display, an empty label makes a separator, and other entries get label and enabled.
    // Any id, even an unknown one, gets visible.
    QVariantMap all;
    if (id == kRoot) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const Entry* item = entry(id); item && item->label.isEmpty()) {
        all.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else if (item) {
        all.insert(QStringLiteral("label"), menuLabel(item->label));
        all.insert(QStringLiteral("enabled"), true);
    }
    all.insert(QStringLiteral("visible"), true);
    if (names.isEmpty())
        return all;
    // Names the item lacks are dropped without error. For example, asking kPause for label and
    // icon-name returns only label.
    QVariantMap asked;
    for (const QString& name : names)
        if (const auto value = all.constFind(name); value != all.constEnd())
            asked.insert(name, *value);
    return asked;
}

bool DBusMenu::has(int id) const
{
    return id == kRoot || entry(id);
}

bool DBusMenu::known(int id)
{
    if (has(id))
        return true;
    // The error reply goes out only for calls arriving over the bus, where it replaces the slot's
    // normal reply. Local callers just get false.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("There is no menu item %1.").arg(id));
    return false;
}

void DBusMenu::setLabel(int id, const QString& label)
{
    // Every entry with this id is updated, and nothing is emitted when the text is unchanged. The
    // signal carries only the label property.
    for (Entry& item : m_entries)
        if (item.id == id && item.label != label) {
            item.label = label;
            emit ItemsPropertiesUpdated({{id, properties(id, {QStringLiteral("label")})}}, {});
        }
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         MenuLayoutItem& layout)
{
    if (!known(parentId))
        return m_revision;
    layout = {parentId, properties(parentId, propertyNames), {}};
    // Only the root has children, listed one level deep with none of their own. A depth of 0
    // returns the root alone, while any other depth, negative included, lists the entries.
    if (parentId == kRoot && recursionDepth != 0)
        for (const Entry& item : m_entries)
            layout.children.append({item.id, properties(item.id, propertyNames), {}});
    return m_revision;
}

QList<MenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& ids,
                                                       const QStringList& propertyNames)
{
    QList<MenuItemProperties> result;
    // Ids that are neither the root nor an entry are skipped silently, so the result can be
    // shorter than ids.
    for (const int id : ids)
        if (has(id))
            result.append({id, properties(id, propertyNames)});
    return result;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    if (!known(id))
        return {};
    const QVariantMap all = properties(id, {});
    // A missing property gets an error reply over the bus, while a local caller receives an empty
    // variant.
    if (!all.contains(name) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("Menu item %1 has no property %2.").arg(id).arg(name));
    return QDBusVariant(all.value(name));
}

bool DBusMenu::clicked(int id, const QString& eventId)
{
    // Returns false only for unknown ids. The root and the separator accept events but run
    // nothing, since only a non-empty action and the "clicked" event trigger anything.
    if (!has(id))
        return false;
    const Entry* item = entry(id);
    if (item && item->action && eventId == QLatin1String("clicked"))
        QMetaObject::invokeMethod(this, item->action, Qt::QueuedConnection);
    return true;
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (known(id))
        clicked(id, eventId);
}

QList<int> DBusMenu::EventGroup(const QList<MenuEvent>& events)
{
    QList<int> idErrors;
    for (const MenuEvent& event : events)
        if (!clicked(event.id, event.eventId))
            idErrors.append(event.id);
    // An error is sent only when every event named an unknown item. An empty list, or one that is
    // partly valid, gets a normal reply listing the failed ids.
    if (!events.isEmpty() && idErrors.size() == events.size() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("None of the menu items is there."));
    return idErrors;
}

bool DBusMenu::AboutToShow(int id)
{
    known(id);
    return false; // the menu is always up to date
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    // Unknown ids are reported in idErrors rather than as an error, and the empty return tells the
    // panel that no item needs refreshing.
    idErrors.clear();
    for (const int id : ids)
        if (!has(id))
            idErrors.append(id);
    return {};
}

// ---- the tray

StatusNotifierTray::StatusNotifierTray(QDBusConnection sessionBus, const TrayTexts& texts)
    : m_bus(std::move(sessionBus)), m_texts(texts),
      m_service(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(::getpid())),
      m_item(texts.toolTip, [this] { onTogglePause(); }),
      m_menu({{kStartRampello, texts.startRampello, [this] { onStartRampello(); }},
              {kPause, texts.pause, [this] { onTogglePause(); }},
              {kSeparator, {}, {}},
              {kExit, texts.exit, [this] { onExit(); }}}),
      m_watcherComes(kWatcherService, m_bus, QDBusServiceWatcher::WatchForRegistration)
{
    registerBusTypes();
    // A panel that restarts brings its watcher back, which knows no items yet.
    connect(&m_watcherComes, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // A watcher that appears while the tray is hidden is ignored, because show registers on
        // its own.
        if (m_shown)
            registerWithWatcher();
    });
}

StatusNotifierTray::~StatusNotifierTray()
{
    // Releases the bus name and both objects if the tray is still shown.
    hide();
}

bool StatusNotifierTray::watcherPresent()
{
    // A private connection under its own name. Disconnecting by that name afterwards closes it.
    const QString connectionName = QStringLiteral("rampwarden-watcher-question");
    bool present = false;
    {
        // Scoped so this handle is gone before disconnectFromBus runs.
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        QDBusMessage call = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        call << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
        call.setAutoStartService(false); // only a watcher that runs
        if (bus.isConnected()) {
            const QDBusMessage reply = bus.call(call, QDBus::Block, kWatcherTimeoutMs);
            // Absent on an error reply, a timeout, a closed connection or a false value. Present
            // only when a normal reply's variant holds true.
            present = reply.type() == QDBusMessage::ReplyMessage &&
                      reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return present;
}

void StatusNotifierTray::show()
{
    if (m_shown || !m_bus.isConnected())
        return;
    // Set before registering, so the hide below passes its guard and undoes whatever part
    // succeeded.
    m_shown = true;
    if (!m_bus.registerObject(kItemPath, &m_item, kExported) ||
        !m_bus.registerObject(kMenuPath, &m_menu, kExported) || !m_bus.registerService(m_service)) {
        std::fprintf(stderr, "Rampwarden: the tray icon cannot be offered on the session bus: %s\n",
                     qPrintable(m_bus.lastError().message()));
        hide();
        return;
    }
    registerWithWatcher();
}

void StatusNotifierTray::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    // The watcher forgets the item when its name goes.
    m_bus.unregisterService(m_service);
    m_bus.unregisterObject(kMenuPath);
    m_bus.unregisterObject(kItemPath);
}

void StatusNotifierTray::setPaused(bool paused)
{
    m_item.setPaused(paused);
    // Both calls emit only on an actual change. The pause label alternates between the pause and
    // resume texts.
    m_menu.setLabel(kPause, paused ? m_texts.resume : m_texts.pause);
}

void StatusNotifierTray::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    call.setAutoStartService(false);
    // Sent without waiting for a reply, so a missing watcher neither blocks nor reports anything
    // here. m_watcherComes registers again once a watcher appears.
    m_bus.send(call);
}
