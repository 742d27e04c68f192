#pragma once
// An operation run as numbered parts, each guarded on its own: a part that throws is reported with
// its number and the operation either goes on with the next part or, when later parts build on
// the failed one, stops there.

#include <exception>
#include <functional>
#include <initializer_list>

namespace rampello {

struct GuardedPart
{
    int number;
    bool stopsOnError; // later parts need what this one does
    std::function<void()> run;
};

// A failed part: its number and what it threw.
using PartFailure = std::function<void(int number, const std::exception& error)>;

// Runs the parts in order. A part's std::exception goes to `failed`, or on to the caller when
// `failed` is empty. False when a part that stops on error failed.
bool runGuardedParts(std::initializer_list<GuardedPart> parts, const PartFailure& failed);

} // namespace rampello
