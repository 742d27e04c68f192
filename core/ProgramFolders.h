#pragma once
// Where the programs write the files they keep: the program folder (the executable's folder) when
// it can be written, else the per-user folder. An installed program folder is read-only.

#include <string>
#include <string_view>

namespace rampello {

// $XDG_DATA_HOME (else $HOME/.local/share) + "/Vortanov/Rampello/"; "/Vortanov/Rampello/" when
// neither is set.
std::string perUserSettingsFolder();

// `folder` ending with '/'.
std::string withTrailingSlash(std::string folder);

// Where a program writes a file that belongs in its program folder (Rampwarden's differences
// files, "Pixlupe.ini"), and reads it back: the program folder when the program can write there,
// else the per-user folder. Both end with '/'; nothing is created.
std::string writableProgramFolder(const std::string& programFolder,
                                  const std::string& perUserFolder = perUserSettingsFolder());

// Where the resource folder `name` of the program folder ("ColorSpaces/") is read from and its
// default files are written to: the program folder when its `name` holds a file or can be
// written (or created), else the per-user folder. Returns that base folder, ending with '/'.
std::string resourceFolderBase(const std::string& programFolder, std::string_view name,
                               const std::string& perUserFolder = perUserSettingsFolder());

} // namespace rampello
