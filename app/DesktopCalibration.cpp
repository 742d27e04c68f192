/*
 * Asks the user to make an exported profile a monitor's desktop calibration and reports failures
 * in warning boxes. offer turns the path into an absolute one, tries KDE's output management first
 * on Wayland sessions, and otherwise asks a yes/no question and hands the output to colord. Both
 * routes return true only when the profile was assigned; each failure status shows a message
 * saying the profile was kept but not assigned.
 */
#include "DesktopCalibration.h"

#include "DisplaySession.h"
#include "KdeOutputProfile.h"
#include "cms/ColordCalibration.h"

#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace rampello {
namespace {

// The caption is the top-level window's title, and parent is dereferenced, so it must not be null.
void tell(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, parent->window()->windowTitle(), text);
}

} // namespace

bool DesktopCalibration::offer(QWidget* parent, const QString& profilePath, const QString& monitorName,
                               const QString& outputName)
{
    // This absolute path is what both KWin and colord receive.
    const QString absolute = QFileInfo(profilePath).absoluteFilePath();
    // KWin reads the profile from its path, and answers for outputs the main window cannot see.
    if (chooseDisplaySession(SessionEnvironment::ofProcess()) == DisplaySession::Wayland)
        if (const std::optional<bool> made = offerKde(parent, absolute, outputName))
            return *made;
    // Without an output there is nothing for colord to attach the profile to, so no question is
    // asked.
    if (outputName.isEmpty())
        return false;
    if (QMessageBox::question(parent, parent->window()->windowTitle(),
                              tr("Сделать этот профиль калибровкой монитора «%1»?\nЦветовые настройки рабочего "
                                 "стола (colord, GNOME, KDE) будут загружать её сами.")
                                  .arg(monitorName)) != QMessageBox::Yes)
        return false;
    return makeColordCalibration(parent, absolute, monitorName, outputName);
}

// Nothing where the session's compositor is no KDE Plasma taking ICC profiles.
std::optional<bool> DesktopCalibration::offerKde(QWidget* parent, const QString& profilePath, const QString& outputName)
{
    // An empty list means no KDE output takes profiles, and nullopt lets offer fall back to
    // colord.
    const std::vector<KdeOutput> outputs = kdeOutputsTakingProfiles();
    if (outputs.empty())
        return std::nullopt;
    QStringList items;
    int current = 0;
    for (const KdeOutput& output : outputs) {
        const QString name = QString::fromStdString(output.name);
        // Items read "<description> (<name>)", or just the name when there is no description; the
        // item whose name matches outputName is preselected, else the first.
        items << (output.description.empty() ? name : QString::fromStdString(output.description) + " (" + name + ")");
        if (name == outputName)
            current = int(items.size()) - 1;
    }
    QInputDialog question(parent);
    question.setWindowTitle(parent->window()->windowTitle());
    question.setLabelText(tr("Сделать этот профиль калибровкой монитора?\nKDE Plasma будет загружать её сама."));
    question.setComboBoxItems(items);
    question.setComboBoxEditable(false);
    question.setTextValue(items[current]);
    if (auto* choice = question.findChild<QComboBox*>())
        choice->setAccessibleName(tr("Монитор"));
    // Cancelling returns false rather than nullopt, so offer does not go on to colord.
    if (question.exec() != QDialog::Accepted)
        return false;
    // The chosen text is mapped back to its output by position, with indexOf's -1 clamped to 0;
    // two items with the same text would both map to the first.
    const KdeOutput& chosen = outputs[std::size_t(std::max(0, int(items.indexOf(question.textValue()))))];
    const QString name = QString::fromStdString(chosen.name);
    const KdeProfileOutcome outcome = setKdeOutputProfile(chosen.name, profilePath.toStdString());
    switch (outcome.status) {
    case KdeProfileOutcome::Status::Done:
        return true;
    case KdeProfileOutcome::Status::NoManagement:
        tell(parent, tr("Настройки мониторов KDE Plasma не ответили: профиль сохранён, но не назначен монитору."));
        break;
    case KdeProfileOutcome::Status::NoOutput:
        tell(parent, tr("KDE Plasma больше не знает монитор «%1»: профиль сохранён, но не назначен монитору.").arg(name));
        break;
    case KdeProfileOutcome::Status::Failed:
        tell(parent, outcome.message.empty()
                         ? tr("KDE Plasma отказалась назначить профиль монитору «%1».").arg(name)
                         : tr("KDE Plasma отказалась назначить профиль монитору «%1»: %2")
                               .arg(name, QString::fromStdString(outcome.message)));
        break;
    }
    // Every status but Done ends here after its message.
    return false;
}

bool DesktopCalibration::makeColordCalibration(QWidget* parent, const QString& profilePath,
                                               const QString& monitorName, const QString& outputName)
{
    // The qualified name calls the namespace's colord function, not this member of the same name.
    const ColordOutcome outcome = rampello::makeColordCalibration(outputName.toStdString(), profilePath.toStdString());
    switch (outcome.status) {
    case ColordOutcome::Status::Done:
        return true;
    case ColordOutcome::Status::NoColord:
        tell(parent, tr("Служба управления цветом colord недоступна: профиль сохранён, но не назначен монитору."));
        break;
    case ColordOutcome::Status::NoDevice:
        // Both the tab's monitor name and the output name appear, so the user can match the two.
        tell(parent, tr("Служба colord не знает монитор «%1» (%2): профиль сохранён, но не назначен монитору.")
                         .arg(monitorName, outputName));
        break;
    case ColordOutcome::Status::Refused:
        tell(parent, tr("Служба colord отказалась назначить профиль монитору: %1")
                         .arg(QString::fromStdString(outcome.message)));
        break;
    }
    return false;
}

} // namespace rampello
