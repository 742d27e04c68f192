#include "correction/PenalizedSpline.h"

#include <algorithm>
#include <cmath>

// What ALGLIB's spline1dfitpenalized(x, y, n, M, rho) computes (3.19, via spline1dfitpenalizedw
// with all weights 1), and how we compute the same spline faster.
//
// Scaling. x is mapped onto t ∈ [-1, 1] by t = 2·(x − (xa + xb)/2)/(xb − xa), with xa = min x and
// xb = max x (equal ends are widened: both 0 → [-1, 1], else the end nearer 0 is halved). y is
// mapped by ŷ = (y − sa)/(sb − sa) with sa the mean of y and sb − sa the population standard
// deviation (0 → sb = 2·sa, still equal → sb = sa + 1). The spline found for (t, ŷ) is mapped back.
//
// The spline space. M knots t_k = 2k/(M−1) − 1, k = 0 … M−1, step h = 2/(M−1). The basis is the
// natural cubic splines L_b on these knots with L_b(t_k) = δ_bk, so a spline is s = Σ c_b·L_b with
// c its values at the knots. Outside [-1, 1] the result continues as a straight line.
//
// The minimisation. With F_ib = L_b(t_i) (an n × M matrix) and A_ab = ∫₋₁¹ L_a''·L_b'' dt:
//
//     c = argmin  |ŷ − F·c|² + P·cᵀA·c + T·|c|²
//
//     P = 10^rho · fdmax / admax        fdmax = max_b Σ_i F_ib²   admax = max_b A_bb
//     T = fdmax · (1 + P) · 10 · 5e-16  (a tiny Tikhonov term; 5e-16 is ALGLIB's machine epsilon)
//
// rho is first clamped to ±15.3 (= −log₁₀ 5e-16). ALGLIB builds F and A densely in the cardinal
// basis (every L_b reaches over the whole interval) and solves the M × M normal equations by a
// dense Cholesky factorisation: O(n·M² + M³), about a second at M = 768.
//
// The same minimisation in a local basis. Every natural cubic spline on the knots is
// s(t) = Σ_{j=−1..M} β_j·B_j(t) with the uniform cubic B-splines B_j centred on t_j and the two
// natural end conditions s''(t_0) = s''(t_{M−1}) = 0, that is β₋₁ = 2β₀ − β₁ and β_M = 2β_{M−1} − β_{M−2};
// β₀ … β_{M−1} are free. On interval k (t_k ≤ t ≤ t_{k+1}, u = (t − t_k)/h):
//
//     s(t) = β_{k−1}(1−u)³/6 + β_k(3u³ − 6u² + 4)/6 + β_{k+1}(−3u³ + 3u² + 3u + 1)/6 + β_{k+2}u³/6
//     s(t_k) = (β_{k−1} + 4β_k + β_{k+1})/6          (so c = V·β, V tridiagonal, c₀ = β₀, c_{M−1} = β_{M−1})
//     s''(t_k) = σ_k = (β_{k−1} − 2β_k + β_{k+1})/h²  (σ₀ = σ_{M−1} = 0)
//
// s'' is linear on each interval, so ∫ s''² = Σ_k h/3·(σ_k² + σ_k·σ_{k+1} + σ_{k+1}²) exactly, which
// is the integral ALGLIB evaluates. In β the three terms of the objective are
//
//     |ŷ − G·β|²     G_ij = value of the j-th folded B-spline at t_i: 4 neighbours per row
//     P·βᵀ·D·β      D = Σ_k 2h/3·d_k·d_kᵀ + h/6·(d_k·d_{k+1}ᵀ + d_{k+1}·d_kᵀ), d_k the rows of σ = d_k·β
//     T·βᵀ·VᵀV·β
//
// and the normal matrix GᵀG + P·D + T·VᵀV is symmetric, positive definite and banded (three
// diagonals either side), so a banded Cholesky factorisation solves it in O(M). Because it is
// the same objective over the same space, its minimiser is the same spline; only rounding differs.
//
// The two scale factors. fdmax and admax are defined on the cardinal basis, so they are computed
// from it: the B-spline coefficients of L_b are V⁻¹·e_b, and Σ_i L_b(t_i)² and ∫ L_b''² follow from
// them. L_b decays away from t_b by the factor 2 − √3 ≈ 0.268 per knot, so it is computed on the 40
// knots either side of t_b (what lies further is below 10⁻²² of its size); away from the ends all
// L_b are one function shifted, solved once. The whole fit is O(n + M).

