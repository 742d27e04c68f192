#include "ConsoleKeyWait.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace rampello {
namespace {

termios g_savedTerminal{};

// A signal ends the wait the hard way; the terminal must not stay raw behind us.
extern "C" void restoreTerminalAndExit(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class RawTerminal
{
public:
    RawTerminal()
    {
        ::tcgetattr(STDIN_FILENO, &g_savedTerminal);
        termios raw = g_savedTerminal;
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(signal, restoreTerminalAndExit);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    ~RawTerminal()
    {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(signal, SIG_DFL);
    }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;
};

} // namespace

void waitForKeyPress()
{
    if (!::isatty(STDIN_FILENO))
        return;
    RawTerminal raw;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, 50);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready > 0) {
            // Any byte is a key press; a closed terminal ends the wait as well.
            char key = 0;
            (void)::read(STDIN_FILENO, &key, 1);
            ::tcflush(STDIN_FILENO, TCIFLUSH);
            return;
        }
    }
}

} // namespace rampello
