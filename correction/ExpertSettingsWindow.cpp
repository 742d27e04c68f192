/*
 * Builds the expert settings window for one monitor of a tool. It has three tabbed pages whose
 * controls write straight into that monitor's VisCalVal and into the shared SettingsModel, plus a
 * stripe chart and test squares. Every change handler checks m_created, which takeValues clears
 * while it loads the stored values and sets when it is done, so loading writes nothing back and
 * calls no tool callback. The visual test page recomputes through ExpertFillScale, which keeps the
 * preview in m_preview for manualTrial to draw typed levels against. The window watches keys
 * application-wide to close itself and clears its slot in the monitor's window table on close.
 */
#include "correction/ExpertSettingsWindow.h"

#include "cms/TestTableDrawing.h"
#include "correction/CorrectionKeys.h"
#include "correction/MonitorScreen.h"
#include "correction/MonitorWindows.h"

#include "ColorSpaceBox.h"
#include "SettingsModel.h"
#include "TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rampello {
namespace {

// The chart's fixed size in pixels; paintEvent plots inside it with a 4-pixel margin on each side.
constexpr int kChartWidth = 144;
constexpr int kChartHeight = 153;
const QColor kPairDarkColour(255, 0, 0);
const QColor kPairLightColour(128, 0, 64);
const QColor kDiagonalColour(128, 128, 128);

// Makes a caption bound to its field. A hint goes on both the caption and the field, so hovering
// either shows it. The field's accessible name is the caption without line breaks, colons or edge
// spaces. Example: "A\nB:" gives "A B".
QLabel* captionFor(const QString& text, QWidget* buddy, const QString& hint = {})
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    if (!hint.isEmpty()) {
        label->setToolTip(hint);
        buddy->setToolTip(hint);
    }
    buddy->setAccessibleName(QString(text).replace('\n', ' ').remove(':').trimmed());
    return label;
}

QSpinBox* spin(int minimum, int maximum, int step = 1)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QDoubleSpinBox* weightBox()
{
    auto* box = new QDoubleSpinBox;
    box->setRange(0, 1);
    box->setDecimals(5);
    box->setSingleStep(0.001);
    return box;
}

QLineEdit* readOnlyField()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setMaximumWidth(90);
    return field;
}

// A level typed into "Серый:", "Тёмная:" or "Светлая:"; nothing for an empty text.
std::optional<int> typedLevel(const QLineEdit* edit)
{
    bool ok = false;
    // toInt fails on an empty text, which is what yields nothing. The validators allow at most
    // three digits and no sign, so the clamp only lowers 256..999 to 255.
    const int value = edit->text().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(value, 0, 255);
}

// An unrounded level, to six decimals.
QString levelText(double value)
{
    // The value is rounded to six decimals first, so the shortest form prints at most six.
    // Example: 12.3456789 becomes 12345678.9 × 1e-6 rounded, i.e. 12.345679, written with the
    // locale's separator.
    return QLocale().toString(std::nearbyint(value * 1e6) / 1e6, 'g', QLocale::FloatingPointShortest);
}

// One point per level: x is the level from 0 to 255, y the array's value at that level, in the
// same 0..255 units that paintEvent scales.
std::vector<QPoint> levelLine(const std::array<int, 256>& values)
{
    std::vector<QPoint> points;
    points.reserve(values.size());
    for (int i = 0; i < 256; ++i)
        points.emplace_back(i, values[size_t(i)]);
    return points;
}

// A grey line from corner to corner of the plot, drawn with the curves as a reference.
ExpertChart::Line diagonal()
{
    return {kDiagonalColour, {QPoint(0, 0), QPoint(255, 255)}};
}

} // namespace

// ---- The chart and the squares -------------------------------------------------------------------------

ExpertChart::ExpertChart(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kChartWidth, kChartHeight);
    setAccessibleName(tr("Полоски"));
}

void ExpertChart::setLines(std::vector<Line> lines)
{
    m_lines = std::move(lines);
    update();
}

void ExpertChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF plot = QRectF(rect()).adjusted(4, 4, -4, -4);
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps 0..255 coordinates onto the plot with y growing upward: (0,0) lands at the bottom-left
    // corner, (255,255) at the top-right.
    const auto at = [&plot](QPoint point) {
        return QPointF(plot.left() + point.x() * plot.width() / 255,
                       plot.bottom() - point.y() * plot.height() / 255);
    };
    for (const Line& line : m_lines) {
        painter.setPen(QPen(line.colour, 1));
        QPolygonF polygon;
        for (const QPoint point : line.points)
            polygon << at(point);
        painter.drawPolyline(polygon);
    }
}

