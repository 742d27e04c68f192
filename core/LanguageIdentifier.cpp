/*
 * Maps locale codes to Windows language identifiers through one fixed table. A POSIX locale name
 * is split into language, territory and a script taken from its modifier. languageIdentifier fills
 * in a missing script from usualScript and returns the first table row that fits. messagesLanguage
 * picks which environment value gets split, and isRussianGroupLanguage sorts any identifier into
 * the Russian or the English side.
 */
#include "LanguageIdentifier.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace rampello {
namespace {

struct LocaleEntry
{
    std::string_view language;
    std::string_view script; // empty: any script
    std::string_view territory;
    int identifier;
};

// The languages of the Russian group with all their territories and scripts that have an
// identifier, and the common other locales. A language's main territory comes first.
constexpr LocaleEntry kLocales[] = {
    {"ru", "", "RU", 1049},      {"ru", "", "MD", 2073},      {"uk", "", "UA", 1058},
    {"be", "", "BY", 1059},      {"bg", "", "BG", 1026},      {"cs", "", "CZ", 1029},
    {"sk", "", "SK", 1051},      {"pl", "", "PL", 1045},      {"he", "", "IL", 1037},
    {"iw", "", "IL", 1037},      {"et", "", "EE", 1061},      {"lv", "", "LV", 1062},
    {"lt", "", "LT", 1063},      {"tg", "Cyrl", "TJ", 1064},  {"hy", "", "AM", 1067},
    {"ka", "", "GE", 1079},      {"kk", "", "KZ", 1087},      {"ky", "", "KG", 1088},
    {"tk", "", "TM", 1090},      {"mn", "Cyrl", "MN", 1104},  {"mn", "Mong", "CN", 2128},
    {"mn", "Mong", "MN", 3152},  {"az", "Latn", "AZ", 1068},  {"az", "Cyrl", "AZ", 2092},
    {"uz", "Latn", "UZ", 1091},  {"uz", "Cyrl", "UZ", 2115},  {"sr", "Cyrl", "RS", 10266},
    {"sr", "Cyrl", "ME", 12314}, {"sr", "Cyrl", "BA", 7194},  {"sr", "Cyrl", "CS", 3098},
    {"sr", "Latn", "RS", 9242},  {"sr", "Latn", "ME", 11290}, {"sr", "Latn", "BA", 6170},
    {"sr", "Latn", "CS", 2074},  {"bs", "Latn", "BA", 5146},  {"bs", "Cyrl", "BA", 8218},
    {"hr", "", "HR", 1050},      {"sl", "", "SI", 1060},      {"ro", "", "RO", 1048},
    {"ro", "", "MD", 2072},      {"hu", "", "HU", 1038},      {"el", "", "GR", 1032},
    {"tr", "", "TR", 1055},      {"en", "", "US", 1033},      {"en", "", "GB", 2057},
    {"en", "", "AU", 3081},      {"en", "", "CA", 4105},      {"en", "", "IE", 6153},
    {"en", "", "NZ", 5129},      {"en", "", "IN", 16393},     {"de", "", "DE", 1031},
    {"de", "", "AT", 3079},      {"de", "", "CH", 2055},      {"fr", "", "FR", 1036},
    {"fr", "", "BE", 2060},      {"fr", "", "CA", 3084},      {"fr", "", "CH", 4108},
    {"it", "", "IT", 1040},      {"es", "", "ES", 3082},      {"es", "", "MX", 2058},
    {"pt", "", "BR", 1046},      {"pt", "", "PT", 2070},      {"nl", "", "NL", 1043},
    {"nl", "", "BE", 2067},      {"da", "", "DK", 1030},      {"sv", "", "SE", 1053},
    {"nb", "", "NO", 1044},      {"fi", "", "FI", 1035},      {"ja", "", "JP", 1041},
    {"ko", "", "KR", 1042},      {"zh", "", "CN", 2052},      {"zh", "", "TW", 1028},
    {"ar", "", "SA", 1025},
};

// The script a language is written in where the locale does not say, as the C library and
// Qt take it.
std::string_view usualScript(std::string_view language, std::string_view territory)
{
    // ("mn", "CN") falls through to Mong, while ("mn", "MN") and ("mn", "") both get Cyrl, so an
    // empty territory counts as not China.
    if (language == "sr" || language == "tg" || (language == "mn" && territory != "CN"))
        return "Cyrl";
    if (language == "mn")
        return "Mong";
    if (language == "az" || language == "uz" || language == "bs")
        return "Latn";
    return {};
}

} // namespace

