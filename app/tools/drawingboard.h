#pragma once
// The annotation board: a frameless, stay-on-top window over the recorded
// area (or the whole screen) that shows the marks of its canvas and lets the
// screen below show through. It owns the current tool, the per-tool colour
// and size kept in ".draw.settings" (AppDataLocation), the shortcuts, the
// window mask that decides where the mouse reaches the board, the placement
// of its toolbar and popups, and saving the marks as a marked PNG screenshot.
//
// See-through needs a compositing manager: without one its transparent
// pixels would come out black over the screen and the recording, so the
// board refuses to show (checkCanShow, asked by the show path first).
//
// Files: drawingboard.cpp (construction, tools, settings, shortcuts, saving,
// closing), drawingboard_placement.cpp (mask, painting, placement, show and
// hide). GUI thread only.

#include "core/info.h"
#include "widgets/kordialog.h"

#include <QCursor>
#include <QPointer>
#include <QRectF>
#include <QVariant>

class DrawingBoardColorControl;
class DrawingBoardControl;
class DrawingBoardSizeControl;
class DrawingBoardView;
class QSettings;
class QShortcut;
class KORWarningDialog;

class DrawingBoard : public KORDialog
{
    Q_OBJECT

public:
    explicit DrawingBoard(QWidget *parent = nullptr);
    ~DrawingBoard() override;

    // Whether the board can be shown see-through. When it cannot, a warning
    // names what is missing, the reason is logged, and nothing else changes:
    // the caller then sets no flag and emits nothing.
    bool checkCanShow();
    // The settings file in AppDataLocation.
    static QString settingsFilePath();

    void changeDrawType(Info::DRAW_TYPE type);
    void updateMask(bool seeThrough);
    void updateMaskAuto();
    void moveControl(int y);
    void moveColorControl();
    void moveSizeControl();
    void switchDrawboardStylesheet(Info::DRAW_TYPE type);
    void setDrawSetting(const QString &key, const QVariant &value);
    QVariant getDrawSetting(const QString &key, const QVariant &defaultValue);
    void saveCurrentColor(const QColor &color);
    void saveCurrentPenSize(int size);
    void changeColorFun(const QColor &color);
    void changePenWidthFun(int width);

    int drawType() const { return m_drawType; }
    int drawControlType() const { return m_drawControlType; }
    DrawingBoardControl *control() const { return m_control; }
    DrawingBoardView *view() const { return m_view; }
    DrawingBoardColorControl *colorControl() const { return m_colorControl; }
    DrawingBoardSizeControl *sizeControl() const { return m_sizeControl; }
    QList<QShortcut *> shortcuts() const { return m_shortcuts; }
    // The fill paintEvent uses now.
    QColor fillColor() const;

    // The toolbar's x beside a board, and a popup's top-left beside the
    // toolbar, on a screen; right and bottom edges are last pixel columns.
    static int toolbarX(const QRect &board, int toolbarWidth, const QRect &screen);
    static QPoint popupPos(const QRect &toolbar, const QRect &board, const QSize &popup, const QRect &screen);

public slots:
    void onDrawTypeChanged(Info::DRAW_TYPE type);
    void onDrawControlTypeChanged(Info::DRAW_CONTROL_TYPE type);
    void onSelectedRectChanged(const QRectF &rect);
    void onColorChanged(const QColor &color);
    void onPenSizeChanged(int size);
    void onDeleteShortcut();
    void onSelectAllShortcut();
    void onShotcutClicked();
    void onSaveShortcut();
    void onClose();
    void onShownAppDialog();
    void onHideAppDialog();
    void onShowColorControl();
    void onShowSizeControl();
    void onHideControls();

protected:
    void setVisible(bool visible) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupUi();
    void setupConnections();
    // The board's top, 120 lower over a full-screen recording so that the
    // toolbar clears the screen's top edge.
    int controlY() const;
    void placePopup(QWidget *popup);
    void showWarning(const QString &message);

    DrawingBoardControl *m_control = nullptr;
    DrawingBoardView *m_view = nullptr;
    bool m_selectRectShown = false;
    bool m_appDialogShown = false;
    QRectF m_selectRect;
    int m_drawType = Info::DRAW_SELECT;
    QList<QShortcut *> m_shortcuts;
    DrawingBoardColorControl *m_colorControl = nullptr;
    DrawingBoardSizeControl *m_sizeControl = nullptr;
    int m_drawControlType = Info::CONTROL_SELECT;
    QCursor m_penCursor;
    QCursor m_highlightCursor;
    QCursor m_eraserCursor;
    QSettings *m_settings = nullptr;
    QPointer<KORWarningDialog> m_warning;
    bool m_inputTransparent = false;
};