ExpertSquares::ExpertSquares(QWidget* parent) : QWidget(parent)
{
    // Room for two columns and three rows of squares with a gap between neighbours.
    setFixedSize(2 * kSquare + kGap, 3 * kSquare + 2 * kGap);
    setAccessibleName(tr("Тестовые квадраты"));
}

QRect ExpertSquares::squareRect(int column, int row) const
{
    // Once a picture exists, its own pixel ratio is used, so the rectangles match the pixels it
    // was drawn with; before the first draw, the widget's current ratio is used.
    const qreal ratio = m_picture.isNull() ? devicePixelRatioF() : m_picture.devicePixelRatio();
    const int square = int(std::lround(kSquare * ratio));
    const int gap = int(std::lround(kGap * ratio));
    // The rectangle is in device pixels: each column or row offset is one square plus one gap.
    return {column * (square + gap), row * (square + gap), square, square};
}

void ExpertSquares::draw(int greyLevel, int DeltaY, int dark, int light)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    // The picture is reallocated only when its device size or format differs, for example after a
    // move to a screen with another pixel ratio.
    if (m_picture.size() != size || m_picture.format() != QImage::Format_RGB32)
        m_picture = QImage(size, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    // The black fill is what shows through the gaps between the squares.
    m_picture.fill(Qt::black);
    // PixelView addresses the picture as 32-bit pixels; bytesPerLine / 4 gives the row stride in
    // pixels.
    const PixelView view{reinterpret_cast<uint32_t*>(m_picture.bits()), m_picture.width(), m_picture.height(),
                         m_picture.bytesPerLine() / 4};
    // The grey and stripe squares of the tables' columns "L" and "G".
    const std::array<int, 3> levels{greyLevel - DeltaY, greyLevel, greyLevel + DeltaY};
    // The top and bottom rows pass kDottedFirstRow and kDottedLastRow to FillImage; the middle row
    // passes 0.
    const std::array<int, 3> edges{kDottedFirstRow, 0, kDottedLastRow};
    for (int row = 0; row < 3; ++row) {
        const QRect left = squareRect(0, row);
        const QRect right = squareRect(1, row);
        // The left column gets a plain grey of the row's level; the right column gets FillImage's
        // pattern of the dark and light greys at that same level.
        fillGray(view, {left.x(), left.y(), left.width(), left.height()}, levels[size_t(row)]);
        FillImage(view, {right.x(), right.y(), right.width(), right.height()}, grey(dark), grey(light),
                  levels[size_t(row)], edges[size_t(row)]);
    }
    update();
}

void ExpertSquares::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Before the first draw the widget shows plain black.
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(QPointF(0, 0), m_picture);
}

// ---- The window ----------------------------------------------------------------------------------------

