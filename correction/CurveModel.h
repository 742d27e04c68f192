#pragma once
// The working state of one monitor's correction tool: the five curve records, the selected
// channel and point with their shoulders and anchor, the relative edit cycle, one level of undo,
// the restore point, and every edit that changes the curves. It never touches a display: each
// preview is a finished ramp handed to `preview`, which the window connects to the monitor.
//
// Driving it: open() with what the video card and the main table hold; SelectChannel() (or
// clickPoint()) makes a channel current; SelectPoint2(), setLeftShoulder(), ... move the
// anchor; ChangePointValue() edits a point. Whole-curve tools (brightness, contrast, black level,
// gamma, and the later bending and smoothing) go through applyRelativeEdit(): their result is
// computed from the edit base `SeriesGamma`, taken at the first change after endRelativeEdit().

#include "correction/Coordin.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace rampello {

// The anchor snapshot of one curve at the current point.
struct PointAnchor
{
    std::vector<int32_t> left;  // the l−1 values left of the point, leftmost first
    std::vector<int32_t> right; // the r−1 values right of the point
    int32_t oldValue = 0;
};

struct ShoulderWidths
{
    int l_diap = 0;
    int r_diap = 0;
    int l_diap_temp = 0;
    int r_diap_temp = 0;
    bool narrowed = false; // false: the narrowed widths could not be applied (the warning shows)

    bool operator==(const ShoulderWidths&) const = default;
};

// The effective widths at point p for shoulder edits L and R and the narrowed width n.
ShoulderWidths CalcShoulders(int p, int n, int L, int R);

// The snapshot of `curve` around p with widths l and r.
PointAnchor SaveNeighbours(const IntCurve& curve, int p, int r, int l);

// Writes w at p and tapers the change linearly to zero at p − l and p + r, from the snapshot.
void SpreadChange(IntCurve& curve, int p, const PointAnchor& anchor, int r, int l, int32_t w);

// Fixed-point stepping: the point after and before p among the multiples of `step`.
int NextStep(int p, int step);
int PrevStep(int p, int step);

class CurveModel
{
public:
    // Called with every preview ramp; false when the display refused it.
    std::function<bool(const tramparray&)> preview;
    // The test tables repaint from the current point, channel and ΔY (FillScale); may throw.
    std::function<void()> fillScale;
    // SelectPoint2 runs in six guarded parts: 1 the shoulders, 2 the reference curve V, 3 the
    // anchor snapshot, 4 the value, 5 FillScale, 6 the window's test image panel. The window does
    // its share of parts 1, 4 and 6 in `selectPointPart` (the channel button and point edit, the
    // value controls, the panel); it may throw.
    std::function<void(int part, int index)> selectPointPart;
    // A part of SelectPoint2 threw: after parts 1 to 3 the selection stops, after 4 and 5 it goes
    // on with the next part. Without it the exception goes on to SelectPoint2's caller.
    std::function<void(int part, int index, const std::exception& error)> selectPointFailed;

    explicit CurveModel(BrightnessWeights weights = kFixedBrightnessWeights) : m_weights(weights) {}

    // Opening: the restore point takes the video card's ramp (`deviceRamp`; the monitor's
    // working ramp when the card could not be read) and the brightness of the monitor's working
    // ramp; the working curves take the main table's values.
    void open(const std::optional<tramparray>& deviceRamp, const tramparray& origramparray,
              const std::array<int32_t, kRampWords>& table);

    // Settings of the anchor, as loaded from the monitor's settings when the window is shown.
    void setShoulderEdits(int L, int R); // no linking, no re-anchoring
    void setLink(bool on) { m_link = on; }
    void setNarrowing(bool on) { m_narrowing = on; }
    void setNarrowedWidthSilently(int n) { m_narrowedWidth = n; }
    void setInitialPoint(int p) { m_point = p; }
    void setColorReverse(bool on) { m_reverse = on; }
    void setWeights(BrightnessWeights weights) { m_weights = weights; }

    // Channel and point.
    void SelectChannel(CurveTag tag);
    void clickPoint(CurveTag tag, int point); // a click on a graph line: no undo snapshot
    // The point edit changed (also "," and "."): re-anchors, takes the undo snapshot. Throws
    // std::out_of_range "ValueIndex > 255" for a point past the last.
    void SelectPoint2(int p);
    void ReselectCurrentPoint();
    void ReanchorPoint(int n);

    // Shoulder edits: linked, they move together; a linked change that would take the other
    // edit out of 0..255 is refused and the edit keeps its previous value.
    void setLeftShoulder(int value);
    void setRightShoulder(int value);
    void setNarrowedWidth(int n); // the ΔXV width edit changed
    void toggleNarrowing(bool on);
    // BP, WP, GP and Shift+0; stepping through fixed points.
    void presetBlackPoint();
    void presetWhitePoint();
    void presetGrayPoint();
    void presetNarrowShoulders();
    void nextStep(int step);
    void prevStep(int step);

