/*
 * Installs one translator for the whole run. It wraps the loaded language file and records, for
 * each text it hands out, the tr() arguments that produced it. Loading a language swaps the
 * wrapped file and Qt's own translator, then installs them again, which makes Qt send
 * LanguageChange. An application-wide filter then walks each window and its child widgets, looks
 * every shown string up in the record and replaces it with a fresh translation. Strings the
 * translator never handed out stay as they are, so windows rebuild composed texts in their own
 * changeEvent.
 */
#include "LanguageFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMutex>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <memory>
#include <optional>

namespace rampello {
namespace {

// The arguments of one tr() call, copied into byte arrays so they outlive the caller's pointers.
struct Source
{
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
};

// Every program text goes through it: it asks the language file loaded, and remembers which
// source each text it gave came from, so that a text on screen can be translated again.
class RememberingTranslator : public QTranslator
{
public:
    void setLanguage(std::unique_ptr<QTranslator> language)
    {
        const QMutexLocker lock(&m_mutex);
        m_language = std::move(language);
    }

    // Returns the real translation, or an empty string so that Qt falls back to the source text.
    // Either way, the string the user will see is recorded against its source. The first source to
    // produce a given string wins, so two sources with the same shown text both retranslate as the
    // first.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (!context || !sourceText)
            return {};
        // One lock guards both the wrapped file and the record, because setLanguage, translate and
        // sourceOf can meet here.
        const QMutexLocker lock(&m_mutex);
        QString text = m_language ? m_language->translate(context, sourceText, disambiguation, n) : QString();
        const QString shown = text.isEmpty() ? QString::fromUtf8(sourceText) : text;
        if (!m_sources.contains(shown))
            m_sources.insert(shown, {context, sourceText, disambiguation});
        return text;
    }

    // Reports itself non-empty whether or not a language file is set, so Qt treats it as a real
    // translator from the start.
    bool isEmpty() const override { return false; }

    // The source of a text on screen, if it came from a translation.
    std::optional<Source> sourceOf(const QString& shown) const
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_sources.constFind(shown);
        if (found == m_sources.constEnd())
            return std::nullopt;
        return *found;
    }

private:
    mutable QMutex m_mutex;
    std::unique_ptr<QTranslator> m_language;
    mutable QHash<QString, Source> m_sources;
};

struct Loaded
{
    // Created on first install and parented to the application; never deleted here.
    RememberingTranslator* program = nullptr; // installed once, lives for the run
    std::unique_ptr<QTranslator> qt;
    // True before any load, which is what russianShown answers until a load succeeds.
    bool russian = true;
};

Loaded& loaded()
{
    // A function-local static, so it exists on first use whatever the order of static
    // initialisation.
    static Loaded current;
    return current;
}

// The text in the language now loaded of a text that came from tr(); others as they are.
QString again(const QString& shown)
{
    // Nothing to look up for an empty text, or before the translator is installed.
    if (shown.isEmpty() || !loaded().program)
        return shown;
    const std::optional<Source> source = loaded().program->sourceOf(shown);
    if (!source)
        return shown;
    // Asks through QCoreApplication rather than the wrapper alone, so every installed translator
    // and the fallback to the source apply. An empty stored disambiguation is passed back as null.
    return QCoreApplication::translate(source->context.constData(), source->text.constData(),
                                       source->disambiguation.isEmpty() ? nullptr
                                                                        : source->disambiguation.constData());
}

// Calls set only when the translation differs, so properties that need no change are not
// rewritten.
template <typename Get, typename Set>
void retranslate(Get get, Set set)
{
    const QString shown = get();
    const QString translated = again(shown);
    if (translated != shown)
        set(translated);
}

