#pragma once
// The start-up entry: the autoload value that makes the session start Rampello at log-on as a
// loader, with one curve file per monitor.
//
// The value is a command line: the quoted path of Rampello's executable, then for each monitor a
// space and one quoted item, a curve file or "-":
//
//   "/opt/rampello/Rampello" "/home/ann/curves/left.crv3" "-"
//
// It is kept as the Exec line of a Desktop Entry, $XDG_CONFIG_HOME/autostart/Rampello.desktop.
// Inside the quotes ", `, $ and \ are escaped by a backslash and % is doubled, as launchers expect
// of Exec arguments; the file's own string escapes (\\, \n, \t, \r) come on top. Reading undoes
// both, so every path, whatever its characters, reads back as it was written.
//
// Only the settings dialog writes the entry; Rampello's loader, the settings dialog and the
// overseer Rampwarden read it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// One line of the settings dialog's autoload list: a curve file path (or "-") and its tick.
struct AutoloadLine
{
    std::string text;
    bool ticked = false;
};

// The item a line contributes: its text, as it stands, when ticked and not blank; else "-".
// (The dialog shows a ticked blank line as "-" afterwards.)
std::string autoloadItem(const AutoloadLine& line);

// One word of the value in double quotes, with the Exec escapes.
std::string quoteAutoloadWord(std::string_view word);

// The part after the program path: for each line, a space and its quoted item.
std::string autoloadItemsText(const std::vector<AutoloadLine>& lines);

// The whole value: the quoted program path, then autoloadItemsText(lines).
std::string autoloadValue(std::string_view programPath, const std::vector<AutoloadLine>& lines);

// Reads one word of a value starting at `position` and moves `position` past it:
//   1. spaces are skipped; at the end of the text the word is empty;
//   2. a word opening with a double quote runs to the next double quote that is not escaped
//      (reading resumes after it); one that never closes is empty and ends the text;
//   3. any other word runs to the next space or the end.
// The Exec escapes are undone.
std::string ReadParam(std::string_view text, size_t& position);

// The program path at the start of a value: its first word, as ReadParam reads it from the
// trimmed value (empty when its quote never closes).
std::string autoloadProgramPath(std::string_view value);

// The items of a value. The program path and the one character after it (the separating space)
// are skipped; the items then follow one by one, up to the first that is empty after trimming.
// A program path whose quote never closes leaves no items.
std::vector<std::string> autoloadItems(std::string_view value);

// The store: reads, replaces and deletes the Desktop Entry file.
class AutostartEntry
{
public:
    // $XDG_CONFIG_HOME/autostart/Rampello.desktop; ~/.config when XDG_CONFIG_HOME is unset or
    // not an absolute path.
    static std::string defaultPath();

    explicit AutostartEntry(std::string path = defaultPath());

    const std::string& path() const { return m_path; }

    // The value, or nothing when the entry is missing: no file (or none that can be read), no
    // Exec key in its [Desktop Entry] group, or Hidden=true. The value may be empty.
    std::optional<std::string> read() const;

    // Replaces the entry with one whose Exec line is `value`, atomically, creating the autostart
    // folder when it is missing. False when that fails; `error` then gets the reason.
    bool write(std::string_view value, std::string* error = nullptr) const;

    // Deletes the entry. True when no entry remains (a missing file is fine); false when the
    // file cannot be deleted, with the reason in `error`.
    bool remove(std::string* error = nullptr) const;

private:
    std::string m_path;
};

} // namespace rampello
