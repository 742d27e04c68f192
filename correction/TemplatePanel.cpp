#include "correction/TemplatePanel.h"

#include "correction/CorrectionChartView.h"

#include "SettingsFolder.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace rampello {
namespace {

// The plain text of an HTML hint: the accessible name of a button whose caption is a sign.
QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(QString(html).replace("<br>", " ")).toPlainText().simplified();
}

QPushButton* bendButton(const QString& caption, const QString& hint, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(plainText(hint));
    return button;
}

} // namespace

TemplatePanel::TemplatePanel(CorrectionChartView& chart, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_chart(chart), m_hooks(std::move(hooks))
{
    setObjectName("TemplatePanel");
    m_lights =
        bendButton(")", tr("Изгиб <b>в светах</b><br> <br><u><b>Ctrl+Shift+W</b></u>"), "ButtonBendLights");
    m_reset = bendButton(
        tr("Х"), tr("Сброс масштаба и переход на <b>среднюю</b> точку<br> <br><u><b>Ctrl+Shift+5</b></u>"),
        "ButtonBendReset");
    m_shadows =
        bendButton("(", tr("Изгиб <b>в тенях</b><br> <br><u><b>Ctrl+Shift+B</b></u>"), "ButtonBendShadows");
    m_lights->setCheckable(true);
    m_shadows->setCheckable(true);
    // Pressing a side bends it, also when it is pressed already (the button stays down): the
    // state change acts, so that a screen reader's toggle action does what a click does.
    connect(m_lights, &QPushButton::toggled, this, &TemplatePanel::bendLights);
    connect(m_shadows, &QPushButton::toggled, this, &TemplatePanel::bendShadows);
    connect(m_reset, &QPushButton::clicked, this, &TemplatePanel::resetBend);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    m_found = new QLabel(tr("Найдены\nпрофили:"));
    // The captions share the narrow column with the slider.
    QFont small = m_found->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_found->setFont(small);
    layout->addWidget(m_found);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    layout->addLayout(row, 1);
    m_radioColumn = new QVBoxLayout;
    m_radioColumn->setSpacing(0);
    m_radioColumn->addStretch(1);
    row->addLayout(m_radioColumn, 1);
    m_radios = new QButtonGroup(this);
    m_radios->setExclusive(true);
    // A profile is chosen when its radio goes on, however it went on (a click, the arrow keys, a
    // screen reader's toggle action).
    connect(m_radios, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chooseTemplCurve(id);
    });

    // The thumb up (towards the lower positions) raises the curve: the lowest position is on top.
    m_slider = new QSlider(Qt::Vertical);
    m_slider->setObjectName("BendSlider");
    m_slider->setInvertedAppearance(true);
    m_slider->setInvertedControls(true);
    m_slider->setRange(0, 0);
    m_slider->setMinimumHeight(120);
    m_slider->setAccessibleName(tr("Величина изгиба"));
    m_slider->setToolTip(tr("Величина <b>изгиба</b> по выбранному профилю"));
    m_slider->installEventFilter(this);
    connect(m_slider, &QSlider::valueChanged, this, &TemplatePanel::ApplyBend);
    row->addWidget(m_slider);
    hide();
}

TemplatePanel::~TemplatePanel()
{
    // The window's model is gone by now: the slider losing the focus as it goes must not reach it.
    m_slider->removeEventFilter(this);
}

// ---- Loading ----------------------------------------------------------------------------------------

QString TemplatePanel::errorText(const TemplFileError& error)
{
    QString detail;
    switch (error.problem) {
    case TemplFileProblem::BadDataLine:
        detail = QString::fromStdString(error.line);
        break;
    case TemplFileProblem::NoDarkDelta:
        detail = tr("Кривая DARK отходит от прямой, но нигде не поднимается над ней");
        break;
    case TemplFileProblem::NoLightDelta:
        detail = tr("Кривая LIGHT отходит от прямой, но нигде не опускается под неё");
        break;
    case TemplFileProblem::Unreadable:
        return tr("Не могу прочитать файл профиля выгибания теней и "
                  "светов\r\n\"%1\":\r\n\r\n%2\r\n\r\nПрофиль не "
                  "загружен")
            .arg(QString::fromStdString(error.path), QString::fromStdString(error.line));
    }
    return tr("Ошибка формата данных в файле профиля выгибания теней и "
              "светов\r\n\"%1\":\r\n\r\n%2\r\n\r\nПрофиль "
              "не загружен")
        .arg(QString::fromStdString(error.path), detail);
}

std::string TemplatePanel::generatedAtText(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    // The long time without the time zone Qt's format may add ("t", "tttt").
    QString time = locale.timeFormat(QLocale::LongFormat);
    time = time.remove(QRegularExpression("\\s*t+\\s*")).trimmed();
    return (locale.toString(moment.date(), QLocale::ShortFormat) + " " + locale.toString(moment.time(), time))
        .toStdString();
}

