/*
 * Implements the curve model around five Coordin records: Series holds the working curves,
 * SeriesTemp the narrowed preview, SeriesGamma the base of whole-curve edits, SeriesUndo the undo
 * snapshot and SaveSeries the restore point. open() fills them. Selecting a channel and point then
 * anchors it: widths, reference curve V, neighbour snapshots and value, in that order.
 * ChangePointValue spreads a point edit from those snapshots, so anchoring must come first, while
 * whole-curve tools recompute Series from SeriesGamma through applyRelativeEdit. Each edit ends in
 * PreviewToLUT, which builds a clamped 16-bit ramp and hands it to the preview callback.
 */
#include "correction/CurveModel.h"

#include "correction/GammaReference.h"
#include "correction/GuardedParts.h"

#include <algorithm>
#include <stdexcept>

namespace rampello {
namespace {

// Largest 16-bit ramp word; BuildRamp clamps every curve value into 0..65535 and stepValue keeps
// its target there.
constexpr int32_t kMaxValue = 65535;
constexpr CurveTag kColours[] = {CurveTag::Red, CurveTag::Green, CurveTag::Blue};

// Rounds with roundHalfEven, then narrows to int32_t; every derived curve value in this file goes
// through it.
int32_t rounded(double value)
{
    return int32_t(roundHalfEven(value));
}

} // namespace

// Narrowing applies only when both clipped shoulders are at least 2 wide and n fits in each;
// otherwise the temp widths equal the full ones and narrowed stays false. Example with p = 5, L =
// 20, R = 10, n = 4: l = 5 and r = 10, so l_diap_temp = 4 and r_diap_temp = round(4·10/5) = 8.
ShoulderWidths CalcShoulders(int p, int n, int L, int R)
{
    ShoulderWidths widths;
    // The shoulders never reach beyond point 0 or point 255.
    widths.l_diap = p < L ? p : L;
    widths.r_diap = LUTdepth - p < R ? LUTdepth - p : R;
    const int l = widths.l_diap;
    const int r = widths.r_diap;
    if (l >= 2 && r >= 2 && n <= l && n <= r) {
        // The smaller shoulder gets n, the other its proportional share.
        widths.narrowed = true;
        if (l > r) {
            widths.l_diap_temp = rounded(double(n * l) / r);
            widths.r_diap_temp = n;
        } else if (r > l) {
            widths.l_diap_temp = n;
            widths.r_diap_temp = rounded(double(n * r) / l);
        } else {
            widths.l_diap_temp = widths.r_diap_temp = n;
        }
    } else {
        widths.l_diap_temp = l;
        widths.r_diap_temp = r;
    }
    return widths;
}

// Copies curve[p−l+1..p−1] into left and curve[p+1..p+r−1] into right; a width of 0 or 1 leaves
// that side empty. Note that r comes before l in the argument order. CalcShoulders keeps l ≤ p and
// r ≤ LUTdepth − p, which keeps both ranges inside the curve.
PointAnchor SaveNeighbours(const IntCurve& curve, int p, int r, int l)
{
    PointAnchor anchor;
    if (l > 1)
        anchor.left.assign(curve.begin() + (p - l + 1), curve.begin() + p);
    if (r > 1)
        anchor.right.assign(curve.begin() + (p + 1), curve.begin() + (p + r));
    anchor.oldValue = curve[size_t(p)];
    return anchor;
}

// The change d falls off linearly. Left neighbour p−l+i gets i/l of it and right neighbour p+i
// gets (r−i)/r, so p−l and p+r themselves stay untouched. Example: l = 4 and d = 40 give +10, +20
// and +30 at p−3, p−2 and p−1. The anchor must have been taken with the same l and r.
void SpreadChange(IntCurve& curve, int p, const PointAnchor& anchor, int r, int l, int32_t w)
{
    // Always from the snapshot, so that repeated edits of one point never accumulate rounding.
    const double d = double(w) - anchor.oldValue;
    curve[size_t(p)] = w;
    if (l > 1) {
        const double perStep = d / l;
        for (int i = 1; i <= l - 1; ++i)
            curve[size_t(p - l + i)] = rounded(anchor.left[size_t(i - 1)] + perStep * i);
    }
    if (r > 1) {
        const double perStep = d / r;
        for (int i = 1; i <= r - 1; ++i)
            curve[size_t(p + i)] = rounded(anchor.right[size_t(i - 1)] + perStep * (r - i));
    }
}

// Walks the multiples step, 2·step, ... below kRampPoints − step, wrapping around, at most
// kRampPoints/step times, so it always ends; step must be positive. With 256 points and step = 64
// the candidates are 64 and 128: p = 64 gives 128, p = 128 gives 192, and any other p, 192
// included, falls back to 64.
int NextStep(int p, int step)
{
    int candidate = step;
    for (int tried = 0; tried < kRampPoints / step; ++tried) {
        if (p == candidate)
            return candidate + step;
        candidate = candidate + step < kRampPoints - step ? candidate + step : step;
    }
    return step;
}

// Mirror of NextStep, descending from kRampPoints − step. With 256 points and step = 64 the
// candidates are 192 and 128: p = 192 gives 128, p = 128 gives 64, and any other p falls back to
// 192.
int PrevStep(int p, int step)
{
    int candidate = kRampPoints - step;
    for (int tried = 0; tried < kRampPoints / step; ++tried) {
        if (p == candidate)
            return candidate - step;
        candidate = step < candidate - step ? candidate - step : kRampPoints - step;
    }
    return kRampPoints - step;
}

// The working curves come from table, laid out as three blocks of kRampPoints words for red, green
// and blue. Temp and the edit base start as copies of Series, and the undo snapshot is a full
// copy, so V and X are set too. The channel is cleared, so point edits need SelectChannel or
// clickPoint first.
void CurveModel::open(const std::optional<tramparray>& deviceRamp, const tramparray& origramparray,
                      const std::array<int32_t, kRampWords>& table)
{
    // A card that could not be read must not leave a black restore point behind: the monitor's
    // working ramp stands in for it.
    const tramparray& saved = deviceRamp ? *deviceRamp : origramparray;
    for (int i = 0; i <= LUTdepth; ++i) {
        m_saveSeries.R[size_t(i)] = rampValue(saved, Channel::Red, i);
        m_saveSeries.G[size_t(i)] = rampValue(saved, Channel::Green, i);
        m_saveSeries.B[size_t(i)] = rampValue(saved, Channel::Blue, i);
        // X of the restore point is always the weighted brightness of origramparray, even when the
        // card's ramp was read.
        m_saveSeries.X[size_t(i)] = rounded(m_weights.red * rampValue(origramparray, Channel::Red, i) +
                                            m_weights.green * rampValue(origramparray, Channel::Green, i) +
                                            m_weights.blue * rampValue(origramparray, Channel::Blue, i));
    }
    for (int i = 0; i <= LUTdepth; ++i) {
        m_series.R[size_t(i)] = table[size_t(i)];
        m_series.G[size_t(i)] = table[size_t(kRampPoints + i)];
        m_series.B[size_t(i)] = table[size_t(2 * kRampPoints + i)];
    }
    RecalcBrightness(m_series);
    CopyRGBArrToArr(m_series, m_seriesTemp);
    CopyRGBArrToArr(m_series, m_seriesGamma);
    m_seriesUndo = m_series;
    m_channel.reset();
    NewEditGammaFlag = true;
    ChangeDiap = false;
    m_dirty = m_undo = false;
    // The previous shoulder values are resynchronised so that the first linked shoulder change
    // measures its delta from the current edits.
    m_levoyePlecho = m_left;
    m_pravoyePlecho = m_right;
    m_widths = CalcShoulders(m_point, m_narrowedWidth, m_left, m_right);
}

// Unlike setLeftShoulder, this leaves ChangeDiap alone, so the anchor is not retaken before the
// next point edit.
void CurveModel::setShoulderEdits(int L, int R)
{
    m_left = m_levoyePlecho = std::clamp(L, 0, LUTdepth);
    m_right = m_pravoyePlecho = std::clamp(R, 0, LUTdepth);
    m_widths = CalcShoulders(m_point, m_narrowedWidth, m_left, m_right);
}

// X at each point is the rounded weighted sum of R, G and B with m_weights; edits that change the
// colours without setting X directly call this afterwards.
void CurveModel::RecalcBrightness(Coordin& curves) const
{
    for (size_t i = 0; i < size_t(kRampPoints); ++i)
        curves.X[i] = rounded(m_weights.red * curves.R[i] + m_weights.green * curves.G[i] +
                              m_weights.blue * curves.B[i]);
}

// X is not saved here, because undo recomputes it from the restored colours. V is saved, since
// reverse mode reads it.
void CurveModel::SaveUndo()
{
    m_seriesUndo.R = m_series.R;
    m_seriesUndo.G = m_series.G;
    m_seriesUndo.B = m_series.B;
    m_seriesUndo.V = m_series.V;
}

void CurveModel::SaveEditBase()
{
    m_seriesGamma.R = m_series.R;
    m_seriesGamma.G = m_series.G;
    m_seriesGamma.B = m_series.B;
}

void CurveModel::SyncTemp()
{
    m_seriesTemp.R = m_series.R;
    m_seriesTemp.G = m_series.G;
    m_seriesTemp.B = m_series.B;
}

// Channel c occupies the words from c·kRampPoints onward. Values that edits drive below 0 or past
// 65535 are clamped only here; the curves themselves keep them.
tramparray CurveModel::BuildRamp(bool fromSeries) const
{
    const Coordin& curves = fromSeries ? m_series : m_seriesTemp;
    tramparray ramp{};
    const IntCurve* channels[] = {&curves.R, &curves.G, &curves.B};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i <= LUTdepth; ++i)
            ramp[size_t(c * kRampPoints + i)] = uint16_t(std::clamp((*channels[c])[size_t(i)], 0, kMaxValue));
    return ramp;
}

