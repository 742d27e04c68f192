/*
 * Builds the strip that shows the modifier and one tool button per F-key, and gives the tool one
 * window shortcut per test-picture slot. A label click or a shortcut reaches ShowImageTest(). That
 * call closes the slot's viewer when it is open; otherwise it finds the key's picture file, opens
 * a viewer below the tool and loads the picture through the monitor's colour settings. The group
 * the labels show is a static shared by every instance: showGroup() renames and recolours the
 * labels, and setLabelOpen() ignores slots of other groups. Open viewers are kept in the monitor's
 * window table, so viewer() reads them back from there and a viewer's closed hook empties its
 * entry.
 */
#include "correction/TestPictureControls.h"

#include "correction/MonitorScreen.h"
#include "correction/MonitorWindows.h"
#include "correction/TestTableControls.h"

#include "cms/TestPictureViewer.h"

#include "ProgramFolders.h"
#include "SettingsModel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>

namespace rampello {

TestPictureControls::TestPictureControls(QWidget* tool, Tool parts)
    : QObject(tool)
    , m_tool(tool)
    , m_parts(parts)
{
    m_row = new QWidget;
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    m_modifier = new QLabel(tr("MKey +"));
    m_modifier->setObjectName("LabelMKey");
    m_modifier->setToolTip(tr("Клавиши-модификаторы<br>Ctrl, Shift или Ctrl+Shift"));
    row->addWidget(m_modifier);
    for (int k = 1; k <= kTestImageKeys; ++k) {
        auto* label = new QToolButton;
        label->setObjectName(QStringLiteral("LabelF%1").arg(k));
        label->setAutoRaise(true);
        label->setToolTip(tr("Кликните для отображения внешнего теста"));
        // The slot is worked out from the group at click time, not at build time. A click on key k
        // therefore follows whatever group the labels show now.
        connect(label, &QToolButton::clicked, this,
                [this, k] { ShowImageTest(testImageSlot(TestKeyGroup_, k)); });
        m_labels[std::size_t(k - 1)] = label;
        row->addWidget(label);
    }
    row->addStretch(1);

    // Every slot of every group gets its own shortcut, so a key works whichever group the labels
    // show. Only the first action carries a text.
    for (int slot = 0; slot < kTestImageSlots; ++slot) {
        auto* action = new QAction(slot == 0 ? tr("Тесты-изображения") : QString(), tool);
        action->setShortcut(TestPictureViewer::keyOfSlot(slot));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, slot] { ShowImageTest(slot); });
        tool->addAction(action);
    }
    // The group is the program's: a tool opened while a modifier is held shows it at once.
    showGroup(TestKeyGroup_);
}

TestPictureControls::~TestPictureControls() = default;

void TestPictureControls::modifiersChanged(bool ctrl, bool shift, bool alt)
{
    // When modifierGroup() gives no group, the labels keep the group they already show.
    if (const std::optional<TestKeyGroup> group = modifierGroup(ctrl, shift, alt))
        showGroup(*group);
}

void TestPictureControls::showGroup(TestKeyGroup group)
{
    // Indexed by the group's integer value, so the order here must match the enumeration's order.
    static const char* const texts[] = {QT_TR_NOOP("MKey +"), QT_TR_NOOP("Ctrl +"), QT_TR_NOOP("Shift +"),
                                        QT_TR_NOOP("Ct+Sh +")};
    m_modifier->setText(tr(texts[int(group)]));
    for (int k = 1; k <= kTestImageKeys; ++k) {
        const QString text = QString::fromStdString(testKeyText(testImageSlot(group, k)));
        m_labels[std::size_t(k - 1)]->setText(text);
        m_labels[std::size_t(k - 1)]->setAccessibleName(text);
    }
    TestKeyGroup_ = group;
    // For example, if the group's first slot is 24 and kTestImageKeys is 12, the labels of slots
    // 24..35 are recoloured from whether their viewers are open.
    const int first = testImageSlot(group, 1);
    TestActivity(first, first + kTestImageKeys - 1);
}

TestPictureViewer* TestPictureControls::viewer(int slot) const
{
    // Null both when the slot's entry is empty and when it holds a widget that is not a
    // TestPictureViewer. at() throws for a slot outside the table.
    return qobject_cast<TestPictureViewer*>((*m_parts.windows)[m_parts.Mon].TestImages.at(std::size_t(slot)).data());
}

