/*
 * Reads and writes the probe's six settings through IniFile, each key in its GENERAL or MAGNIFIER
 * section. Reading never fails: an unreadable file gives way to one with no keys, so each read
 * falls back to the struct's default. Writing loads the existing file first so its other lines
 * survive, then overwrites the six keys and saves.
 */
#include "PixlupeSettings.h"

#include "IniFile.h"

namespace rampello::probe {
namespace {

constexpr char kGeneral[] = "GENERAL";
constexpr char kMagnifier[] = "MAGNIFIER";

} // namespace

PixlupeSettings readPixlupeSettings(const std::string& path, const std::string& decimalSeparator)
{
    PixlupeSettings settings;
    IniFile file = [&] {
        try {
            return IniFile(path, decimalSeparator);
        } catch (const FileError&) {
            return IniFile(std::string(), decimalSeparator); // unreadable: every key its default
        }
    }();
    // Each read passes the field's current value as its default, so a missing key keeps the
    // struct's initial value; for example, SlowMouse stays true.
    settings.onTop = file.readBool(kGeneral, "onTop", settings.onTop);
    settings.HexMode = file.readBool(kGeneral, "HexMode", settings.HexMode);
    settings.DecMode = file.readBool(kGeneral, "DecMode", settings.DecMode);
    settings.ShowMag = file.readBool(kMagnifier, "ShowMag", settings.ShowMag);
    // The zoom goes through acceptedZoom, so 0, -3 or a value that is not a number in the file
    // becomes 2, the default.
    settings.Zoom = acceptedZoom(file.readFloat(kMagnifier, "Zoom", settings.Zoom));
    settings.SlowMouse = file.readBool(kMagnifier, "SlowMouse", settings.SlowMouse);
    return settings;
}

void writePixlupeSettings(const std::string& path, const std::string& decimalSeparator,
                          const PixlupeSettings& settings)
{
    IniFile file = [&] {
        try {
            return IniFile(path, decimalSeparator);
        } catch (const FileError&) {
            // A file that cannot be read is not replaced by one that lacks its other lines.
            throw IniWriteError("Unable to write to " + path);
        }
    }();
    file.writeBool(kGeneral, "onTop", settings.onTop);
    file.writeBool(kGeneral, "HexMode", settings.HexMode);
    file.writeBool(kGeneral, "DecMode", settings.DecMode);
    file.writeBool(kMagnifier, "ShowMag", settings.ShowMag);
    file.writeFloat(kMagnifier, "Zoom", settings.Zoom);
    file.writeBool(kMagnifier, "SlowMouse", settings.SlowMouse);
    file.save();
}

} // namespace rampello::probe
