#include "widgets/blankscreendisposedialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BlankScreenDisposeDialog::BlankScreenDisposeDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    init_ui();
    connect_slots();
}

void BlankScreenDisposeDialog::init_ui()
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 28);
    label = new QLabel(content);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setContentsMargins(40, 20, 40, 20);
    // One text for translators, in the context of its form.
    label->setText(QCoreApplication::translate(
        "BlankScreen",
        "<html><body style=\"font-family:'Microsoft YaHei'; font-size:12px; color:#333333;\">"
        "<pre>可尝试以下方式解决您黑屏的问题：</pre><pre></pre>"
        "<pre>（1）鼠标右键点击<span style=\"color:#0da5ef;\">桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）</span></pre>"
        "<pre><span style=\"color:#0da5ef;\">图形运行/独显图形</span>运行</pre><pre></pre>"
        "<pre>（2）点击<span style=\"color:#0da5ef;\">设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，</span></pre>"
        "<pre>然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行</pre><pre></pre>"
        "<pre>（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，<span style=\"color:#0da5ef;\">更新升级您的电脑显卡驱动</span></pre><pre></pre>"
        "<pre>（4）当游戏模式录制时，如<span style=\"color:#0da5ef;\">游戏录制卡顿，请关闭修复黑屏功能</span>；关闭修复黑屏后，</pre>"
        "<pre>录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的<span style=\"color:#0da5ef;\">启动显卡一致</span>，可通过（1）（2）</pre>"
        "<pre>方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000</pre>"
        "</body></html>"));
    column->addWidget(label);

    auto *row = new QWidget(content);
    row->setObjectName(QStringLiteral("widget"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    ok_btn = new QPushButton(tr("确认"), row);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setMinimumSize(76, 24);
    ok_btn->setCursor(Qt::PointingHandCursor);
    ok_btn->setProperty("state", QStringLiteral("dialog_normal_button"));
    rowLayout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rowLayout->addWidget(ok_btn);
    rowLayout->addSpacerItem(new QSpacerItem(157, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(row);

    content->resize(QSize(556, 322));
    setWindowTitle(tr("黑屏处理"));
}

void BlankScreenDisposeDialog::connect_slots()
{
    connect(ok_btn, &QPushButton::clicked, this, &QDialog::close);
}
