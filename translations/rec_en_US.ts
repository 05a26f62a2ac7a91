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
        <source>首页-功能-结束直播</source>
        <translation>Home-Features-End live stream</translation>
    </message>
    <message>
        <source>首页-功能-开始直播</source>
        <translation>Home-Features-Start live stream</translation>
    </message>
    <message>
        <source>暂停录制时 ，无法开启直播，请先
结束或恢复录制后重试。</source>
        <translation>Live streaming cannot start while the recording is paused.
Stop or resume the recording, then try again.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Invalid RTMP address or stream key</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>The live stream has ended</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Screenshot saved to the screenshot folder.
A higher recording quality gives sharper screenshots.</translation>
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
