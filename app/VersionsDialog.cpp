#include "VersionsDialog.h"

#include "LibraryVersions.h"
#include "ProgramVersion.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rampello {
namespace {

// A library's name links to its site, in `colour` and underlined: the palette's link blue cannot
// be read on a dark skin.
QLabel* linkLabel(const QString& kind, const QString& name, const QString& address, const QColor& colour)
{
    auto* label = new QLabel(address.isEmpty()
                                 ? QStringLiteral("%1 %2").arg(kind, name)
                                 : QStringLiteral("%1 <a href=\"%2\"><span style=\"color: %4\">%3</span></a>")
                                       .arg(kind, address, name, colour.name()));
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true); // the default browser, never a window of the program
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setAccessibleName(kind + QLatin1Char(' ') + name);
    return label;
}

} // namespace

VersionsDialog::VersionsDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("VersionsDialog");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Версии программ и компонентов") + QLatin1Char(':'));

    // The links take the text colour of the skin in force.
    ensurePolished();
    const QColor linkColour = palette().color(QPalette::WindowText);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    const auto row = [grid](QLabel* name, const QString& version) {
        const int at = grid->rowCount();
        auto* text = new QLabel(version);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setAccessibleName(name->accessibleName());
        grid->addWidget(name, at, 0);
        grid->addWidget(text, at, 1);
    };
    // In place of the development environment: the compiler and CMake the program was built with.
    const bool gcc = QStringLiteral(RAMPELLO_TOOLCHAIN).startsWith(QLatin1String("GNU"));
    row(linkLabel(tr("Сборка"), gcc ? QStringLiteral("GCC") : QStringLiteral("Clang"),
                  gcc ? QStringLiteral("https://gcc.gnu.org/") : QStringLiteral("https://clang.llvm.org/"), linkColour),
        QStringLiteral(RAMPELLO_TOOLCHAIN));
    const ProgramVersion program = ProgramVersion::current();
    row(linkLabel(tr("Программа"), QStringLiteral("Rampello"), QString(), linkColour),
        QStringLiteral("%1.%2.%3.%4").arg(program.major).arg(program.minor).arg(program.release).arg(program.build));
    for (const LibraryVersion& library : libraryVersions())
        row(linkLabel(tr("Библиотека"), library.name, library.address, linkColour), library.version);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the main window.
    adjustSize();
    if (mainWindow)
        move(mainWindow->frameGeometry().center() - rect().center());
}

} // namespace rampello
