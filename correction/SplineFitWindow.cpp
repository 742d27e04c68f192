/*
 * Runs the slider dialog of penalized-spline approximation. One slider sets smoothing in tenths,
 * the other the degrees of freedom M, and together they drive the host's Interpolation callback.
 * Fits are posted through timers and coalesced by m_fitPending. The first show reads the stored
 * positions and the M limit from the host, then posts the first fit; slider changes before that
 * only update the labels. OK, Escape and the title bar's close run any pending fit. Closing then
 * stores the positions and calls closed once, while m_closed stops later fits and repeated closes.
 */
#include "correction/SplineFitWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace rampello {

SplineFitWindow::SplineFitWindow(QWidget* owner, Host host)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      m_host(std::move(host))
{
    setObjectName("SplineFitWindow");
    // The window is deleted once closed, so the host's slot must not keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The owner takes no input while the fit runs from its curves.
    setWindowModality(Qt::WindowModal);

    m_smoothing = new QSlider(Qt::Horizontal);
    m_smoothing->setObjectName("SliderSmoothing");
    m_smoothing->setRange(0, kSmoothingMaximum);
    // Provisional positions until showEvent loads the stored ones.
    m_smoothing->setValue(30);
    m_degreeFreedom = new QSlider(Qt::Horizontal);
    m_degreeFreedom->setObjectName("SliderDegreeFreedom");
    // A wide range for now; showEvent narrows the maximum to the host's limit.
    m_degreeFreedom->setRange(kDegreeFreedomMinimum, kMaximumDegreeFreedomAllPoints);
    m_degreeFreedom->setValue(256);
    setHints();

    auto* smoothingLabel = new QLabel(tr("Степень сглаживания (0...6):"));
    smoothingLabel->setBuddy(m_smoothing);
    m_smoothing->setAccessibleName(smoothingLabel->text());
    m_smoothingValue = new QLabel;
    m_smoothingValue->setObjectName("SmoothingValue");
    auto* degreeFreedomLabel = new QLabel(tr("Степень свободы"));
    degreeFreedomLabel->setBuddy(m_degreeFreedom);
    m_degreeFreedomLimit = new QLabel;
    m_degreeFreedomLimit->setObjectName("DegreeFreedomLimit");
    m_degreeFreedomValue = new QLabel;
    m_degreeFreedomValue->setObjectName("DegreeFreedomValue");
    for (QLabel* value : {m_smoothingValue, m_degreeFreedomValue}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Value labels reserve the width of four digits so the layout does not shift as the
        // numbers change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("0000"));
    }

    m_reset = new QToolButton;
    m_reset->setObjectName("ButtonMinimumDegreeFreedom");
    m_reset->setText("←");
    m_reset->setToolTip(tr("Сбросить значение к максимальной производительности."));
    m_reset->setAccessibleName(m_reset->toolTip());
    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName("ButtonOK");
    m_ok->setToolTip(tr("Закрыть инструмент аппроксимации."));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(1);
    auto* degreeFreedomCaption = new QHBoxLayout;
    degreeFreedomCaption->setSpacing(0);
    degreeFreedomCaption->addWidget(degreeFreedomLabel);
    degreeFreedomCaption->addWidget(m_degreeFreedomLimit);
    degreeFreedomCaption->addStretch(1);
    grid->addWidget(smoothingLabel, 0, 0, 1, 2);
    grid->addWidget(m_smoothingValue, 0, 2);
    grid->addWidget(m_smoothing, 1, 0, 1, 3);
    grid->addLayout(degreeFreedomCaption, 2, 0, 1, 2);
    grid->addWidget(m_degreeFreedomValue, 2, 2);
    grid->addWidget(m_reset, 3, 0);
    grid->addWidget(m_degreeFreedom, 3, 1);
    grid->addWidget(m_ok, 3, 2);
    grid->setColumnStretch(1, 1);

    connect(m_smoothing, &QSlider::valueChanged, this, &SplineFitWindow::sliderMoved);
    connect(m_degreeFreedom, &QSlider::valueChanged, this, &SplineFitWindow::sliderMoved);
    connect(m_reset, &QToolButton::clicked, this,
            [this] { m_degreeFreedom->setValue(m_degreeFreedom->minimum()); });
    connect(m_ok, &QPushButton::clicked, this, &SplineFitWindow::finish);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &SplineFitWindow::finish);

    setMinimumWidth(300);
    resize(300, sizeHint().height());
    // The height is fixed at the layout's natural height; only the width can grow beyond 300.
    setFixedHeight(sizeHint().height());
}