ExpertSettingsWindow::ExpertSettingsWindow(QWidget* owner, Tool tool)
    : QWidget(owner, Qt::Window), m_tool(std::move(tool)), m_owner(owner)
{
    setObjectName("ExpertSettingsWindow");
    // A closed window is deleted, so closeEvent clears the tool's slot and removes the application
    // filter before that happens.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Экспертные настройки"));
    m_pages = new QTabWidget;
    m_pages->addTab(buildGeneralPage(), tr("Общие"));
    m_pages->addTab(buildVisualTestPage(), tr("Визуальный тест"));
    m_pages->addTab(buildBendingPage(), tr("Изгиб в тенях и светах"));
    m_pages->tabBar()->setAccessibleName(tr("Страницы"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);
    // Object names are set only after all three pages are built, because every pointer in this
    // table is created by the page builders.
    const std::pair<QObject*, const char*> names[] = {
        {m_pages, "ExpertPages"},
        {m_kRed, "EditYr"},
        {m_kGreen, "EditYg"},
        {m_kBlue, "EditYb"},
        {m_gammaStep, "EditGammaStep"},
        {m_blackLevelStep, "EditBlackLevelStep"},
        {m_brightnessStep, "EditBrightnessStep"},
        {m_contrastStep, "EditContrastStep"},
        {m_pointStep, "EditPointStep"},
        {m_gammaRange, "EditGammaRange"},
        {m_gammaWidth, "EditGammaWidth"},
        {m_gammaRounding, "EditGammaRounding"},
        {m_SZ, "EditSZ"},
        {m_MinDY, "EditMinDY"},
        {m_DeltaX1, "EditDeltaX1"},
        {m_line, "CheckLine"},
        {m_tune, "CheckTune"},
        {m_grey, "EditGrey"},
        {m_dark, "EditDark"},
        {m_light, "EditLight"},
        {m_mezha, "EditMezha"},
        {m_mezha2, "EditMezha2"},
        {m_upperStart, "EditMezhaUpper"},
        {m_upperPartner, "EditMezha2Upper"},
        {m_X1, "EditX1"},
        {m_X2, "EditX2"},
        {m_remember, "ButtonRemember"},
        {m_save, "ButtonSave"},
        {m_load, "ButtonLoad"},
        {m_mas, "TrackBarMas"},
        {m_masLabel, "LabelMas"},
        {m_rateDark, "TrackBarDark"},
        {m_darkUpper, "LabelDarkUpper"},
        {m_darkLower, "LabelDarkLower"},
        {m_rateLight, "TrackBarLight"},
        {m_lightUpper, "LabelLightUpper"},
        {m_lightLower, "LabelLightLower"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(name);
    setMinimumSize(kWidth, kMinimumHeight);
    // The window opens at its fixed width and at its layout's height, but never lower than the
    // minimum.
    resize(kWidth, std::max(kMinimumHeight, sizeHint().height()));
    // The filter is installed on the application so that keys sent to any child of this window
    // reach eventFilter; closeEvent removes it.
    qApp->installEventFilter(this);
}

ExpertSettingsWindow::~ExpertSettingsWindow() = default;

TVisCalVal& ExpertSettingsWindow::visCal() const
{
    // The monitor's calibration values, found by index Mon in the tool's monitor list; the page
    // handlers write into this entry directly.
    return (*m_tool.monitors)[m_tool.Mon].VisCalVal;
}

QWidget* ExpertSettingsWindow::buildGeneralPage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    // The group's long title wraps inside it: the page is only 500 pixels wide.
    auto* weights = new QGroupBox;
    // The group has no title of its own: a word-wrapped label on its first row carries the title
    // and also gives the group its accessible name.
    auto* weightsLayout = new QFormLayout(weights);
    auto* weightsTitle = new QLabel(tr("Пользовательский баланс канала яркости:"));
    weightsTitle->setWordWrap(true);
    weights->setAccessibleName(weightsTitle->text());
    weightsLayout->addRow(weightsTitle);
    weightsLayout->addRow(new QLabel(tr("Y(L) = R*Yr + G*Yg + B*Yb")));
    m_kRed = weightBox();
    m_kGreen = weightBox();
    m_kBlue = weightBox();
    weightsLayout->addRow(captionFor(tr("(Yr), Красный:"), m_kRed), m_kRed);
    weightsLayout->addRow(captionFor(tr("(Yg), Зелёный:"), m_kGreen), m_kGreen);
    weightsLayout->addRow(captionFor(tr("(Yb), Синий:"), m_kBlue), m_kBlue);
    left->addWidget(weights);

    auto* steps = new QGroupBox(tr("Цена делений:"));
    auto* stepsLayout = new QFormLayout(steps);
    // The decimal separator comes from the locale and is escaped so that '.' is taken literally.
    // Example: with ',' the field takes "2,2" and refuses "2.2"; each side allows at most six
    // digits.
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    m_gammaStep = new QLineEdit;
    m_gammaStep->setValidator(new QRegularExpressionValidator(
        QRegularExpression("[0-9]{0,6}(" + separator + "[0-9]{0,6})?"), m_gammaStep));
    const auto integerEdit = [] {
        auto* edit = new QLineEdit;
        // Plain digits only, at most six, so a sign can never be typed.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), edit));
        return edit;
    };
    m_blackLevelStep = integerEdit();
    m_brightnessStep = integerEdit();
    m_contrastStep = integerEdit();
    stepsLayout->addRow(
        captionFor(tr("Гамма LUT монитора"), m_gammaStep,
                   tr("Величина шага при изменении значения<br>\nв поле гаммы LUT монитора.")),
        m_gammaStep);
    stepsLayout->addRow(captionFor(tr("Уровень чёрного:"), m_blackLevelStep), m_blackLevelStep);
    stepsLayout->addRow(captionFor(tr("Яркость:"), m_brightnessStep), m_brightnessStep);
    stepsLayout->addRow(captionFor(tr("Контрастность:"), m_contrastStep), m_contrastStep);
    left->addWidget(steps);
    left->addStretch();

    auto* right = new QVBoxLayout;
    auto* keys = new QGroupBox(tr("Горячие клавиши Ctrl+↑ и Ctrl+↓:"));
    auto* keysLayout = new QFormLayout(keys);
    m_pointStep = spin(1, 1024);
    keysLayout->addRow(captionFor(tr("Шаг изменения\nзначения точки:"), m_pointStep), m_pointStep);
    right->addWidget(keys);

    auto* gammaLayout = new QFormLayout;
    m_gammaRange = new QDoubleSpinBox;
    m_gammaRange->setRange(0, 1);
    m_gammaRange->setDecimals(2);
    m_gammaRange->setSingleStep(0.05);
    m_gammaWidth = spin(1, 1024);
    m_gammaRounding = spin(1, 6);
    gammaLayout->addRow(
        captionFor(tr("Диапазон слайдера Гаммы:"), m_gammaRange,
                   tr("Диапазон работы (чувствительность) слайдера гаммы.<br><br>\n<i>(0 — диапазона "
                      "нет. Чем больше значение, тем ниже чувствительность)</i>")),
        m_gammaRange);
    gammaLayout->addRow(captionFor(tr("Ширина слайдера гаммы:"), m_gammaWidth), m_gammaWidth);
    gammaLayout->addRow(captionFor(tr("Округление гаммы до:"), m_gammaRounding,
                                   tr("Количество знаков после запятой при отображении значения гаммы")),
                        m_gammaRounding);
    right->addLayout(gammaLayout);
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);

    // weight builds one handler per TVisCalVal member, shared by the three balance boxes; each
    // handler writes its member and then tells the tool.
    const auto weight = [this](double TVisCalVal::*field) {
        return [this, field](double value) {
            // Values set during loading are not written back.
            if (!m_created)
                return;
            visCal().*field = value;
            // Callbacks the tool left unset are skipped.
            if (m_tool.weightsChanged)
                m_tool.weightsChanged();
        };
    };
    connect(m_kRed, &QDoubleSpinBox::valueChanged, this, weight(&TVisCalVal::k_Red));
    connect(m_kGreen, &QDoubleSpinBox::valueChanged, this, weight(&TVisCalVal::k_Green));
    connect(m_kBlue, &QDoubleSpinBox::valueChanged, this, weight(&TVisCalVal::k_Blue));
    // textEdited fires only on user edits, not on setText, so loading the step texts does not
    // reach stepTextEdited.
    for (QLineEdit* edit : {m_gammaStep, m_blackLevelStep, m_brightnessStep, m_contrastStep})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { stepTextEdited(edit); });
    connect(m_pointStep, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_created)
            m_tool.settings->StepCtrlUpDown = value;
    });
    connect(m_gammaRange, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!m_created)
            return;
        visCal().GammaRange = value;
        if (m_tool.setGammaSliderRange)
            m_tool.setGammaSliderRange(value);
    });
    connect(m_gammaWidth, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_created)
            return;
        visCal().GammaWidth = value;
        if (m_tool.setGammaSliderWidth)
            m_tool.setGammaSliderWidth(value);
    });
    connect(m_gammaRounding, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_created)
            return;
        // The box shows a positive digit count, while GammaRoundTo holds it negated; takeValues
        // reads it back with abs. Example: 3 in the box is stored as -3.
        visCal().GammaRoundTo = -value;
        if (m_tool.gammaRoundingChanged)
            m_tool.gammaRoundingChanged();
    });
    return page;
}

