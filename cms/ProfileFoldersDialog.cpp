/*
 * A dialog that edits the extra profile folders. The constructor splits the given ListDirProfiles
 * text into list rows, and the edit line, the "…" picker and the two buttons change those rows.
 * editList shows the dialog modally at a given corner and joins the rows back into one list text
 * through folders() and writeProfileFolderList. Picking a row copies it into the edit line, so a
 * folder can be changed by picking it, editing it and adding it again.
 */
#include "cms/ProfileFoldersDialog.h"

#include "cms/ProfileFolders.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace rampello {

ProfileFoldersDialog::ProfileFoldersDialog(QWidget* parent, const std::string& ListDirProfiles)
    : QDialog(parent)
{
    setObjectName("ProfileFoldersDialog");
    setWindowTitle(tr("Список папок для поиска профилей"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QListWidget;
    m_list->setObjectName("ListFolders");
    m_list->setAccessibleName(tr("Список папок для поиска профилей"));
    // The rows come from the same reader the search uses, so a quoted folder whose name holds ";"
    // is one row.
    for (const std::string& folder : readProfileFolderList(ListDirProfiles))
        m_list->addItem(QString::fromStdString(folder));
    layout->addWidget(m_list, 1);

    auto* strip = new QHBoxLayout;
    m_remove = new QPushButton(tr("Удалить"));
    m_remove->setObjectName("ButtonRemoveFolder");
    m_edit = new QLineEdit;
    m_edit->setObjectName("EditFolder");
    m_edit->setMaxLength(255);
    m_edit->setAccessibleName(tr("Папка"));
    m_browse = new QPushButton(QStringLiteral("…"));
    m_browse->setObjectName("ButtonBrowseFolder");
    m_browse->setAccessibleName(tr("Выбрать папку"));
    m_browse->setToolTip(tr("Выбрать папку"));
    m_add = new QPushButton(tr("Добавить"));
    m_add->setObjectName("ButtonAddFolder");
    strip->addWidget(m_remove);
    strip->addWidget(m_edit, 1);
    strip->addWidget(m_browse);
    strip->addWidget(m_add);
    layout->addLayout(strip);
    // Enter in the folder edit adds, as "Добавить" does; it never closes the dialog.
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    m_browse->setAutoDefault(false);
    connect(m_edit, &QLineEdit::returnPressed, m_add, &QPushButton::click);

    // The list is taken over as it stands, whatever the folder's state: no test for an empty
    // text, a missing folder or a duplicate.
    connect(m_add, &QPushButton::clicked, this, [this] { m_list->addItem(m_edit->text()); });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // Only a row that is both current and selected is removed. Deleting the item takes it out
        // of the list widget.
        if (QListWidgetItem* item = m_list->currentItem(); item && item->isSelected())
            delete item;
    });
    // The null check matters for currentItemChanged, which can pass no item when there is no
    // current row.
    const auto copy = [this](QListWidgetItem* item) {
        if (item)
            m_edit->setText(item->text());
    };
    connect(m_list, &QListWidget::itemClicked, this, copy);
    connect(m_list, &QListWidget::itemDoubleClicked, this, copy);
    connect(m_list, &QListWidget::currentItemChanged, this, copy);
    connect(m_browse, &QPushButton::clicked, this, &ProfileFoldersDialog::browse);

    resize(486, 160);
    setMinimumSize(486, 160);
}

void ProfileFoldersDialog::browse()
{
    // With an empty edit line, the picker opens at the program's folder.
    const QString start = m_edit->text().isEmpty() ? QCoreApplication::applicationDirPath() : m_edit->text();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Выбрать папку"), start);
    // A cancelled picker returns empty text and leaves the edit line as it was.
    if (!folder.isEmpty())
        m_edit->setText(folder);
}

std::vector<std::string> ProfileFoldersDialog::folders() const
{
    std::vector<std::string> list;
    // Rows are kept in list order, which the search then follows.
    for (int row = 0; row < m_list->count(); ++row)
        list.push_back(m_list->item(row)->text().toStdString());
    return list;
}

std::string ProfileFoldersDialog::ListDirProfiles() const
{
    return writeProfileFolderList(folders());
}

std::string ProfileFoldersDialog::editList(QWidget* parent, const std::string& ListDirProfiles,
                                           QPoint topRight)
{
    ProfileFoldersDialog dialog(parent, ListDirProfiles);
    // The dialog is laid out first, so the width used to place it is the final one; its right edge
    // then lies at topRight's x.
    dialog.adjustSize();
    dialog.move(topRight.x() - dialog.frameGeometry().width(), topRight.y());
    // The rows as they stand at closing are returned whether the dialog was accepted or just
    // closed.
    dialog.exec();
    return dialog.ListDirProfiles();
}

} // namespace rampello