int languageIdentifier(std::string_view language, std::string_view script, std::string_view territory)
{
    // The script is filled in before the search, so "sr" with territory "RS" and no script finds
    // the Cyrl row 10266 rather than the Latn row 9242.
    if (script.empty())
        script = usualScript(language, territory);
    for (const LocaleEntry& entry : kLocales) {
        // A row with an empty script accepts any script, so ("ru", "Latn", "RU") still gives 1049.
        // A row with a script needs exactly that one, so ("tg", "Latn", "TJ") finds nothing.
        // Matching is exact and case-sensitive.
        if (entry.language != language || (!entry.script.empty() && entry.script != script))
            continue;
        // With no territory the first fitting row wins, and the table order makes that the main
        // territory: ("en", "", "") gives 1033 and ("sr", "Latn", "") gives 9242.
        if (territory.empty() || entry.territory == territory)
            return entry.identifier;
    }
    // Known languages with an unlisted territory also end here, such as ("en", "", "ZA").
    return kUnspecifiedLanguage;
}

bool isRussianGroupLanguage(int identifier)
{
    static constexpr std::array kGroup = {1026, 1029, 1037, 1045, 1049, 1051, 1058, 1059,  1061,
                                          1062, 1063, 1064, 1067, 1079, 1087, 1088, 1090,  1104,
                                          2073, 2092, 2115, 2128, 3098, 6170, 7194, 10266, 12314};
    // A linear search over the 27 values; any identifier not listed, kUnspecifiedLanguage
    // included, is outside the group.
    return std::ranges::find(kGroup, identifier) != kGroup.end();
}

int posixLocaleLanguage(std::string_view locale)
{
    const size_t modifierAt = locale.find('@');
    // Everything after the first '@' is the modifier, even after a codeset: "sr_RS.UTF-8@latin"
    // gives "latin".
    const std::string_view modifier = modifierAt == std::string_view::npos ? std::string_view() : locale.substr(modifierAt + 1);
    // The codeset and the modifier are cut off, whichever starts first; with neither, min of two
    // npos keeps the whole name.
    locale = locale.substr(0, std::min(locale.find('.'), modifierAt));
    const size_t territoryAt = locale.find('_');
    const std::string_view language = locale.substr(0, territoryAt);
    const std::string_view territory =
        territoryAt == std::string_view::npos ? std::string_view() : locale.substr(territoryAt + 1);
    if (language.empty() || language == "C" || language == "POSIX")
        return kUnspecifiedLanguage;
    // Any other modifier, such as "euro", gives no script, and the usual one is used. Traced:
    // "sr_RS.UTF-8@latin" gives sr, Latn and RS, and so 9242.
    const std::string_view script = modifier == "latin" ? "Latn" : modifier == "cyrillic" ? "Cyrl" : "";
    return languageIdentifier(language, script, territory);
}

int messagesLanguage(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first value that is set decides even when it maps to nothing: LC_ALL="C" with
    // LANG="ru_RU" gives kUnspecifiedLanguage, not 1049.
    for (const char* name : {lcAll, lcMessages, lang})
        if (name && *name)
            return posixLocaleLanguage(name);
    return kUnspecifiedLanguage;
}

int environmentMessagesLanguage()
{
    return messagesLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace rampello
