#pragma once
// ExpertSettingsWindow: "Экспертные настройки" of one correction tool. It edits the tool's tuning
// values: the brightness weights, the step sizes of its edits, the gamma slider's range, width and
// rounding (page "Общие"); the stripe computation's parameters with a live preview for the current
// point (page "Визуальный тест", stored only by "Запомнить"); the bending sensitivity and
// proportions (page "Изгиб в тенях и светах"). Ctrl+Alt+Z in either window and Esc close it.

#include "correction/ToolParts.h"
#include "correction/ExpertSettings.h"

#include "MonitorTable.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace rampello {

class MonitorWindows;
class SettingsModel;

// The preview chart: three lines over 0..255 × 0..255.
class ExpertChart : public QWidget
{
    Q_OBJECT
public:
    struct Line
    {
        QColor colour;
        std::vector<QPoint> points; // (level, value)
    };
    explicit ExpertChart(QWidget* parent = nullptr);
    void setLines(std::vector<Line> lines);
    const std::vector<Line>& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Line> m_lines;
};

// The six squares: grey on the left, stripes on the right; the picture is in device pixels.
class ExpertSquares : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSquare = 50;
    static constexpr int kGap = 4;
    explicit ExpertSquares(QWidget* parent = nullptr);
    // Grey squares `grey` ± ΔY, stripes of the dark and light levels.
    void draw(int greyLevel, int DeltaY, int dark, int light);
    // The picture as drawn (and, with the colour module on, converted).
    QImage& picture() { return m_picture; }
    // Square `row` (0..2) of `column` (0 grey, 1 stripes) in the picture's pixels.
    QRect squareRect(int column, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

class ExpertSettingsWindow : public QWidget
{
    Q_OBJECT

public:
    // What the window needs of its tool.
    struct Tool : ToolParts
    {
        // The tool's current point, its gamma, ΔY, as the test tables read them.
        std::function<TestTableRequest()> request;
        // The colour table of the tables' last redraw.
        std::function<ColorTable()> colorTable;
        // Converts the squares through the colour module when it is on for the monitor.
        std::function<void(QImage&)> colourManage;
        std::function<void()> FillScale;
        std::function<void(double)> setGammaSliderRange;
        std::function<void(int)> setGammaSliderWidth;
        std::function<void()> weightsChanged;       // k_Red, k_Green, k_Blue
        std::function<void()> stepSizesChanged;     // the settings' four scale factors
        std::function<void()> gammaRoundingChanged; // GammaRoundTo
        // The five values "Сохранить" writes: monitor, video card, target gamma, "LUT Mon", "LUT VA".
        std::function<ExpertFileValues()> fileValues;
        // Applies a target gamma (the colour-space box's own entry) and the monitor's gamma.
        std::function<void(std::optional<double> target, std::optional<double> monitor)> applyGammas;
    };

    ExpertSettingsWindow(QWidget* owner, Tool tool);
    ~ExpertSettingsWindow() override;

    // Shows the window beside its tool (below it, or centred on it and kept on top when the
    // monitor's work area has no room below).
    void showBesideTool();

    // Recomputes and redraws the preview of "Визуальный тест" with the page's parameters.
    void ExpertFillScale();

    // The parameters of "Визуальный тест" as the page shows them (not yet stored).
    StripeParameters pageParameters() const;
    const std::optional<ExpertPreview>& preview() const { return m_preview; }
    ExpertChart* chart() const { return m_chart; }
    ExpertSquares* squares() const { return m_squares; }

    // "Сохранить" to `path` and "Загрузить" from it, without the file dialogs (which the buttons
    // show first). Loading shows what the file holds and asks before it applies its gammas.
    bool saveTo(const QString& path);
    void openFile(const QString& path);

    static constexpr int kWidth = 500;
    static constexpr int kMinimumHeight = 281;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildVisualTestPage();
    QWidget* buildBendingPage();
    void takeValues();
    void stepTextEdited(QLineEdit* edit);
    void manualTrial();
    void remember();
    void save();
    void chooseFile();
    void showProportion(QSlider* slider, QLabel* upper, QLabel* lower);
    TVisCalVal& visCal() const;

    Tool m_tool;
    QWidget* m_owner;
    bool m_created = false; // the handlers store nothing while the values are loaded
    std::optional<ExpertPreview> m_preview;

    QTabWidget* m_pages = nullptr;
    QDoubleSpinBox* m_kRed = nullptr;
    QDoubleSpinBox* m_kGreen = nullptr;
    QDoubleSpinBox* m_kBlue = nullptr;
    QLineEdit* m_gammaStep = nullptr;
    QLineEdit* m_blackLevelStep = nullptr;
    QLineEdit* m_brightnessStep = nullptr;
    QLineEdit* m_contrastStep = nullptr;
    QSpinBox* m_pointStep = nullptr;
    QDoubleSpinBox* m_gammaRange = nullptr;
    QSpinBox* m_gammaWidth = nullptr;
    QSpinBox* m_gammaRounding = nullptr;

    QSpinBox* m_SZ = nullptr;
    QSpinBox* m_MinDY = nullptr;
    QSpinBox* m_DeltaX1 = nullptr;
    QCheckBox* m_line = nullptr;
    QCheckBox* m_tune = nullptr;
    QLineEdit* m_grey = nullptr;
    QLineEdit* m_dark = nullptr;
    QLineEdit* m_light = nullptr;
    QLineEdit* m_mezha = nullptr;
    QLineEdit* m_mezha2 = nullptr;
    QLineEdit* m_X1 = nullptr;
    QLineEdit* m_X2 = nullptr;
    QLineEdit* m_upperStart = nullptr;
    QLineEdit* m_upperPartner = nullptr;
    QPushButton* m_remember = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
    ExpertChart* m_chart = nullptr;
    ExpertSquares* m_squares = nullptr;

    QSlider* m_mas = nullptr;
    QLabel* m_masLabel = nullptr;
    QSlider* m_rateDark = nullptr;
    QLabel* m_darkUpper = nullptr;
    QLabel* m_darkLower = nullptr;
    QSlider* m_rateLight = nullptr;
    QLabel* m_lightUpper = nullptr;
    QLabel* m_lightLower = nullptr;
};

} // namespace rampello
