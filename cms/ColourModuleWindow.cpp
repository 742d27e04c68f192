/*
 * Builds and runs the window in which the colour module's two transforms are set. For each
 * transform the user picks an input and an output profile, found by class and colour-space
 * filters, along with the rendering intent, performance, black-point compensation and adaptation.
 * The Host callbacks supply the TCMM settings, the system profile, the monitor area, the extra
 * folder list and the actions for Apply and the hot keys. The controls are filled from TCMM on the
 * first show only (m_filled). Apply writes the transform settings back through storeApplied, and
 * closing or destruction writes those plus the filters and window place once, through storeAll.
 */
#include "cms/ColourModuleWindow.h"

#include "cms/LcmsHandles.h"
#include "cms/ProfileFolders.h"
#include "cms/ProfileFoldersDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace rampello {
namespace {

// Black-point compensation shares transformFlags with the performance flag. transformFlags and the
// check box set or read this bit alone.
constexpr uint32_t kBlackPointCompensation = cmsFLAGS_BLACKPOINTCOMPENSATION; // $2000
// The intent code compared against the intent list's item data; adaptation is enabled only for
// this intent.
constexpr int kAbsoluteColorimetric = 3;
// Rows the profile drop-down shows before it scrolls.
constexpr int kVisibleProfileRows = 18;

// Indexed by the performance combo's item: 0 means no optimisation, 1 high-resolution
// precalculation, 2 no flag (balanced) and 3 low-resolution precalculation. performanceChoice maps
// flags back to these indices.
constexpr std::array<uint32_t, 4> kPerformanceFlags{cmsFLAGS_NOOPTIMIZE, cmsFLAGS_HIGHRESPRECALC, 0,
                                                    cmsFLAGS_LOWRESPRECALC};

// The item order gives each class its bit: item i stands for bit 1 << i. search puts that bit into
// the filter, and fillControls and storeAll map between bit and item.
QStringList classItems()
{
    return {QCoreApplication::translate("ColourModuleWindow", "Ввод (сканеры, цифровые камеры)"),
            QCoreApplication::translate("ColourModuleWindow", "Отображение (мониторы)"),
            QCoreApplication::translate("ColourModuleWindow", "Вывод (принтеры, плоттеры, цветопробы)"),
            QCoreApplication::translate("ColourModuleWindow", "Связующие или «колорайзеры»"),
            QCoreApplication::translate("ColourModuleWindow", "Абстрактные"),
            QCoreApplication::translate("ColourModuleWindow", "Цветовые пространства"),
            QCoreApplication::translate("ColourModuleWindow", "Именованные цвета")};
}

// The word of a class in a profile list's hint; empty for a class not in the list.
QString classWord(uint32_t signature)
{
    // The cases are the same bits, so 1 is the first item of classItems and 64 the seventh.
    switch (profileClassBit(signature)) {
    case 1:
        return QCoreApplication::translate("ColourModuleWindow", "устройств ввода");
    case 2:
        return QCoreApplication::translate("ColourModuleWindow", "мониторного класса");
    case 4:
        return QCoreApplication::translate("ColourModuleWindow", "устройств вывода");
    case 8:
        return QCoreApplication::translate("ColourModuleWindow", "связи с устройством");
    case 16:
        return QCoreApplication::translate("ColourModuleWindow", "абстрактный");
    case 32:
        return QCoreApplication::translate("ColourModuleWindow", "цветового пространства");
    case 64:
        return QCoreApplication::translate("ColourModuleWindow", "именованных цветов");
    default:
        return {};
    }
}

std::string selectedPath(const QComboBox* list)
{
    // No chosen item gives an empty path, which the callers treat as no profile.
    return list->currentIndex() < 0 ? std::string() : list->currentData().toString().toStdString();
}

bool isDeviceLink(const std::string& path)
{
    ProfileFacts facts;
    // An empty path is answered without reading a file, and an unreadable file counts as not a
    // link.
    return !path.empty() && profileFacts(path, facts) && facts.deviceClass == cmsSigLinkClass;
}

// A profile list's item: the file name from the left edge, the description in a column of its own
// that starts past the widest file name.
class ProfileItemDelegate : public QStyledItemDelegate
{
public:
    ProfileItemDelegate(QObject* parent, const int* widestName)
        : QStyledItemDelegate(parent), m_widest(widestName)
    {
    }

    // Item text is stored as "name;description". The style draws the background and selection with
    // the text removed. The name is then drawn 2 pixels from the left, and the description 2
    // pixels past the widest name.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const int split = text.indexOf(';');
        const QString name = split < 0 ? text : text.left(split);
        const QString description = split < 0 ? QString() : text.mid(split + 1);
        painter->save();
        // The pen follows the selection, so both columns stay readable on the highlight.
        painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        const QRect area = item.rect;
        painter->drawText(area.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        painter->drawText(area.adjusted(*m_widest + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          description);
        painter->restore();
    }

    // The width is the widest name, the description and 10 pixels of margin, so the open list can
    // show the longest description. The height is the style's.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data().toString();
        const int split = text.indexOf(';');
        const int description =
            option.fontMetrics.horizontalAdvance(split < 0 ? QString() : text.mid(split + 1));
        size.setWidth(*m_widest + 2 + description + 8);
        return size;
    }

private:
    // Points at the group's widestName, which search raises. Every item's second column therefore
    // moves with the widest name found so far.
    const int* m_widest;
};

// The drop-down is as wide as its widest item plus 4 pixels, or as the list when that is wider.
void widenDropDown(QComboBox* box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // The scroll bar's width is added. Example: a widest text of 150 pixels with a 16-pixel bar
    // gives at least 170 pixels, or the box's own width if that is larger.
    box->view()->setMinimumWidth(
        std::max(widest + 4 + box->view()->verticalScrollBar()->sizeHint().width(), box->width()));
}

} // namespace

