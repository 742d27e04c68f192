#pragma once
// TestPictureViewer: the borderless viewer of one external test picture, below its correction
// tool: the picture (its pixels of $7E8080 see-through), a strip with the profile list and the
// channel depth, "?" for the description and "X". TestPictureNotes: the description beside it.

#include "cms/TestPicture.h"

#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace rampello {

class TestPictureNotes;

class TestPictureViewer : public QWidget
{
    Q_OBJECT

public:
    // The colour that is see-through in a picture: R 128, G 128, B 126.
    static constexpr QRgb kClearColour = 0xff80807eu;
    static constexpr int kStripHeight = 23;
    static constexpr int kDepthWidth = 75;

    TestPictureViewer(int NumImageTest, const std::string& fullFileNameImage, QWidget* tool);
    ~TestPictureViewer() override;

    int NumImageTest() const { return m_slot; }
    const std::string& fullFileNameImage() const { return m_picture.path(); }
    bool isUseCMS() const { return m_picture.showing().isUseCMS; }
    TestPicture& picture() { return m_picture; }

    // Shows what the picture's last loading gave: the picture, the profile list, "N bpc".
    void showLoaded();
    // The description beside the picture; "?" shows exactly when it could be read.
    bool loadDescription(const QString& path);

    // The key of a slot: F1..F12 plain, with Ctrl, with Shift, with Ctrl+Shift.
    static QKeySequence keyOfSlot(int slot);
    // The texts of the profile list for that showing.
    static QStringList profileItems(const PictureShowing& showing);

    QComboBox* profileList() const { return m_profiles; }
    QLabel* depthLabel() const { return m_depth; }
    QToolButton* helpButton() const { return m_help; }
    QToolButton* closeButton() const { return m_close; }
    TestPictureNotes* HelpForm() const { return m_notes; }
    const QImage& shownImage() const { return m_image; }
    // The picture's part of the window.
    QRect pictureRect() const;

    // "?": the description opens, or closes and the tool takes the focus.
    void toggleNotes();

    // One of the 48 picture keys was pressed here (the slot it stands for); Ctrl+Y.
    std::function<void(int slot)> keyPressed;
    std::function<void()> moduleKeyPressed;
    // The viewer closes: its slot is to be emptied and its label recoloured.
    std::function<void(int slot)> closed;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMask();
    void CalcWidthDropDown();
    void placeNotes();

    int m_slot;
    QPointer<QWidget> m_tool;
    TestPicture m_picture;
    QImage m_image;
    QWidget* m_area = nullptr;
    QComboBox* m_profiles = nullptr;
    QLabel* m_depth = nullptr;
    QToolButton* m_help = nullptr;
    QToolButton* m_close = nullptr;
    QString m_description;
    QPointer<TestPictureNotes> m_notes;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

class TestPictureNotes : public QWidget
{
    Q_OBJECT

public:
    TestPictureNotes(TestPictureViewer* viewer, QWidget* tool, const QString& text);

    QPlainTextEdit* memo() const { return m_memo; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<TestPictureViewer> ParentForm;
    QPointer<QWidget> GrandParentForm;
    QPlainTextEdit* m_memo;
};

} // namespace rampello