// Without a preview callback the ramp counts as accepted. The callers in this file ignore the
// result.
bool CurveModel::PreviewToLUT(bool fromSeries)
{
    return preview ? preview(BuildRamp(fromSeries)) : true;
}

// The order matters: anchorNeighbours reads the widths that anchorWidths has just computed.
// Callers must have a channel set, because the reference and value steps dereference m_channel.
void CurveModel::anchor()
{
    anchorWidths();
    anchorReference();
    anchorNeighbours();
    anchorValue();
}

void CurveModel::anchorWidths()
{
    m_widths = CalcShoulders(m_point, m_narrowedWidth, m_left, m_right);
    m_oldWidths = m_widths;
}

void CurveModel::anchorReference()
{
    // V takes a copy of the selected channel's curve at anchoring; reverse mode measures the other
    // channels' offsets from it.
    m_series.V = curveOf(m_series, *m_channel);
}

// Series is snapshotted with the full widths and SeriesTemp with the narrowed ones, matching how
// ChangePointValue spreads an edit over each.
void CurveModel::anchorNeighbours()
{
    const int p = m_point;
    const int l = m_widths.l_diap, r = m_widths.r_diap;
    const int lt = m_widths.l_diap_temp, rt = m_widths.r_diap_temp;
    m_anchorR = SaveNeighbours(m_series.R, p, r, l);
    m_anchorG = SaveNeighbours(m_series.G, p, r, l);
    m_anchorB = SaveNeighbours(m_series.B, p, r, l);
    m_anchorX = SaveNeighbours(m_series.X, p, r, l);
    m_anchorTempR = SaveNeighbours(m_seriesTemp.R, p, rt, lt);
    m_anchorTempG = SaveNeighbours(m_seriesTemp.G, p, rt, lt);
    m_anchorTempB = SaveNeighbours(m_seriesTemp.B, p, rt, lt);
}