// Builds the rich-text tool tip of a profile list: the profile's class, with its colour space on a
// second line. With no readable profile it gives only the request to choose, and a class outside
// the seven listed keeps that request above the colour space.
QString profileListHint(const std::string& path)
{
    const QString choose = QCoreApplication::translate("ColourModuleWindow", "Выберите профиль");
    ProfileFacts facts;
    if (path.empty() || !profileFacts(path, facts))
        return choose;
    const QString space = QCoreApplication::translate("ColourModuleWindow", "Цветовое пространство") + " " +
                          QString::fromStdString(signatureText(facts.colourSpace));
    const QString word = classWord(facts.deviceClass);
    if (word.isEmpty())
        return choose + "<br>" + space;
    return QCoreApplication::translate("ColourModuleWindow", "Профиль") + " " + word + "<br>" + space;
}

// The inverse of kPerformanceFlags. The checks run in this order, so flags holding both the
// no-optimise bit and a precalculation bit give 0.
int performanceChoice(uint32_t flags)
{
    if (flags & cmsFLAGS_NOOPTIMIZE)
        return 0;
    if (flags & cmsFLAGS_HIGHRESPRECALC)
        return 1;
    if (flags & cmsFLAGS_LOWRESPRECALC)
        return 3;
    return 2;
}

uint32_t transformFlags(int choice, bool blackPointCompensation)
{
    // An index outside 0..3, such as -1 for no item, adds no performance flag. Example:
    // transformFlags(1, true) gives high-resolution precalculation plus the black-point bit, which
    // performanceChoice turns back into 1.
    const uint32_t flag = choice >= 0 && choice < 4 ? kPerformanceFlags[std::size_t(choice)] : 0;
    return flag | (blackPointCompensation ? kBlackPointCompensation : 0);
}

// A top-level window kept above the tool that deletes itself when closed. Closing therefore runs
// both closeEvent and the destructor.
ColourModuleWindow::ColourModuleWindow(QWidget* tool, Host host)
    : QWidget(tool, Qt::Window | Qt::WindowStaysOnTopHint), m_host(std::move(host))
{
    setObjectName("ColourModuleWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Модуль управления цветовоспроизведением"));
    // Without a folder source from the host, the system colour folders are found from environment
    // variables. An unset variable reads as an empty string.
    if (!m_host.systemFolders)
        m_host.systemFolders = [] {
            return systemColourFolders([](const char* name) {
                const char* value = std::getenv(name);
                return std::string(value ? value : "");
            });
        };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("PagesTransform");
    m_tabs->addTab(buildPage(0), tr("Трансформация 1"));
    m_tabs->addTab(buildPage(1), tr("Трансформация 2"));
    // On a small screen (640 by 450 at a scale of 2) the pages scroll; "Применить" stays in view.
    m_scroll = new QScrollArea;
    m_scroll->setObjectName("ModuleScroll");
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_tabs);
    layout->addWidget(m_scroll);

    auto* strip = new QHBoxLayout;
    m_enable[0] = new QCheckBox(tr("Включить трансформацию 1"));
    m_enable[0]->setObjectName("CheckTransform1");
    m_enable[0]->setToolTip(tr("Включить трансформацию 1 в цепь преобразований"));
    m_enable[1] = new QCheckBox(tr("Включить трансформацию 2"));
    m_enable[1]->setObjectName("CheckTransform2");
    m_enable[1]->setToolTip(tr("Включить трансформацию 2 в цепь преобразований"));
    m_apply = new QPushButton(tr("Применить"));
    m_apply->setObjectName("ButtonApply");
    m_apply->setAutoDefault(false);
    connect(m_apply, &QPushButton::clicked, this, &ColourModuleWindow::Apply);
    strip->addWidget(m_enable[0]);
    strip->addWidget(m_enable[1]);
    strip->addStretch(1);
    strip->addWidget(m_apply);
    layout->addLayout(strip);

    // The hints need the performance items that buildPage has just added. showEvent and
    // LanguageChange set them again.
    LoadHintsToPerformance();
    // An application-wide filter sees key presses before the focused control does. eventFilter
    // keeps only the keys meant for this window, and the destructor removes the filter.
    qApp->installEventFilter(this);
}

ColourModuleWindow::~ColourModuleWindow()
{
    qApp->removeEventFilter(this);
    // Closed with its tool: what closing stores is stored all the same.
    storeAll();
}