QWidget* ExpertSettingsWindow::buildVisualTestPage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);

    auto* parameters = new QFormLayout;
    m_SZ = spin(0, 84);
    m_MinDY = spin(1, 16);
    // Steps of 2 within 0..256.
    m_DeltaX1 = spin(0, 256, 2);
    parameters->addRow(captionFor(tr("SZ:"), m_SZ, tr("Слепая зона")), m_SZ);
    parameters->addRow(captionFor(tr("MinDY:"), m_MinDY, tr("Минимальный диапазон")), m_MinDY);
    parameters->addRow(captionFor(tr("Δ уточн.:"), m_DeltaX1,
                                  tr("<b>Дельта уточнения</b>,<br>в рамках которой<br>изменяется X1")),
                       m_DeltaX1);
    m_line = new QCheckBox(tr("Линейный\nпересчёт"));
    m_line->setToolTip(tr("Включить линейный<br>алгоритм пересчёта"));
    m_line->setAccessibleName(tr("Линейный пересчёт"));
    m_tune = new QCheckBox(tr("Уточнение"));
    m_tune->setToolTip(tr("<b>Включить уточнение X1</b><br>для получения X2<br>с минимальным остатком"));
    parameters->addRow(m_line);
    parameters->addRow(m_tune);

    const auto levelEdit = [] {
        auto* edit = new QLineEdit;
        // At most three digits, which typedLevel then clamps to 0..255.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), edit));
        edit->setMaximumWidth(70);
        return edit;
    };
    m_grey = levelEdit();
    m_dark = levelEdit();
    m_light = levelEdit();
    auto* levels = new QFormLayout;
    levels->addRow(captionFor(tr("Серый:"), m_grey,
                              tr("Цвет центрального<br>серого квадрата<br>(<i>можно менять вручную</i>)")),
                   m_grey);
    levels->addRow(
        captionFor(tr("Тёмная:"), m_dark, tr("Цвет тёмной полоски<br>(<i>можно менять вручную</i>)")),
        m_dark);
    levels->addRow(
        captionFor(tr("Светлая:"), m_light, tr("Цвет светлой полоски<br>(<i>можно менять вручную</i>)")),
        m_light);
    m_mezha = readOnlyField();
    m_mezha2 = readOnlyField();
    m_X1 = readOnlyField();
    m_X2 = readOnlyField();
    m_upperStart = readOnlyField();
    m_upperPartner = readOnlyField();
    levels->addRow(captionFor(tr("Mezha:"), m_mezha), m_mezha);
    levels->addRow(captionFor(tr("Mezha2:"), m_mezha2), m_mezha2);
    levels->addRow(captionFor(tr("Mezha`:"), m_upperStart), m_upperStart);
    levels->addRow(captionFor(tr("Mezha2`:"), m_upperPartner), m_upperPartner);
    levels->addRow(captionFor(tr("X1:"), m_X1), m_X1);
    levels->addRow(captionFor(tr("X2:"), m_X2), m_X2);

    m_remember = new QPushButton(tr("Запомнить"));
    m_remember->setToolTip(tr("<b>Занести</b> значения<br>в настройки программы"));
    m_save = new QPushButton(tr("Сохранить"));
    m_save->setToolTip(tr("<b>Сохранить</b> значения в файл"));
    m_load = new QPushButton(tr("Загрузить"));
    m_load->setToolTip(tr("<b>Загрузить</b> значения из файла"));
    parameters->addRow(m_remember);
    parameters->addRow(m_save);
    parameters->addRow(m_load);

    auto* previewColumn = new QVBoxLayout;
    m_chart = new ExpertChart;
    m_squares = new ExpertSquares;
    previewColumn->addWidget(m_chart);
    previewColumn->addWidget(m_squares);
    previewColumn->addStretch();

    columns->addLayout(parameters);
    columns->addLayout(levels);
    columns->addLayout(previewColumn);

    // A change of any stripe parameter recomputes the preview from the page's current values,
    // which remember has not yet stored.
    for (QSpinBox* box : {m_SZ, m_MinDY, m_DeltaX1})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (m_created)
                ExpertFillScale();
        });
    for (QCheckBox* box : {m_line, m_tune})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (m_created)
                ExpertFillScale();
        });
    for (QLineEdit* edit : {m_grey, m_dark, m_light})
        connect(edit, &QLineEdit::textEdited, this, [this] { manualTrial(); });
    connect(m_remember, &QPushButton::clicked, this, [this] { remember(); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_load, &QPushButton::clicked, this, [this] { chooseFile(); });
    return page;
}

