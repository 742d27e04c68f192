#pragma once
// CloseToolDialog: the confirmation asked when a correction window with uncommitted changes closes.

#include <QDialog>

namespace rampello {

class CloseToolDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kYes = 1;    // commit, then close
    static constexpr int kNo = 2;     // close without committing
    static constexpr int kCancel = 3; // keep the window; also a dialog closed by its cross

    // "Закрытие инструмента монитора " and the monitor's number, "Сохранить изменения в LUT?".
    CloseToolDialog(int Mon, QWidget* parent);

    // Shows the dialog modally and returns its answer.
    static int ask(int Mon, QWidget* parent);

    int answer() const { return m_answer; }

private:
    int m_answer = kCancel;
};

} // namespace rampello
