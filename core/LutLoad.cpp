/*
 * Runs one curve file through the steps of a LUT load and reports the step that stopped it as a
 * LutLoadOutcome status. Each early return leaves the later steps undone.
 */
#include "LutLoad.h"

#include "CalibrationFile.h"
#include "CurveFile.h"
#include "TextFile.h"
#include "TextRules.h"

#include <exception>

namespace rampello {
namespace {

void writeIdentity(DeviceContext* device)
{
    if (device)
        device->SetDeviceGammaRamp(identityRamp()); // its result does not count, see the header
}

LutLoadOutcome ended(LutLoadOutcome::Status status)
{
    LutLoadOutcome outcome;
    outcome.status = status;
    return outcome;
}

} // namespace

LutLoadOutcome loadCurveIntoLut(const LutLoadRequest& request, tramparray& ramp)
{
    using Status = LutLoadOutcome::Status;
    if (!request.fileFound && !fileExists(request.path))
        return ended(Status::FileMissing);
    const bool watching = bool(request.writeWanted);
    // A loader starts from the identity; a watcher keeps the ramp it already holds.
    if (!watching)
        ramp = identityRamp();
    try {
        // The calibration reader is tried first; when it returns false, the file goes to the curve
        // reader the request chose.
        if (!(watching && request.rampHoldsFile)) {
            // A profile's calibration and a ".cal" file are whole LUTs, read alike by every
            // program; the curve readers differ.
            if (readCalibrationIntoRamp(request.path, ramp)) {
            } else if (request.reader == CurveReader::Strict) {
                readCurveStrict(request.path, ramp);
            } else {
                readCurveIntoRamp(request.path, ramp);
            }
        }
    } catch (const std::exception& error) {
        // A watcher writes nothing when the read fails, so its display keeps the LUT it had.
        if (!watching)
            writeIdentity(request.device);
        LutLoadOutcome outcome = ended(Status::FileUnreadable);
        outcome.errorClass = exceptionClassName(error);
        outcome.message = error.what();
        return outcome;
    }
    if (watching && !request.writeWanted(ramp))
        return ended(Status::Unchanged);
    // This is checked only after reading, so a loader without a device context still leaves the
    // file's LUT in ramp.
    if (!request.device)
        return ended(Status::NoDevice);
    if (watching)
        writeIdentity(request.device);
    if (!request.device->SetDeviceGammaRamp(ramp)) {
        LutLoadOutcome outcome = ended(Status::Refused);
        outcome.errorCode = request.device->lastError();
        return outcome;
    }
    return ended(Status::Loaded);
}

} // namespace rampello