void CurveModel::anchorValue()
{
    m_value = curveOf(m_series, *m_channel)[size_t(m_point)];
}

// The undo snapshot is taken before the switch; the current point is then re-anchored on the new
// channel.
void CurveModel::SelectChannel(CurveTag tag)
{
    SaveUndo();
    m_channel = tag;
    SelectPoint2(m_point);
}

// Unlike SelectChannel, no undo snapshot is taken before the channel changes; SelectPoint2 still
// takes one if the point moves.
void CurveModel::clickPoint(CurveTag tag, int point)
{
    m_channel = tag;
    SelectPoint2(point);
}

// The range check runs before any state changes, and negative points become 0. With no channel
// only the point is recorded, since anchoring needs a channel.
void CurveModel::SelectPoint2(int p)
{
    if (p >= kRampPoints)
        throw std::out_of_range("ValueIndex > 255");
    p = std::max(p, 0);
    if (!m_channel) {
        m_point = p;
        return;
    }
    // A new point takes the curves as they are (the narrowed preview included) as its base.
    const bool moved = p != m_point;
    m_point = p;
    if (moved)
        SyncTemp();
    const auto windowPart = [this, p](int part) {
        if (selectPointPart)
            selectPointPart(part, p);
    };
    PartFailure failed;
    if (selectPointFailed)
        failed = [this, p](int part, const std::exception& error) { selectPointFailed(part, p, error); };
    // The parts run in this order because the snapshot in part 3 uses the widths from part 1. The
    // boolean is set for exactly the parts whose failure stops the selection.
    runGuardedParts({{1, true,
                      [&] {
                          anchorWidths();
                          windowPart(1);
                      }},
                     {2, true, [this] { anchorReference(); }},
                     {3, true, [this] { anchorNeighbours(); }},
                     {4, false,
                      [&] {
                          anchorValue();
                          m_undo = false;
                          windowPart(4);
                      }},
                     {5, false,
                      [this] {
                          if (fillScale)
                              fillScale();
                      }},
                     {6, false, [&] { windowPart(6); }}},
                    failed);
    // After a move, the new point's curves become both the edit base and the undo snapshot. An
    // exception that escapes the parts skips this step.
    if (moved) {
        SaveEditBase();
        SaveUndo();
    }
}

