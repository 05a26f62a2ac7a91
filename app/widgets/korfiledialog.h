#pragma once
#include <QFileDialog>
#include <QString>

// The application's file and folder chooser: a QFileDialog kept above the
// other windows and shown non-modal, while the caller waits for the answer
// in a local event loop. One dialog serves one call; callers build it on the
// stack. Other windows, timers and sockets keep running while the caller
// waits, so the caller must expect anything to have happened when it returns.
// Always Qt's own dialog, so the overrides hold on every desktop.
class KORFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    KORFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

    // One existing file; empty when the dialog was cancelled or closed.
    QString getOpenFileNamePub();
    // One folder (folders only, links not resolved); empty when cancelled.
    QString getExistingDirectoryPub();

    // Only announces the choice: the dialog stays open until it was taken.
    // A folder chosen while picking a file is entered instead.
    void accept() override;
    // Closes the window instead of ending a modal run, so that every way of
    // finishing goes through closeEvent.
    void done(int result) override;

signals:
    void acceptSignal();
    void closeSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void takeSelection();

    QString m_selectedPath;
    bool m_closing = false;
};