QWidget* ExpertSettingsWindow::buildBendingPage()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(tr("Регулятор изгиба:"));
    pageLayout->addWidget(group);
    auto* grid = new QGridLayout(group);

    const auto vertical = [](int minimum, int maximum, const QString& name, const QString& hint) {
        auto* slider = new QSlider(Qt::Vertical);
        slider->setRange(minimum, maximum);
        slider->setToolTip(hint);
        slider->setAccessibleName(name);
        return slider;
    };
    m_mas =
        vertical(1, 16, tr("Чувств."), tr("Настройка чувствительности регулятора<br>(делитель масштаба)"));
    m_mas->setInvertedAppearance(false);
    m_masLabel = new QLabel;
    m_rateDark = vertical(-100, 100, tr("DARK"), tr("Пропорция начальной установки регулятора<br>для теней"));
    m_rateLight =
        vertical(-100, 100, tr("LIGHT"), tr("Пропорция начальной установки регулятора<br>для светов"));
    m_darkUpper = new QLabel;
    m_darkLower = new QLabel;
    m_lightUpper = new QLabel;
    m_lightLower = new QLabel;

    grid->addWidget(new QLabel(tr("Чувств.")), 0, 0, Qt::AlignHCenter);
    grid->addWidget(m_mas, 1, 0, 3, 1, Qt::AlignHCenter);
    grid->addWidget(m_masLabel, 4, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Пропорции")), 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("DARK")), 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("LIGHT")), 1, 2, Qt::AlignHCenter);
    grid->addWidget(m_darkUpper, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_lightUpper, 2, 2, Qt::AlignHCenter);
    grid->addWidget(m_rateDark, 3, 1, Qt::AlignHCenter);
    grid->addWidget(m_rateLight, 3, 2, Qt::AlignHCenter);
    grid->addWidget(m_darkLower, 4, 1, Qt::AlignHCenter);
    grid->addWidget(m_lightLower, 4, 2, Qt::AlignHCenter);
    grid->setColumnStretch(3, 1);

    // The label follows the slider even while loading; only the write into VisCalVal waits for
    // m_created.
    connect(m_mas, &QSlider::valueChanged, this, [this](int value) {
        m_masLabel->setNum(value);
        if (m_created)
            visCal().Mas = value;
    });
    connect(m_rateDark, &QSlider::valueChanged, this, [this](int value) {
        showProportion(m_rateDark, m_darkUpper, m_darkLower);
        // The percentage labels are updated before the guard, so they are right even while values
        // load.
        if (m_created)
            visCal().RateDark = value;
    });
    connect(m_rateLight, &QSlider::valueChanged, this, [this](int value) {
        showProportion(m_rateLight, m_lightUpper, m_lightLower);
        if (m_created)
            visCal().RateLight = value;
    });
    return page;
}

