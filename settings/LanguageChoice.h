#pragma once
// The language of Rampello's texts as the settings file stores it ("APP"/"Locale"): a Windows
// language identifier, 0 for the automatic choice.

#include <cstdint>

namespace rampello {

enum class LanguageChoice
{
    Automatic,
    Russian,
    English
};

// 0: automatic; a member of the Russian group (1049, 1058, ...): Russian; any other value: English.
LanguageChoice languageChoiceOf(int32_t Locale);
// 0, 1049 or 1033.
int32_t localeOf(LanguageChoice choice);

} // namespace rampello
