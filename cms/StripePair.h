#pragma once
// The two stripe levels X1 and X2 of a test table: rows alternating between them have, on a monitor
// that follows the target gamma, the light output of the grey level G.

#include <cstdint>
#include <optional>

namespace rampello {

// a^b, and 0 for a base a <= 0: every gamma power of the test tables goes through it.
double MyPower(double a, double b);

// The monitor's parameters of the stripe computation (its TVisCalVal fields of the same names).
struct StripeParameters
{
    int32_t SZ = 12;      // dark zone in which no dark stripe is placed (0..84)
    int32_t MinDY = 8;    // least distance between a stripe level and G (1..16)
    int32_t DeltaX1 = 20; // number of X1 candidates the refinement tries (0..256)
    bool Line = false;    // the simple pair: X1 = 0
    bool Tune = true;     // refine X1 so that X2 lies close to an integer
};

// The lowest integer level whose light output reaches half of white.
int MidLevel(double gamma);
// The dark partner of MidLevel: the level that, alternated with white, gives MidLevel.
int MidPartner(double gamma);
// The dark partner of level q against white: Ceil of the level that, alternated with white, gives
// q. Nothing when q gives no more light than half of white (2 q^γ <= 255^γ): no level does.
std::optional<int> DarkPartnerOfLevel(int q, double gamma);
// The first level from MidLevel up whose dark partner against white lies at least SZ + MinDY
// above black (255 at the latest).
int UpperStart(double gamma, const StripeParameters& parameters);

// How the pair was found; the tests name every way.
enum class StripeBranch
{
    Black,       // G <= 0
    White,       // G >= 255
    Linear,      // Line on: X1 = 0
    Dark,        // G below 2 (SZ + MinDY): X1 = 0
    Offset,      // X1 = G - 2 (SZ + MinDY)
    BelowMiddle, // X1 = MidPartner - 1
    GrownToFit,  // X1 grown from MidPartner - 1 until X2 < 255
    Upper,       // X2 = 255
};

enum class StripeRefinement
{
    None,      // Tune off, DeltaX1 below 2, or no candidate in range
    FromBelow, // X1 candidates from the first one up
    FromAbove, // X1 candidates from Ceil(X1) up, while X2 stays at least G + MinDY
};

struct StripePair
{
    double X1 = 0; // before the final rounding
    double X2 = 0;
    int roundedX1 = 0; // rounded half to even: what is drawn and marked on the chart
    int roundedX2 = 0;
    StripeBranch branch = StripeBranch::Black;
    StripeRefinement refinement = StripeRefinement::None;
};

// The stripe pair for grey level G (0..255) and target gamma (> 0).
StripePair computeStripePair(int G, double gamma, const StripeParameters& parameters);

} // namespace rampello