void ExpertSettingsWindow::showProportion(QSlider* slider, QLabel* upper, QLabel* lower)
{
    const ProportionLabels labels = proportionLabels(slider->value());
    upper->setText(QString::number(labels.upper) + '%');
    lower->setText(QString::number(labels.lower) + '%');
}

void ExpertSettingsWindow::takeValues()
{
    // While the flag is false, each handler skips its write and its callback, so the setValue
    // calls below only show the stored values.
    m_created = false;
    const TVisCalVal& values = visCal();
    const SettingsModel& settings = *m_tool.settings;
    m_SZ->setValue(values.SZ);
    m_MinDY->setValue(values.MinDY);
    m_DeltaX1->setValue(values.DeltaX1);
    m_kRed->setValue(values.k_Red);
    m_kGreen->setValue(values.k_Green);
    m_kBlue->setValue(values.k_Blue);
    m_gammaRange->setValue(values.GammaRange);
    // abs turns the stored negative rounding back into the digit count that the box shows.
    m_gammaRounding->setValue(std::abs(values.GammaRoundTo));
    m_line->setChecked(values.Line);
    m_tune->setChecked(values.Tune);
    m_gammaStep->setText(ColorSpaceBox::gammaText(settings.GammaScaleFactor, QLocale()));
    m_blackLevelStep->setText(QString::number(settings.BLScaleFactor));
    m_brightnessStep->setText(QString::number(settings.BrightScaleFactor));
    m_contrastStep->setText(QString::number(settings.ContrastScaleFactor));
    m_pointStep->setValue(settings.StepCtrlUpDown);
    m_gammaWidth->setValue(values.GammaWidth);
    m_mas->setValue(values.Mas);
    m_rateDark->setValue(values.RateDark);
    m_rateLight->setValue(values.RateLight);
    // These are set explicitly because setValue emits nothing when a control already holds the
    // value, so the labels could otherwise stay empty on the first load.
    m_masLabel->setNum(m_mas->value());
    showProportion(m_rateDark, m_darkUpper, m_darkLower);
    showProportion(m_rateLight, m_lightUpper, m_lightLower);
    // From here on, every change in the controls writes through.
    m_created = true;
}

void ExpertSettingsWindow::showBesideTool()
{
    const TMyMonitor& monitor = (*m_tool.monitors)[m_tool.Mon];
    // The window opens on the screen of its own monitor; when that cannot be found, it opens on
    // the owner's screen.
    QScreen* screen = screenOfMonitor(monitor.DDMon.DeviceName, m_tool.Mon);
    if (!screen)
        screen = m_owner->screen();
    const QRect area = screen->availableGeometry();
    const QRect tool = m_owner->frameGeometry();
    const ExpertPlacement placement =
        expertWindowPlacement({tool.left(), tool.top(), tool.width(), tool.height()},
                              {area.left(), area.top(), area.width(), area.height()}, {width(), height()});
    // The window flag is set before the move and show, since a flag change on a visible window
    // hides it.
    setWindowFlag(Qt::WindowStaysOnTopHint, placement.stayOnTop);
    move(placement.position.x, placement.position.y);
    show();
}

void ExpertSettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Values are loaded and the preview computed on the first show only; a later show keeps the
    // page as it was.
    if (!m_created) {
        takeValues();
        ExpertFillScale();
    }
}

void ExpertSettingsWindow::closeEvent(QCloseEvent* event)
{
    // The slot is cleared only while it still points at this window, so a newer window in the same
    // slot is left alone.
    QPointer<QWidget>& slot = (*m_tool.windows)[m_tool.Mon].TestTables[kExpertSettingsSlot];
    if (slot == this)
        slot = nullptr;
    qApp->removeEventFilter(this);
    QWidget::closeEvent(event);
}

bool ExpertSettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // The application-wide filter sees every key, so only keys sent to widgets inside this
        // window count. The expert settings key or a plain Escape closes the window and is
        // consumed.
        if (widget && widget->window() == this &&
            (isExpertSettingsKey(key->key(), key->modifiers()) ||
             (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier))) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

StripeParameters ExpertSettingsWindow::pageParameters() const
{
    // The page's unsaved stripe parameters, in the order StripeParameters takes them.
    return {m_SZ->value(), m_MinDY->value(), m_DeltaX1->value(), m_line->isChecked(), m_tune->isChecked()};
}

