#pragma once
// Rampwarden's texts in its two languages, and the messages built from them.

#include "ProgramStart.h"

#include <string>

namespace rampello {

struct OverseerTexts
{
    const char* exceptionPrefix;
    const char* exceptionMiddle;
    const char* startRampello;
    const char* pause;
    const char* resume;
    const char* exit;
    const char* contextErrorFirst;  // ends with a double quote
    const char* contextErrorSecond; // starts with a double quote
    const char* fewerMonitors;
    const char* restoreLine1;
    const char* restoreLine2;
    const char* restoreLine3;
    const char* restoreLine4;
    const char* noAutoload;
    const char* forcedLoad;
    const char* fileNotFound;
    const char* pathNotFound;
    const char* accessDenied;
    const char* openError;

    static const OverseerTexts& russian();
    static const OverseerTexts& english();
    // Russian for the languages of the Russian group, English for all others.
    static const OverseerTexts& forLanguage(int languageIdentifier);

    // A monitor that could not be added to the table.
    std::string contextError(const std::string& deviceString, const std::string& message) const;
    // A curve file of item `index` (from 0) that could not be read.
    std::string fileError(const std::string& path, int index, const std::string& message) const;
    // Monitor `index` (from 0) whose LUT could not be written.
    std::string writeError(int index, const std::string& message) const;
    // Monitor `index` (from 0) whose LUT had changed and was written again.
    std::string restored(int index, const std::string& videocard, const std::string& monitor) const;
    // A program that could not be started.
    std::string startError(const ProgramStartResult& result, const std::string& path) const;
};

} // namespace rampello
