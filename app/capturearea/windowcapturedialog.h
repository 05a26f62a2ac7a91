#pragma once

#include "widgets/korframetitlebar.h"

#include <QModelIndex>
#include <QVariantMap>

class KORListView;
class QLabel;
class QPushButton;
class QToolButton;
class WindowCaptureDelegate;
class WindowCaptureModel;

// The picker of the application window to record: a grid of the open windows
// (thumbnail, icon, title), refreshed at every show and by its refresh
// button. OK (or a double click) with a visible window chosen accepts the
// dialog (exec() gives 1) and keeps that window's row until a later OK;
// otherwise a warning explains what is missing and the picker stays open.
class WindowCaptureDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit WindowCaptureDialog(QWidget *parent = nullptr);

    // The chosen window's row ("title", "winId", "program", "index", ...);
    // empty until an OK succeeded.
    QVariantMap selectedWindow() const { return m_selected; }
    // Its position in the engine's window list; -1 when nothing was chosen.
    int selectedIndex() const;
    // Its X window id; -1 when nothing was chosen.
    int selectedWinId() const;

    WindowCaptureModel *model() const { return m_model; }
    KORListView *listView() const { return m_listView; }

public slots:
    void _onCurrentChanged(const QModelIndex &current);
    void _onOk();
    void _onHelp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _setupUi();
    void _onRefreshClicked();
    void _warn(const QString &message);

    QWidget *m_headWidget = nullptr;
    QLabel *m_allLabel = nullptr;
    QLabel *m_helpTipLabel = nullptr;
    QPushButton *m_refreshButton = nullptr;
    KORListView *m_listView = nullptr;
    QWidget *m_footWidget = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLabel *m_currentNameLabel = nullptr;
    QToolButton *m_helpButton = nullptr;
    QPushButton *m_okButton = nullptr;
    WindowCaptureModel *m_model = nullptr;
    WindowCaptureDelegate *m_delegate = nullptr;
    QVariantMap m_selected;
};
