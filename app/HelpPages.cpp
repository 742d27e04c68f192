/*
 * Serves the help pages from the compiled-in resources and fills their hot-key placeholder from
 * the windows' own key maps. address() names a page in one of two language folders. html() reads
 * the page after registering the resources once, then swaps the marker for two tables built by
 * table(). mainWindowKeys() converts the main window's key list directly. correctionWindowKeys()
 * has no list to read, so it asks the correction window's lookup functions about every candidate
 * key under every modifier set and groups the answers by command.
 */
#include "HelpPages.h"

#include "MainWindowKeys.h"
#include "correction/CorrectionKeys.h"

#include <QFile>
#include <QMap>

// The pages live in the library; a static library's resources are registered by hand.
static void registerHelpResources()
{
    // A function-local static is initialised once, on the first call, so Q_INIT_RESOURCE runs a
    // single time however often pages are read.
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}

namespace rampello {
namespace {

// The placeholder a page carries where the hot-key tables go; a page without it is returned as
// read.
const char* const kMarker = "<!--HOTKEYS-->";

// For Key_QuoteLeft the modifiers' prefix comes from a sequence with Key_A whose last character is
// cut off, and '~' is added. Ctrl with that key gives "Ctrl+A", cut to "Ctrl+", shown as "Ctrl+~".
// Any other key is shown as Qt's portable text.
QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    // The key left of 1, which Qt names by its unshifted character.
    if (key == Qt::Key_QuoteLeft)
        return QKeySequence(modifiers.toInt() | Qt::Key_A).toString(QKeySequence::PortableText).chopped(1) +
               QLatin1Char('~');
    return QKeySequence(modifiers.toInt() | key).toString(QKeySequence::PortableText);
}

// One translatable line per correction command; a number cast to the enum that matches no case
// falls through to an empty text.
QString describe(CorrectionCommand command)
{
    using C = CorrectionCommand;
    switch (command) {
    case C::PointDown: return HelpPages::tr("Предыдущая точка");
    case C::PointUp: return HelpPages::tr("Следующая точка");
    case C::FirstPoint: return HelpPages::tr("Первая точка");
    case C::LastPoint: return HelpPages::tr("Последняя точка");
    case C::ValueUp1: return HelpPages::tr("Значение точки больше на 1");
    case C::ValueDown1: return HelpPages::tr("Значение точки меньше на 1");
    case C::ValueUp26: return HelpPages::tr("Значение точки больше на 26");
    case C::ValueDown26: return HelpPages::tr("Значение точки меньше на 26");
    case C::ValueUpStep: return HelpPages::tr("Значение точки больше на шаг из экспертных настроек");
    case C::ValueDownStep: return HelpPages::tr("Значение точки меньше на шаг из экспертных настроек");
    case C::SelectRed: return HelpPages::tr("Красный канал");
    case C::SelectGreen: return HelpPages::tr("Зелёный канал");
    case C::SelectBlue: return HelpPages::tr("Синий канал");
    case C::SelectBrightness: return HelpPages::tr("Канал яркости");
    case C::SelectRedFixed: return HelpPages::tr("Красный канал с тестовой таблицей канала яркости");
    case C::SelectGreenFixed: return HelpPages::tr("Зелёный канал с тестовой таблицей канала яркости");
    case C::SelectBlueFixed: return HelpPages::tr("Синий канал с тестовой таблицей канала яркости");
    case C::SelectBrightnessFixed: return HelpPages::tr("Канал яркости с его тестовой таблицей");
    case C::ToggleReverse: return HelpPages::tr("Цветовой реверс: настройка двумя другими каналами");
    case C::FocusLeftShoulder: return HelpPages::tr("Фокус на левое плечо диапазона коррекции");
    case C::FocusRightShoulder: return HelpPages::tr("Фокус на правое плечо диапазона коррекции");
    case C::ToggleLink: return HelpPages::tr("Связать или развязать плечи");
    case C::NarrowShoulders: return HelpPages::tr("Сузить плечи диапазона коррекции");
    case C::BlackPoint: return HelpPages::tr("Установка точки чёрного");
    case C::WhitePoint: return HelpPages::tr("Установка точки белого");
    case C::GrayPoint: return HelpPages::tr("Установка гамма-прироста по средней точке");
    case C::FocusGamma: return HelpPages::tr("Фокус на поле гаммы");
    case C::FocusBlackLevel: return HelpPages::tr("Фокус на поле подсветки");
    case C::FocusBrightness: return HelpPages::tr("Фокус на поле яркости");
    case C::FocusContrast: return HelpPages::tr("Фокус на поле контраста");
    case C::NextStep64: return HelpPages::tr("Следующая точка через 64");
    case C::NextStep32: return HelpPages::tr("Следующая точка через 32");
    case C::NextStep16: return HelpPages::tr("Следующая точка через 16");
    case C::NextStep8: return HelpPages::tr("Следующая точка через 8");
    case C::PrevStep64: return HelpPages::tr("Предыдущая точка через 64");
    case C::PrevStep32: return HelpPages::tr("Предыдущая точка через 32");
    case C::PrevStep16: return HelpPages::tr("Предыдущая точка через 16");
    case C::PrevStep8: return HelpPages::tr("Предыдущая точка через 8");
    case C::Commit: return HelpPages::tr("Зафиксировать изменения и записать их в видеокарту");
    case C::ToggleGrid: return HelpPages::tr("Сетка на поле графиков");
    case C::SelectAll: return HelpPages::tr("Выделить всё в поле ввода");
    case C::NextAutopoint: return HelpPages::tr("Следующая автоточка");
    case C::PrevAutopoint: return HelpPages::tr("Предыдущая автоточка");
    case C::BendShadows: return HelpPages::tr("Изгиб в тенях");
    case C::BendLights: return HelpPages::tr("Изгиб в светах");
    case C::ResetBend: return HelpPages::tr("Сброс масштаба изгиба и переход на среднюю точку");
    }
    return {};
}

QString describe(TestTableKey key)
{
    switch (key) {
    case TestTableKey::Pipette: return HelpPages::tr("Пипетка: включить или выключить");
    case TestTableKey::ColourModule: return HelpPages::tr("Управление цветом при показе тестовых таблиц");
    case TestTableKey::ColourModuleWindow: return HelpPages::tr("Окно модуля управления цветом");
    }
    return {};
}

// The heading and both cells of every row are HTML-escaped, so a translation holding '<' or '&'
// cannot break the table; rows keep the order of `keys`.
QString table(const QString& heading, const std::vector<HelpPages::HotKey>& keys)
{
    QString html = QStringLiteral("<h3>%1</h3>\n<table>\n").arg(heading.toHtmlEscaped());
    for (const HelpPages::HotKey& key : keys)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(key.keys.toHtmlEscaped(), key.what.toHtmlEscaped());
    return html + QStringLiteral("</table>\n");
}

} // namespace

