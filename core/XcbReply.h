#pragma once
// A reply, error or event that XCB allocated, freed with it.

#include <cstdlib>
#include <memory>

namespace rampello {

struct XcbFree
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;

} // namespace rampello
