#pragma once
// ProfileFoldersDialog: "Список папок для поиска профилей", the user's extra folders that the
// module window's profile search looks in after the desktop's colour folders.

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace rampello {

class ProfileFoldersDialog : public QDialog
{
    Q_OBJECT
public:
    ProfileFoldersDialog(QWidget* parent, const std::string& ListDirProfiles);

    // The folders in list order, and as ListDirProfiles keeps them.
    std::vector<std::string> folders() const;
    std::string ListDirProfiles() const;

    QListWidget* folderList() const { return m_list; }
    QLineEdit* folderEdit() const { return m_edit; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }

    // Opens the dialog modally with its top right corner at `topRight` and returns the edited
    // list, taken over however the dialog closed.
    static std::string editList(QWidget* parent, const std::string& ListDirProfiles, QPoint topRight);

private:
    void browse();

    QListWidget* m_list = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_browse = nullptr;
};

} // namespace rampello
