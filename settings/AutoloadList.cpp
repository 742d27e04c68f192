/*
 * Keeps the autoload lines as text-and-tick pairs with one selected index, where -1 means none.
 * fill builds the lines from the start-up entry's value or from the settings file. The edit
 * methods change only the selected line, and registerEntry writes the lines into the entry. An
 * unticked "-" line stands for an empty slot.
 */
#include "AutoloadList.h"

#include "SettingsFile.h"

#include <algorithm>
#include <utility>

namespace rampello {

namespace {

// A line without a file. (Built once: assigning the literal trips a false -Wrestrict of GCC 12.)
const AutoloadLine& noFile()
{
    static const AutoloadLine line{"-", false};
    return line;
}

bool blank(std::string_view text)
{
    // Empty text is blank too, so an empty field clears the line.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

void AutoloadList::fill(const std::optional<std::string>& entryValue, const SettingsFile& file,
                        int monitorTabs)
{
    m_lines.clear();
    if (entryValue && !entryValue->empty()) {
        const std::vector<std::string> items = autoloadItems(*entryValue);
        // k is the item's place, so a "-" in the third place takes Param2 from the file.
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k] == "-")
                m_lines.push_back({file.readParam(int(k)), false});
            else
                m_lines.push_back({items[k], true});
        }
    } else {
        m_lines = file.readAutoloadList();
    }
    // Pads to at least one line per monitor tab; a longer list is kept whole.
    while (int(m_lines.size()) < monitorTabs)
        m_lines.push_back(noFile());
    // Cleared before select(0), which leaves -1 when the list is still empty, e.g. with no lines
    // and monitorTabs 0.
    m_selected = -1;
    select(0);
}

void AutoloadList::select(int line)
{
    m_selected = line >= 0 && line < int(m_lines.size()) ? line : -1;
}

void AutoloadList::moveUp()
{
    if (!canMoveUp())
        return;
    // canMoveUp guarantees m_selected >= 1, so the index below it is never -1.
    std::swap(m_lines[size_t(m_selected)], m_lines[size_t(m_selected - 1)]);
    --m_selected;
}

void AutoloadList::moveDown()
{
    if (!canMoveDown())
        return;
    std::swap(m_lines[size_t(m_selected)], m_lines[size_t(m_selected + 1)]);
    ++m_selected;
}

bool AutoloadList::replace(const std::string& fieldText)
{
    if (hasLineBreak(fieldText))
        return false;
    // With no selection the text is accepted but no line changes.
    if (m_selected < 0)
        return true;
    if (blank(fieldText))
        m_lines[size_t(m_selected)] = noFile();
    else
        m_lines[size_t(m_selected)] = {fieldText, true};
    return true;
}

void AutoloadList::clear()
{
    if (m_selected >= 0)
        m_lines[size_t(m_selected)] = noFile();
}

void AutoloadList::reset(int monitorTabs)
{
    // A negative count is taken as 0 and gives an empty list.
    m_lines.assign(size_t(std::max(monitorTabs, 0)), noFile());
    m_selected = -1;
    select(0);
}

AutoloadList::Registration AutoloadList::registerEntry(const AutostartEntry& entry,
                                                       const std::string& programPath, std::string* reason)
{
    if (hasLineBreak(programPath))
        return Registration::LineBreak;
    // All checks come before any change, so a LineBreak result leaves every line as it was.
    for (const AutoloadLine& line : m_lines)
        if (line.ticked && hasLineBreak(line.text))
            return Registration::LineBreak;
    // Ticked blank lines keep their tick but take the text "-". This change stays in the list even
    // when the write then fails.
    for (AutoloadLine& line : m_lines)
        if (line.ticked && blank(line.text))
            line.text = noFile().text;
    return entry.write(autoloadValue(programPath, m_lines), reason) ? Registration::Written
                                                                    : Registration::Failed;
}

} // namespace rampello
