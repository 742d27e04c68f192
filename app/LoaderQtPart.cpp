// The loader's Qt part of Rampello (librampello_loader_qt.so in the program folder): Rampello's
// words for the hidden loader's problems, the locale's time separator and the session bus. Qt Core
// and D-Bus only; the hidden loader loads it at its first problem or question.

#include "LoaderTexts.h"
#include "OverseerLink.h"
#include "ProgramParts.h"

#include <QCoreApplication>

extern "C" __attribute__((visibility("default"))) const rampello::LoaderWording* rampello_loader_wording()
{
    static const rampello::LoaderWording wording = [] {
        rampello::LoaderWording texts = rampello::LoaderTexts::wording();
        texts.overseerRunning = [] {
            // The session bus wants the application object. Left to the end of the process: Qt
            // ends its bus thread in its own order then.
            if (!QCoreApplication::instance()) {
                static int argc = 1;
                static char name[] = "Rampello";
                static char* argv[] = {name, nullptr};
                new QCoreApplication(argc, argv);
                QCoreApplication::setApplicationName("Rampello");
            }
            return rampello::OverseerLink::isRunning();
        };
        return texts;
    }();
    return &wording;
}

static_assert(std::is_same_v<decltype(&rampello_loader_wording), rampello::ProgramPart::LoaderWordingEntry>);