namespace rampello {
namespace {

constexpr double kAlglibEpsilon = 5e-16;
constexpr int kBand = 3;           // diagonals either side of the normal matrix
constexpr int kCardinalReach = 40; // knots either side on which a cardinal spline is computed

// One row of G: the weights of the free coefficients β_{first} … β_{first+3}; a weight of a
// coefficient outside 0 … M−1 is 0.
struct BasisRow
{
    int first = 0;
    double weight[4] = {0, 0, 0, 0};
};

// Symmetric band matrix of order n with kBand diagonals either side, stored by rows:
// at(i, d) = N(i, i − d).
class BandMatrix
{
public:
    explicit BandMatrix(int order) : m_order(order), m_values(size_t(order) * (kBand + 1), 0.0) {}

    double& at(int row, int distance) { return m_values[size_t(row) * (kBand + 1) + size_t(distance)]; }

    // Adds alpha·u·uᵀ; u has `count` (at most 4) values from index `first` on. Indices outside
    // the matrix are left out.
    void addSquare(double alpha, int first, const double* u, int count)
    {
        addSymmetric(alpha / 2, first, u, count, first, u, count);
    }

    // Adds alpha·(u·vᵀ + v·uᵀ).
    void addCrossProduct(double alpha, int uFirst, const double* u, int vFirst, const double* v, int count)
    {
        addSymmetric(alpha, uFirst, u, count, vFirst, v, count);
    }

    // In place: the lower Cholesky factor L (N = L·Lᵀ). False when N is not positive definite.
    bool factorize()
    {
        for (int i = 0; i < m_order; ++i) {
            for (int j = std::max(0, i - kBand); j <= i; ++j) {
                double sum = at(i, i - j);
                for (int k = std::max(0, i - kBand); k < j; ++k)
                    sum -= at(i, i - k) * at(j, j - k);
                if (j == i) {
                    if (!(sum > 0))
                        return false;
                    at(i, 0) = std::sqrt(sum);
                } else {
                    at(i, i - j) = sum / at(j, 0);
                }
            }
        }
        return true;
    }

    // Solves L·Lᵀ·x = b in place, after factorize().
    void solve(std::vector<double>& b)
    {
        for (int i = 0; i < m_order; ++i) {
            double sum = b[size_t(i)];
            for (int k = std::max(0, i - kBand); k < i; ++k)
                sum -= at(i, i - k) * b[size_t(k)];
            b[size_t(i)] = sum / at(i, 0);
        }
        for (int i = m_order - 1; i >= 0; --i) {
            double sum = b[size_t(i)];
            for (int k = i + 1; k <= std::min(m_order - 1, i + kBand); ++k)
                sum -= at(k, k - i) * b[size_t(k)];
            b[size_t(i)] = sum / at(i, 0);
        }
    }

private:
    // Adds alpha·(u·vᵀ + v·uᵀ): each product u_a·v_b goes to its place and its mirror, of which
    // the lower triangle is stored.
    void addSymmetric(double alpha, int uFirst, const double* u, int uCount, int vFirst, const double* v,
                      int vCount)
    {
        for (int a = 0; a < uCount; ++a) {
            const int row = uFirst + a;
            for (int b = 0; b < vCount; ++b) {
                const int column = vFirst + b;
                if (row < 0 || column < 0 || row >= m_order || column >= m_order)
                    continue;
                const double value = alpha * u[a] * v[b];
                if (row >= column)
                    at(row, row - column) += value;
                if (column >= row)
                    at(column, column - row) += value;
            }
        }
    }

