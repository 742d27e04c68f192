/*
 * Converts between the stored language identifier and the three-way choice, and picks the shown
 * language, where automatic follows the system's messages language.
 */
#include "LanguageChoice.h"
#include "ShownLanguage.h"

#include "LanguageIdentifier.h"

namespace rampello {

LanguageChoice languageChoiceOf(int32_t Locale)
{
    if (Locale == 0)
        return LanguageChoice::Automatic;
    // A read then a write narrows the value: 1058 reads as Russian and is written back as
    // kRussianLanguage.
    return isRussianGroupLanguage(Locale) ? LanguageChoice::Russian : LanguageChoice::English;
}

int32_t localeOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Automatic:
        return 0;
    case LanguageChoice::Russian:
        return kRussianLanguage;
    case LanguageChoice::English:
        break;
    }
    return kEnglishLanguage;
}

bool showsRussian(LanguageChoice choice, int messagesLanguage)
{
    if (choice == LanguageChoice::Automatic)
        return isRussianGroupLanguage(messagesLanguage);
    return choice == LanguageChoice::Russian;
}

} // namespace rampello