void ExpertSettingsWindow::ExpertFillScale()
{
    // Without a request callback nothing is computed, and m_preview keeps its previous value.
    if (!m_tool.request)
        return;
    TestTableRequest request = m_tool.request();
    // The tool's request with this page's unsaved parameters swapped in, so the preview follows
    // the boxes before remember stores them.
    request.parameters = pageParameters();
    // An empty ColorTable is passed when the tool gives none.
    m_preview = computeExpertPreview(request, m_tool.colorTable ? m_tool.colorTable() : ColorTable());
    // When no preview comes back, the fields keep their last texts but m_preview is now empty, so
    // manualTrial draws nothing until a later computation succeeds.
    if (!m_preview)
        return;
    const ExpertPreview& preview = *m_preview;
    const TestTableLevels& levels = preview.levels;
    m_mezha->setText(QString::number(preview.MidLevel));
    m_mezha2->setText(QString::number(preview.MidPartner));
    m_upperStart->setText(QString::number(preview.UpperStart));
    // A dash stands in the field when no partner exists.
    m_upperPartner->setText(preview.UpperPartner ? QString::number(*preview.UpperPartner)
                                                 : QStringLiteral("—"));
    m_X1->setText(levelText(levels.pair.X1));
    m_X2->setText(levelText(levels.pair.X2));
    // The typed level fields are overwritten with the computed values, which drops any manual
    // trial in progress.
    m_dark->setText(QString::number(levels.pair.roundedX1));
    m_light->setText(QString::number(levels.pair.roundedX2));
    m_grey->setText(QString::number(levels.G));
    m_squares->draw(levels.G, levels.DeltaY, levels.pair.roundedX1, levels.pair.roundedX2);
    // The tool's colour management gets the picture after each draw.
    if (m_tool.colourManage)
        m_tool.colourManage(m_squares->picture());
    // The chart shows the rounded pair over all 256 levels together with the diagonal.
    m_chart->setLines({{kPairDarkColour, levelLine(preview.chartX1)},
                       {kPairLightColour, levelLine(preview.chartX2)},
                       diagonal()});
}

void ExpertSettingsWindow::manualTrial()
{
    if (!m_preview)
        return;
    const TestTableLevels& levels = m_preview->levels;
    // An empty field stands for the value of the tool's current point.
    const int greyLevel = typedLevel(m_grey).value_or(levels.G);
    const int dark = typedLevel(m_dark).value_or(levels.pair.roundedX1);
    const int light = typedLevel(m_light).value_or(levels.pair.roundedX2);
    // DeltaY always stays the computed one; only the three levels can be typed.
    m_squares->draw(greyLevel, levels.DeltaY, dark, light);
    if (m_tool.colourManage)
        m_tool.colourManage(m_squares->picture());
    // The typed dark and light levels replace the curves with flat lines across the full width of
    // the chart.
    m_chart->setLines({{kPairDarkColour, {QPoint(0, dark), QPoint(255, dark)}},
                       {kPairLightColour, {QPoint(0, light), QPoint(255, light)}},
                       diagonal()});
}

void ExpertSettingsWindow::stepTextEdited(QLineEdit* edit)
{
    // Edits made while values are loading are ignored.
    if (!m_created)
        return;
    // An empty text, a lone separator or a step of 0 changes nothing.
    bool ok = false;
    SettingsModel& settings = *m_tool.settings;
    if (edit == m_gammaStep) {
        const double value = QLocale().toDouble(edit->text(), &ok);
        // Zero, a negative value or text that the locale cannot parse leaves the setting
        // unchanged.
        if (!ok || !(value > 0))
            return;
        settings.GammaScaleFactor = value;
    } else {
        const int value = edit->text().toInt(&ok);
        if (!ok || value <= 0)
            return;
        if (edit == m_blackLevelStep)
            settings.BLScaleFactor = value;
        else if (edit == m_brightnessStep)
            settings.BrightScaleFactor = value;
        else
            settings.ContrastScaleFactor = value;
    }
    // The tool hears about the new steps only when one of them was actually stored.
    if (m_tool.stepSizesChanged)
        m_tool.stepSizesChanged();
}

void ExpertSettingsWindow::remember()
{
    // The page's stripe parameters are stored into the monitor's VisCalVal, and the tool then
    // redraws with them.
    TVisCalVal& values = visCal();
    const StripeParameters parameters = pageParameters();
    values.SZ = parameters.SZ;
    values.MinDY = parameters.MinDY;
    values.DeltaX1 = parameters.DeltaX1;
    values.Line = parameters.Line;
    values.Tune = parameters.Tune;
    if (m_tool.FillScale)
        m_tool.FillScale();
}

