#pragma once
// The settings dialog's autoload list without its window: the lines and their ticks, the
// selection and the move buttons' states, the edits of the buttons, filling the list when the
// dialog is shown, and registering or cancelling the start-up entry.

#include "AutostartEntry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

class SettingsFile;

// True when `text` holds a carriage return or a line feed: such a path cannot stand on the
// entry's Exec line nor in the settings file.
bool hasLineBreak(std::string_view text);

class AutoloadList
{
public:
    const std::vector<AutoloadLine>& lines() const { return m_lines; }
    std::vector<AutoloadLine>& lines() { return m_lines; }
    int selected() const { return m_selected; }

    // Steps 5 and 6 of showing the dialog. With a non-empty entry value: one line per item,
    // ticked unless it is "-"; a "-" line takes "Param" + k from the settings file and stays
    // unticked. Without (or with an empty value): the settings file's "Count" lines. Then unticked
    // "-" lines up to `monitorTabs`. Line 0 is selected when there is one.
    void fill(const std::optional<std::string>& entryValue, const SettingsFile& file, int monitorTabs);

    // Selecting a line; out of range selects nothing.
    void select(int line);
    bool canMoveUp() const { return m_selected >= 1; }
    bool canMoveDown() const { return m_selected >= 0 && m_selected + 1 < int(m_lines.size()); }
    // Swap the selected line (text and tick) with its neighbour; the selection follows it.
    void moveUp();
    void moveDown();

    // "Заменить": the selected line takes `fieldText` as it stands and is ticked, or becomes an
    // unticked "-" when the trimmed text is empty. False (nothing changes) when the text holds a
    // line break.
    bool replace(const std::string& fieldText);
    // "Очистить": the selected line becomes an unticked "-".
    void clear();
    // "Обнулить": one unticked "-" line per monitor tab.
    void reset(int monitorTabs);

    enum class Registration
    {
        Written,   // the entry holds the list
        LineBreak, // a ticked path or the program path holds a line break: nothing was written
        Failed     // the entry could not be written; the previous one is whole
    };
    // "Создать"/"Изменить": ticked blank lines become "-" first; then the entry gets the quoted
    // `programPath` and one quoted item per line. `reason` gets the system's words for a failure.
    Registration registerEntry(const AutostartEntry& entry, const std::string& programPath,
                               std::string* reason = nullptr);

private:
    std::vector<AutoloadLine> m_lines;
    int m_selected = -1;
};

} // namespace rampello
