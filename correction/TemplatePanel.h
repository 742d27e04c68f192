#pragma once
// Shadow and highlight bending in a correction window: the bend buttons ")" (lights), "(" (shadows)
// and "Х" (back to the whole chart), and the template panel below them: one radio button per
// loaded template under "Найдены" / "профили:" and the vertical bending slider.
//
// The window owns the panel, places the three buttons beside its "WP", "GP", "BP" and the panel in
// its extra tools panel, loads the templates when it is first shown and hands the bend keys
// (Ctrl+Shift+W, B, 5) to bendLights(), bendShadows(), resetBend(). The slider is a relative tool:
// moving it bends the working curves from the edit base; leaving it ends the edit cycle and puts
// it back to 0.

#include "correction/CorrectionKeys.h"
#include "correction/CurveModel.h"
#include "correction/TemplateBend.h"
#include "correction/TemplateFile.h"

#include "VisCalVal.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;

namespace rampello {

class CorrectionChartView;

class TemplatePanel : public QWidget
{
    Q_OBJECT

public:
    // What the panel needs of its window.
    struct Hooks
    {
        std::function<void(CorrectionCommand)> run; // "WP", "BP", "GP" as the window runs them
        // Runs an edit on the window's model, then the window's preview cycle.
        std::function<void(const std::function<void(CurveModel&)>&)> edit;
        std::function<const CurveModel&()> model;
        std::function<TVisCalVal&()> settings;       // Mas, RateDark, RateLight, CurrentTemplCurve
        std::function<void()> openExtraPanel;        // the panel lives in it; the slider must be seen
        std::function<void(const std::string&)> log; // the error log
    };

    TemplatePanel(CorrectionChartView& chart, Hooks hooks, QWidget* parent = nullptr);
    ~TemplatePanel() override;

    QPushButton* lightsButton() const { return m_lights; }
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* shadowsButton() const { return m_shadows; }

    // Fills the template list from the folder "Dark_&_Lite_Profiles" of `programFolder`, or of
    // the per-user folder when the program folder's cannot be written and holds no file (the
    // default file is then written and read there). Each file left out is reported in a message.
    void LoadTemplCurves(const std::string& programFolder);

    // ")": "WP", then the chart and slider zoomed onto the lights; "(": "BP" and the shadows.
    void bendLights();
    void bendShadows();
    // "Х": "GP", the whole chart, the panel hidden and both bend buttons up.
    void resetBend();

    // The bending slider keeps "," and "." while it has the focus.
    bool keepsPointKeys(const QWidget* focus) const;

    BendSide side() const { return m_side; }
    const TTemplCurvesArr& TemplCurvesArr() const { return m_TemplCurvesArr; }
    const TTemplCurve& TemplCurve() const { return m_TemplCurve; }

    // The message for a template file that was not loaded.
    static QString errorText(const TemplFileError& error);
    // The moment in the first line of the default file: the locale's short date and long time.
    static std::string generatedAtText(const QDateTime& moment);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void startBend(BendSide side);
    void zoom();
    void setSide(BendSide side);
    void placeRadiosInTabOrder();
    void chooseTemplCurve(int tag);
    void ApplyBend(int position);
    void endBendCycle();

    CorrectionChartView& m_chart;
    Hooks m_hooks;
    TTemplCurvesArr m_TemplCurvesArr;
    TTemplCurve m_TemplCurve;
    BendSide m_side = BendSide::None;

    QPushButton* m_lights = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_shadows = nullptr;
    QLabel* m_found = nullptr;
    QVBoxLayout* m_radioColumn = nullptr;
    QButtonGroup* m_radios = nullptr;
    QSlider* m_slider = nullptr;
};

} // namespace rampello