QStringList HelpPages::names()
{
    return {QStringLiteral("HELP"), QStringLiteral("INTERFACE"), QStringLiteral("FUNCTION"),
            QStringLiteral("TOOLS"),  QStringLiteral("CHART"),     QStringLiteral("CMM"),
            QStringLiteral("HOTKEYS"), QStringLiteral("CONTACTS")};
}

// The language picks the folder: address("TOOLS", false) gives qrc:/help/en/TOOLS.html.
QUrl HelpPages::address(const QString& name, bool russian)
{
    return QUrl(QStringLiteral("qrc:/help/%1/%2.html").arg(russian ? "ru" : "en", name));
}

// Only qrc addresses are pages: the URL path "/help/en/TOOLS.html" becomes the resource path
// ":/help/en/TOOLS.html", and the resources are registered before the file is opened. Any other
// scheme, or a file that does not open, gives an empty string, which HelpBrowser takes as no page.
QString HelpPages::html(const QUrl& address)
{
    if (address.scheme() != QLatin1String("qrc"))
        return {};
    registerHelpResources();
    QFile file(QLatin1Char(':') + address.path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString page = QString::fromUtf8(file.readAll());
    // Every occurrence of the marker is replaced, and the tables are rebuilt on each read, so they
    // use the translation loaded at that moment.
    if (page.contains(QLatin1String(kMarker)))
        page.replace(QLatin1String(kMarker), table(tr("Основное окно"), mainWindowKeys()) +
                                                 table(tr("Окно визуальной коррекции"), correctionWindowKeys()));
    return page;
}

// Each entry's sequences are joined with ", " in their listed order, and its description is
// translated in the "MainWindowKeys" context rather than this class's.
std::vector<HelpPages::HotKey> HelpPages::mainWindowKeys()
{
    std::vector<HotKey> keys;
    for (const MainWindowKey& key : rampello::mainWindowKeys()) {
        QStringList texts;
        for (const QKeySequence& sequence : key.keys)
            texts << sequence.toString(QKeySequence::PortableText);
        keys.push_back({texts.join(QStringLiteral(", ")), QCoreApplication::translate("MainWindowKeys", key.description)});
    }
    return keys;
}

// A key absent from `candidates`, or a modifier combination absent from `modifierSets`, is never
// found even if the map answers it. The 42 keys under 8 sets make 336 lookups.
std::vector<HelpPages::HotKey> HelpPages::correctionWindowKeys()
{
    // Every key the correction window's map answers, asked of the map itself.
    std::vector<int> candidates = {Qt::Key_Comma, Qt::Key_Period, Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Space, Qt::Key_QuoteLeft};
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        candidates.push_back(key);
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        candidates.push_back(key);
    const Qt::KeyboardModifiers modifierSets[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::ControlModifier | Qt::ShiftModifier,
        Qt::ShiftModifier | Qt::AltModifier,
        Qt::ControlModifier | Qt::AltModifier,
        Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier};
    // QMap keeps its keys in ascending order, so rows follow the enumerators' numeric values, not
    // the order in which keys were found. Within one command the texts follow the loops: every key
    // of one modifier set comes before the next set.
    QMap<int, QStringList> byCommand; // in the map's order of commands
    QMap<int, QStringList> byTableKey;
    for (const Qt::KeyboardModifiers modifiers : modifierSets)
        for (const int key : candidates) {
            // One key and modifier pair may answer both a command and a test-table key; it is then
            // listed under both.
            if (const std::optional<CorrectionCommand> command = correctionCommand(key, modifiers))
                byCommand[int(*command)] << keyText(key, modifiers);
            if (const std::optional<TestTableKey> tableKey = testTableKey(key, modifiers))
                byTableKey[int(*tableKey)] << keyText(key, modifiers);
        }
    // Command rows come first, then the test-table rows, each group in ascending enum order.
    std::vector<HotKey> keys;
    for (auto it = byCommand.cbegin(); it != byCommand.cend(); ++it)
        keys.push_back({it.value().join(QStringLiteral(", ")), describe(CorrectionCommand(it.key()))});
    for (auto it = byTableKey.cbegin(); it != byTableKey.cend(); ++it)
        keys.push_back({it.value().join(QStringLiteral(", ")), describe(TestTableKey(it.key()))});
    return keys;
}

} // namespace rampello