QWidget* ColourModuleWindow::buildPage(int index)
{
    // page refers into m_pages, which lives as long as the window. The lambdas below therefore
    // capture the index and look the page up again.
    Page& page = m_pages[std::size_t(index)];
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(4, 4, 4, 4);

    buildGroup(page.input, index, true);
    if (index == 0) {
        page.input.box->setTitle(tr("Профиль на входе ( либо связующий профиль )"));
    } else {
        // The heading holds the check box: "Профиль на входе ( [ ] Вых. из трансф.1 )".
        page.input.box->setTitle(QString());
        auto* heading = new QHBoxLayout;
        heading->addWidget(new QLabel(tr("Профиль на входе")));
        heading->addWidget(new QLabel(QStringLiteral(" ( ")));
        page.fromOut = new QCheckBox(tr("Вых. из трансф.1"));
        page.fromOut->setObjectName("CheckFromOut1");
        page.fromOut->setToolTip(tr("Использовать профиль, установленный на выходе трансформации 1"));
        // clicked fires only on a user's click, not on setChecked. fillControls and profileChosen
        // therefore call fromOutClicked themselves after changing the box.
        connect(page.fromOut, &QCheckBox::clicked, this, &ColourModuleWindow::fromOutClicked);
        heading->addWidget(page.fromOut);
        heading->addWidget(new QLabel(QStringLiteral(")")));
        heading->addStretch(1);
        layout->addLayout(heading);
    }
    page.priority = new QCheckBox(tr("Приоритет встроенного профиля (для внешних тестовых таблиц)"));
    page.priority->setObjectName(QString("CheckPriority%1").arg(index + 1));
    page.priority->setToolTip(
        tr("При отображении внешних таблиц использовать встроенный в изображение профиль вместо "
           "указанного"));
    // Ticking priority can show again an output box that a device-link input hid, so the input
    // choice is evaluated again.
    connect(page.priority, &QCheckBox::toggled, this, [this, index] { profileChosen(index, true); });
    // Row 3 of the input grid, below the three rows that buildGroup fills.
    static_cast<QGridLayout*>(page.input.box->layout())->addWidget(page.priority, 3, 0, 1, 4);
    layout->addWidget(page.input.box);

    buildGroup(page.output, index, false);
    page.output.box->setTitle(index == 0
                                  ? tr("Профиль на выходе ( если на входе не выбран связующий профиль )")
                                  : tr("Профиль на выходе"));
    auto* outputGrid = static_cast<QGridLayout*>(page.output.box->layout());
    page.useSelected = new QRadioButton(tr("Использовать выбранный профиль"));
    page.useSelected->setObjectName(QString("RadioSelected%1").arg(index + 1));
    page.useSystem = new QRadioButton(tr("Использовать системный профиль"));
    page.useSystem->setObjectName(QString("RadioSystem%1").arg(index + 1));
    page.useSystem->setToolTip(tr("Использовать профиль монитора, прописанный в системе"));
    // Both buttons sit in the same output group box, so they act as one exclusive pair.
    // fillControls later sets the stored choice.
    page.useSelected->setChecked(true);
    outputGrid->addWidget(page.useSelected, 3, 0, 1, 2);
    outputGrid->addWidget(page.useSystem, 3, 2, 1, 2);
    auto* systemCaption = new QLabel(tr("Системный профиль:"));
    page.systemPath = new QLabel;
    page.systemPath->setObjectName(QString("LabelSystemProfile%1").arg(index + 1));
    page.systemPath->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    page.systemPath->setWordWrap(true);
    systemCaption->setBuddy(page.systemPath);
    outputGrid->addWidget(systemCaption, 4, 0);
    outputGrid->addWidget(page.systemPath, 4, 1, 1, 3);
    layout->addWidget(page.output.box);

    auto* options = new QGroupBox(tr("Опции трансформирования"));
    auto* optionsGrid = new QGridLayout(options);
    page.intent = new QComboBox;
    page.intent->setObjectName(QString("ComboIntent%1").arg(index + 1));
    page.intent->setToolTip(tr("Метод преобразования цвета из одного профиля в другой"));
    auto* intentCaption = new QLabel(tr("Метод рендеринга:"));
    intentCaption->setBuddy(page.intent);
    // Choosing an intent enables the adaptation field only for absolute colorimetric.
    connect(page.intent, &QComboBox::currentIndexChanged, this,
            [this, index] { adaptationFollowsIntent(m_pages[std::size_t(index)]); });
    page.performance = new QComboBox;
    page.performance->setObjectName(QString("ComboPerformance%1").arg(index + 1));
    // The item order is the index into kPerformanceFlags.
    page.performance->addItems({tr("Без оптимизации"), tr("Слабая оптимизация"), tr("Сбалансированный режим"),
                                tr("Сильная оптимизация")});
    auto* performanceCaption = new QLabel(tr("Производительность"));
    performanceCaption->setBuddy(page.performance);
    optionsGrid->addWidget(intentCaption, 0, 0);
    optionsGrid->addWidget(page.intent, 0, 1);
    optionsGrid->addWidget(performanceCaption, 1, 0);
    optionsGrid->addWidget(page.performance, 1, 1);
    auto* various = new QGroupBox(tr("Разное"));
    auto* variousLayout = new QGridLayout(various);
    page.blackPoint = new QCheckBox(tr("Компенсация чёрной точки"));
    page.blackPoint->setObjectName(QString("CheckBlackPoint%1").arg(index + 1));
    page.blackPoint->setToolTip(
        tr("Компенсация черной точки масштабирует уровень чёрного согласно выходному профилю.<br><br>\n"
           "Опция работает лучше в сочетании с методом рендеринга Relative colorimetric.<br><br>\n"
           "Для метода Perceptual опция не оказывает заметного влияния."));
    page.adaptation = new QDoubleSpinBox;
    page.adaptation->setObjectName(QString("EditAdaptation%1").arg(index + 1));
    page.adaptation->setRange(-0.01, 1);
    page.adaptation->setSingleStep(0.01);
    page.adaptation->setDecimals(2);
    page.adaptation->setToolTip(tr("Только для метода absolute colorimetric"));
    auto* adaptationCaption = new QLabel(tr("Степень адаптации:"));
    adaptationCaption->setBuddy(page.adaptation);
    variousLayout->addWidget(page.blackPoint, 0, 0, 1, 2);
    variousLayout->addWidget(adaptationCaption, 1, 0);
    variousLayout->addWidget(page.adaptation, 1, 1);
    optionsGrid->addWidget(various, 0, 2, 2, 1);
    layout->addWidget(options);

    // The captions name the controls for the accessibility interface as they do on the screen.
    for (QWidget* control : std::initializer_list<QWidget*>{page.intent, page.performance, page.adaptation})
        control->setAccessibleName(static_cast<QLabel*>(control == page.intent        ? intentCaption
                                                        : control == page.performance ? performanceCaption
                                                                                      : adaptationCaption)
                                       ->text()
                                       .remove(':'));
    page.systemPath->setAccessibleName(tr("Системный профиль:").remove(':'));
    return widget;
}