void TemplatePanel::LoadTemplCurves(const std::string& programFolder)
{
    const TemplCurvesLoad load = rampello::LoadTemplCurves(resourceFolderBase(programFolder, kTemplFolder),
                                                           generatedAtText(QDateTime::currentDateTime()));
    for (const std::string& entry : load.errorLog)
        if (m_hooks.log)
            m_hooks.log(entry);
    for (const TemplFileError& error : load.errors)
        QMessageBox::warning(window(), window()->windowTitle(), errorText(error));

    for (QAbstractButton* button : m_radios->buttons()) {
        m_radios->removeButton(button);
        delete button;
    }
    m_TemplCurvesArr = load.TemplCurvesArr;
    for (size_t n = 0; n < m_TemplCurvesArr.size(); ++n) {
        const TTemplCurve& entry = m_TemplCurvesArr[n];
        auto* radio = new QRadioButton(QString::fromStdString(entry.CaptionTempl));
        radio->setFont(m_found->font());
        radio->setObjectName(QString("RadioTempl%1").arg(n + 1));
        radio->setToolTip(QString::fromStdString(entry.HintTempl));
        radio->setToolTipDuration(m_slider->toolTipDuration());
        radio->setProperty("tag", int(n));
        connect(radio, &QRadioButton::released, this, [this] { m_slider->setFocus(); });
        m_radios->addButton(radio, int(n));
        m_radioColumn->insertWidget(int(n), radio);
    }
    placeRadiosInTabOrder();
    const size_t chosen =
        rampello::chooseTemplCurve(m_hooks.settings().CurrentTemplCurve, m_TemplCurvesArr.size());
    m_TemplCurve = m_TemplCurvesArr[chosen];
    const QSignalBlocker block(m_radios);
    m_radios->button(int(chosen))->setChecked(true);
}

// Radios made as the profiles are read stand apart in the window's Tab order; they go just before
// the slider they choose the profile for, so that Tab walks the panel from top to bottom.
void TemplatePanel::placeRadiosInTabOrder()
{
    QWidget* before = m_slider->previousInFocusChain();
    while (before != m_slider && (before->focusPolicy() == Qt::NoFocus || before->parentWidget() == this))
        before = before->previousInFocusChain();
    if (before == m_slider)
        return;
    for (QAbstractButton* radio : m_radios->buttons()) {
        QWidget::setTabOrder(before, radio);
        before = radio;
    }
}

void TemplatePanel::chooseTemplCurve(int tag)
{
    if (tag < 0 || size_t(tag) >= m_TemplCurvesArr.size())
        return;
    m_TemplCurve = m_TemplCurvesArr[size_t(tag)];
    m_hooks.settings().CurrentTemplCurve = tag;
    if (m_side != BendSide::None)
        zoom();
}

// ---- Bending ----------------------------------------------------------------------------------------

void TemplatePanel::bendLights()
{
    startBend(BendSide::Lights);
}

void TemplatePanel::bendShadows()
{
    startBend(BendSide::Shadows);
}

void TemplatePanel::startBend(BendSide side)
{
    // Switching sides with the keys leaves the focus on the slider: the bend so far is kept as the
    // base of the next one.
    if (m_slider->hasFocus())
        endBendCycle();
    // The panel is part of the extra tools; the slider takes the focus only when it can be seen.
    if (m_hooks.openExtraPanel)
        m_hooks.openExtraPanel();
    m_hooks.run(side == BendSide::Lights ? CorrectionCommand::WhitePoint : CorrectionCommand::BlackPoint);
    setSide(side);
    zoom();
    show();
    // The window keeps its own minimum height; it grows when the panel would not fit.
    if (QLayout* outer = window()->layout()) {
        outer->invalidate();
        const int needed = outer->minimumSize().height();
        if (window()->height() < needed)
            window()->resize(window()->width(), needed);
    }
    m_slider->setFocus();
}

void TemplatePanel::resetBend()
{
    m_hooks.run(CorrectionCommand::GrayPoint);
    m_chart.resetZoom();
    // Hiding takes the focus from the slider, which ends a bend in progress.
    hide();
    setSide(BendSide::None);
}

void TemplatePanel::setSide(BendSide side)
{
    m_side = side;
    const QSignalBlocker blockLights(m_lights), blockShadows(m_shadows);
    m_lights->setChecked(side == BendSide::Lights);
    m_shadows->setChecked(side == BendSide::Shadows);
}

void TemplatePanel::zoom()
{
    const TVisCalVal& settings = m_hooks.settings();
    const BendZoom zoom = m_side == BendSide::Lights
                              ? ZoomWhiteBend(m_TemplCurve.ParamTempl, settings.RateLight)
                              : ZoomBlackBend(m_TemplCurve.ParamTempl, settings.RateDark);
    m_chart.setAxes(zoom.bottomMin, zoom.bottomMax, zoom.leftMin, zoom.leftMax);
    const QSignalBlocker block(m_slider);
    m_slider->setRange(zoom.sliderMin, zoom.sliderMax);
    m_slider->setValue(0);
    const int span = zoom.sliderMax - zoom.sliderMin;
    m_slider->setSingleStep(std::max(1, span / 200));
    m_slider->setPageStep(std::max(1, span / 20));
}

void TemplatePanel::ApplyBend(int position)
{
    const CurveModel& model = m_hooks.model();
    if (m_side == BendSide::None || !model.CurSeries())
        return;
    const BendChannels channels = wholeCurveChannels(int(*model.CurSeries()), model.colorReverse());
    const int32_t Mas = m_hooks.settings().Mas;
    m_hooks.edit([&](CurveModel& edited) {
        edited.applyRelativeEdit([&](Coordin& Series, const Coordin& SeriesGamma) {
            rampello::ApplyBend(m_TemplCurve, m_side, position, Mas, channels, {Series.R, Series.G, Series.B},
                                {SeriesGamma.R, SeriesGamma.G, SeriesGamma.B});
        });
    });
}

void TemplatePanel::endBendCycle()
{
    // The bent curves are the base of the next edit; the slider shows neutral again.
    m_hooks.edit([](CurveModel& model) { model.endRelativeEdit(); });
    const QSignalBlocker block(m_slider);
    m_slider->setValue(0);
}

bool TemplatePanel::keepsPointKeys(const QWidget* focus) const
{
    return focus && focus == m_slider;
}

bool TemplatePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider && event->type() == QEvent::FocusOut)
        endBendCycle();
    return QWidget::eventFilter(watched, event);
}

void TemplatePanel::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_slider->setFocus();
}

} // namespace rampello
