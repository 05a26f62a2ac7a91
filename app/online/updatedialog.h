#pragma once

#include "widgets/korframe.h"

#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

// The new-version dialog of the update-check process: the version, its change
// notes, "update now" and, for an optional update, a link to the details
// page. Run modally; afterwards the caller reads needExitApp() first and
// needUpdate() second. A mandatory update (important == 1) closed in any way
// but its update button asks the application to exit. A repeating 1000 ms
// timer keeps the dialog raised and active while it is open.
class UpdateDialog : public KORFrame
{
    Q_OBJECT
public:
    explicit UpdateDialog(QString version = QString(), QString changeLog = QString(), int important = 0,
                          QWidget *parent = nullptr);

    bool needUpdate() const { return m_needUpdate; }
    bool needExitApp() const { return m_exitApp; }

    void setUpdateMessage(const QString &version, const QString &changeLog, bool important);

public slots:
    void updateTextLineHeight();
    void onCloseButtonClicked();
    void onUpdateButtonClicked();
    void onCheckButtonClicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void _setupUi();
    void _setupStyleSheet();

    QLabel *label_title = nullptr;
    QLabel *icon_label = nullptr;
    QLabel *title_label = nullptr;
    QTextEdit *msg_label = nullptr;
    QPushButton *min_btn = nullptr;
    QPushButton *close_btn = nullptr;
    QPushButton *update_btn = nullptr;
    QPushButton *check_btn = nullptr;

    bool m_important = false;
    bool m_needUpdate = false;
    bool m_exitApp = false;
    QString m_version;
    int m_raiseTimer = 0;
};
