#include "SettingsModel.h"

#include <exception>

namespace rampello {
namespace {

// Stores the option, then tells the subscribers, as a click on the option would.
template <typename Value, typename Subscribers>
void store(Value& field, Value value, const Subscribers& notification)
{
    field = value;
    notification(value);
}

} // namespace

void SettingsModel::setSkins(bool on)
{
    store(m_skins, on, notify.skinsChanged);
}
void SettingsModel::setExtendedBorders(bool on)
{
    store(m_extendedBorders, on, notify.extendedBordersChanged);
}
void SettingsModel::setLanguage(LanguageChoice choice)
{
    store(m_language, choice, notify.languageChanged);
}
void SettingsModel::setAxes(bool on)
{
    store(m_axes, on, notify.axesChanged);
}
void SettingsModel::setHints(bool on)
{
    store(m_hints, on, notify.hintsChanged);
}

void SettingsModel::setCurveShown(MainCurve curve, bool shown)
{
    m_curvesShown[size_t(curve)] = shown;
    notify.curveShownChanged(curve, shown);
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
    notify.settingsFolderChanged(m_folder.path());
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace rampello
