#pragma once
// SplineFitWindow: the fit window of the penalized smoothing spline. Its two sliders (smoothing rho and
// the number M of basis functions) refit the owning correction window's curves from the same
// base at every step; closing it keeps the result. The owner takes no input while it is open.

#include "correction/Interpolation.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace rampello {

class SplineFitWindow : public QWidget
{
    Q_OBJECT

public:
    struct Host
    {
        // Runs the fit on the owner's curves.
        std::function<void(TypeSpline spline, double rho, int M)> Interpolation;
        // The upper limit of the second slider for a spline kind.
        std::function<int(TypeSpline spline)> degreeFreedomLimit;
        // The stored slider positions of a kind (smoothing 0..60, M), and storing them on close.
        std::function<std::pair<int, int>(TypeSpline spline)> storedPositions;
        std::function<void(TypeSpline spline, int smoothing, int M)> storePositions;
        // The window has closed: the fitted curve becomes the base of the owner's next edit.
        std::function<void()> closed;
    };

    static constexpr int kSmoothingMaximum = 60; // slider 1: rho · 10
    static constexpr int kDegreeFreedomMinimum = 4;

    SplineFitWindow(QWidget* owner, Host host);

    TypeSpline spline() const { return m_spline; }
    void setSpline(TypeSpline spline) { m_spline = spline; }

signals:
    // A fit has run and its curve is on the owner's monitor.
    void fitted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHints();
    void sliderMoved();
    void runFit();
    void finish(); // "OK" and Esc: the pending fit, then close
    void showValues();

    Host m_host;
    TypeSpline m_spline = TypeSpline::Approximation;
    bool m_shown = false;      // changes before the window is fully shown fit nothing
    bool m_fitPending = false; // a fit is posted; it takes the sliders' positions when it runs
    bool m_closed = false;
    QSlider* m_smoothing = nullptr;
    QSlider* m_degreeFreedom = nullptr;
    QLabel* m_smoothingValue = nullptr;
    QLabel* m_degreeFreedomLimit = nullptr;
    QLabel* m_degreeFreedomValue = nullptr;
    QToolButton* m_reset = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace rampello
