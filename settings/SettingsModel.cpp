#include "SettingsModel.h"

#include <exception>

namespace rampello {
namespace {

template <typename Notification, typename... Arguments>
void call(const Notification& notification, const Arguments&... arguments)
{
    if (notification)
        notification(arguments...);
}

} // namespace

void SettingsModel::setSkins(bool on)
{
    m_skins = on;
    call(notify.skinsChanged, on);
}

void SettingsModel::setExtendedBorders(bool on)
{
    m_extendedBorders = on;
    call(notify.extendedBordersChanged, on);
}

void SettingsModel::setLanguage(LanguageChoice choice)
{
    m_language = choice;
    call(notify.languageChanged, choice);
}

void SettingsModel::setCurveShown(MainCurve curve, bool shown)
{
    m_curvesShown[size_t(curve)] = shown;
    call(notify.curveShownChanged, curve, shown);
}

void SettingsModel::setAxes(bool on)
{
    m_axes = on;
    call(notify.axesChanged, on);
}

void SettingsModel::setHints(bool on)
{
    m_hints = on;
    call(notify.hintsChanged, on);
}

void SettingsModel::setIniDir(bool inProgramFolder)
{
    m_iniDir = inProgramFolder;
    // The folder changes even when the per-user folder cannot be created; the windows hear of it
    // before the failure goes on to the caller.
    std::exception_ptr failure;
    try {
        m_folder.applyChoice(inProgramFolder);
    } catch (...) {
        failure = std::current_exception();
    }
    call(notify.settingsFolderChanged, m_folder.path());
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace rampello
