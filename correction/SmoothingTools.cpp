/*
 * Connects a correction window's smoothing features. It builds the autopoint buttons and the
 * smoothing menu. It routes one-shot interpolation and slider-driven approximation to the curve
 * model through the window's edit(), and reports failures in message boxes. At construction it
 * starts from the built-in autopoint list, then loads the file the monitor's settings name; any
 * load problem is shown once the event loop runs. The fit window is registered in the monitor's
 * smoothing slot. While it is open, every fit is given m_fitBase, the curves captured as it
 * opened. Closing it empties the slot and ends the relative edit.
 */
#include "correction/SmoothingTools.h"

#include "correction/CorrectionWindow.h"
#include "correction/CurveSmoothing.h"
#include "correction/MonitorWindows.h"
#include "correction/SplineFitWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rampello {
namespace {

// The tool's image list: red, green, blue, brightness, black point, white point, cyan, magenta,
// yellow.
QIcon toolImage(int index)
{
    static const QColor colours[] = {
        Qt::red,   QColor(0, 200, 0),   QColor(80, 80, 255), QColor(160, 160, 160), Qt::black,
        Qt::white, QColor(0, 220, 220), QColor(220, 0, 220), QColor(220, 220, 0)};
    QPixmap pixmap(14, 14);
    // Clamping keeps any index within the nine colours: -1 paints red and 12 paints yellow.
    pixmap.fill(colours[std::clamp(index, 0, 8)]);
    return QIcon(pixmap);
}

QString plainHint(const QString& html)
{
    QTextDocument document;
    // Line breaks become spaces before parsing, so words on separate hint lines do not run
    // together in the plain text. simplified() then collapses the runs of spaces this leaves, such
    // as around the blank "<br> <br>" line.
    document.setHtml(QString(html).replace("<br>", " "));
    return document.toPlainText().simplified();
}

// The width a caption may take in the window's 70-pixel extra tools panel.
constexpr int kPanelCaptionWidth = 60;

// Lines of refused autopoints shown at most; a longer file says how many more there were.
constexpr size_t kRefusedLinesShown = 20;

} // namespace

SmoothingTools::SmoothingTools(CorrectionWindow& tool, MonitorTable& monitors, MonitorWindows& windows,
                               std::string autopointsFolder)
    : QObject(&tool), m_tool(tool), m_monitors(monitors), m_windows(windows),
      m_folder(std::move(autopointsFolder)), m_autoPoints(builtInAutopoints())
{
    m_buttons = buildButtons();
    buildMenu();
    // The window's request for the smoothing menu opens it at the position the window passes.
    connect(&m_tool, &CorrectionWindow::smoothingMenuRequested, this, &SmoothingTools::openMenu);

    provideDefaultAutopoints(m_folder);
    // The name is a local copy, so the name being read stays fixed even if the load writes the
    // settings field passed as its last argument.
    const std::string name = settings().AutopointsFilename;
    const AutopointsLoad load =
        LoadAutopointsFile(m_folder, name, m_autoPoints, settings().AutopointsFilename);
    // A message is due when the file was not taken or when some of its lines were refused. The
    // zero-delay timer defers the box until the event loop runs, so it appears over a window that
    // is already up. load is captured by value because the local is gone by then.
    if (!load.taken() || !load.refused.empty())
        QTimer::singleShot(0, this, [this, load] { showLoad(load); });
}

TVisCalVal& SmoothingTools::settings()
{
    // The monitor is looked up anew on every call, by the index the window reports at that moment.
    return m_monitors[m_tool.Mon()].VisCalVal;
}