// The point does not move, so SelectPoint2 neither syncs Temp nor takes an undo snapshot; it only
// re-anchors and refreshes the window parts.
void CurveModel::ReselectCurrentPoint()
{
    if (m_channel)
        SelectPoint2(m_point);
}

// Re-anchors without any window callback or undo snapshot.
void CurveModel::ReanchorPoint(int n)
{
    m_narrowedWidth = n;
    if (m_channel)
        anchor();
}

// When linked, the right shoulder moves by the same amount the left changed from its previous
// value: left 10→14 takes right 10→14. ChangeDiap makes the next ChangePointValue re-anchor with
// the new widths, because the snapshot is not retaken here.
void CurveModel::setLeftShoulder(int value)
{
    value = std::clamp(value, 0, LUTdepth);
    if (m_link) {
        const int right = m_right + (value - m_levoyePlecho);
        if (right < 0 || right > LUTdepth) {
            m_left = m_levoyePlecho;
            return;
        }
        m_right = m_pravoyePlecho = right;
    }
    m_left = m_levoyePlecho = value;
    ChangeDiap = true;
    m_widths = CalcShoulders(m_point, m_narrowedWidth, m_left, m_right);
}

// The same rules as setLeftShoulder, with the sides swapped.
void CurveModel::setRightShoulder(int value)
{
    value = std::clamp(value, 0, LUTdepth);
    if (m_link) {
        const int left = m_left + (value - m_pravoyePlecho);
        if (left < 0 || left > LUTdepth) {
            m_right = m_pravoyePlecho;
            return;
        }
        m_left = m_levoyePlecho = left;
    }
    m_right = m_pravoyePlecho = value;
    ChangeDiap = true;
    m_widths = CalcShoulders(m_point, m_narrowedWidth, m_left, m_right);
}

// Before the width changes, Temp is reset to Series and the full curves are previewed, so no
// preview narrowed at the old width stays on the display.
void CurveModel::setNarrowedWidth(int n)
{
    n = std::max(n, 0);
    SaveEditBase();
    SyncTemp();
    PreviewToLUT(true);
    m_narrowedWidth = n;
    if (m_channel)
        ReanchorPoint(n);
    else
        m_widths = CalcShoulders(m_point, n, m_left, m_right);
}

// Only chooses which curves ChangePointValue previews: SeriesTemp when on, Series when off.
void CurveModel::toggleNarrowing(bool on)
{
    m_narrowing = on;
}

namespace {

// Runs `body` with "связать" cleared, restoring it afterwards.
template <typename Body> void unlinked(bool& link, Body body)
{
    const bool was = link;
    link = false;
    body();
    link = was;
}

} // namespace

