#pragma once
// Waiting for a program's news descriptor (an X connection, a record, an inotify watch).

#include <poll.h>

namespace rampello::test {

// Whether `descriptor` can be read (the news has come) within `timeoutMs`: a minute at the most
// by default, 0 to look without waiting.
inline bool readable(int descriptor, int timeoutMs = 60000)
{
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, timeoutMs) == 1;
}

} // namespace rampello::test