QWidget* SmoothingTools::buildButtons()
{
    auto* holder = new QWidget;
    holder->setObjectName("AutopointsButtons");
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    // Tool buttons: their narrow margins fit the caption into the panel's width.
    auto* autopoints = new QToolButton;
    autopoints->setText(tr("Автоточки"));
    autopoints->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The caption fits the 70-pixel panel, in a slightly smaller font where it must.
    QFont font = autopoints->font();
    // Shrinks the font by half a point until the caption fits 60 pixels or the size reaches 6
    // points. For example, a 9-point caption measuring 66 pixels tries 8.5, then 8.0, and stops at
    // the first size that fits.
    while (QFontMetrics(font).horizontalAdvance(autopoints->text()) > kPanelCaptionWidth &&
           font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    autopoints->setFont(font);
    autopoints->setObjectName("ButtonAutopoints");
    autopoints->setToolTip(tr("Выбрать файл с другим списком автоточек"));
    // The custom policy turns a right click into customContextMenuRequested, which opens the
    // smoothing menu at the click's global position.
    autopoints->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(autopoints, &QToolButton::clicked, this, &SmoothingTools::chooseAutopointsFile);
    connect(autopoints, &QToolButton::customContextMenuRequested, this,
            [this, autopoints](QPoint at) { openMenu(autopoints->mapToGlobal(at)); });
    column->addWidget(autopoints);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Each step button shows the rich-text hint as its tooltip and carries its plain form as its
    // accessible name. forward sets the direction passed to stepAutopoint.
    const auto stepButton = [this, row](const char* caption, const char* name, const QString& hint,
                                        bool forward) {
        auto* button = new QToolButton;
        button->setText(caption);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setAccessibleName(plainHint(hint));
        connect(button, &QToolButton::clicked, this, [this, forward] { stepAutopoint(forward); });
        row->addWidget(button);
    };
    stepButton("<", "ButtonPrevAutopoint",
               tr("Циклический переход<br>по ключевым точкам<br> <br><u><b>(Shift+Сtrl+&lt;)<b><u>"), false);
    stepButton(">", "ButtonNextAutopoint",
               tr("Циклический переход<br>по ключевым точкам<br> <br><u><b>(Shift+Сtrl+&gt;)<b><u>"), true);
    column->addLayout(row);
    return holder;
}

void SmoothingTools::buildMenu()
{
    m_menu = new QMenu(&m_tool);
    m_menu->setObjectName("SmoothingMenu");
    // A disabled first entry serves as the menu's title; openMenu relabels it and sets its icon
    // for the current channel.
    m_header = m_menu->addAction(tr("Сглаживание"));
    m_header->setObjectName("SmoothingHeader");
    m_header->setEnabled(false);
    m_menu->addSeparator();
    const std::pair<TypeSpline, QString> commands[] = {
        {TypeSpline::Akima, tr("Интерполировать по автоточкам (сплайн Акимы)")},
        {TypeSpline::Cubic, tr("Интерполировать по автоточкам (кубический сплайн)")},
        {TypeSpline::Approximation, tr("Аппроксимировать по автоточкам (штрафной сплайн)")},
        {TypeSpline::ApproximationAllPoints, tr("Аппроксимировать по всем точкам (штрафной сплайн)")}};
    for (const auto& [spline, caption] : commands) {
        QAction* action = m_menu->addAction(caption);
        // Commands are stored by their TypeSpline value, which is how approximate() finds the
        // command's icon for the fit window.
        m_commands[size_t(spline)] = action;
        // The two penalized-spline commands open the slider window. The interpolating ones apply
        // once, straight away.
        const bool fit = spline == TypeSpline::Approximation || spline == TypeSpline::ApproximationAllPoints;
        connect(action, &QAction::triggered, this,
                [this, spline = spline, fit] { fit ? approximate(spline) : smoothOnce(spline); });
    }
}

void SmoothingTools::openMenu(QPoint globalPosition)
{
    const CurveModel& model = m_tool.model();
    // When smoothingImage returns no image for the current series and colour mode, the menu keeps
    // its previous header and icons.
    if (const std::optional<int> image = smoothingImage(model.CurSeries(), model.colorReverse())) {
        // QT_TR_NOOP only marks these texts for translation. tr() below translates them when the
        // menu opens, so a language change shows on the next opening.
        static const char* const headers[] = {QT_TR_NOOP("Сглаживание Красного канала"),
                                              QT_TR_NOOP("Сглаживание Зелёного канала"),
                                              QT_TR_NOOP("Сглаживание Синего канала"),
                                              QT_TR_NOOP("Сглаживание канала Яркости"),
                                              nullptr,
                                              nullptr,
                                              QT_TR_NOOP("Сглаживание Зелёного и Синего каналов"),
                                              QT_TR_NOOP("Сглаживание Красного и Синего каналов"),
                                              QT_TR_NOOP("Сглаживание Красного и Зелёного каналов")};
        // The header is framed in dashes: for image 0, it is "-" followed by the translated red
        // channel text and "-".
        m_header->setText("-" + tr(headers[*image]) + "-");
        const QIcon icon = toolImage(*image);
        m_header->setIcon(icon);
        // All four commands take the channel's icon, which approximate() later hands on to the fit
        // window.
        for (QAction* command : m_commands)
            command->setIcon(icon);
    }
    m_menu->popup(globalPosition);
}

void SmoothingTools::smoothOnce(TypeSpline spline)
{
    if (!m_tool.model().CurSeries())
        return;
    InterpolationResult result;
    // The result is copied out of the lambda so that it can be reported after the edit has
    // finished.
    m_tool.edit([&](CurveModel& model) { result = rampello::smoothOnce(model, spline, m_autoPoints); });
    report(result, &m_tool);
}

void SmoothingTools::approximate(TypeSpline spline)
{
    if (!m_tool.model().CurSeries())
        return;
    // One undo snapshot is saved before the fit window's repeated fits start changing the curves.
    m_tool.edit([](CurveModel& model) { model.SaveUndo(); });
    ShowSlider(spline, m_commands[size_t(spline)]->icon());
}

void SmoothingTools::stepAutopoint(bool forward)
{
    if (!m_tool.model().CurSeries())
        return;
    m_tool.edit([&](CurveModel& model) { rampello::stepAutopoint(model, m_autoPoints, forward); });
}

void SmoothingTools::ShowSlider(TypeSpline spline, const QIcon& icon)
{
    // slot is a reference into the monitor's window table, so the assignment below registers the
    // new window there.
    QPointer<QWidget>& slot = m_windows[m_tool.Mon()].TestTables[kSmoothingWindowSlot];
    // An open fit window is retargeted rather than opened a second time; m_fitBase stays as it was
    // captured at that window's opening.
    if (auto* open = qobject_cast<SplineFitWindow*>(slot.data())) {
        open->setSpline(spline);
        return;
    }
    SplineFitWindow::Host host;
    host.Interpolation = [this](TypeSpline kind, double rho, int M) {
        InterpolationResult result;
        m_tool.edit([&](CurveModel& model) {
            // Each fit is given m_fitBase, the curves as they were when the window opened,
            // together with the slider positions.
            result = rampello::Interpolation(model, m_fitBase, kind, rho, M, m_autoPoints);
        });
        // Failures are shown over the fit window held in the slot. When the slot is empty, report
        // falls back to the correction window.
        report(result, m_windows[m_tool.Mon()].TestTables[kSmoothingWindowSlot]);
    };
    host.degreeFreedomLimit = [this](TypeSpline kind) { return degreeFreedomLimit(kind, m_autoPoints); };
    host.storedPositions = [this](TypeSpline kind) {
        const TVisCalVal& stored = settings();
        // All-points approximation keeps its own stored pair, separate from autopoint
        // approximation, so each mode reopens with its own last slider positions.
        return kind == TypeSpline::ApproximationAllPoints
                   ? std::pair{stored.SmoothingAllPoints, stored.DegreeFreedomAllPoints}
                   : std::pair{stored.Smoothing, stored.DegreeFreedom};
    };
    // Writes to the same pair that storedPositions reads for this kind.
    host.storePositions = [this](TypeSpline kind, int smoothing, int M) {
        TVisCalVal& stored = settings();
        (kind == TypeSpline::ApproximationAllPoints ? stored.SmoothingAllPoints : stored.Smoothing) =
            smoothing;
        (kind == TypeSpline::ApproximationAllPoints ? stored.DegreeFreedomAllPoints : stored.DegreeFreedom) =
            M;
    };
    host.closed = [this] {
        // Emptying the slot lets the next ShowSlider open a fresh window instead of retargeting
        // this closing one.
        m_windows[m_tool.Mon()].TestTables[kSmoothingWindowSlot] = nullptr;
        // The fitted curve becomes the base of the next edit.
        m_tool.edit([](CurveModel& model) { model.endRelativeEdit(); });
    };
    // Every step fits from the curves as they are now (the undo snapshot of the command).
    m_fitBase = m_tool.model().Series();
    auto* fit = new SplineFitWindow(&m_tool, std::move(host));
    // Assigning through the reference fills the monitor's smoothing slot.
    slot = fit;
    fit->setSpline(spline);
    fit->setWindowIcon(icon);
    // Placed 10 pixels right of and below the correction window's frame corner.
    fit->move(m_tool.frameGeometry().topLeft() + QPoint(10, 10));
    fit->show();
}

bool SmoothingTools::report(const InterpolationResult& result, QWidget* parent)
{
    QString text;
    switch (result.status) {
    case InterpolationStatus::Done:
        // Success shows nothing and tells the caller true.
        return true;
    case InterpolationStatus::TooFewNodes:
        text = tr("Недостаточно автоточек для построения сплайна");
        break;
    case InterpolationStatus::NodeOutsideCurve:
        // %1 is the offending node's value as the interpolation reported it.
        text = tr("Автоточка %1 вне кривой (0..255); сплайн не построен").arg(result.node);
        break;
    case InterpolationStatus::SplineError:
        text = tr("Сплайн не построен, кривые не изменены: %1").arg(QString::fromStdString(result.error));
        break;
    }
    // With no parent given, the box goes over the correction window.
    QMessageBox::warning(parent ? parent : &m_tool, m_tool.windowTitle(), text);
    return false;
}

void SmoothingTools::LoadAutopoints(const std::string& name)
{
    // The settings field is passed along with the name, as in the constructor.
    showLoad(LoadAutopointsFile(m_folder, name, m_autoPoints, settings().AutopointsFilename));
}

void SmoothingTools::chooseAutopointsFile()
{
    const QString picked =
        QFileDialog::getOpenFileName(&m_tool, tr("Выберите файл автоточек"), QString::fromStdString(m_folder),
                                     tr("Файл автоточек (*.ap);;Текстовый файл (*.txt)"));
    if (!picked.isEmpty())
        autopointsFilePicked(picked);
}

void SmoothingTools::autopointsFilePicked(const QString& path)
{
    // A file outside the autopoint folder is not loaded; the user sees "not found" with the path
    // as chooseAutopointsFile chose to show it.
    const AutopointsChoice choice = rampello::chooseAutopointsFile(m_folder, path.toStdString());
    if (choice.inFolder) {
        LoadAutopoints(choice.name);
        return;
    }
    AutopointsLoad notFound;
    notFound.message = AutopointsMessage::FileNotFound;
    notFound.path = choice.pathShown;
    showLoad(notFound);
}

void SmoothingTools::showLoad(const AutopointsLoad& load)
{
    const QString path = QString::fromStdString(load.path);
    QStringList lines;
    switch (load.message) {
    case AutopointsMessage::None:
        break;
    case AutopointsMessage::FileNotFound:
        lines << tr("Файл автоточек не найден: %1").arg(path);
        break;
    case AutopointsMessage::NotAutopointsFile:
        lines << tr("Это не файл с автоточками: \n\n\"%1\"").arg(path);
        break;
    case AutopointsMessage::ReadError:
        lines << tr("Ошибка чтения данных из файла автоточек\n\n\"%1\"").arg(path);
        break;
    }
    if (!load.refused.empty()) {
        // With no message yet, the quoted path heads the list; otherwise an empty line takes its
        // place. One further empty line follows in both cases.
        lines << (lines.isEmpty() ? QString("\"%1\"").arg(path) : QString()) << QString();
        // At most 20 refused lines are listed. With 25 refused, 20 are shown and the tail reports
        // 5 more.
        for (size_t i = 0; i < load.refused.size() && i < kRefusedLinesShown; ++i)
            lines << tr("Точка %2 в строке %1 файла автоточек вне кривой (0..255); строка пропущена")
                         .arg(load.refused[i].line)
                         .arg(load.refused[i].Point);
        if (load.refused.size() > kRefusedLinesShown)
            lines << tr("… и ещё строк вне кривой: %1").arg(load.refused.size() - kRefusedLinesShown);
    }
    // No box appears when neither a message nor a refused line was produced.
    if (!lines.isEmpty())
        QMessageBox::warning(&m_tool, m_tool.windowTitle(), lines.join('\n'));
}

} // namespace rampello
