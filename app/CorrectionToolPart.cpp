/*
 * Makes a factory that opens correction tools through an entry point of a separately loaded
 * program part. The ProgramPart object is created once and shared by every call of the returned
 * function through the captured shared_ptr, while the entry is fetched on each call.
 */
#include "CorrectionToolPart.h"

#include "ProgramParts.h"

#include <memory>
#include <stdexcept>

namespace rampello {

CorrectionToolFactory CorrectionToolPart::factory(const std::string& programFolder)
{
    auto part = std::make_shared<ProgramPart>(programFolder, ProgramPart::kCorrectionPart);
    return [part](int Mon, MonitorTable& monitors, const TColorSpacesArr& colorSpaces,
                  SettingsModel& settings, MonitorWindows& windows, CorrectionHost host) -> CorrectionTool& {
        // A null entry means the part could not be used; the translated error names the part's
        // path and its error text, converted to std::string for runtime_error.
        const auto open = reinterpret_cast<CorrectionToolEntry>(part->entry(ProgramPart::kCorrectionEntry));
        if (!open)
            throw std::runtime_error(
                tr("не удалось загрузить \"%1\": %2")
                    .arg(QString::fromStdString(part->path()), QString::fromStdString(part->error()))
                    .toStdString());
        // host is moved on because the factory received it by value.
        return open(Mon, monitors, colorSpaces, settings, windows, std::move(host));
    };
}

} // namespace rampello
