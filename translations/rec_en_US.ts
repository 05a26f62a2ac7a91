<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DataCenter</name>
    <message>
        <source>截屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(标记)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KORConfirmDialog</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Loading required components...</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>未检测到声音驱动！</source>
        <translation>No sound driver found!</translation>
    </message>
    <message>
        <source>需要安装声音驱动来录制系统声音 </source>
        <translation>A sound driver is needed to record the system sound </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Install driver</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ModelLocator</name>
    <message>
        <source>标清 480P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高清 720P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超清 1080P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>极致 2K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>极致 4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无损画质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23.976 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29.97 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 fps (推荐)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义 (最高200 fps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkHelper</name>
    <message>
        <source>TimeOut@</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>*{font-size: 12px;font-family: Microsoft YaHei;font-weight: 400;color: #333333;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕录制开始时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: #F5F5F5;color: #999999;border-radius: 4px;padding: 0px 8px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: #F7F7F7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #999999;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #FF4D4F;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTimerDialog</name>
    <message>
        <source>不做任何操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>内装麦克风</source>
        <translation>Built-in Microphone</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统默认设备</source>
        <translation>System default device</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>VovizodiApp</name>
    <message>
        <source>拓沃</source>
        <translation>Tolvo</translation>
    </message>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Screen Recorder</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>Home-Avatar clicked signed out-Sign in</translation>
    </message>
    <message>
        <source>2.6.1</source>
        <translation>2.6.1</translation>
    </message>
    <message>
        <source>Vendle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
