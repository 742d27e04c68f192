#include "cms/StripePair.h"

#include "Ramp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rampello {

double MyPower(double a, double b)
{
    return a <= 0 ? 0 : std::pow(a, b);
}

namespace {

constexpr double kWhite = 255;

// Ceil of a level, kept to 0..255: with an extreme gamma the powers overflow to infinity or NaN,
// which must not reach an integer conversion or a search over levels.
int levelCeil(double value)
{
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255 : static_cast<int>(std::ceil(value));
}

// The drawn level of a stripe, rounded half to even; nothing beyond the integer range.
int roundedLevel(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? 255 : 0;
    return static_cast<int>(roundHalfEven(std::clamp(value, -1.0, 1024.0)));
}

// The unrounded level whose light output is half of white.
double middleLevel(double gamma)
{
    return MyPower(0.5 * MyPower(kWhite, gamma), 1 / gamma);
}

// The dark partner of a light level q against white: the level that, alternated with white,
// averages to q.
double partnerAgainstWhite(double q, double gamma)
{
    return MyPower(2 * MyPower(q, gamma) - MyPower(kWhite, gamma), 1 / gamma);
}

// The light partner X2 of a dark level X1 around G.
struct Partner
{
    double twiceG; // 2 G^gamma
    double gamma;

    double operator()(double X1) const { return MyPower(twiceG - MyPower(X1, gamma), 1 / gamma); }
};

// How far the level lies from the nearest integer. A level past every double (255^gamma
// overflows at huge gammas) lies nowhere near one; no infinity is converted to an integer.
double remainder(double value)
{
    if (!std::isfinite(value))
        return std::numeric_limits<double>::infinity();
    return std::abs(value - std::nearbyint(value));
}

// Tries the candidates in order while `inRange` holds; the first one tried is taken, a later one
// only when its X2 lies strictly closer to an integer. Returns whether any was taken.
template <typename InRange>
bool refine(StripePair& pair, const Partner& partnerOf, double first, int count, InRange inRange)
{
    bool taken = false;
    double best = 0;
    for (int i = 0; i < count; ++i) {
        const double candidate = first + i;
        const double partner = partnerOf(candidate);
        if (!inRange(candidate, partner))
            break;
        const double r = remainder(partner);
        if (!taken || r < best) {
            taken = true;
            best = r;
            pair.X1 = candidate;
            pair.X2 = partner;
        }
    }
    return taken;
}

} // namespace

int MidLevel(double gamma)
{
    return levelCeil(middleLevel(gamma));
}

int MidPartner(double gamma)
{
    return levelCeil(partnerAgainstWhite(MidLevel(gamma), gamma));
}

std::optional<int> DarkPartnerOfLevel(int q, double gamma)
{
    if (!(2 * MyPower(q, gamma) > MyPower(kWhite, gamma)))
        return std::nullopt;
    return levelCeil(partnerAgainstWhite(q, gamma));
}

int UpperStart(double gamma, const StripeParameters& parameters)
{
    int q = MidLevel(gamma);
    while (q < 255 && levelCeil(partnerAgainstWhite(q, gamma)) < parameters.SZ + parameters.MinDY)
        ++q;
    return q;
}

StripePair computeStripePair(int G, double gamma, const StripeParameters& parameters)
{
    StripePair pair;
    if (G <= 0) {
        pair.branch = StripeBranch::Black;
        return pair;
    }
    if (G >= 255) {
        pair.X1 = pair.X2 = pair.roundedX1 = pair.roundedX2 = 255;
        pair.branch = StripeBranch::White;
        return pair;
    }

    const Partner partnerOf{2 * MyPower(G, gamma), gamma};
    bool upper = false;
    if (parameters.Line) {
        pair.branch = StripeBranch::Linear;
        pair.X1 = 0;
        pair.X2 = partnerOf(0);
        upper = pair.X2 >= 255.5; // rounds above 255; an infinite partner too
    } else {
        const int c = 2 * (parameters.SZ + parameters.MinDY);
        const int midPartner = MidPartner(gamma);
        if (G < c) {
            pair.branch = StripeBranch::Dark;
            pair.X1 = 0;
        } else if (G < c + midPartner) {
            pair.branch = StripeBranch::Offset;
            pair.X1 = G - c;
        } else if (G < middleLevel(gamma)) {
            pair.branch = StripeBranch::BelowMiddle;
            pair.X1 = midPartner - 1;
        } else if (G < UpperStart(gamma, parameters)) {
            pair.branch = StripeBranch::GrownToFit;
            pair.X1 = midPartner - 1;
            while (pair.X1 < G && partnerOf(pair.X1) >= 255)
                pair.X1 += 1;
        } else {
            upper = true;
        }
        if (!upper)
            pair.X2 = partnerOf(pair.X1);
    }

    const bool tune = parameters.Tune && parameters.DeltaX1 >= 2;
    const int n = parameters.DeltaX1;
    if (upper) {
        pair.branch = StripeBranch::Upper;
        pair.X2 = 255;
        pair.X1 = partnerAgainstWhite(G, gamma);
        if (tune && refine(pair, partnerOf, std::ceil(pair.X1), n,
                           [&](double, double X2) { return X2 >= G + parameters.MinDY; }))
            pair.refinement = StripeRefinement::FromAbove;
    } else if (tune) {
        const double SZ = parameters.SZ;
        const double first = SZ >= pair.X1 ? pair.X1 : pair.X1 <= SZ + n / 2.0 ? SZ : pair.X1 - n / 2.0;
        if (refine(pair, partnerOf, first, n, [&](double X1, double) { return X1 <= G - parameters.MinDY; }))
            pair.refinement = StripeRefinement::FromBelow;
    }

    pair.roundedX1 = roundedLevel(pair.X1);
    pair.roundedX2 = roundedLevel(pair.X2);
    return pair;
}

} // namespace rampello