    int m_order;
    std::vector<double> m_values;
};

double knot(int k, int M)
{
    return double(2 * k) / double(M - 1) - 1; // as ALGLIB places them
}

// The interval of t (0 … M−2) and the position u in it.
int intervalOf(double t, int M, double h, double& u)
{
    const int k = std::clamp(int(std::floor((t + 1) / h)), 0, M - 2);
    u = (t - knot(k, M)) / h;
    return k;
}

// The four uniform cubic B-splines that are not zero on an interval, at position u.
void bsplineWeights(double u, double w[4])
{
    const double v = 1 - u;
    w[0] = v * v * v / 6;
    w[1] = (3 * u * u * u - 6 * u * u + 4) / 6;
    w[2] = (-3 * u * u * u + 3 * u * u + 3 * u + 1) / 6;
    w[3] = u * u * u / 6;
}

BasisRow basisRow(double t, int M, double h)
{
    double u = 0;
    const int k = intervalOf(t, M, h, u);
    BasisRow row;
    row.first = k - 1;
    bsplineWeights(u, row.weight);
    // Fold the coefficients beyond the ends into the free ones (natural end conditions).
    if (k == 0) {
        row.weight[1] += 2 * row.weight[0];
        row.weight[2] -= row.weight[0];
        row.weight[0] = 0;
    }
    if (k == M - 2) {
        row.weight[2] += 2 * row.weight[3];
        row.weight[1] -= row.weight[3];
        row.weight[3] = 0;
    }
    return row;
}

// The scaled points sorted by interval, with where each interval's points begin.
struct SortedRows
{
    std::vector<BasisRow> rows;
    std::vector<int> intervalStart; // M entries: rows of interval k are [start[k], start[k+1])
};

// Rows first … last of V·β = e_b with β = 0 outside them, by the tridiagonal (Thomas)
// elimination; β_r goes to beta[r + offset]. The end rows of V say β₀ = c₀ and β_{M−1} = c_{M−1};
// inner rows say β_{r−1} + 4β_r + β_{r+1} = 6c_r.
void solveCardinal(int b, int first, int last, int M, std::vector<double>& beta, int offset,
                   std::vector<double>& superDiagonal)
{
    for (int r = first; r <= last; ++r) {
        const bool endRow = r == 0 || r == M - 1;
        const double sub = (endRow || r == first) ? 0.0 : 1.0;
        const double diagonal = endRow ? 1.0 : 4.0;
        const double super = endRow ? 0.0 : 1.0;
        const double right = r == b ? (endRow ? 1.0 : 6.0) : 0.0;
        const double previousSuper = r == first ? 0.0 : superDiagonal[size_t(r - first - 1)];
        const double previousBeta = r == first ? 0.0 : beta[size_t(r - 1 + offset)];
        const double pivot = diagonal - sub * previousSuper;
        superDiagonal[size_t(r - first)] = super / pivot;
        beta[size_t(r + offset)] = (right - sub * previousBeta) / pivot;
    }
    for (int r = last - 1; r >= first; --r)
        beta[size_t(r + offset)] -= superDiagonal[size_t(r - first)] * beta[size_t(r + 1 + offset)];
}

// max_b Σ_i L_b(t_i)² and max_b ∫ L_b''² over the cardinal natural splines L_b.
void cardinalScales(const SortedRows& sorted, int M, double h, double& fdmax, double& admax)
{
    fdmax = 0;
    admax = 0;
    const double h2 = h * h;
    std::vector<double> superDiagonal(size_t(2 * kCardinalReach + 1), 0.0);

    // Away from the ends every L_b has the same coefficients, shifted: they are solved once, on
    // rows 1 … 2K+1 of a system whose end rows lie outside, and read with the offset of b.
    // Four zeros either side let the rows next to the window read past it.
    constexpr int pad = 4;
    std::vector<double> inner(size_t(2 * kCardinalReach + 1 + 2 * pad), 0.0);
    if (M > 2 * kCardinalReach + 2)
        solveCardinal(kCardinalReach + 1, 1, 2 * kCardinalReach + 1, 2 * kCardinalReach + 3, inner, pad - 1,
                      superDiagonal);
    // Near the ends: solved for each b over the whole curve, stored shifted by one with a zero
    // on each side (β₋₁ … β_M).
    std::vector<double> nearEnd(size_t(M) + 2, 0.0);

    double innerIntegral = -1; // ∫ L_b''², the same for every b away from the ends
    for (int b = 0; b < M; ++b) {
        const int lo = std::max(0, b - kCardinalReach);
        const int hi = std::min(M - 1, b + kCardinalReach);
        const bool isInner = lo >= 1 && hi <= M - 2;
        const std::vector<double>& beta = isInner ? inner : nearEnd;
        const int offset = isInner ? pad - lo : 1; // β_j is beta[j + offset]
        if (!isInner)
            solveCardinal(b, lo, hi, M, nearEnd, 1, superDiagonal);

        // Σ_i L_b(t_i)² over the points of the intervals that reach β_lo … β_hi.
        const int firstInterval = std::max(0, lo - 2);
        const int lastInterval = std::min(M - 2, hi + 1);
        double fd = 0;
        for (int i = sorted.intervalStart[size_t(firstInterval)];
             i < sorted.intervalStart[size_t(lastInterval) + 1]; ++i) {
            const BasisRow& row = sorted.rows[size_t(i)];
            const double* coefficient = beta.data() + (row.first + offset);
            const double value = row.weight[0] * coefficient[0] + row.weight[1] * coefficient[1] +
                                 row.weight[2] * coefficient[2] + row.weight[3] * coefficient[3];
            fd += value * value;
        }
        fdmax = std::max(fdmax, fd);

        // ∫ L_b''² = Σ_k 2h/3·σ_k² + h/3·σ_k·σ_{k+1} over the inner knots.
        if (isInner && innerIntegral >= 0)
            continue;
        const auto sigma = [&](int k) {
            if (k <= 0 || k >= M - 1)
                return 0.0;
            const double* coefficient = beta.data() + (k - 1 + offset);
            return (coefficient[0] - 2 * coefficient[1] + coefficient[2]) / h2;
        };
        double ad = 0;
        for (int k = lo - 1; k <= hi + 1; ++k) {
            const double current = sigma(k);
            ad += 2 * h / 3 * current * current + h / 3 * current * sigma(k + 1);
        }
        if (isInner)
            innerIntegral = ad;
        admax = std::max(admax, ad);
        if (!isInner) // zeros again for the next b
            std::fill(nearEnd.begin() + (lo + 1), nearEnd.begin() + (hi + 2), 0.0);
    }
}

} // namespace

std::optional<PenalizedSpline> PenalizedSpline::fit(std::span<const double> x, std::span<const double> y,
                                                    int M, double rho, std::string& error)
{
    const size_t n = x.size();
    const auto finite = [](std::span<const double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    if (n < 1 || y.size() != n) {
        error = "Spline1DFitPenalized: N<1!";
        return std::nullopt;
    }
    if (M < 4) {
        error = "Spline1DFitPenalized: M<4!";
        return std::nullopt;
    }
    if (!finite(x)) {
        error = "Spline1DFitPenalized: X contains infinite or NAN values!";
        return std::nullopt;
    }
    if (!finite(y)) {
        error = "Spline1DFitPenalized: Y contains infinite or NAN values!";
        return std::nullopt;
    }
    if (!std::isfinite(rho)) {
        error = "Spline1DFitPenalized: Rho is infinite!";
        return std::nullopt;
    }
    const double rhoLimit = -std::log(kAlglibEpsilon) / std::log(10.0);
    const double lambda = std::pow(10.0, std::clamp(rho, -rhoLimit, rhoLimit));

    // Scaling of x and y.
    double xa = *std::min_element(x.begin(), x.end());
    double xb = *std::max_element(x.begin(), x.end());
    if (xa == xb) {
        if (xa == 0) {
            xa = -1;
            xb = 1;
        } else if (xa > 0) {
            xa = 0.5 * xa;
        } else {
            xb = 0.5 * xb;
        }
    }
    double sa = 0;
    for (double v : y)
        sa += v;
    sa /= double(n);
    double sb = 0;
    for (double v : y)
        sb += (v - sa) * (v - sa);
    sb = std::sqrt(sb / double(n)) + sa;
    if (sb == sa)
        sb = 2 * sa;
    if (sb == sa)
        sb = sa + 1;

    const double h = 2.0 / double(M - 1);
    SortedRows sorted;
    sorted.rows.resize(n);
    sorted.intervalStart.assign(size_t(M), 0);
    std::vector<double> scaledY(n);
    {
        std::vector<BasisRow> rows(n);
        std::vector<double> values(n);
        for (size_t i = 0; i < n; ++i) {
            const double t = 2 * (x[i] - 0.5 * (xa + xb)) / (xb - xa);
            rows[i] = basisRow(t, M, h);
            values[i] = (y[i] - sa) / (sb - sa);
            ++sorted.intervalStart[size_t(rows[i].first + 1) + 1]; // count per interval, shifted by one
        }
        for (int k = 1; k < M; ++k)
            sorted.intervalStart[size_t(k)] += sorted.intervalStart[size_t(k) - 1];
        std::vector<int> next(sorted.intervalStart.begin(), sorted.intervalStart.end());
        for (size_t i = 0; i < n; ++i) {
            const size_t slot = size_t(next[size_t(rows[i].first + 1)]++);
            sorted.rows[slot] = rows[i];
            scaledY[slot] = values[i];
        }
    }

    double fdmax = 0;
    double admax = 0;
    cardinalScales(sorted, M, h, fdmax, admax);
    const double penalty = lambda * fdmax / admax;
    const double tikhonov = fdmax * (1 + penalty) * 10 * kAlglibEpsilon;

    // Normal equations in the free B-spline coefficients.
    BandMatrix normal(M);
    std::vector<double> right(size_t(M), 0.0);
    for (size_t i = 0; i < n; ++i) {
        const BasisRow& row = sorted.rows[i];
        normal.addSquare(1, row.first, row.weight, 4);
        for (int a = 0; a < 4; ++a) {
            const int j = row.first + a;
            if (j >= 0 && j < M)
                right[size_t(j)] += row.weight[a] * scaledY[i];
        }
    }
    const double h2 = h * h;
    const double secondDifference[3] = {1 / h2, -2 / h2, 1 / h2};
    for (int k = 1; k <= M - 2; ++k) {
        normal.addSquare(penalty * 2 * h / 3, k - 1, secondDifference, 3);
        if (k + 1 <= M - 2)
            normal.addCrossProduct(penalty * h / 6, k - 1, secondDifference, k, secondDifference, 3);
    }
    const double endValue[1] = {1};
    const double innerValue[3] = {1.0 / 6, 4.0 / 6, 1.0 / 6};
    normal.addSquare(tikhonov, 0, endValue, 1);
    normal.addSquare(tikhonov, M - 1, endValue, 1);
    for (int k = 1; k <= M - 2; ++k)
        normal.addSquare(tikhonov, k - 1, innerValue, 3);

    if (!normal.factorize()) {
        error = "Spline1DFitPenalized: the system is not positive definite";
        return std::nullopt;
    }
    normal.solve(right);

    PenalizedSpline spline;
    spline.m_knots = M;
    spline.m_step = h;
    spline.m_scaleX = 2 / (xb - xa);
    spline.m_shiftX = -(xa + xb) / (xb - xa);
    spline.m_scaleY = sb - sa;
    spline.m_shiftY = sa;
    spline.m_beta.resize(size_t(M) + 2);
    std::copy(right.begin(), right.end(), spline.m_beta.begin() + 1);
    spline.m_beta[0] = 2 * right[0] - right[1];
    spline.m_beta[size_t(M) + 1] = 2 * right[size_t(M) - 1] - right[size_t(M) - 2];
    return spline;
}

double PenalizedSpline::value(double x) const
{
    const int M = m_knots;
    const double t = m_scaleX * x + m_shiftX;
    const auto beta = [this](int j) { return m_beta[size_t(j + 1)]; };
    double s = 0;
    if (t < -1) {
        // s(−1) = β₀ and s'(−1) = (β₁ − β₋₁)/(2h) under the natural end condition.
        s = beta(0) + (beta(1) - beta(-1)) / (2 * m_step) * (t + 1);
    } else if (t > 1) {
        s = beta(M - 1) + (beta(M) - beta(M - 2)) / (2 * m_step) * (t - 1);
    } else {
        double u = 0;
        const int k = intervalOf(t, M, m_step, u);
        double w[4];
        bsplineWeights(u, w);
        s = w[0] * beta(k - 1) + w[1] * beta(k) + w[2] * beta(k + 1) + w[3] * beta(k + 2);
    }
    return m_scaleY * s + m_shiftY;
}

} // namespace rampello
