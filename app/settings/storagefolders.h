#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The two folder rows that both storage pages show, the user root (option
// saveRootPath, whose "video" folder holds the recordings) and the screenshot
// folder, with what the pages do with them. Each page builds its own form and
// hands the rows in, with its messages translated in its own context and its
// own folder chooser.
//
// Nothing is stored while the user picks: refresh fills the rows from the
// store, save (the dialog's Apply) stores the changes, or in embedded mode
// tells the host, which owns the folders there.
//
// GUI thread only. A chooser may run a local event loop; the page may be gone
// when it returns, which the rows check.
class StorageFolders
{
public:
    struct Rows
    {
        QLineEdit *root = nullptr;
        QLineEdit *screenshots = nullptr;
        QAbstractButton *chooseRoot = nullptr;
        QAbstractButton *openRoot = nullptr;
        QAbstractButton *chooseScreenshots = nullptr;
        QAbstractButton *openScreenshots = nullptr;
    };
    // The rows of a storage form: both forms name their widgets alike.
    template <class Form>
    static Rows rowsOf(const Form &form)
    {
        return Rows{form.lineEdit_path,   form.lineEdit_screenshot_path,      form.pushButton_browser,
                    form.pushButton_open, form.pushButton_screenshot_browser, form.pushButton_screenshot_open};
    }
    // The page's messages, in the page's translation context.
    struct Texts
    {
        QString rootWhileRecording;
        QString screenshotsWhileRecording;
        QString insideCurrentRoot;
        // With "%1" for the folder: no file would fit in it (paths too long),
        // or no file can be written in it.
        QString rootTooLong;
        QString rootNotWritable;
    };
    // Asks for a folder, starting at the given one; empty when cancelled.
    using Chooser = std::function<QString(const QString &start)>;

    StorageFolders(QWidget *page, const Rows &rows, Texts texts, Chooser chooser);

    // The style sheets of the open and the choose buttons: their pictures
    // on the pages' light blue.
    static QString openButtonStyle();
    static QString chooseButtonStyle();
    // The pages' common look: dark text on white, read-only rows whose
    // tooltips show the whole path, both buttons kinds styled.
    void initLook(const QString &openStyle, const QString &chooseStyle);

    void refresh();
    // The screenshot row, trimmed.
    QString screenshotPath() const;
    // The root's video folder, or the root itself when it has none.
    void openRoot() const;
    void openScreenshots() const;
    // Choose a folder into its row; refused while a recording runs. A root
    // must lie outside the current one and hold no refused character.
    void chooseRoot();
    void chooseScreenshots();
    // Apply: what changed, to the store or (embedded mode) to the host.
    void save();

private:
    void saveToHost();
    void saveHere();
    static QString buttonStyle(const QString &picture);
    void warn(const QString &text, QWidget *parent) const;
    void showInRow(QLineEdit *row, const QString &folder) const;

    QPointer<QWidget> m_page;
    Rows m_rows;
    Texts m_texts;
    Chooser m_chooser;
};
