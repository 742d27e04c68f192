#pragma once
// The one way the toolset loads a curve file onto a monitor: the identity first, then the file
// is read, then its LUT is written, and the outcome says how far it got. The hidden loader,
// Rampstarter and Rampwarden each word the outcome in their own texts.

#include "DisplayGamma.h"
#include "Ramp.h"

#include <functional>
#include <string>
#include <utility>

namespace rampello {

enum class CurveReader
{
    Lenient, // the loaders: points outside 0..255 skipped, values kept to their low 16 bits
    Strict   // the overseer: a point outside 0..255 or a value outside 0..65535 fails
};

struct LutLoadOutcome
{
    enum class Status
    {
        Loaded,         // the display holds the file's LUT
        FileMissing,    // no such file: nothing was done
        FileUnreadable, // the file could not be read (errorClass, message)
        Unchanged,      // the caller's check found nothing to write
        NoDevice,       // the monitor has no device context
        Refused         // the display did not take the LUT (errorCode)
    };

    Status status = Status::Loaded;
    std::string errorClass; // FileUnreadable: the exception's class ("ConvertError")
    std::string message;    // FileUnreadable: the exception's message
    int errorCode = 0;      // Refused: the platform's error code

    bool loaded() const { return status == Status::Loaded; }
};

struct LutLoadRequest
{
    LutLoadRequest(std::string file, DeviceContext* monitorDevice,
                   CurveReader fileReader = CurveReader::Lenient,
                   std::function<bool(const tramparray&)> wanted = {})
        : path(std::move(file)), device(monitorDevice), reader(fileReader), writeWanted(std::move(wanted))
    {
    }

    std::string path;
    DeviceContext* device = nullptr; // null: the monitor has no device context
    CurveReader reader = CurveReader::Lenient;
    // Before the LUT is written, the caller may decide that it need not be (the overseer's
    // comparison with the LUT the display holds). Empty: always write.
    std::function<bool(const tramparray& fromFile)> writeWanted;
    // A watcher whose ramp already holds this file, unchanged since it was read: it is not read
    // again.
    bool rampHoldsFile = false;
    // The caller has just found the file there: it is not looked for again.
    bool fileFound = false;
};

// Loads the request's file into `ramp` and onto its device. Without `writeWanted` (a loader): the
// file is read over the identity, so that points the file leaves out come out as identity, and
// a file that cannot be read leaves the monitor neutral: the display then gets the identity. (The
// display holding the file's LUT in the end, an identity written before it would change nothing
// but the cost.) With it (a watcher): the
// file is read over the ramp as it stands and nothing reaches the display unless `writeWanted`
// agrees; the identity then goes just before the file's LUT. A refused identity does not count:
// the file's LUT is the write that matters. Throws nothing the reader would throw.
LutLoadOutcome loadCurveIntoLut(const LutLoadRequest& request, tramparray& ramp);

} // namespace rampello