void TestPictureControls::setLabelOpen(int slot, bool open)
{
    // Only the group on show has labels; a slot of another group has none to recolour.
    if (slotGroup(slot) != TestKeyGroup_)
        return;
    // Yellow while the key's picture is open, the skin's colours when it is not.
    QToolButton* label = m_labels[std::size_t(slotKey(slot) - 1)];
    const QString style = open ? QStringLiteral("QToolButton { background: yellow; color: black; }") : QString();
    // The style sheet is only reset when it changes, so repeated calls cost nothing.
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

void TestPictureControls::TestActivity(int b, int e)
{
    for (int slot = b; slot <= e; ++slot)
        setLabelOpen(slot, viewer(slot) != nullptr);
}

void TestPictureControls::showMessage(const QString& text)
{
    QMessageBox::warning(m_tool, m_tool->windowTitle(), text);
}

bool TestPictureControls::loadInto(TestPictureViewer* viewer)
{
    TCMM& cmm = (*m_parts.monitors)[m_parts.Mon].CMM;
    const std::string& systemProfile = m_parts.tables->systemProfile().path;
    if (!viewer->picture().LoadImageCMS(cmm, systemProfile, m_parts.tables->colourModule().cache()))
        return true;
    // The showing's flags are read after the load, and each one is reported separately; a
    // switched-off module also greys the colour module's check.
    const PictureShowing& showing = viewer->picture().showing();
    if (showing.switchedOff)
        m_parts.tables->switchedOff();
    if (showing.pngProblem) {
        const QString path = QString::fromStdString(viewer->fullFileNameImage());
        QString why;
        switch (showing.pngProblem->problem) {
        case PngProfileProblem::Unreadable:
            why = QString::fromStdString(showing.pngProblem->error);
            break;
        case PngProfileProblem::TooLarge:
            why = tr("профиль больше допустимого размера");
            break;
        case PngProfileProblem::BadCompression:
            why = tr("неизвестный метод сжатия профиля");
            break;
        default:
            why = tr("файл повреждён");
            break;
        }
        showMessage(tr("Встроенный профиль не прочитан из файла \"%1\": %2").arg(path, why));
    }
    if (showing.conversionFailed)
        showMessage(tr("Ошибка конвертирования в 8 бит на пиксел!!!"));
    viewer->showLoaded();
    // False only when the load left no picture to show.
    return showing.picture != nullptr;
}

void TestPictureControls::ShowImageTest(int NumImageTest)
{
    QPointer<QWidget>& slot = (*m_parts.windows)[m_parts.Mon].TestImages.at(std::size_t(NumImageTest));
    // A second press of the same key closes the open viewer instead of opening another.
    if (slot) {
        setLabelOpen(NumImageTest, false);
        slot->close();
        return;
    }
    const std::string programFolder = m_parts.settings->folder().programFolder();
    const std::optional<std::string> file = imageFileOfKey(
        externalTestFolders(programFolder,
                            writableProgramFolder(programFolder, m_parts.settings->folder().perUserFolder())), testKeyText(NumImageTest));
    // No file for the key is not an error: nothing opens and no message is given.
    if (!file)
        return;

    auto* viewer = new TestPictureViewer(NumImageTest, *file, m_tool);
    // The viewer passes its own F-keys back here, so they open and close other slots as they do in
    // the tool.
    viewer->keyPressed = [this](int other) { ShowImageTest(other); };
    viewer->moduleKeyPressed = [this] { m_parts.tables->handleKey(TestTableKey::ColourModule); };
    // The entry is emptied and the label recoloured from the slot itself, whichever way the viewer
    // closes.
    viewer->closed = [this](int closing) {
        (*m_parts.windows)[m_parts.Mon].TestImages.at(std::size_t(closing)) = nullptr;
        TestActivity(closing, closing);
    };
    // The slot is filled and marked open before the load, so a failed load goes through the same
    // close path as a user's close.
    slot = viewer;
    setLabelOpen(NumImageTest, true);
    if (!loadInto(viewer)) {
        showMessage(tr("Не удалось открыть изображение: %1").arg(QString::fromStdString(*file)));
        viewer->close();
        return;
    }
    viewer->loadDescription(QString::fromStdString(descriptionFileOf(*file)));

    const PictureShowing& showing = viewer->picture().showing();
    const QRect frame = m_tool->frameGeometry();
    const QScreen* screen = m_tool->screen();
    // With no screen known, a 32768-pixel square stands in for the area, so placement is bounded
    // only by the tool's frame.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const ViewerPlacement place = viewerPlacement(
        {frame.x(), frame.y(), frame.width(), frame.height()}, {area.x(), area.y(), area.width(), area.height()},
        {int32_t(showing.width), int32_t(showing.height) + TestPictureViewer::kStripHeight},
        m_parts.settings->toolWindows.StayOnTop);
    viewer->setWindowFlag(Qt::WindowStaysOnTopHint, place.stayOnTop);
    viewer->setGeometry(place.frame.left, place.frame.top, place.frame.width, place.frame.height);
    viewer->show();
    // Gives the keyboard back to the tool, so further F-keys reach its shortcuts.
    m_tool->activateWindow();
}

void TestPictureControls::repaintExternalTestTableWithCMM()
{
    // Each open viewer reloads its file through the module, picking up the current profiles.
    for (int slot = 0; slot < kTestImageSlots; ++slot)
        if (TestPictureViewer* open = viewer(slot))
            loadInto(open);
}

} // namespace rampello
