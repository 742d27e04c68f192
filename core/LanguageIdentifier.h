#pragma once
// Windows language identifiers of locales: the numbers in which the programs' rules for choosing
// between their Russian and English texts are written, and in which Rampello stores a choice.

#include <string_view>

namespace rampello {

inline constexpr int kRussianLanguage = 1049;
inline constexpr int kEnglishLanguage = 1033;
// What a locale without an identifier of its own gets.
inline constexpr int kUnspecifiedLanguage = 4096;

// The identifier of a locale given by its codes: language ("ru"), script ("Cyrl"; empty for
// the language's usual script there) and territory ("RU"; empty for the language's main
// territory). kUnspecifiedLanguage for locales the table does not hold.
int languageIdentifier(std::string_view language, std::string_view script, std::string_view territory);

// True for the 27 identifiers whose users get the Russian texts; everyone else gets English.
bool isRussianGroupLanguage(int identifier);

// The identifier of a POSIX locale name ("uk_UA.UTF-8", "sr_RS@latin", "de"): language,
// territory, and the script from a "@latin" or "@cyrillic" modifier. "C", "POSIX" and empty
// names give kUnspecifiedLanguage.
int posixLocaleLanguage(std::string_view locale);

// The identifier of the language messages are shown in: the first set of LC_ALL, LC_MESSAGES
// and LANG, as the C library takes them (null or empty: not set).
int messagesLanguage(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
int environmentMessagesLanguage();

} // namespace rampello
