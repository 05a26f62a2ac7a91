#include "tools/drawingboardsizecontrol.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>

const QList<int> &DrawingBoardSizeControl::sizes()
{
    static const QList<int> list{1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 30};
    return list;
}

DrawingBoardSizeControl::DrawingBoardSizeControl(QWidget *parent)
    : DrawingBoardFrame(parent)
{
    setupForm();
    dragByAnyPoint();
    setupStyles();
    setupConnections();
}

void DrawingBoardSizeControl::setupForm()
{
    setObjectName(QStringLiteral("DrawingBoardSizeControl"));
    setWindowTitle(tr("画笔大小"));
    setFixedSize(67, 167);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(8, 7, 8, 8);
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(9);
    grid->setVerticalSpacing(6);
    outer->addLayout(grid, 0, 0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < sizes().size(); ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("pushButton%1px").arg(sizes().at(i)));
        b->setMinimumSize(20, 20);
        b->setCursor(Qt::PointingHandCursor);
        setButtonIcon(b, sizes().at(i));
        grid->addWidget(b, i / 2, i % 2);
        m_group->addButton(b, i);
    }
}

void DrawingBoardSizeControl::setupStyles()
{
    for (QAbstractButton *b : m_group->buttons()) {
        b->setStyleSheet(popupButtonStyle());
        b->setCheckable(true);
    }
}

void DrawingBoardSizeControl::setupConnections()
{
    for (QAbstractButton *b : m_group->buttons())
        connect(b, &QAbstractButton::clicked, this, &DrawingBoardSizeControl::onButtonClicked);
}

void DrawingBoardSizeControl::onButtonClicked(bool)
{
    const int id = m_group->id(qobject_cast<QAbstractButton *>(sender()));
    if (id >= 0 && id < sizes().size())
        emit penSizeChanged(sizes().at(id));
}

void DrawingBoardSizeControl::onPenSizeChanged(int size)
{
    const int id = sizes().indexOf(size);
    if (id >= 0) {
        m_group->button(id)->setChecked(true);
        return;
    }
    // A size from the settings file that no button offers: none is checked,
    // rather than one that is not the pen's size.
    if (QAbstractButton *checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void DrawingBoardSizeControl::onDrawTypeChanged(Info::DRAW_TYPE type)
{
    m_drawType = type;
}

void DrawingBoardSizeControl::setButtonIcon(QPushButton *button, int size)
{
    if (!button)
        return;
    button->setIcon(QIcon(QStringLiteral("resources/vovizodi/draw/size_%1.png").arg(size)));
    button->setIconSize(QSize(20, 20));
}