// Brightness is selected when no channel is, so that the point can be anchored. Left 0 and right
// LUTdepth at point 0 let the edit taper across the whole curve.
void CurveModel::presetBlackPoint()
{
    if (!m_channel)
        SelectChannel(CurveTag::Brightness);
    unlinked(m_link, [this] {
        setLeftShoulder(0);
        setRightShoulder(LUTdepth);
        SelectPoint2(0);
    });
}

void CurveModel::presetWhitePoint()
{
    if (!m_channel)
        SelectChannel(CurveTag::Brightness);
    unlinked(m_link, [this] {
        setLeftShoulder(LUTdepth);
        setRightShoulder(0);
        SelectPoint2(LUTdepth);
    });
}

// At point 128, left 128 reaches point 0 and right 127 reaches LUTdepth, so the edit spans the
// whole curve.
void CurveModel::presetGrayPoint()
{
    if (!m_channel)
        SelectChannel(CurveTag::Brightness);
    unlinked(m_link, [this] {
        setLeftShoulder(128);
        setRightShoulder(127);
        SelectPoint2(128);
    });
}

// Width 1 leaves both snapshots empty, so a point edit changes only the point itself.
void CurveModel::presetNarrowShoulders()
{
    unlinked(m_link, [this] {
        setLeftShoulder(1);
        setRightShoulder(1);
    });
}

// The point moves first, and both shoulders then become step wide, so an edit tapers to zero at
// the neighbouring fixed points: step 64 at point 128 reaches 64 and 192.
void CurveModel::nextStep(int step)
{
    unlinked(m_link, [this, step] {
        SelectPoint2(NextStep(m_point, step));
        setLeftShoulder(step);
        setRightShoulder(step);
    });
}

void CurveModel::prevStep(int step)
{
    unlinked(m_link, [this, step] {
        SelectPoint2(PrevStep(m_point, step));
        setLeftShoulder(step);
        setRightShoulder(step);
    });
}

// Ignored while a whole-curve edit is in progress. Each colour is spread over Series with the full
// widths and over SeriesTemp with the narrowed ones, always from the anchors' old values, so w is
// an absolute target.
bool CurveModel::ChangePointValue(int32_t w)
{
    w = std::max(w, 0);
    if (!m_channel || !NewEditGammaFlag)
        return false;
    // The shoulders changed since the anchor, so it is retaken first; otherwise SpreadChange would
    // use snapshots taken with the old widths.
    if (ChangeDiap) {
        ReselectCurrentPoint();
        ChangeDiap = false;
    }
    m_undo = true;
    m_dirty = true;
    const int p = m_point;
    const size_t at = size_t(p);
    const int l = m_widths.l_diap, r = m_widths.r_diap;
    const int lt = m_widths.l_diap_temp, rt = m_widths.r_diap_temp;
    struct Pair
    {
        IntCurve& curve;
        IntCurve& temp;
        const PointAnchor& anchor;
        const PointAnchor& tempAnchor;
    };
    Pair pairs[] = {{m_series.R, m_seriesTemp.R, m_anchorR, m_anchorTempR},
                    {m_series.G, m_seriesTemp.G, m_anchorG, m_anchorTempG},
                    {m_series.B, m_seriesTemp.B, m_anchorB, m_anchorTempB}};
    const auto spread = [&](Pair& pair, int32_t value) {
        SpreadChange(pair.curve, p, pair.anchor, r, l, value);
        SpreadChange(pair.temp, p, pair.tempAnchor, rt, lt, value);
    };

    if (*m_channel == CurveTag::Brightness) {
        // Each colour keeps its distance from the brightness at this point; X moves with them.
        int32_t values[3];
        // Example: X = 1000 and R = 1100 at the point, with w = 1200, give R a target of 1300.
        for (int c = 0; c < 3; ++c)
            values[c] = w + (pairs[c].curve[at] - m_series.X[at]);
        for (int c = 0; c < 3; ++c)
            spread(pairs[c], values[c]);
        // X is spread from its own anchor rather than recomputed, so it lands exactly on w.
        SpreadChange(m_series.X, p, m_anchorX, r, l, w);
    } else if (!m_reverse) {
        // pairs is indexed by the tag's integer value.
        spread(pairs[int(*m_channel)], w);
        RecalcBrightness(m_series);
    } else {
        // The two other channels move by the opposite amount; the selected one stays.
        for (int c = 0; c < 3; ++c)
            if (c != int(*m_channel))
                spread(pairs[c], w + (pairs[c].curve[at] - m_series.V[at]));
        // V at the point records w, so the next call measures the other channels' offsets from
        // this value.
        m_series.V[at] = w;
        RecalcBrightness(m_series);
    }
    // The edited curves become the edit base, so a following whole-curve tool starts from them.
    SaveEditBase();
    m_value = w;
    PreviewToLUT(!m_narrowing);
    return true;
}

