#pragma once
#include "widgets/korframe.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The media list's delete confirmation: "删除" ends exec() with 1, "取消" with
// 2, the close button with 0. is_delete_file() tells, after exec(), whether
// the user also asked for the local files to go. Esc does not close it (the
// frame swallows it), so it ends only through its three buttons.
class DeleteFileTipDialog : public KORFrame
{
    Q_OBJECT
public:
    explicit DeleteFileTipDialog(QWidget *parent = nullptr);

    bool is_delete_file() const;

    QPushButton *deleteButton() const { return pushButton_delete; }
    QPushButton *cancelButton() const { return pushButton_cancel; }
    QPushButton *closeButton() const { return pushButton_close; }
    QCheckBox *removeFileBox() const { return checkBox_remove_file; }

public slots:
    void on_delete_button_clicked();
    void on_cancel_button_clicked();
    void on_close_button_clicked();

private:
    void setup_stylesheet();
    void connect_slots();

    QWidget *widget_content = nullptr;
    QWidget *widget_title = nullptr;
    QLabel *label_title = nullptr;
    QPushButton *pushButton_close = nullptr;
    QLabel *label = nullptr;
    QCheckBox *checkBox_remove_file = nullptr;
    QPushButton *pushButton_delete = nullptr;
    QPushButton *pushButton_cancel = nullptr;
};
