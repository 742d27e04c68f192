#pragma once
// Waiting for a key press on the console, as "Press any key to exit..." promises.

namespace rampello {

// Polls standard input every 50 ms until a key is pressed. The terminal is put in raw mode
// without echo and restored on return (and on Ctrl+C or a termination signal). Returns at once
// when standard input is not a terminal.
void waitForKeyPress();

} // namespace rampello
