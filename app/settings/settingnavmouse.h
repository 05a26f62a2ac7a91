#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class Mouse;
}

// The mouse tab: whether recordings show the pointer, a coloured highlight
// that follows it and coloured click effects (colour numbers 1 red, 2 green,
// 3 blue), and the switch and look of the on-screen key display (text and
// background colour, font size). The recording controller hands the options
// to the engine after the dialog's apply.
//
// The highlight and click rows show only when KORGlobalVariant's
// showMousePageExtras is set, which the application clears at start; the
// key-display section never shows. refresh() and save() still load and
// store every option, shown or not; save() writes memory only. GUI thread
// only.
class SettingNavMouse : public QFrame
{
    Q_OBJECT
public:
    explicit SettingNavMouse(QWidget *parent);
    ~SettingNavMouse() override;

    void refresh();
    void save();

public slots:
    void onMouseEffectToggled(bool checked);
    void onMouseShowToggled(bool checked);
    // A user's click only: refresh() sets the box without it.
    void onShowKeyboardClicked(bool checked);
    void onFontColorClicked();
    void onBackgroundColorClicked();

private:
    void _initUi();
    void _connectSlots();
    void _setupStyleSheet();
    // A colour dialog starting at `start`; `start` again when it ends
    // without a valid colour.
    QColor _getColor(const QColor &start);
    static QString _getColorButtonStyleSheet(const QString &name);

    std::unique_ptr<Ui::Mouse> ui;
    // The key display's colours being edited; stored only by save().
    QColor _fontColor;
    QColor _bgColor;
};