void SplineFitWindow::setHints()
{
    m_smoothing->setToolTip(tr("Степень сглаживания кривой.<br><br>") + "\n" +
                            tr("При проблемах с производительностью уменьшите значение нижнего ползунка."));
    m_degreeFreedom->setToolTip(
        tr("Сила притяжения точек сглаженной кривой к первичным точкам.<br><br>") + "\n" +
        tr("Уменьшите при проблемах с производительностью (кнопка слева сразу сбрасывает значение к "
           "максимальной производительности).<br><br>") +
        "\n" +
        tr("Увеличите для повышения точности расчёта и близости к первичным точкам (максимальное "
           "значение = Кол-во точек * 3)."));
}

void SplineFitWindow::changeEvent(QEvent* event)
{
    // Tooltips are rebuilt on a language change because they are assembled from several translated
    // parts.
    if (event->type() == QEvent::LanguageChange)
        setHints();
    QWidget::changeEvent(event);
}

void SplineFitWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads positions; a later show keeps what the user has set.
    if (m_shown)
        return;
    const auto [smoothing, degreeFreedom] = m_host.storedPositions(m_spline);
    const int limit = m_host.degreeFreedomLimit(m_spline);
    // The maximum never drops below kDegreeFreedomMinimum, even when the limit does, while the
    // label shows the limit itself.
    m_degreeFreedom->setMaximum(std::max(kDegreeFreedomMinimum, limit));
    // These changes run sliderMoved while m_shown is still false, so they only update the labels;
    // the single fit is posted below.
    m_smoothing->setValue(smoothing);
    m_degreeFreedom->setValue(degreeFreedom);
    m_degreeFreedomLimit->setText(tr(" (4...%1):").arg(limit));
    m_degreeFreedom->setAccessibleName(tr("Степень свободы") + m_degreeFreedomLimit->text());
    showValues();
    setWindowTitle(tr("Аппроксимация выполнена"));
    m_smoothing->setFocus();
    m_shown = true;
    // Setting the flag before posting makes slider moves in the meantime join this first fit
    // instead of posting another.
    m_fitPending = true;
    QTimer::singleShot(1, this, &SplineFitWindow::runFit);
}

void SplineFitWindow::showValues()
{
    // Smoothing is held in tenths: 35 is shown as 3.5, written with the locale's decimal
    // separator.
    m_smoothingValue->setText(QLocale().toString(m_smoothing->value() / 10.0));
    m_degreeFreedomValue->setText(QString::number(m_degreeFreedom->value()));
}

void SplineFitWindow::sliderMoved()
{
    showValues();
    if (!m_shown)
        return;
    setWindowTitle(tr("Ждите, идёт процесс аппроксимации..."));
    // Steps that come faster than the fits coalesce: one fit is posted, and it takes the
    // positions the sliders hold when it runs.
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, &SplineFitWindow::runFit);
}

void SplineFitWindow::runFit()
{
    // Cleared first, so a slider move during the fit posts a new one.
    m_fitPending = false;
    if (m_closed)
        return;
    // rho is the slider value in tenths: 42 gives 4.2.
    m_host.Interpolation(m_spline, m_smoothing->value() / 10.0, m_degreeFreedom->value());
    setWindowTitle(tr("Аппроксимация выполнена"));
    emit fitted();
}

void SplineFitWindow::finish()
{
    // The curve kept is that of the positions stored.
    if (m_fitPending)
        runFit();
    close();
}

void SplineFitWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closed)
        return;
    // The user's close (the title bar's cross) keeps the last positions' curve too; a close of the
    // owner fits nothing more, as the owner has put the LUT back already.
    if (event->spontaneous() && m_fitPending)
        runFit();
    // Set before the host is told, so a runFit still queued returns without fitting.
    m_closed = true;
    m_host.storePositions(m_spline, m_smoothing->value(), m_degreeFreedom->value());
    // closed may be left empty by the host, so it is called only when set.
    if (m_host.closed)
        m_host.closed();
}

} // namespace rampello
