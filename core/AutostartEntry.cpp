/*
 * Reads and writes the user's XDG autostart desktop entry that starts the program with its
 * autoload items. When writing, each item is quoted as an Exec argument by quoteAutoloadWord, and
 * the whole value is then escaped as a Desktop Entry string. Reading undoes the string escapes,
 * and ReadParam undoes the Exec quoting to give back the program path and the items. An entry
 * marked Hidden=true reads as absent.
 */
#include "AutostartEntry.h"

#include "TextFile.h"
#include "TextRules.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rampello {
namespace {

constexpr char kGroup[] = "[Desktop Entry]";

// Characters a backslash must protect inside a quoted Exec argument.
bool isExecEscaped(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

// The escapes every string value of a Desktop Entry file takes.
std::string escapeStringValue(std::string_view value)
{
    // Backslash and the control characters become two-character escapes, and a leading space
    // becomes \s so that a reader's trimming cannot drop it. For example, " a\b" is written as
    // "\sa\\b".
    std::string out;
    out.reserve(value.size() + 8);
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    if (out.starts_with(' '))
        out.replace(0, 1, "\\s");
    return out;
}

std::string unescapeStringValue(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash that is the last character has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // The increment consumes the escaped character, so the loop's own increment moves past the
        // pair.
        switch (const char next = value[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default: // not an escape: both characters stand
            out += '\\';
            out += next;
        }
    }
    return out;
}

std::string homeFolder()
{
    // HOME is tried first when it is set and not empty, then the password database, and "/" as the
    // last resort.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return "/";
}

// Creates `folder` and its missing parents, private to the user as XDG asks.
bool makeFolders(const std::string& folder, std::string* error)
{
    // Creates each prefix up to a slash, then the whole path. For "/a/b" the search starts at
    // index 1, so it makes "/a" and then "/a/b". A folder that already exists (EEXIST) counts as
    // made.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error)
                *error = "Cannot create folder \"" + part + "\": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

std::string autoloadItem(const AutoloadLine& line)
{
    // An unticked line, or one with only blanks, is written as the "-" placeholder, so every line
    // yields exactly one word.
    return line.ticked && !trim(line.text).empty() ? line.text : "-";
}

std::string quoteAutoloadWord(std::string_view word)
{
    std::string out = "\"";
    for (const char c : word) {
        if (isExecEscaped(c))
            out += '\\';
        else if (c == '%')
            out += '%'; // a single % would start a field code
        out += c;
    }
    return out + "\"";
}

std::string autoloadItemsText(const std::vector<AutoloadLine>& lines)
{
    std::string text;
    // Appended piece by piece: `" " + word` trips GCC 12's false -Wrestrict warning at -O3
    // (GCC bug 105651).
    for (const AutoloadLine& line : lines) {
        text += ' ';
        // Each item goes after a space, so the text either starts with a space or is empty when
        // there are no lines.
        text += quoteAutoloadWord(autoloadItem(line));
    }
    return text;
}

std::string autoloadValue(std::string_view programPath, const std::vector<AutoloadLine>& lines)
{
    return quoteAutoloadWord(programPath) + autoloadItemsText(lines);
}

// Skips leading spaces, then reads one quoted or bare word and leaves position just past it, past
// the closing quote for a quoted word. Both forms fold %% to %, but backslash escapes are undone
// only inside quotes.
std::string ReadParam(std::string_view text, size_t& position)
{
    while (position < text.size() && text[position] == ' ')
        ++position;
    std::string word;
    if (position >= text.size())
        return word;
    const bool quoted = text[position] == '"';
    size_t i = quoted ? position + 1 : position;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"')
            break;
        if (!quoted && c == ' ')
            break;
        if (quoted && c == '\\' && i + 1 < text.size() && isExecEscaped(text[i + 1]))
            word += text[++i];
        else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%')
            word += text[++i];
        else
            word += c;
    }
    // An unclosed quote yields an empty word with position at the end, which also ends the item
    // loop in autoloadItems.
    if (quoted && i >= text.size()) { // the quote never closes
        position = text.size();
        return {};
    }
    position = quoted ? i + 1 : i;
    return word;
}

std::string autoloadProgramPath(std::string_view value)
{
    size_t position = 0;
    return ReadParam(trim(value), position);
}

std::vector<std::string> autoloadItems(std::string_view value)
{
    const std::string_view text = trim(value);
    size_t position = 0;
    // The first word is the program path, which is read only to move position past it.
    ReadParam(text, position);
    std::vector<std::string> items;
    // A value holding only the program path has no items.
    if (position >= text.size())
        return items;
    ++position; // the separating space
    for (;;) {
        std::string item = ReadParam(text, position);
        // An empty word ends the list. It comes from the end of the text, an unclosed quote, or a
        // quoted word of blanks only such as "  ".
        if (trim(item).empty())
            return items;
        items.push_back(std::move(item));
    }
}

std::string AutostartEntry::defaultPath()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise the base is the home
    // folder's .config.
    const std::string base = configHome && configHome[0] == '/' ? configHome : homeFolder() + "/.config";
    return base + "/autostart/Rampello.desktop";
}

AutostartEntry::AutostartEntry(std::string path) : m_path(std::move(path)) {}

std::optional<std::string> AutostartEntry::read() const
{
    std::string bytes;
    try {
        // A file that cannot be read, including a missing one, reads as no entry.
        bytes = readFileBytes(m_path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    // The file is UTF-8; paths that are not stay as the bytes they are.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);

    std::optional<std::string> exec;
    bool hidden = false;
    bool inGroup = false;
    for (const std::string& rawLine : splitLines(bytes)) {
        const std::string_view line = trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[')) {
            // Keys count only inside the [Desktop Entry] group, and any other group header
            // switches them off until that header appears again.
            inGroup = line == kGroup;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos)
            continue;
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        // When Exec appears more than once, the last one wins.
        if (key == "Exec")
            exec = unescapeStringValue(value);
        else if (key == "Hidden")
            hidden = value == "true";
    }
    // Hidden=true disables the entry, so it reads the same as a missing file even when Exec is
    // present.
    if (hidden)
        return std::nullopt;
    return exec;
}

bool AutostartEntry::write(std::string_view value, std::string* error) const
{
    const size_t slash = m_path.rfind('/');
    // A slash at index 0 means the file sits in the root, so there is no folder to create.
    if (slash != std::string::npos && slash > 0 && !makeFolders(m_path.substr(0, slash), error))
        return false;
    std::string content = std::string(kGroup) + "\n";
    content += "Type=Application\n";
    content += "Name=Rampello\n";
    content += "Comment=Loads the saved LUTs onto the monitors\n";
    content += "Exec=" + escapeStringValue(value) + "\n";
    content += "Terminal=false\n";
    try {
        // Written atomically through writeFileAtomically, so a failure reports its message through
        // error and returns false.
        writeFileAtomically(m_path, content);
    } catch (const FileError& failure) {
        if (error)
            *error = failure.what();
        return false;
    }
    return true;
}

bool AutostartEntry::remove(std::string* error) const
{
    // A file that is already missing counts as removed.
    if (::unlink(m_path.c_str()) == 0 || errno == ENOENT)
        return true;
    if (error)
        *error = "Cannot delete file \"" + m_path + "\": " + std::strerror(errno);
    return false;
}

} // namespace rampello
