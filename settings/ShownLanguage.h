#pragma once
// Which texts a language choice shows.

#include "LanguageChoice.h"

namespace rampello {

// Whether the choice shows the Russian texts; the automatic choice follows the language of
// messages (a Windows language identifier) by the Russian group.
bool showsRussian(LanguageChoice choice, int messagesLanguage);

} // namespace rampello