bool ExpertSettingsWindow::saveTo(const QString& path)
{
    try {
        // Any FileError from the write ends in a warning and false.
        writeFileAtomically(path.toStdString(), expertFileText(m_tool.fileValues()));
        return true;
    } catch (const FileError& error) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("Не удалось сохранить файл \"%1\": %2").arg(path, QString::fromStdString(error.what())));
        return false;
    }
}

void ExpertSettingsWindow::save()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Сохранение экспертных настроек"), {},
                                                      tr("*.txt (*.txt);;Все (*)"));
    if (path.isEmpty())
        return;
    // .txt is appended only when the chosen name has no suffix. Example: "gamma" becomes
    // "gamma.txt", while "gamma.cfg" is kept as it is.
    saveTo(QFileInfo(path).suffix().isEmpty() ? path + ".txt" : path);
}

void ExpertSettingsWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Загрузка экспертных настроек"), {},
                                                      tr("*.txt (*.txt);;Все (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void ExpertSettingsWindow::openFile(const QString& path)
{
    ExpertFileContent content;
    try {
        content = readExpertFile(path.toStdString());
    } catch (const FileError& error) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("Не удалось прочитать файл \"%1\": %2").arg(path, QString::fromStdString(error.what())));
        return;
    }
    // A file without any key line changes nothing and says so.
    if (content.holdsNothing()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Файл \"%1\" не содержит экспертных настроек: ни одной строки "
                                    "\"Монитор:\", \"Видеокарта:\", \"Гамма icm:\", \"Гамма LUT Mon:\", "
                                    "\"Гамма LUT VA:\". Ничего не изменено.")
                                     .arg(path));
        return;
    }
    QStringList shown;
    // Empty lines are left out and each shown line is HTML-escaped, because the message uses rich
    // text.
    for (const std::string& line : content.lines)
        if (!line.empty())
            shown << QString::fromStdString(line).toHtmlEscaped();

    // Only gammas the tool's own fields take are offered: the target gamma as the colour space's
    // own entry (at least 1), the monitor's gamma within "LUT Mon" (1..5).
    std::optional<double> target = content.number(ExpertFileKey::GammaIcm);
    std::optional<double> monitorGamma = content.number(ExpertFileKey::GammaLutMon);
    // Example: a target gamma of 2.2 is kept, while 0.5 or 12 is dropped; a monitor gamma is kept
    // only within 1..5.
    if (target && !(*target >= 1 && *target <= 10))
        target.reset();
    if (monitorGamma && !(*monitorGamma >= 1 && *monitorGamma <= 5))
        monitorGamma.reset();
    QString text = tr("Файл \"%1\" содержит:").arg(path.toHtmlEscaped()) + "<br><br>" + shown.join("<br>");
    if (!target && !monitorGamma) {
        QMessageBox::information(
            this, windowTitle(),
            text + "<br><br>" +
                tr("Значений гаммы, которые можно применить, в нём нет. Ничего не изменено."));
        return;
    }
    // A value the tool has already is not offered: the colour space stays as it was chosen.
    const ExpertFileContent current = parseExpertFileText(expertFileText(m_tool.fileValues()));
    // The target gamma is compared exactly; when the tool has no current target, a missing value
    // also compares equal.
    if (target == current.number(ExpertFileKey::GammaIcm))
        target.reset();
    // The monitor gammas count as equal within 5e-5. Example: 2.20004 against 2.2 differs by 4e-5
    // and is not offered.
    if (monitorGamma && current.number(ExpertFileKey::GammaLutMon) &&
        std::abs(*monitorGamma - *current.number(ExpertFileKey::GammaLutMon)) < 5e-5)
        monitorGamma.reset();
    if (!target && !monitorGamma) {
        QMessageBox::information(this, windowTitle(),
                                 text + "<br><br>" +
                                     tr("Значения гаммы в файле совпадают с текущими. Ничего не изменено."));
        return;
    }
    const std::optional<std::string>& name = content.values[size_t(ExpertFileKey::Monitor)];
    // Both names went through the same trimming, so only a real difference shows the warning;
    // applying is still offered.
    if (name && name != current.values[size_t(ExpertFileKey::Monitor)])
        text += "<br><br>" + tr("<b>Файл записан для другого монитора</b> (%1).")
                                 .arg(QString::fromStdString(*name).toHtmlEscaped());
    text += "<br><br>" + tr("Применить к этому монитору:");
    if (target)
        text += "<br>" + tr("целевую гамму %1").arg(ColorSpaceBox::gammaText(*target, QLocale()));
    if (monitorGamma)
        text += "<br>" + tr("гамму LUT монитора %1").arg(ColorSpaceBox::gammaText(*monitorGamma, QLocale()));
    text += "?";
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default button, so pressing Enter does not apply anything.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::RichText);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Only the values still offered are passed; a dropped value arrives as nothing.
    if (m_tool.applyGammas)
        m_tool.applyGammas(target, monitorGamma);
}

} // namespace rampello