bool CurveModel::stepValue(int32_t delta)
{
    if (!m_channel)
        return false;
    m_dirty = true;
    // Example: a value of 65500 with delta +100 targets 65535; already at 65535, the target equals
    // the value and nothing is edited.
    const int32_t target = std::clamp(m_value + delta, 0, kMaxValue);
    if (target == m_value)
        return false;
    return ChangePointValue(target);
}

// Brightness acts on all three colours and reverse on the two colours other than the selected one;
// otherwise only the selected one is affected. With no channel the list is empty.
std::vector<CurveTag> CurveModel::affectedChannels() const
{
    if (!m_channel)
        return {};
    if (*m_channel == CurveTag::Brightness)
        return {CurveTag::Red, CurveTag::Green, CurveTag::Blue};
    if (!m_reverse)
        return {*m_channel};
    std::vector<CurveTag> others;
    for (const CurveTag tag : kColours)
        if (tag != *m_channel)
            others.push_back(tag);
    return others;
}

// The first call of a cycle takes SeriesGamma as the base, and later calls recompute from that
// same base. So brightness 100 then 150 gives base + 150, not base + 250.
void CurveModel::applyRelativeEdit(const std::function<void(Coordin&, const Coordin&)>& compute)
{
    if (NewEditGammaFlag) {
        NewEditGammaFlag = false;
        SaveEditBase();
    }
    compute(m_series, m_seriesGamma);
    editedWholeCurve();
}

// After a whole-curve change, X is recomputed and Temp loses any narrowed preview. The point's
// snapshot is retaken because its neighbours changed, and the full curves are previewed.
void CurveModel::editedWholeCurve()
{
    m_dirty = true;
    m_undo = true;
    RecalcBrightness(m_series);
    SyncTemp();
    ReanchorPoint(m_narrowedWidth);
    PreviewToLUT(true);
}

void CurveModel::applyBrightness(int32_t k)
{
    const std::vector<CurveTag> channels = affectedChannels();
    applyRelativeEdit([&](Coordin& series, const Coordin& base) {
        for (const CurveTag tag : channels)
            for (size_t i = 0; i < size_t(kRampPoints); ++i)
                curveOf(series, tag)[i] = curveOf(base, tag)[i] + k;
    });
}

// Adds i·k/255 at point i, rising from 0 at point 0 to k at the last; k = 255 adds 128 at point
// 128.
void CurveModel::applyContrast(int32_t k)
{
    const std::vector<CurveTag> channels = affectedChannels();
    const double perPoint = double(k) / 255;
    applyRelativeEdit([&](Coordin& series, const Coordin& base) {
        for (const CurveTag tag : channels)
            for (size_t i = 0; i < size_t(kRampPoints); ++i)
                curveOf(series, tag)[i] = rounded(curveOf(base, tag)[i] + double(i) * perPoint);
    });
}

// Adds (255 − i)·k/255 to all three colours whatever the selected channel: k at point 0, falling
// to 0 at the last. applied stays false when the edit is refused.
bool CurveModel::applyBlackLevel(int32_t k)
{
    bool applied = false;
    const double perPoint = double(k) / 255;
    applyRelativeEdit([&](Coordin& series, const Coordin& base) {
        // The new black point must not be darker than black.
        const double black = m_weights.red * (k + base.R[0]) + m_weights.green * (k + base.G[0]) +
                             m_weights.blue * (k + base.B[0]);
        if (roundHalfEven(black) < 0)
            return;
        applied = true;
        for (const CurveTag tag : kColours)
            for (size_t i = 0; i < size_t(kRampPoints); ++i)
                curveOf(series, tag)[i] =
                    rounded(curveOf(base, tag)[i] + double(LUTdepth - int(i)) * perPoint);
    });
    return applied;
}