    // The value of the current point changed to w (negatives count as 0). False when the edit is
    // ignored: no channel, or a relative edit in progress.
    bool ChangePointValue(int32_t w);
    // Ctrl/Shift+Up/Down: the value edit moves by `delta` within 0..65535.
    bool stepValue(int32_t delta);

    // Whole-curve tools. Each computes Series from the edit base and the tool's value.
    void applyBrightness(int32_t k);
    void applyContrast(int32_t k);
    // False when the new black point would be darker than black: the curves stay as they are.
    bool applyBlackLevel(int32_t k);
    void applyGamma(int sliderValue);
    // The general form for later tools (bending, smoothing): `compute` writes Series's channels
    // from SeriesGamma for the affected channels; X, SeriesTemp, the anchor and the preview follow.
    void applyRelativeEdit(const std::function<void(Coordin& Series, const Coordin& SeriesGamma)>& compute);
    // The tool's control lost the focus: its result becomes the base of the next edit.
    void endRelativeEdit() { NewEditGammaFlag = true; }
    // The gamma slider closed: a changed text starts a new cycle from the bent curves.
    void gammaEditFinished(bool textChanged);
    // The channels brightness, contrast, gamma and bending act on.
    std::vector<CurveTag> affectedChannels() const;

    // "В LUT": the working curves become the restore point. Returns the ramp written.
    tramparray commit();
    // One level of undo for the selected channel.
    void undo();
    // Closing: the working curves go back to the restore point, which is previewed.
    void restore();

    // Helpers named as the window calls them.
    void SaveUndo();
    void SaveEditBase();
    void SyncTemp();
    void RecalcBrightness(Coordin& curves) const;
    tramparray BuildRamp(bool fromSeries) const;
    bool PreviewToLUT(bool fromSeries);

    // State.
    const Coordin& Series() const { return m_series; }
    const Coordin& SeriesTemp() const { return m_seriesTemp; }
    const Coordin& SeriesGamma() const { return m_seriesGamma; }
    const Coordin& SeriesUndo() const { return m_seriesUndo; }
    const Coordin& SaveSeries() const { return m_saveSeries; }
    std::optional<CurveTag> CurSeries() const { return m_channel; }
    int currentPoint() const { return m_point; }
    int32_t value() const { return m_value; }
    const ShoulderWidths& widths() const { return m_widths; }
    int leftShoulder() const { return m_left; }
    int rightShoulder() const { return m_right; }
    bool link() const { return m_link; }
    bool narrowing() const { return m_narrowing; }
    int narrowedWidth() const { return m_narrowedWidth; }
    bool colorReverse() const { return m_reverse; }
    bool colorReverseEnabled() const { return m_channel && *m_channel != CurveTag::Brightness; }
    bool dirty() const { return m_dirty; }      // "В LUT" enabled
    bool undoEnabled() const { return m_undo; } // the undo button enabled
    bool editingRelative() const { return !NewEditGammaFlag; }
    BrightnessWeights weights() const { return m_weights; }
    void markDirty() { m_dirty = true; }
    // The gamma the gamma tool shows: of the changed channel, or of X for brightness and reverse.
    double toolGamma() const;

private:
    void anchor();
    void anchorWidths();
    void anchorReference();
    void anchorNeighbours();
    void anchorValue();
    void editedWholeCurve();
    template <typename Each> void forAffected(Each each);

    BrightnessWeights m_weights;
    Coordin m_series;
    Coordin m_seriesUndo;
    Coordin m_seriesTemp;
    Coordin m_seriesGamma;
    Coordin m_saveSeries;

    std::optional<CurveTag> m_channel;
    int m_point = 128;
    int32_t m_value = 0;
    int m_left = 10;
    int m_right = 10;
    int m_levoyePlecho = 10; // previous values of the shoulder edits, for linking
    int m_pravoyePlecho = 10;
    bool m_link = true;
    bool m_narrowing = true;
    int m_narrowedWidth = 4;
    bool m_reverse = false;
    ShoulderWidths m_widths;
    ShoulderWidths m_oldWidths;
    // Anchors of Series R, G, B, X and of SeriesTemp R, G, B.
    PointAnchor m_anchorR, m_anchorG, m_anchorB, m_anchorX;
    PointAnchor m_anchorTempR, m_anchorTempG, m_anchorTempB;

    bool NewEditGammaFlag = true;
    bool ChangeDiap = false;
    bool m_dirty = false;
    bool m_undo = false;
};

} // namespace rampello
