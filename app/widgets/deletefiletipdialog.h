#pragma once
#include "widgets/korframetitlebar.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The media list's delete confirmation, in the common dialog frame (title
// strip with its close button at the left): "删除" ends exec() with 1, "取消"
// with 2, the close button with 0. is_delete_file() tells, after exec(),
// whether the user also asked for the local files to go. Esc does not close
// it (the frame swallows it), so it ends only through its three buttons.
class DeleteFileTipDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit DeleteFileTipDialog(QWidget *parent = nullptr);

    bool is_delete_file() const;

    QPushButton *deleteButton() const { return pushButton_delete; }
    QPushButton *cancelButton() const { return pushButton_cancel; }
    QPushButton *titleCloseButton() const { return closeButton; }
    QCheckBox *removeFileBox() const { return checkBox_remove_file; }

public slots:
    void on_delete_button_clicked();
    void on_cancel_button_clicked();
    void on_close_button_clicked();
    // The title strip's close button.
    void _close() override;

private:
    QLabel *label = nullptr;
    QCheckBox *checkBox_remove_file = nullptr;
    QPushButton *pushButton_delete = nullptr;
    QPushButton *pushButton_cancel = nullptr;
};
