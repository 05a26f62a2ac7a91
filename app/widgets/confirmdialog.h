#pragma once

#include "widgets/abstractshadowdialog.h"

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class StyledPushButton;

// The older question box: a white 310 x 190 card in the shadow, a dark title
// strip, the question and OK / Cancel. OK and Cancel close the dialog (exec()
// gives 0) and then run their callback; the cross gives 1 and runs none.
// Each answer runs at most one callback, however often the dialog is closed.
class ConfirmDialog : public AbstractShadowDialog
{
    Q_OBJECT
public:
    ConfirmDialog(const QString &title, const QString &message, const QString &okText, const QString &cancelText,
                  std::function<void()> onOk, std::function<void()> onCancel, QWidget *parent = nullptr);
    ConfirmDialog(const QString &message, QWidget *parent = nullptr);
    ConfirmDialog(const QString &message, std::function<void()> onOk, QWidget *parent = nullptr);

    void setOkBtnText(const QString &text);
    void setCancelBtnText(const QString &text);
    // Gives that button the blue primary look and shows the dialog without waiting.
    void stress_ok_show();
    void stress_cancel_show();

    // The blue primary look of one button, shared by the family's message boxes.
    static QString bluePatternStyle();

public slots:
    void onOkBtnClick();
    void onCancelBtnClick();
    void onCloseBtnClick() override;

private:
    void _initUi(const QString &title, const QString &message, const QString &okText, const QString &cancelText,
                 std::function<void()> onOk, std::function<void()> onCancel);
    // Runs callback once after closing; later answers run nothing.
    void _answer(std::function<void()> callback);

    std::function<void()> onOk;
    std::function<void()> onCancel;
    QWidget *holder = nullptr;
    QLabel *titleLabel = nullptr;
    QToolButton *closeButton = nullptr;
    QLabel *messageLabel = nullptr;
    StyledPushButton *okButton = nullptr;
    StyledPushButton *cancelButton = nullptr;
    QWidget *titleWidget = nullptr;
    QWidget *buttonWidget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QVBoxLayout *holderLayout = nullptr;
    bool m_answered = false;
};