// Covers the properties every widget has, then the texts of each widget class it knows, then the
// widget's actions.
void retranslateWidget(QWidget* widget)
{
    retranslate([&] { return widget->windowTitle(); }, [&](const QString& t) { widget->setWindowTitle(t); });
    retranslate([&] { return widget->toolTip(); }, [&](const QString& t) { widget->setToolTip(t); });
    retranslate([&] { return widget->statusTip(); }, [&](const QString& t) { widget->setStatusTip(t); });
    retranslate([&] { return widget->whatsThis(); }, [&](const QString& t) { widget->setWhatsThis(t); });
    retranslate([&] { return widget->accessibleName(); }, [&](const QString& t) { widget->setAccessibleName(t); });
    retranslate([&] { return widget->accessibleDescription(); },
                [&](const QString& t) { widget->setAccessibleDescription(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        retranslate([&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
    if (auto* label = qobject_cast<QLabel*>(widget))
        retranslate([&] { return label->text(); }, [&](const QString& t) { label->setText(t); });
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        retranslate([&] { return group->title(); }, [&](const QString& t) { group->setTitle(t); });
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        retranslate([&] { return edit->placeholderText(); }, [&](const QString& t) { edit->setPlaceholderText(t); });
    if (auto* menu = qobject_cast<QMenu*>(widget))
        retranslate([&] { return menu->title(); }, [&](const QString& t) { menu->setTitle(t); });
    // Items are renamed in place: the selection stays.
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i) {
            retranslate([&] { return box->itemText(i); }, [&](const QString& t) { box->setItemText(i, t); });
            // Item tooltips are kept under ToolTipRole as variant data, so they are read back as
            // strings and stored under the same role.
            retranslate([&] { return box->itemData(i, Qt::ToolTipRole).toString(); },
                        [&](const QString& t) { box->setItemData(i, t, Qt::ToolTipRole); });
        }
        // After items are renamed, an editable box's line edit can still show the old text, so it
        // is reset from the current item.
        if (box->isEditable() && box->currentIndex() >= 0)
            box->setEditText(box->itemText(box->currentIndex()));
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            retranslate([&] { return item->text(); }, [&](const QString& t) { item->setText(t); });
            retranslate([&] { return item->toolTip(); }, [&](const QString& t) { item->setToolTip(t); });
        }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            retranslate([&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
            retranslate([&] { return tabs->tabToolTip(i); }, [&](const QString& t) { tabs->setTabToolTip(i, t); });
        }
    }
    // Actions are translated through their owning widgets: text, tooltip and icon text each get
    // their own lookup.
    for (QAction* action : widget->actions()) {
        retranslate([&] { return action->text(); }, [&](const QString& t) { action->setText(t); });
        retranslate([&] { return action->toolTip(); }, [&](const QString& t) { action->setToolTip(t); });
        retranslate([&] { return action->iconText(); }, [&](const QString& t) { action->setIconText(t); });
    }
}

// Every window hears of a language change: its own and its children's texts are translated
// before the window's changeEvent, which then rebuilds what it builds itself.
class LanguageChangeFilter : public QObject
{
public:
    using QObject::QObject;
    // Returns false in every case, so the event still reaches the widget's own changeEvent after
    // the texts are redone.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Only windows act, because retranslateTexts already walks all their descendants and
            // each widget is then visited once per change.
            if (widget->isWindow())
                LanguageFiles::retranslateTexts(widget);
        }
        return false;
    }
};

// From the start of the application, before any window takes its texts: a text is translated again
// only if the translator saw it given.
void installRememberingTranslator()
{
    Loaded& current = loaded();
    // Runs from the startup hook and again from load; only the first call creates anything.
    if (current.program)
        return;
    current.program = new RememberingTranslator;
    // Parented to the application so that both it and the filter go away with the application
    // object.
    current.program->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(new LanguageChangeFilter(QCoreApplication::instance()));
    QCoreApplication::installTranslator(current.program);
}

} // namespace

// Registers installRememberingTranslator to run as soon as the QCoreApplication is constructed.
Q_COREAPP_STARTUP_FUNCTION(installRememberingTranslator)

QString LanguageFiles::baseName(bool russian)
{
    return russian ? QStringLiteral("rampello.ru") : QStringLiteral("rampello.en");
}

bool LanguageFiles::load(bool russian, const QString& programFolder)
{
    auto language = std::make_unique<QTranslator>();
    // When this fails nothing global has been touched yet, so the previous language stays in
    // force.
    if (!language->load(baseName(russian) + QStringLiteral(".qm"), programFolder))
        return false;
    // Qt's own texts are English without a file; a missing Russian one leaves them English.
    std::unique_ptr<QTranslator> qt;
    if (russian) {
        qt = std::make_unique<QTranslator>();
        // For Russian this looks for qt_ru.qm in Qt's translations folder. When it is not found,
        // Qt's texts stay English.
        if (!qt->load(QLocale(QLocale::Russian), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    // Makes sure program exists before it is used below, whether or not the startup hook has run.
    installRememberingTranslator();
    Loaded& current = loaded();
    // Both translators are taken out before the swap. Installing them again posts the
    // LanguageChange. The program translator goes in last, so Qt consults it first.
    QCoreApplication::removeTranslator(current.program);
    if (current.qt)
        QCoreApplication::removeTranslator(current.qt.get());
    current.program->setLanguage(std::move(language));
    current.qt = std::move(qt);
    current.russian = russian;
    if (current.qt)
        QCoreApplication::installTranslator(current.qt.get());
    QCoreApplication::installTranslator(current.program);
    return true;
}

bool LanguageFiles::russianShown()
{
    return loaded().russian;
}

// The window first, then every descendant widget, since findChildren searches recursively.
void LanguageFiles::retranslateTexts(QWidget* window)
{
    retranslateWidget(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        retranslateWidget(child);
}

} // namespace rampello
