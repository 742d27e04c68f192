#pragma once
// What the calibration harnesses share: bytes read by their parser and, through a file, by the
// loaders' reader must agree, in what they refuse and in what they read.

#include "CalibrationFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"

#include <optional>

namespace rampello::fuzz {

// The ramp `parse` reads from `bytes`, checked against the loaders' reader of the same bytes in
// `file`; nothing when both refuse them.
template <typename Parse>
std::optional<tramparray> readBothWays(const ScratchFile& file, std::string_view bytes, Parse parse)
{
    tramparray ramp{};
    const bool ok = onlyDocumentedExceptions<CalibrationFormatError>([&] { ramp = parse(bytes); });
    file.write(bytes);
    tramparray fromFile{};
    const bool fileOk = onlyDocumentedExceptions<CalibrationFormatError, FileError>(
        [&] { FUZZ_CHECK(readCalibrationIntoRamp(file.path(), fromFile)); });
    FUZZ_CHECK(fileOk == ok);
    if (!ok)
        return std::nullopt;
    FUZZ_CHECK(fromFile == ramp);
    return ramp;
}

} // namespace rampello::fuzz
