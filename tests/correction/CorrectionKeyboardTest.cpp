// The correction window and its newest parts from the keyboard alone: Tab reaches every control
// once round the window, each with a name a screen reader can say; the bending panel's profiles
// stand next to its slider; the test tables' menu and the smoothing menu open with the menu key,
// the fit window is walked with Tab and closed with Escape, and so is every page of the expert
// settings.

#include "correction/MonitorWindows.h"
#include "correction/SmoothingTools.h"
#include "correction/SplineFitWindow.h"
#include "correction/TestTableControls.h"

#include "CorrectionWindowFixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace rampello {
namespace {

class CorrectionKeyboard : public test::CorrectionWindowFixture
{
protected:
    // The widgets Tab gives the focus to, from `start` once round its window.
    static std::vector<QWidget*> tabChain(QWidget* start)
    {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> chain;
        for (QWidget* focus = QApplication::focusWidget(); focus && chain.size() < 200;
             focus = QApplication::focusWidget()) {
            if (!chain.empty() && focus == start)
                break;
            chain.push_back(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return chain;
    }
    // The controls of `window` that Tab must reach: shown, enabled and taking the focus by Tab
    // (the inner editors of spin boxes and the charts' viewports pass it to their owners).
    static std::set<QWidget*> tabControls(QWidget* window)
    {
        std::set<QWidget*> controls;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
                !widget->focusProxy() && !(area && area->viewport() == widget))
                controls.insert(widget);
        }
        return controls;
    }
    static std::string nameOf(QWidget* widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    }
    static std::string describe(QWidget* widget)
    {
        return std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString() +
               " \"" + nameOf(widget) + "\"";
    }
    // Checks that Tab from `start` reaches every control of its window once, each with a name.
    static std::vector<QWidget*> walkedChain(QWidget* start)
    {
        const std::vector<QWidget*> chain = tabChain(start);
        const std::set<QWidget*> reached(chain.begin(), chain.end());
        EXPECT_EQ(reached.size(), chain.size()) << "each control once round the window";
        for (QWidget* control : tabControls(start->window()))
            EXPECT_TRUE(reached.contains(control)) << "Tab never reaches " << describe(control);
        for (QWidget* control : chain)
            EXPECT_FALSE(nameOf(control).empty()) << describe(control) << " has no accessible name";
        return chain;
    }
    static long indexOf(const std::vector<QWidget*>& chain, const char* name)
    {
        const auto found =
            std::find_if(chain.begin(), chain.end(), [name](QWidget* w) { return w->objectName() == name; });
        return found == chain.end() ? -1 : long(found - chain.begin());
    }
    // The menu key on `widget`, as the window system delivers it to the focused widget.
    static QMenu* menuKey(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                                widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

TEST_F(CorrectionKeyboard, TabReachesEveryNamedControlAndTheProfilesStandBeforeTheBendSlider)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    auto* point = tool->findChild<QSpinBox*>("EditPoint");
    {
        SCOPED_TRACE("the window as it opens");
        const std::vector<QWidget*> chain = walkedChain(point);
        const long first = indexOf(chain, "ButtonTable1");
        ASSERT_GE(first, 0);
        for (int number = 2; number <= 9; ++number)
            EXPECT_EQ(indexOf(chain, QString("ButtonTable%1").arg(number).toUtf8().constData()),
                      first + number - 1)
                << "the test table buttons in their order";
    }
    {
        SCOPED_TRACE("with the extra tools and the bending panel");
        tool->setExtraPanelOpen(true);
        key(tool, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(tool->findChild<QWidget*>("TemplatePanel")->isVisible());
        const std::vector<QWidget*> chain = walkedChain(point);
        const long slider = indexOf(chain, "BendSlider");
        ASSERT_GE(slider, 1);
        EXPECT_EQ(chain[size_t(slider - 1)]->objectName(), "RadioTempl1")
            << "the profile comes just before the slider it chooses for";
        EXPECT_EQ(indexOf(chain, "RadioTempl1"), indexOf(chain, "ButtonNextAutopoint") + 1)
            << "and after the autopoint buttons above it";
        EXPECT_NE(indexOf(chain, "GammaSlider"), -1);
    }
}

TEST_F(CorrectionKeyboard, TheColourSpaceBoxIsLabelledByItsCaptionAndItsListShowsWholeCaptions)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    tool->setExtraPanelOpen(true);
    auto* box = tool->findChild<QComboBox*>("ComboColorSpace");
    ASSERT_TRUE(box);
    // Qt on Linux names an editable box by its text and says its caption through the label
    // relation, as screen readers there expect.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(accessible);
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), "Цв. простр.");
    ASSERT_GT(box->count(), 1);
    int widest = 0;
    for (int item = 0; item < box->count(); ++item)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(item)));
    EXPECT_GT(widest, box->width()) << "the fixture has a caption wider than the narrow panel";
    EXPECT_GE(box->view()->minimumWidth(), widest) << "the open list is not cut to the panel";
}

TEST_F(CorrectionKeyboard, TheMenuKeyOpensTheTablesMenuAndTheFitWindowIsWalkedAndClosedWithKeys)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    auto* table2 = tool->findChild<QToolButton*>("ButtonTable2");
    QMenu* menu = menuKey(table2);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu, tool->testTables().menu());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The smoothing menu from the autopoints button; Up from no selection takes the last item.
    tool->setExtraPanelOpen(true);
    menu = menuKey(tool->findChild<QToolButton*>("ButtonAutopoints"));
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Up);
    ASSERT_TRUE(menu->activeAction());
    EXPECT_EQ(menu->activeAction()->text(), "Аппроксимировать по всем точкам (штрафной сплайн)");
    QTest::keyClick(menu, Qt::Key_Return);
    auto* fit = qobject_cast<SplineFitWindow*>(
        form->monitorWindows()[0].TestTables[SmoothingTools::kSmoothingWindowSlot].data());
    ASSERT_TRUE(fit);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fit));
    QApplication::setActiveWindow(fit);
    ASSERT_TRUE(QTest::qWaitFor([fit] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));

    const std::vector<QWidget*> chain = walkedChain(fit->findChild<QWidget*>("SliderSmoothing"));
    std::vector<std::string> order;
    for (QWidget* control : chain)
        order.push_back(control->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"SliderSmoothing", "ButtonMinimumDegreeFreedom",
                                               "SliderDegreeFreedom", "ButtonOK"}))
        << "row by row, left to right";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(form->monitorWindows()[0].TestTables[SmoothingTools::kSmoothingWindowSlot].data(), nullptr)
        << "Escape closes the fit window";
}

TEST_F(CorrectionKeyboard, TabWalksEveryPageOfTheExpertSettingsAndEscapeClosesIt)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    QWidget* expert = form->monitorWindows()[0].TestTables[kExpertSettingsSlot].data();
    ASSERT_TRUE(expert);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(expert));
    QApplication::setActiveWindow(expert);
    auto* pages = expert->findChild<QTabWidget*>("ExpertPages");
    ASSERT_TRUE(pages);
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(pages->tabText(page).toStdString());
        pages->setCurrentIndex(page);
        EXPECT_GT(walkedChain(pages->tabBar()).size(), 3u);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form->monitorWindows()[0].TestTables[kExpertSettingsSlot].data(), nullptr);
}

} // namespace
} // namespace rampello