void ColourModuleWindow::buildGroup(ProfileGroup& group, int pageIndex, bool input)
{
    // The suffix, such as In1 or Out2, keeps every object name unique across the four groups.
    const QString suffix = QString("%1%2").arg(input ? "In" : "Out").arg(pageIndex + 1);
    group.box = new QGroupBox;
    group.box->setObjectName("Group" + suffix);
    auto* grid = new QGridLayout(group.box);
    group.classes = new QComboBox;
    group.classes->setObjectName("ComboClass" + suffix);
    group.classes->addItems(classItems());
    group.classCaption = new QLabel(tr("Класс профиля"));
    group.classCaption->setBuddy(group.classes);
    group.classes->setAccessibleName(group.classCaption->text());
    group.classAll = new QCheckBox(tr("Выбрать всё"));
    group.classAll->setObjectName("CheckClassAll" + suffix);
    group.classAll->setAccessibleName(tr("Выбрать всё: класс профиля"));
    group.signatures = new QComboBox;
    group.signatures->setObjectName("ComboSignature" + suffix);
    for (const std::string& signature : colourSpaceSignatures())
        group.signatures->addItem(QString::fromStdString(signature));
    group.signatures->setCurrentIndex(5);
    group.signatures->setToolTip(tr("Сигнатура цветового пространства в профиле"));
    group.signatureCaption = new QLabel(tr("Сигнатура цв. пространства"));
    group.signatureCaption->setBuddy(group.signatures);
    group.signatures->setAccessibleName(group.signatureCaption->text());
    group.signatureAll = new QCheckBox(tr("Выбрать всё"));
    group.signatureAll->setObjectName("CheckSignatureAll" + suffix);
    group.signatureAll->setAccessibleName(tr("Выбрать всё: сигнатура цветового пространства"));
    group.search = new QPushButton(tr("Поиск"));
    group.search->setObjectName("ButtonSearch" + suffix);
    group.search->setToolTip(
        tr("Найти все профили в соответствии с классом и сигнатурой цветового пространства"));
    group.search->setAutoDefault(false);
    group.folders = new QPushButton(QStringLiteral("..."));
    group.folders->setObjectName("ButtonFolders" + suffix);
    group.folders->setToolTip(tr("Задать дополнительные папки для поиска профилей"));
    group.folders->setAccessibleName(tr("Задать дополнительные папки для поиска профилей"));
    group.folders->setAutoDefault(false);
    group.profiles = new QComboBox;
    group.profiles->setObjectName("ComboProfile" + suffix);
    group.profiles->setMaxVisibleItems(kVisibleProfileRows);
    group.profiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    group.profiles->setMinimumContentsLength(30);
    // The delegate reads group.widestName through a pointer, so later searches move its column
    // without a new delegate.
    group.profiles->setItemDelegate(new ProfileItemDelegate(group.profiles, &group.widestName));
    group.profiles->setAccessibleName(input ? tr("Профиль на входе") : tr("Профиль на выходе"));
    group.profiles->setToolTip(tr("Выберите профиль"));

    grid->addWidget(group.classCaption, 0, 0);
    grid->addWidget(group.classes, 0, 1);
    grid->addWidget(group.classAll, 0, 2);
    grid->addWidget(group.search, 0, 3);
    grid->addWidget(group.signatureCaption, 1, 0);
    grid->addWidget(group.signatures, 1, 1);
    grid->addWidget(group.signatureAll, 1, 2);
    grid->addWidget(group.folders, 1, 3);
    grid->addWidget(group.profiles, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    // The lambdas capture group by reference. It is a member of m_pages, which lives as long as
    // the window and its controls.
    connect(group.classAll, &QCheckBox::toggled, this, [this, &group] { selectAllToggled(group); });
    connect(group.signatureAll, &QCheckBox::toggled, this, [this, &group] { selectAllToggled(group); });
    connect(group.search, &QPushButton::clicked, this,
            [this, pageIndex, input] { search(pageIndex, input); });
    connect(group.folders, &QPushButton::clicked, this, [this, &group] { editFolders(group.folders); });
    // activated fires only on a user's choice. Programmatic selections in search and fillControls
    // therefore neither warn nor hide boxes.
    connect(group.profiles, &QComboBox::activated, this,
            [this, pageIndex, input] { profileChosen(pageIndex, input); });
}

void ColourModuleWindow::LoadHintsToPerformance()
{
    const QString hints[] = {tr("Наивысшее качество, но медленно и с использованием большого объёма памяти"),
                             tr("Высокое качество, с использованием большого объёма памяти"),
                             tr("Среднее качество, средняя скорость, средний объём памяти"),
                             tr("Низкое качество, но быстро и с использованием небольшого объёма памяти")};
    // Each of the four performance items gets its own tip under the tool-tip role.
    for (Page& page : m_pages)
        for (int i = 0; i < 4; ++i)
            page.performance->setItemData(i, hints[i], Qt::ToolTipRole);
}

void ColourModuleWindow::selectAllToggled(ProfileGroup& group)
{
    // Page 2's input filters stay off while that page takes transform 1's output.
    const bool locked = &group == &m_pages[1].input && m_pages[1].fromOut->isChecked();
    // A filter drop-down is enabled only while its "all" box is clear and the group is not locked.
    group.classes->setEnabled(!group.classAll->isChecked() && !locked);
    group.signatures->setEnabled(!group.signatureAll->isChecked() && !locked);
}

void ColourModuleWindow::search(int pageIndex, bool input)
{
    ProfileGroup& group =
        input ? m_pages[std::size_t(pageIndex)].input : m_pages[std::size_t(pageIndex)].output;
    ProfileFilter filter;
    const int classIndex = group.classes->currentIndex();
    // Item i becomes bit 1 << i, and no item gives 0. Example: item 2 becomes bit 4.
    filter.classBit = classIndex < 0 ? 0 : 1u << classIndex;
    filter.allClasses = group.classAll->isChecked();
    const int signatureIndex = group.signatures->currentIndex();
    // With no signature selected, the filter falls back to the RGB signature.
    filter.signature = signatureIndex < 0 ? "RGB " : colourSpaceSignatures()[std::size_t(signatureIndex)];
    filter.allSignatures = group.signatureAll->isChecked();
    // The host's extra folders, when it has a list, are searched along with the system folders.
    const std::vector<FoundProfile> found = searchProfiles(
        profileSearchFolders(m_host.systemFolders(), m_host.ListDirProfiles ? *m_host.ListDirProfiles : ""),
        filter);
    // Signals are blocked, so clearing and refilling the list reports no choice. The previous path
    // is selected again if the new results hold it; otherwise no item is selected.
    const QSignalBlocker block(group.profiles);
    const QString kept = group.profiles->currentData().toString();
    group.profiles->clear();
    for (const FoundProfile& profile : found) {
        const QString name = QString::fromStdString(profile.fileName);
        group.profiles->addItem(name + ";" + QString::fromStdString(profile.description),
                                QString::fromStdString(profile.path));
        // widestName only grows: it takes the name's width plus 20 pixels when that is larger. The
        // delegate reads it.
        group.widestName =
            std::max(group.widestName, group.profiles->fontMetrics().horizontalAdvance(name) + 20);
    }
    group.profiles->setCurrentIndex(group.profiles->findData(kept));
    group.profiles->view()->setMinimumWidth(group.profiles->view()->sizeHintForColumn(0));
}

void ColourModuleWindow::adaptationFollowsIntent(Page& page)
{
    // Intent codes are kept as item data, so the check compares codes, not positions.
    page.adaptation->setEnabled(page.intent->currentData().toInt() == kAbsoluteColorimetric);
}

void ColourModuleWindow::fillControls()
{
    TCMM& cmm = m_host.cmm();
    m_enable[0]->setChecked(cmm.UseTransform1);
    m_enable[1]->setChecked(cmm.UseTransform2);

    // cmsGetSupportedIntents returns how many intents it knows, which can exceed the 20 slots it
    // fills; hence the min.
    cmsUInt32Number codes[20] = {};
    char* descriptions[20] = {};
    const cmsUInt32Number intents =
        std::min<cmsUInt32Number>(cmsGetSupportedIntents(20, codes, descriptions), 20);
    const std::array<uint32_t, 2> modes{cmm.renderingMode1, cmm.renderingMode2};
    const std::array<double, 2> adaptations{cmm.adaptationState1, cmm.adaptationState2};
    const std::array<uint32_t, 2> flags{cmm.transformFlags1, cmm.transformFlags2};
    for (std::size_t p = 0; p < 2; ++p) {
        Page& page = m_pages[p];
        page.intent->clear();
        for (cmsUInt32Number i = 0; i < intents; ++i)
            page.intent->addItem(QString::fromLatin1(descriptions[i]), int(codes[i]));
        page.intent->setCurrentIndex(page.intent->count() > 0 ? 0 : -1);
        // A stored mode of 0, or one the list lacks, leaves the first intent selected.
        if (modes[p] != 0) {
            const int found = page.intent->findData(int(modes[p]));
            if (found >= 0)
                page.intent->setCurrentIndex(found);
        }
        adaptationFollowsIntent(page);
        // Set after adaptationFollowsIntent, which only changes whether the field is enabled.
        page.adaptation->setValue(adaptations[p]);
        page.blackPoint->setChecked(flags[p] & kBlackPointCompensation);
        page.performance->setCurrentIndex(performanceChoice(flags[p]));
    }

    // The stored filter of one group: the class as a single bit, and the signature as an index
    // into colourSpaceSignatures.
    struct Filters
    {
        ProfileGroup& group;
        uint32_t classBit;
        bool classAll;
        int32_t signature;
        bool signatureAll;
    };
    const auto setFilters = [](const Filters& filters) {
        int item = -1;
        // Only a single bit among the first seven selects an item; 0 or several bits leave none
        // selected. Example: classBit 4 selects item 2.
        for (int i = 0; i < 7; ++i)
            if (filters.classBit == 1u << i)
                item = i;
        filters.group.classes->setCurrentIndex(item);
        filters.group.classAll->setChecked(filters.classAll);
        // A signature index outside the known list leaves no item selected.
        const bool known = filters.signature >= 0 && filters.signature < int(colourSpaceSignatures().size());
        filters.group.signatures->setCurrentIndex(known ? filters.signature : -1);
        filters.group.signatureAll->setChecked(filters.signatureAll);
    };
    setFilters({m_pages[0].input, cmm.deviceClassInFlags1, cmm.deviceClassInAll1, cmm.colorSpaceInIndex1,
                cmm.colorSpaceInAll1});
    setFilters({m_pages[1].input, cmm.deviceClassInFlags2, cmm.deviceClassInAll2, cmm.colorSpaceInIndex2,
                cmm.colorSpaceInAll2});
    // Each group is searched with its filters already set, so the lists hold what the filters name
    // before the stored paths are selected below.
    search(0, true);
    search(1, true);
    setFilters({m_pages[0].output, cmm.deviceClassOutFlags1, cmm.deviceClassOutAll1, cmm.colorSpaceOutIndex1,
                cmm.colorSpaceOutAll1});
    setFilters({m_pages[1].output, cmm.deviceClassOutFlags2, cmm.deviceClassOutAll2, cmm.colorSpaceOutIndex2,
                cmm.colorSpaceOutAll2});
    search(0, false);
    search(1, false);
    // The filter drop-downs follow the restored "all" boxes here. fromOutClicked at the end then
    // adds page 2's lock.
    for (ProfileGroup* group : {&m_pages[0].input, &m_pages[0].output, &m_pages[1].input, &m_pages[1].output})
        selectAllToggled(*group);

    // Signals are blocked. A stored path no longer found leaves no item selected, so the next
    // store writes an empty path.
    const auto select = [](ProfileGroup& group, const std::string& path) {
        const QSignalBlocker block(group.profiles);
        group.profiles->setCurrentIndex(
            path.empty() ? -1 : group.profiles->findData(QString::fromStdString(path)));
    };
    select(m_pages[0].input, cmm.inProfileFilename1);
    select(m_pages[0].output, cmm.outProfileFilename1);
    select(m_pages[1].input, cmm.inProfileFilename2);
    select(m_pages[1].output, cmm.outProfileFilename2);

    // A host without a system-profile source shows the NotDefined text.
    const SystemProfile system = m_host.systemProfile ? m_host.systemProfile() : SystemProfile{};
    QString systemText;
    switch (system.source) {
    case SystemProfile::Source::NotDefined:
        systemText = tr("не определён");
        break;
    case SystemProfile::Source::Colord:
        systemText = tr("%1 (colord)").arg(QString::fromStdString(system.path));
        break;
    case SystemProfile::Source::XAtom:
        systemText = tr("%1 (атом X %2)")
                         .arg(QString::fromStdString(system.path), QString::fromStdString(system.atom));
        break;
    }
    for (std::size_t p = 0; p < 2; ++p) {
        m_pages[p].systemPath->setText(systemText);
        const bool useSystem = p == 0 ? cmm.systemProfile1 : cmm.systemProfile2;
        (useSystem ? m_pages[p].useSystem : m_pages[p].useSelected)->setChecked(true);
    }
    {
        // Blocked so that toggled does not call profileChosen before all pages are set; the single
        // call below does that once.
        const QSignalBlocker block0(m_pages[0].priority);
        const QSignalBlocker block1(m_pages[1].priority);
        m_pages[0].priority->setChecked(cmm.priorInnerProfile1);
        m_pages[1].priority->setChecked(cmm.priorInnerProfile2);
    }
    // Runs before fromOut is restored. If transform 1's input is a device link and the settings
    // ask for its output, fromOutClicked below unticks the box and shows the warning.
    profileChosen(0, true);
    m_pages[1].fromOut->setChecked(cmm.inProfileFilename2FromOut);
    fromOutClicked();
}

void ColourModuleWindow::profileChosen(int pageIndex, bool input)
{
    Page& page = m_pages[std::size_t(pageIndex)];
    ProfileGroup& group = input ? page.input : page.output;
    const std::string path = selectedPath(group.profiles);
    // The list's tip follows the selection. A device link is recognised by reading the chosen
    // file.
    group.profiles->setToolTip(profileListHint(path));
    const bool link = isDeviceLink(path);
    if (input) {
        // A device-link input replaces the output profile, so the output box is hidden unless the
        // embedded-profile priority is ticked.
        const bool hide = link && !page.priority->isChecked();
        page.output.box->setHidden(hide);
        // Transform 1 without an output cannot feed transform 2's input. The box is unticked and
        // disabled, and fromOutClicked then enables page 2's own input controls.
        if (pageIndex == 0) {
            if (hide)
                m_pages[1].fromOut->setChecked(false);
            m_pages[1].fromOut->setEnabled(!hide);
            if (hide)
                fromOutClicked();
        }
        return;
    }
    // A device link cannot serve as an output, so it is refused and the list is cleared.
    if (link) {
        warnOnTop(tr("Профиль связи с устройством может быть установлен только вместо входного профиля!"));
        group.profiles->setCurrentIndex(-1);
        group.profiles->setToolTip(profileListHint({}));
    }
}

void ColourModuleWindow::warnOnTop(const QString& text)
{
    // The window stays on top: a box of its own that did not would open behind it.
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

void ColourModuleWindow::fromOutClicked()
{
    Page& second = m_pages[1];
    // Reached by a click, or from fillControls with a restored tick. Either way, a tick is refused
    // while transform 1 has no output.
    if (second.fromOut->isChecked() && m_pages[0].output.box->isHidden()) {
        second.fromOut->setChecked(false);
        warnOnTop(tr("В трансформации 1 выбран связующий профиль, поэтому профиль на выходе там "
                     "отсутствует"));
    }
    const bool own = !second.fromOut->isChecked();
    ProfileGroup& group = second.input;
    // With fromOut ticked, page 2's input is not chosen here, so its list and search controls are
    // disabled; storeApplied then copies transform 1's output path.
    for (QWidget* control : std::initializer_list<QWidget*>{group.profiles, second.priority, group.search,
                                                            group.folders, group.classAll, group.signatureAll,
                                                            group.classCaption, group.signatureCaption})
        control->setEnabled(own);
    // Applies the same lock to the two filter drop-downs, which also depend on their "all" boxes.
    selectAllToggled(group);
}

void ColourModuleWindow::editFolders(QPushButton* button)
{
    // Without a folder list from the host, the button does nothing.
    if (!m_host.ListDirProfiles)
        return;
    // The dialog opens beside the window's right edge, level with the bottom of the clicked
    // button. Its result replaces the host's list.
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    *m_host.ListDirProfiles = ProfileFoldersDialog::editList(this, *m_host.ListDirProfiles,
                                                             QPoint(frameGeometry().right() + 1, below.y()));
}

void ColourModuleWindow::storeApplied(TCMM& cmm) const
{
    cmm.UseTransform1 = m_enable[0]->isChecked();
    cmm.UseTransform2 = m_enable[1]->isChecked();
    cmm.inProfileFilename1 = selectedPath(m_pages[0].input.profiles);
    cmm.outProfileFilename1 = selectedPath(m_pages[0].output.profiles);
    cmm.inProfileFilename2FromOut = m_pages[1].fromOut->isChecked();
    // With fromOut ticked, transform 2's input is transform 1's output path, not the selection in
    // page 2's list.
    cmm.inProfileFilename2 =
        cmm.inProfileFilename2FromOut ? cmm.outProfileFilename1 : selectedPath(m_pages[1].input.profiles);
    cmm.outProfileFilename2 = selectedPath(m_pages[1].output.profiles);
    cmm.transformFlags1 =
        transformFlags(m_pages[0].performance->currentIndex(), m_pages[0].blackPoint->isChecked());
    cmm.transformFlags2 =
        transformFlags(m_pages[1].performance->currentIndex(), m_pages[1].blackPoint->isChecked());
    // The intent's item data is its code. With no item selected, the empty data reads as 0.
    cmm.renderingMode1 = uint32_t(m_pages[0].intent->currentData().toInt());
    cmm.renderingMode2 = uint32_t(m_pages[1].intent->currentData().toInt());
    cmm.adaptationState1 = m_pages[0].adaptation->value();
    cmm.adaptationState2 = m_pages[1].adaptation->value();
    cmm.systemProfile1 = m_pages[0].useSystem->isChecked();
    cmm.systemProfile2 = m_pages[1].useSystem->isChecked();
    cmm.priorInnerProfile1 = m_pages[0].priority->isChecked();
    cmm.priorInnerProfile2 = m_pages[1].priority->isChecked();
}

void ColourModuleWindow::Apply()
{
    // Only the transform settings are written here; the filters and the window place wait for
    // storeAll.
    storeApplied(m_host.cmm());
    if (m_host.apply)
        m_host.apply();
}

void ColourModuleWindow::storeAll()
{
    // Stores once per window, since closeEvent and the destructor both call this. Before the first
    // show the controls hold nothing from TCMM, so nothing is written.
    if (m_stored || !m_filled || !m_host.cmm)
        return;
    m_stored = true;
    TCMM& cmm = m_host.cmm();
    storeApplied(cmm);
    // The inverse of setFilters: item i gives bit 1 << i, and no item gives 0.
    const auto classBit = [](const ProfileGroup& group) {
        return group.classes->currentIndex() < 0 ? 0u : 1u << group.classes->currentIndex();
    };
    cmm.deviceClassInFlags1 = classBit(m_pages[0].input);
    cmm.deviceClassInFlags2 = classBit(m_pages[1].input);
    cmm.deviceClassOutFlags1 = classBit(m_pages[0].output);
    cmm.deviceClassOutFlags2 = classBit(m_pages[1].output);
    cmm.deviceClassInAll1 = m_pages[0].input.classAll->isChecked();
    cmm.deviceClassInAll2 = m_pages[1].input.classAll->isChecked();
    cmm.deviceClassOutAll1 = m_pages[0].output.classAll->isChecked();
    cmm.deviceClassOutAll2 = m_pages[1].output.classAll->isChecked();
    // -1 is stored when no signature is selected, and setFilters restores that as no item.
    cmm.colorSpaceInIndex1 = m_pages[0].input.signatures->currentIndex();
    cmm.colorSpaceInIndex2 = m_pages[1].input.signatures->currentIndex();
    cmm.colorSpaceOutIndex1 = m_pages[0].output.signatures->currentIndex();
    cmm.colorSpaceOutIndex2 = m_pages[1].output.signatures->currentIndex();
    cmm.colorSpaceInAll1 = m_pages[0].input.signatureAll->isChecked();
    cmm.colorSpaceInAll2 = m_pages[1].input.signatureAll->isChecked();
    cmm.colorSpaceOutAll1 = m_pages[0].output.signatureAll->isChecked();
    cmm.colorSpaceOutAll2 = m_pages[1].output.signatureAll->isChecked();
    const QRect frame = geometry();
    cmm.WinPlace.left = frame.left();
    cmm.WinPlace.top = frame.top();
    // right and bottom lie one past the last pixel, so placeWindow takes right - left as the
    // width.
    cmm.WinPlace.right = frame.left() + frame.width();
    cmm.WinPlace.bottom = frame.top() + frame.height();
}

void ColourModuleWindow::placeWindow()
{
    const WindowPlacement& place = m_host.cmm().WinPlace;
    // Example: left 100 and right 700 give a width of 600, or the minimum size hint's width if
    // that is larger. The stored height is unused, since showEvent fixes the height.
    const int width = std::max(place.right - place.left, minimumSizeHint().width());
    // A stored place counts only when right exceeds left. Otherwise the window is centred on the
    // monitor, or stays where it is when the monitor area is invalid.
    if (place.right > place.left) {
        move(place.left, place.top);
        resize(width, height());
        return;
    }
    const QRect monitor = m_host.monitorArea ? m_host.monitorArea() : QRect();
    if (monitor.isValid())
        move(monitor.center() - QPoint(this->width() / 2, height() / 2));
}

void ColourModuleWindow::showEvent(QShowEvent* event)
{
    // Filled only on the first show, because m_filled is never cleared. Settings changed while the
    // window is hidden are not read again.
    if (!m_filled) {
        m_filled = true;
        fillControls();
        // Fixed height, at least the designed width; on a monitor smaller than that, the
        // monitor's size less the title bar, and the pages scroll.
        adjustSize();
        const QSize pages = m_tabs->sizeHint();
        // around is what the window adds to its scroll area: the margins and the strip with the
        // check boxes and Apply. Adding the tabs' full size gives a size that needs no scrolling.
        const QSize around = sizeHint() - m_scroll->sizeHint();
        QSize wanted(around.width() + pages.width(), around.height() + pages.height());
        const QRect monitor = m_host.monitorArea ? m_host.monitorArea() : QRect();
        if (monitor.isValid()) {
            const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
            const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            // Example: wanted is 800 by 900, the monitor 1280 by 720 and the title bar 30. The
            // height becomes 690, and the width grows by the scroll bar's extent so the vertical
            // bar does not cover the pages.
            if (wanted.height() > monitor.height() - titleBar)
                wanted = QSize(wanted.width() + scrollBar, monitor.height() - titleBar);
            wanted.setWidth(std::min(wanted.width(), monitor.width()));
        }
        setFixedHeight(wanted.height());
        setMinimumWidth(wanted.width());
        resize(wanted);
        // Widened after the final resize, because widenDropDown uses each box's current width.
        for (Page& page : m_pages)
            for (QComboBox* classes : {page.input.classes, page.output.classes})
                widenDropDown(classes);
        LoadHintsToPerformance();
        placeWindow();
    }
    QWidget::showEvent(event);
}

void ColourModuleWindow::closeEvent(QCloseEvent* event)
{
    storeAll();
    QWidget::closeEvent(event);
}

void ColourModuleWindow::changeEvent(QEvent* event)
{
    // Only once filled, since profileChosen reads the lists. An output list that now holds a
    // device link warns and is cleared again here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_filled) {
        // Profiles may have changed on disk while the window was in the background.
        profileChosen(0, true);
        profileChosen(0, false);
        profileChosen(1, true);
        profileChosen(1, false);
    } else if (event->type() == QEvent::LanguageChange) {
        // The list texts are translated in place (their selections stay); these hints are built.
        LoadHintsToPerformance();
        for (Page& page : m_pages)
            for (ProfileGroup* group : {&page.input, &page.output})
                group->profiles->setToolTip(profileListHint(selectedPath(group->profiles)));
    }
    QWidget::changeEvent(event);
}

bool ColourModuleWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the window before its controls.
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window() == this test keeps keys aimed at other windows, including the warning boxes,
    // out of these shortcuts.
    if (event->type() == QEvent::KeyPress && widget && widget->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is dropped, so the keypad's Enter counts like Return.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            held == Qt::NoModifier) {
            // Escape applies rather than closes, as do Return and Enter; the key is consumed
            // either way.
            Apply();
            return true;
        }
        if (key->key() == Qt::Key_Y && held == Qt::ControlModifier) {
            if (m_host.toggleModule)
                m_host.toggleModule();
            // Consumed even when the host gives no action, so the key never reaches a control.
            return true;
        }
        if (key->key() == Qt::Key_Y && held == (Qt::ControlModifier | Qt::AltModifier)) {
            if (m_host.toggleWindow)
                m_host.toggleWindow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rampello