// Slider 10000 means exponent 1. Above it, a = slider/10000; below it, a = 1/(2 − a), so 9000
// gives 1/1.1 and 11000 gives 1.1.
void CurveModel::applyGamma(int sliderValue)
{
    double a = sliderValue / 10000.0;
    // 9000 and 11000 bend by inverse exponents.
    if (a < 1)
        a = 1 / (2 - a);
    const std::vector<CurveTag> channels = affectedChannels();
    applyRelativeEdit([&](Coordin& series, const Coordin& base) {
        if (a == 0)
            return;
        for (const CurveTag tag : channels) {
            IntCurve& curve = curveOf(series, tag);
            const IntCurve& from = curveOf(base, tag);
            // Both ends are read from the current Series before the loop overwrites them. Values
            // at or below the low end are pinned to it, and the rest are mapped by their position
            // between the ends, raised to a with MyPower. A flat curve is skipped, which also
            // avoids dividing by zero.
            const int32_t c0 = curve[0];
            const double span = double(curve[size_t(LUTdepth)]) - c0;
            if (span == 0)
                continue;
            for (size_t i = 0; i < size_t(kRampPoints); ++i)
                curve[i] = from[i] <= c0 ? c0 : rounded(c0 + span * MyPower((from[i] - c0) / span, a));
        }
    });
}

void CurveModel::gammaEditFinished(bool textChanged)
{
    if (!textChanged)
        return;
    // With the flag set, applyGamma(10000) takes the bent curves as a new base and applies
    // exponent 1. The flag is set again so that the next tool starts its own cycle.
    NewEditGammaFlag = true;
    applyGamma(10000);
    NewEditGammaFlag = true;
}

double CurveModel::toolGamma() const
{
    // Returns 0 when no channel is selected.
    if (!m_channel)
        return 0;
    if (*m_channel == CurveTag::Brightness || m_reverse)
        return channelGamma(m_series.X);
    return channelGamma(curveOf(m_series, *m_channel));
}

// The undo snapshot and the restore point both take the working curves, and the full curves are
// previewed. The returned ramp is built from the same Series as that preview.
tramparray CurveModel::commit()
{
    SaveUndo();
    CopyRGBArrToArr(m_series, m_saveSeries);
    PreviewToLUT(true);
    m_dirty = false;
    m_undo = false;
    return BuildRamp(true);
}

// Only the affected channels are restored, in both Series and Temp. The value comes from the
// snapshot the way the channel mode reads it: weighted brightness, V in reverse, or the channel
// itself. The edit base and anchor then follow the restored curves, and a new relative cycle
// begins.
void CurveModel::undo()
{
    if (!m_channel)
        return;
    const int p = m_point;
    const std::vector<CurveTag> restored = affectedChannels();
    for (const CurveTag tag : restored) {
        curveOf(m_series, tag) = curveOf(m_seriesUndo, tag);
        curveOf(m_seriesTemp, tag) = curveOf(m_seriesUndo, tag);
    }
    if (*m_channel == CurveTag::Brightness) {
        m_value =
            rounded(m_weights.red * m_seriesUndo.R[size_t(p)] + m_weights.green * m_seriesUndo.G[size_t(p)] +
                    m_weights.blue * m_seriesUndo.B[size_t(p)]);
    } else {
        m_value = m_reverse ? m_seriesUndo.V[size_t(p)] : curveOf(m_seriesUndo, *m_channel)[size_t(p)];
    }
    m_series.V = m_seriesUndo.V;
    RecalcBrightness(m_series);
    m_undo = false;
    SaveEditBase();
    ReanchorPoint(m_narrowedWidth);
    PreviewToLUT(true);
    NewEditGammaFlag = true;
}

// Only the curves change and are previewed; the dirty and undo flags keep their values.
void CurveModel::restore()
{
    CopyRGBArrToArr(m_saveSeries, m_series);
    PreviewToLUT(true);
}

} // namespace rampello
