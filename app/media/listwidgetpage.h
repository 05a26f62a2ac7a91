#pragma once
// The main window's page of recorded files: two tab buttons, "视频列表"
// (videos) and "截屏列表" (screenshots), above a stack of the two list
// panes (ListWidget), the video pane at index 0 and the screenshot pane at
// index 1. Created once by the main window and kept as long as it. GUI
// thread only.

#include <QWidget>

class LRIconBotton;
class ListWidget;
class QLabel;
class QStackedWidget;

class ListWidgetPage : public QWidget
{
    Q_OBJECT

public:
    explicit ListWidgetPage(QWidget *parent = nullptr);

    // Clears the selection of both list views.
    void uncheck();
    // For both panes: clears the view's selection and turns multi-select off.
    void clearMultiSelection();

    ListWidget *videoPane() const { return m_videoPane; }
    ListWidget *screenshotPane() const { return m_screenshotPane; }
    LRIconBotton *videoTab() const { return pushButton_video; }
    LRIconBotton *pictureTab() const { return pushButton_picture; }
    QStackedWidget *stack() const { return stackedWidget; }

private:
    void buildForm();
    void showPane(int index);

    QWidget *widget = nullptr;
    LRIconBotton *pushButton_video = nullptr;
    LRIconBotton *pushButton_picture = nullptr;
    QLabel *label = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *label_bottom_line = nullptr;
    ListWidget *m_videoPane = nullptr;
    ListWidget *m_screenshotPane = nullptr;
};
