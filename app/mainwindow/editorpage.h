#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// A page of the main window that offers one of the maker's two companion
// programs: a large picture, an information picture and one button. The
// button, and a click anywhere else on the page, hands over to the
// application object, which opens the program or its web page. The programs
// are never installed on this platform, so the button reads "立即下载" and
// the web page opens.
class EditorPage : public QWidget
{
    Q_OBJECT
public:
    enum PageType {
        VideoEditor = 0,
        FormatConverter = 1,
    };
    Q_ENUM(PageType)

    EditorPage(PageType type, QWidget *parent = nullptr);
    // The type by its number, as the main window's page list gives it; a
    // number other than 1 is the video editor.
    EditorPage(int type, QWidget *parent = nullptr);

    PageType pageType() const { return m_type; }
    // Where the program was found at the last show; empty when not found.
    QString installLocation() const { return m_installLocation; }
    QPushButton *downloadButton() const { return m_downloadButton; }

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void _onDownloadClicked();

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();

    PageType m_type;
    QString m_installLocation;
    QLabel *m_backgroundLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QPushButton *m_downloadButton = nullptr;
};
