<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>User agreement</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>Version: V%1</translation>
    </message>
</context>
<context>
    <name>AbstractRovidovidiDialog</name>
    <message>
        <source>无损</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Create video with subtitles</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>Creating the files with subtitles, please wait (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>Videos with subtitles created</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>Creating the files with subtitles</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>Stop creating them?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Don&apos;t cancel</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>Videos with subtitles created; %1 could not be made</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Yes, cancel</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>麦克风：</source>
        <translation>Microphone:</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>System microphone settings</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>System sound:</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>System sound settings</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>Noise reduction:</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>Removes keyboard clicks, tapping and other background noise, so that your voice sounds clearer in the recording</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>Choose a microphone</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>No working audio input device found</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>System default device</translation>
    </message>
</context>
<context>
    <name>Base</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Video folder:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>Screenshot folder:</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> sign-in</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;If your recording stays black, try the following:&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) Right-click &lt;span style=&quot;color:#0da5ef;&quot;&gt;the desktop - graphics processor (graphics settings) - integrated (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;and choose &lt;span style=&quot;color:#0da5ef;&quot;&gt;integrated graphics / dedicated graphics&lt;/span&gt; to run it&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) Open &lt;span style=&quot;color:#0da5ef;&quot;&gt;Settings - Control Panel - NVIDIA Control Panel - 3D Settings - Program Settings and add Tolvo Screen Recorder,&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;then choose integrated (Intel(R) UHD Graphics) or dedicated graphics to run it&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) Install a driver tool and &lt;span style=&quot;color:#0da5ef;&quot;&gt;update your graphics driver&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) When recording in game mode, if &lt;span style=&quot;color:#0da5ef;&quot;&gt;the game stutters, turn off the black-screen fix&lt;/span&gt;; if the recording is black after that,&lt;/pre&gt;&lt;pre&gt;make sure Tolvo Screen Recorder and the game &lt;span style=&quot;color:#0da5ef;&quot;&gt;run on the same graphics card&lt;/span&gt; as in (1) and (2);&lt;/pre&gt;&lt;pre&gt;or contact customer service: QQ 800000000, phone 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>BlankScreenDisposeDialog</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>黑屏处理</source>
        <translation>Black screen help</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>首页-录制</source>
        <translation>Home-Record</translation>
    </message>
    <message>
        <source>2.1</source>
        <translation>2.1</translation>
    </message>
    <message>
        <source>首页-列表</source>
        <translation>Home-List</translation>
    </message>
    <message>
        <source>2.2</source>
        <translation>2.2</translation>
    </message>
    <message>
        <source>首页-剪辑</source>
        <translation>Home-Edit</translation>
    </message>
    <message>
        <source>2.4</source>
        <translation>2.4</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>Resend (%1s)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resend</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>Bind phone number</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>Change phone number</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Please enter a valid phone number</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Please enter a valid verification code</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>DataCenter</name>
    <message>
        <source>截屏</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>(标记)</source>
        <translation>(marked)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>Choose another folder in the settings.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>The list file %1 was left as it is (%2); list changes are not saved this time.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>and %1 more files</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>These files are not in the video or screenshot folder; they left the list but stay in place:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>Remove the selected files from the list?</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>Also delete the files from disk (cannot be undone)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>The drawing board needs a compositing manager (such as xcompmgr) to be see-through. None is running, so the drawing board cannot open.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>The marked screenshot could not be saved: the folder %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>Pen color</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Mouse pointer (Ctrl+Alt+1)</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>Move the marks (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Hilite</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Highlighter (Ctrl+Alt+4)</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Rectangle (Ctrl+Alt+6)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>Marking tools</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>Pen size</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>剪辑-立即打开</source>
        <translation>Edit-Open now</translation>
    </message>
    <message>
        <source>5.2</source>
        <translation>5.2</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>拓沃影编</source>
        <translation>Tolvo Video Editor</translation>
    </message>
    <message>
        <source>拓沃转码站</source>
        <translation>Tolvo Converter</translation>
    </message>
    <message>
        <source>立即打开</source>
        <translation>Open now</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>Only video, audio and image files can be opened:
%1</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <extracomment>The creation date in the list, a QDateTime format</extracomment>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>列表-文件-播放</source>
        <translation>List-File-Play</translation>
    </message>
    <message>
        <source>3.3.1</source>
        <translation>3.3.1</translation>
    </message>
    <message>
        <source>列表-文件-重命名</source>
        <translation>List-File-Rename</translation>
    </message>
    <message>
        <source>3.3.2</source>
        <translation>3.3.2</translation>
    </message>
    <message>
        <source>列表-文件-更多</source>
        <translation>List-File-More</translation>
    </message>
    <message>
        <source>3.3.4</source>
        <translation>3.3.4</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1-字幕版</source>
        <translation>%1-subtitled</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Sorry, this file cannot be found.
It may have been moved, renamed or deleted.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>Click to copy</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>Bind e-mail address</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>Change e-mail address</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>New e-mail address</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>Please enter a valid e-mail</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Please enter a valid verification code</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>A name cannot contain special characters such as \ / : * ? &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>FloatWindow</name>
    <message>
        <source>录制工具栏-暂停/开始录制</source>
        <translation>Toolbar-Pause/resume recording</translation>
    </message>
    <message>
        <source>7.1</source>
        <translation>7.1</translation>
    </message>
    <message>
        <source>录制工具栏-结束录制</source>
        <translation>Toolbar-Stop recording</translation>
    </message>
    <message>
        <source>7.2</source>
        <translation>7.2</translation>
    </message>
    <message>
        <source>录制工具栏-返回主页</source>
        <translation>Toolbar-Back to home</translation>
    </message>
    <message>
        <source>7.3</source>
        <translation>7.3</translation>
    </message>
    <message>
        <source>录制工具栏-截图</source>
        <translation>Toolbar-Screenshot</translation>
    </message>
    <message>
        <source>7.4</source>
        <translation>7.4</translation>
    </message>
    <message>
        <source>悬浮窗口</source>
        <translation>Floating toolbar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>放大 (%1)</source>
        <translation>Zoom (%1)</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Resume recording (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pause recording (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>Stop (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>Main window (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>Quick screenshot (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>Exit zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Exit marking</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Mark the screen</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>System volume</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>Start streaming</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>Stop streaming</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Microphone volume</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Resume recording (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pause recording (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>This account was signed in on another computer, so you have been signed out here.
If that was not you, sign in again and change your password.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>Computers signed in at once: at most 1</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>Computers signed in at once: at most %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>Live RTMP address:</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>Enter the RTMP address</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>Stream key:</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>Enter the stream key</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>How do I get the RTMP address and stream key of a platform?</translation>
    </message>
</context>
<context>
    <name>FrameTitleBarPlus</name>
    <message>
        <source>拓沃软件</source>
        <translation>Tolvo Software</translation>
    </message>
</context>
<context>
    <name>Function</name>
    <message>
        <source>Function</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>Black screen fix:</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>Fix black screen</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(Still black?)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Countdown:</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>Show a countdown before recording</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>Floating toolbar:</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>Hide automatically</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Always show</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Do not show</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>Teleprompter:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>Webcam picture:</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>In the preview</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>On the desktop</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>Startup:</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>Start when I log in</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>Follow the system scaling (after a restart)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>Settings-Features-Fix black screen</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>Settings-Features-System scaling</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>The floating toolbar’s mode cannot be changed while recording</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>The teleprompter’s mode cannot be changed while recording</translation>
    </message>
</context>
<context>
    <name>GIFPlayer</name>
    <message>
        <source>教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>跳过教程</source>
        <translation>Skip tutorial</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>Don&apos;t show again</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>Hi, can I help you?</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>Vendle customer service is glad to help!</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>Live chat</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>cs@capdeck.invalid</source>
        <translation>cs@capdeck.invalid</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>Your graphics card is not supported yet. Update or switch its driver; if the program still cannot start, this computer&apos;s hardware is probably not compatible with it. Please contact customer service.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contact support</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>Start recording:</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>Stop recording:</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>Show/hide main window:</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>Pause/resume recording:</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>Start streaming:</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>Stop streaming:</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>Quick screenshot:</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>Discard recording:</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>Show/hide camera:</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>Mark the screen:</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>Quick region recording:</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>Hotkey sounds</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IntSpinBoxWidget</name>
    <message>
        <source>IntSpinBox</source>
        <translation>IntSpinBox</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
</context>
<context>
    <name>KORConfirmDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>Click to copy the text</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>Scan with WeChat and follow our official account to link it</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>登录-微信登录</source>
        <translation>Sign-in-WeChat sign-in</translation>
    </message>
    <message>
        <source>9.1</source>
        <translation>9.1</translation>
    </message>
    <message>
        <source>登录-账号登录</source>
        <translation>Sign-in-Account sign-in</translation>
    </message>
    <message>
        <source>9.2</source>
        <translation>9.2</translation>
    </message>
    <message>
        <source>登录-账号登录-忘记密码</source>
        <translation>Sign-in-Account sign-in-Forgot password</translation>
    </message>
    <message>
        <source>9.4</source>
        <translation>9.4</translation>
    </message>
    <message>
        <source>登录-账号登录-注册账号</source>
        <translation>Sign-in-Account sign-in-Sign up</translation>
    </message>
    <message>
        <source>9.5</source>
        <translation>9.5</translation>
    </message>
    <message>
        <source>登录-账号登录-登录</source>
        <translation>Sign-in-Account sign-in-Sign in</translation>
    </message>
    <message>
        <source>9.6</source>
        <translation>9.6</translation>
    </message>
    <message>
        <source>登录-账号登录-QQ登录</source>
        <translation>Sign-in-Account sign-in-QQ sign-in</translation>
    </message>
    <message>
        <source>9.7</source>
        <translation>9.7</translation>
    </message>
    <message>
        <source>登录-账号登录-微信登录</source>
        <translation>Sign-in-Account sign-in-WeChat sign-in</translation>
    </message>
    <message>
        <source>9.8</source>
        <translation>9.8</translation>
    </message>
    <message>
        <source>登录-%1/%2</source>
        <translation>Sign-in-%1/%2</translation>
    </message>
    <message>
        <source>9.3</source>
        <translation>9.3</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Please enter your account</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>The account is too short</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>Enter a phone number, e-mail or account number</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>Signing in, please do not click again</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>Sign-in failed, please check your network</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>Sign-in failed, please try again</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>The password has expired, please enter it again</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Loading the WeChat QR code…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>Picture error, please try again</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>Request error, please try again</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>This WeChat account is already linked to another account!</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Your account has been linked!</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>Please try again</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Please enter a valid mobile number</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>Network error, please try again</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>The code has been sent</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>This mobile number is already linked to an account</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Get code</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>Get code (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>Please read the agreements and tick the box to accept them</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Please enter your mobile number</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>Please get a verification code first</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Please enter the verification code</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>At least 8 characters, with three of: A–Z, a–z, 0–9, symbols</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>Unknown error, please try again</translation>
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
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>KORNewMessageDialog</name>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>KORPermissionDialog</name>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Tolvo Screen Recorder setup guide</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>For a good recording, follow these steps</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;To start recording:&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Step 1: &lt;/span&gt;Choose the recording settings in Settings&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Step 2: &lt;/span&gt;Choose the region and audio on the home page, then click Record&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Step 3: &lt;/span&gt;Open the program you want to record&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Step 4: &lt;/span&gt;The recording is running; go ahead&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Screen Recorder needs access to your camera to record it. You may need to restart Tolvo Screen Recorder after allowing it.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Screen Recorder needs access to your microphone to record your voice and system sound. You may need to restart Tolvo Screen Recorder after allowing it.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Screen Recorder needs screen recording permission to record your screen. You may need to restart Tolvo Screen Recorder after allowing it.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Screen Recorder needs accessibility permission for more system features. You may need to restart Tolvo Screen Recorder after allowing it.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>For a good recording</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>Allowed, next</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>Personal centre</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>At least 8 characters, with three of: upper-case letters, lower-case letters, digits and symbols</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Not linked</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>Thank you for using %1. If you have any questions or suggestions, our customer service is glad to hear from you.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>%1 website: </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>QQ user group: </translation>
    </message>
    <message>
        <source>个人中心-账号信息</source>
        <translation>Personal centre-Account</translation>
    </message>
    <message>
        <source>个人中心-修改密码</source>
        <translation>Personal centre-Change password</translation>
    </message>
    <message>
        <source>个人中心-关于</source>
        <translation>Personal centre-About</translation>
    </message>
    <message>
        <source>换绑</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Incorrect password</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>The new password is the same as the old one. Please enter another.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>The passwords do not match. Please enter them again.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>Sign-in failed, please try again</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>Industry (optional)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>Education and training</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>Gaming videos</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>E-commerce</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>Advertising and design</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>News and media</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>Travel and street photography</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>Everyday life</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>Healthcare</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>Consulting</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>Your account has no mobile number yet. Add one in the personal centre to sign in and recover your password with it.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>Unlink your WeChat account?</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>Unlink your QQ account?</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Your account has been linked.</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>No mobile number is linked to the account, so it cannot be unlinked.
Please add a mobile number and try again.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Password changed!</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>This phone number is already bound</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>Invalid verification code</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>This e-mail address is already bound</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>Wrong verification code, please enter it again.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>Your nickname contains a sensitive word, please choose another one.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KORWeChatAccountsWidget</name>
    <message>
        <source>关注拓沃公众号
了解更多资讯和教程</source>
        <translation>Follow Tolvo&apos;s official account
for news and tutorials</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> official account</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>This folder cannot be created; the storage folder is unchanged:
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>The chosen path is not a folder; the storage folder is unchanged:
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>The video save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>The screenshot save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>The folder&apos;s path is too long to save files in it; the save folder was not changed:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Files cannot be written in this folder; the save folder was not changed:
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>Screenshot name</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>Screenshot save folder:</translation>
    </message>
    <message>
        <source>列表-视频列表</source>
        <translation>List-Video list</translation>
    </message>
    <message>
        <source>列表-截图列表</source>
        <translation>List-Screenshot list</translation>
    </message>
    <message>
        <source>列表-视频存储目录-设置目录</source>
        <translation>List-Video save folder-Change folder</translation>
    </message>
    <message>
        <source>列表-视频存储目录-打开目录</source>
        <translation>List-Video save folder-Open folder</translation>
    </message>
    <message>
        <source>列表-截图存储目录-设置目录</source>
        <translation>List-Screenshot save folder-Change folder</translation>
    </message>
    <message>
        <source>列表-截图存储目录-打开目录</source>
        <translation>List-Screenshot save folder-Open folder</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>视频列表</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>截屏列表</source>
        <translation>Screenshots</translation>
    </message>
</context>
<context>
    <name>LocalListView</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>Subtitles cannot be created for the selected files</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>Sign in to create subtitles</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Sign in now</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>Speech to Text</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No speech was recognised</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>These subtitle files could not be saved; the existing files were kept:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>The video file or its subtitle file is missing</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>The video file is damaged or cannot take subtitles</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>Adding subtitles to a video is a beta feature: it creates an SRT file, then a new MKV video that carries the subtitles as a separate track (not drawn into the picture). Use a player that shows subtitle tracks.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(last used)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>WeChat sign-in</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Account sign-in</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>Phone / e-mail / Tolvo ID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot?</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto sign-in</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Loading the WeChat QR code…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>Scan with WeChat and follow our official account to sign in</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Mobile number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Get code</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (optional)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>I agree to the</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>and Privacy Policy</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>Sign in with an existing account</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>Start the app when you log in</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>so you can record at any time</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>No sound server answers!</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>So the system sound cannot be recorded.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>ModelLocator</name>
    <message>
        <source>标清 480P</source>
        <translation>SD 480P</translation>
    </message>
    <message>
        <source>高清 720P</source>
        <translation>HD 720P</translation>
    </message>
    <message>
        <source>超清 1080P</source>
        <translation>Full HD 1080P</translation>
    </message>
    <message>
        <source>极致 2K</source>
        <translation>Ultra 2K</translation>
    </message>
    <message>
        <source>极致 4K</source>
        <translation>Ultra 4K</translation>
    </message>
    <message>
        <source>无损画质</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>20 fps</source>
        <translation>20 fps</translation>
    </message>
    <message>
        <source>23.976 fps</source>
        <translation>23.976 fps</translation>
    </message>
    <message>
        <source>24 fps</source>
        <translation>24 fps</translation>
    </message>
    <message>
        <source>25 fps</source>
        <translation>25 fps</translation>
    </message>
    <message>
        <source>29.97 fps</source>
        <translation>29.97 fps</translation>
    </message>
    <message>
        <source>30 fps (推荐)</source>
        <translation>30 fps (recommended)</translation>
    </message>
    <message>
        <source>60 fps</source>
        <translation>60 fps</translation>
    </message>
    <message>
        <source>120 fps</source>
        <translation>120 fps</translation>
    </message>
    <message>
        <source>自定义 (最高200 fps)</source>
        <translation>Custom (up to 200 fps)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (recommended)</translation>
    </message>
    <message>
        <source>flv</source>
        <translation>flv</translation>
    </message>
    <message>
        <source>mov</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>mkv</source>
        <translation>mkv</translation>
    </message>
</context>
<context>
    <name>Mouse</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>鼠标：</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>显示鼠标</source>
        <translation>Show pointer</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>Hide pointer</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>Highlight pointer</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Click effect</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>Keyboard:</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>Show pressed keys</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Font size</translation>
    </message>
</context>
<context>
    <name>NetworkHelper</name>
    <message>
        <source>TimeOut@</source>
        <translation>TimeOut@</translation>
    </message>
</context>
<context>
    <name>NickNameChangeDialog</name>
    <message>
        <source>修改昵称</source>
        <translation>Change nickname</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>Enter a new nickname</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Please enter a nickname</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>The nickname is longer than 8 characters</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>Open &quot;Tolvo Video Editor&quot;?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>Open &quot;Tolvo Converter&quot;?</translation>
    </message>
</context>
<context>
    <name>PersonalCentre</name>
    <message>
        <source>账号信息</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>Tolvo ID:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Not linked</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>微信：</source>
        <translation>WeChat:</translation>
    </message>
    <message>
        <source>QQ：</source>
        <translation>QQ:</translation>
    </message>
    <message>
        <source>绑定手机和邮箱后可用于登录拓沃录屏</source>
        <translation>Once linked, your phone number and e-mail address can be used to sign in to Tolvo Screen Recorder</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>HD screen recording</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>User agreement</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>Made with Qt, libobs and FFmpeg, with thanks</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>Customer service QQ: </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>Open main window</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>Quit Tolvo</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>The recorder has not started</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>Font size</translation>
    </message>
</context>
<context>
    <name>PopupUserInfo</name>
    <message>
        <source>头像-个人中心</source>
        <translation>Avatar-Personal centre</translation>
    </message>
    <message>
        <source>头像-访问官网</source>
        <translation>Avatar-Website</translation>
    </message>
    <message>
        <source>头像-注销登录</source>
        <translation>Avatar-Sign out</translation>
    </message>
    <message>
        <source>拓沃号：%1</source>
        <translation>Tolvo ID: %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>it is a link</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>is owned by another user</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>is writable by others</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>Closing the window</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>点击选择窗口</source>
        <translation>Click to choose a window</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 to stop recording</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 for a screenshot, %2 for the main window</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 to pause, %2 to show or hide the camera</translation>
    </message>
    <message>
        <source>倒数窗口</source>
        <translation>Countdown</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>视频清晰度：</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>Speed first</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>Picture quality first</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>Capture method:</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>Record without watermark</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>2K recording needs powerful hardware</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>If your screen is below 2K, or the recording stutters or looks blurry,
choose a lower definition or upgrade your hardware</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>4K recording needs powerful hardware</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>If your screen is below 4K, or the recording stutters or looks blurry,
choose a lower definition or upgrade your hardware</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>Frame rates above 60 fps need powerful hardware</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>If your display refreshes at 60 Hz or less, or the recording stutters,
choose 60 fps or less or upgrade your hardware.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>Enter a custom size between
640 * 360 and 4096 * 3112</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>Tip: larger videos need more powerful hardware</translation>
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
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>Scheduled start</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>Keep Tolvo Screen Recorder running once a start time is set</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>Stop recording automatically</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>The recording stops by itself when it reaches the set length or end time.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>This time only</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>Every time</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>When the recording ends:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecordTimerDialog</name>
    <message>
        <source>不做任何操作</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Scheduled recording</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>Recording starts in %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>The start time must be at least 2 minutes from now. Please set it again.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>The end time cannot be in the past. Please set it again.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>A recording must be at least 10 seconds long</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Choose a region</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>区域录制-工具栏-录制</source>
        <translation>Region-Toolbar-Record</translation>
    </message>
    <message>
        <source>8.1</source>
        <translation>8.1</translation>
    </message>
    <message>
        <source>区域录制-工具栏-全屏</source>
        <translation>Region-Toolbar-Full screen</translation>
    </message>
    <message>
        <source>8.2</source>
        <translation>8.2</translation>
    </message>
    <message>
        <source>区域录制-工具栏-截图</source>
        <translation>Region-Toolbar-Screenshot</translation>
    </message>
    <message>
        <source>8.3</source>
        <translation>8.3</translation>
    </message>
    <message>
        <source>区域录制-工具栏-关闭</source>
        <translation>Region-Toolbar-Close</translation>
    </message>
    <message>
        <source>8.4</source>
        <translation>8.4</translation>
    </message>
    <message>
        <source>区域录制-工具栏-暂停/开始</source>
        <translation>Region-Toolbar-Pause/resume</translation>
    </message>
    <message>
        <source>8.5</source>
        <translation>8.5</translation>
    </message>
    <message>
        <source>区域录制-工具栏-固定/取消</source>
        <translation>Region-Toolbar-Pin/unpin</translation>
    </message>
    <message>
        <source>8.7</source>
        <translation>8.7</translation>
    </message>
    <message>
        <source>区域录制-工具栏-手写标记</source>
        <translation>Region-Toolbar-Mark the screen</translation>
    </message>
    <message>
        <source>8.8</source>
        <translation>8.8</translation>
    </message>
    <message>
        <source>截屏</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Exit marking</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Mark the screen</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>RedRrameDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Screen Recorder</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Choose a region</translation>
    </message>
    <message>
        <source>320x240(4:3)</source>
        <translation>320x240 (4:3)</translation>
    </message>
    <message>
        <source>480x268(16:9)</source>
        <translation>480x268 (16:9)</translation>
    </message>
    <message>
        <source>480x360(4:3)</source>
        <translation>480x360 (4:3)</translation>
    </message>
    <message>
        <source>640x360(16:9)</source>
        <translation>640x360 (16:9)</translation>
    </message>
    <message>
        <source>640x480(4:3)</source>
        <translation>640x480 (4:3)</translation>
    </message>
    <message>
        <source>848x480(16:9)</source>
        <translation>848x480 (16:9)</translation>
    </message>
    <message>
        <source>1024x768(4:3)</source>
        <translation>1024x768 (4:3)</translation>
    </message>
    <message>
        <source>1280x720(16:9)</source>
        <translation>1280x720 (16:9)</translation>
    </message>
    <message>
        <source>1920x1080(16:9)</source>
        <translation>1920x1080 (16:9)</translation>
    </message>
    <message>
        <source>首页-拓沃录屏</source>
        <translation>Home-Tolvo Screen Recorder</translation>
    </message>
    <message>
        <source>2.5</source>
        <translation>2.5</translation>
    </message>
    <message>
        <source>首页-帮助</source>
        <translation>Home-Help</translation>
    </message>
    <message>
        <source>2.8</source>
        <translation>2.8</translation>
    </message>
    <message>
        <source>首页-客服</source>
        <translation>Home-Support</translation>
    </message>
    <message>
        <source>2.9</source>
        <translation>2.9</translation>
    </message>
    <message>
        <source>首页-消息</source>
        <translation>Home-Messages</translation>
    </message>
    <message>
        <source>2.10</source>
        <translation>2.10</translation>
    </message>
    <message>
        <source>首页-设置</source>
        <translation>Home-Settings</translation>
    </message>
    <message>
        <source>2.11</source>
        <translation>2.11</translation>
    </message>
    <message>
        <source>首页-关闭</source>
        <translation>Home-Close</translation>
    </message>
    <message>
        <source>2.12</source>
        <translation>2.12</translation>
    </message>
    <message>
        <source>首页-最小化</source>
        <translation>Home-Minimize</translation>
    </message>
    <message>
        <source>2.13</source>
        <translation>2.13</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>QQ support: </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>The current recording has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>You already have the latest version</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>Show teleprompter</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Start marking</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Show main window</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>&amp;About %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Tolvo Screen Recorder setup guide</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>Saving now loses part of the recording</translation>
    </message>
    <message>
        <source>首页-功能-结束录制</source>
        <translation>Home-Features-Stop recording</translation>
    </message>
    <message>
        <source>首页-功能-开始录制</source>
        <translation>Home-Features-Start recording</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>The chosen window is minimized or not open. Please restore it first.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>While recording a window you can use other programs as usual. Don&apos;t resize or close the recorded window, or the recording stops by itself.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>Both the system sound and the microphone are off. Turn one on, then start recording.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>The save folder does not exist!</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>The save folder must be a folder!</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>Not enough disk space. Please free some up.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>Writing the recording file failed. Stop the recording,
then change the encoder type in Settings - Record - Encoder
and record again
(the recording stops when you click OK)
For help, contact support on QQ:</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contact support</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(saved early)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>The disk is almost full; your recording has been saved.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>The recorded window was minimized, so the recording is paused. It resumes when you restore the window.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>Recording paused; it resumes when the window is restored.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>The recorded window changed (it may have been closed or resized), so the recording has stopped.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>For a stable result, try a short test recording first</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>No</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>Display %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>Start the game, then start recording</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>Built-in Microphone</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>Could not open: %1
No program on this system can open it (a web browser, a file manager or xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>The save folder cannot be written!
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>The recording could not start: no recording file can be written in this folder.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>An error ended the recording. What was recorded is kept in:
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>首页-功能-结束直播</source>
        <translation>Home-Features-Stop live stream</translation>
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
        <source>直播中</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Screenshot saved to the screenshot folder.
A higher recording quality gives sharper screenshots.</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>Game recording</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>Don&apos;t quit the game while recording it.
The recording turns black once the game has quit.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>Images (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>This picture cannot be opened</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>An error occurred while saving the recording texts</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>Removal failed, the ID may not exist</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>No camera detected</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>Loading camera...</translation>
    </message>
    <message>
        <source>首页-帮助-视频教程</source>
        <translation>Home-Help-Video tutorials</translation>
    </message>
    <message>
        <source>首页-帮助-文字教程</source>
        <translation>Home-Help-Written guides</translation>
    </message>
    <message>
        <source>首页-帮助-用户调研</source>
        <translation>Home-Help-User survey</translation>
    </message>
    <message>
        <source>首页-帮助-意见反馈</source>
        <translation>Home-Help-Feedback</translation>
    </message>
    <message>
        <source>首页-帮助-微信公众号</source>
        <translation>Home-Help-Official account</translation>
    </message>
    <message>
        <source>resources/vovizodi/guidemap/kv_vovizodi_guide.gif</source>
        <extracomment>The tutorial picture of the embedded edition; &quot;..._en.gif&quot; is the English one</extracomment>
        <translation>resources/vovizodi/guidemap/kv_vovizodi_guide_en.gif</translation>
    </message>
    <message>
        <source>resources/vovizodi/guidemap/vovizodi_guide.gif</source>
        <extracomment>The tutorial picture; &quot;..._en.gif&quot; is the English one</extracomment>
        <translation>resources/vovizodi/guidemap/vovizodi_guide_en.gif</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Resume recording (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pause recording (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Sorry, this file cannot be found.
It may have been moved, renamed or deleted.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>The default player cannot play this video format. Please open it with another player from the video&apos;s folder.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>No picture viewer on this system can open this picture.
Please install one.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>No program is associated with this file. Please install one, or if one is installed, associate it with this file type in your system settings.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>Video save folder:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>Video name</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>This export folder does not exist!</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>设置-录制</source>
        <translation>Settings-Record</translation>
    </message>
    <message>
        <source>设置-音频</source>
        <translation>Settings-Audio</translation>
    </message>
    <message>
        <source>设置-功能</source>
        <translation>Settings-Features</translation>
    </message>
    <message>
        <source>设置-存储</source>
        <translation>Settings-Storage</translation>
    </message>
    <message>
        <source>设置-直播</source>
        <translation>Settings-Streaming</translation>
    </message>
    <message>
        <source>设置-热键</source>
        <translation>Settings-Hotkeys</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>System default device</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Invalid RTMP address or stream key</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>No device connected</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>使用智能调节背景音降
噪时，相对会占用更高
的cpu使用，当cpu使
用率过高时，请调整为
手动调节或关闭。</source>
        <translation>Automatic noise reduction
uses more CPU. When the
CPU load is too high,
switch to manual or off.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>System volume</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Microphone volume</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>Strength</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>The video save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>The screenshot save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>The new folder cannot lie inside the current one. Please choose another.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>The folder&apos;s path is too long to save files in it; the save folder was not changed:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Files cannot be written in this folder; the save folder was not changed:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>SettingNavBaseVendle</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>存储路径：</source>
        <translation>Save locations:</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Video folder:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>Screenshot folder:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>The video save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>The screenshot save folder cannot be changed while recording</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>The new folder cannot lie inside the current one. Please choose another.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>The folder&apos;s path is too long to save files in it; the save folder was not changed:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Files cannot be written in this folder; the save folder was not changed:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>Two hotkeys cannot use the same key</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingNavMouse</name>
    <message>
        <source>功能--使用按键输入显示</source>
        <translation>Features--Use key display</translation>
    </message>
</context>
<context>
    <name>SettingNavRecord</name>
    <message>
        <source>流畅优先</source>
        <translation>Smooth first</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>Quality first</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (compatible, default)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (heavier, sharper)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (recommended)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>With H.264, computers with modest hardware may stutter or record a black picture when recording games above 30 fps. Test a recording before you start.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>Screenshot capture</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>Smart capture</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>Smart capture (less GPU and CPU load)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>With smart capture a yellow
border shows around the
screen; it does not affect
your recording and is not
recorded. To avoid it,
choose screenshot capture</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>The display’s refresh rate is below the chosen frame rate; the highest rate it supports has been set.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>The save folder %1 %2: others could read, replace or delete files in it.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>Use it anyway?</translation>
    </message>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>The settings file %1 was left as it is (%2); this run uses the defaults and saves no changes.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>The save folder %1 cannot be created; this time recordings are saved to %2.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>Key display</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>版本 </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>SplashScreenClass</name>
    <message>
        <source>SplashScreen</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>版本 2.0.0</source>
        <translation>Version 2.0.0</translation>
    </message>
</context>
<context>
    <name>StyledRecordModeComboBox</name>
    <message>
        <source>全屏录制</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>Camera only</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>System sound</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>Mic + system</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>No audio</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Audio settings</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Create video with subtitles</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>View subtitles</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>View subtitles - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>The subtitle file could not be saved:
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>The last recording did not end normally. Its file has been added to the list:
%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterDialog</name>
    <message>
        <source>提词器</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>在此输入台词，录屏时对着看，防止忘词</source>
        <translation>Type your script here and read it while you record</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>Click to change the text size</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>The teleprompter is recorded while it is shown</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>The teleprompter is not recorded while it is hidden</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>Font settings</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>Background transparency</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>Please enter text</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo Screen Recorder - simple, sharp screen recording</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>See what is new</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>New version %1: what is new</translation>
    </message>
</context>
<context>
    <name>UserInfoDialog</name>
    <message>
        <source>UserInfo</source>
        <translation>UserInfo</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>拓沃号: 123456</source>
        <translation>Tolvo ID: 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Personal centre</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>Sign out</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>Video tutorials</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>Written guides</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>User survey</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>Official account</translation>
    </message>
</context>
<context>
    <name>UserWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>首页-已登录点击头像-查看信息</source>
        <translation>Home-Avatar clicked signed in-View profile</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>Are you sure you want to sign out of this account?</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Speech to Text</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>Subtitle recognition failed
Please check your network connection and try again</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>Subtitles are being generated</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Don&apos;t cancel</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>Speech to text only takes files under 50 MB. Please make the audio file smaller or convert it in parts.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>Reading file information</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>Extracting audio</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>Uploading audio</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>Generating subtitles</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>Subtitle recognition complete</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>Audio length: </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>Audio extraction failed. Please try again.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Create video with subtitles</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>View subtitles</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Yes, cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VoiceToTextSuccessTipDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Speech to Text</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>The subtitle files were saved in the video folder</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Create video with subtitles</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>View or edit subtitles</translation>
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
        <translation>Vendle</translation>
    </message>
    <message>
        <source>./resources/logo/logo_pause.png</source>
        <translation>./resources/logo/logo_pause.png</translation>
    </message>
    <message>
        <source>./resources/logo/logo_recording.png</source>
        <translation>./resources/logo/logo_recording.png</translation>
    </message>
    <message>
        <source>./resources/logo/logo.png</source>
        <translation>./resources/logo/logo.png</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>The current recording has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>Two copies of the app cannot run at once</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>拓沃影编</source>
        <translation>Tolvo Video Editor</translation>
    </message>
    <message>
        <source>拓沃转码站</source>
        <translation>Tolvo Converter</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Account linked</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>Account linking failed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>You are signed in as “%1”. Sign in with the account of the link instead?</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>Switch account</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>The save folder %1 does not exist, is not a folder or its path is too long; the save folder was not changed.</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>Recording quality</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Choose a camera</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>Choose a display</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>Go live</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Recording region</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>Recording audio</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>Choose a recording mode</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— Recently used —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>Choose an audio mode</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>开启提词器</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>开启录制后根据当前设置状态判断是否显示右上角悬浮窗</source>
        <translation>Whether the floating toolbar shows at the top right during recording follows this setting</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>首页-功能-本地录制</source>
        <translation>Home-Features-Local recording</translation>
    </message>
    <message>
        <source>首页-功能-在线直播</source>
        <translation>Home-Features-Live streaming</translation>
    </message>
    <message>
        <source>首页-功能-选择录制模式-全屏录制</source>
        <translation>Home-Features-Recording mode-Full screen</translation>
    </message>
    <message>
        <source>首页-功能-选择录制模式-区域录制</source>
        <translation>Home-Features-Recording mode-Region</translation>
    </message>
    <message>
        <source>首页-功能-选择录制模式-摄像头录制</source>
        <translation>Home-Features-Recording mode-Camera</translation>
    </message>
    <message>
        <source>首页-功能-选择录制模式-音频录制录制</source>
        <translation>Home-Features-Recording mode-Audio</translation>
    </message>
    <message>
        <source>首页-功能-选择录制音频-麦克风</source>
        <translation>Home-Features-Recording audio-Microphone</translation>
    </message>
    <message>
        <source>首页-功能-选择录制音频-系统</source>
        <translation>Home-Features-Recording audio-System</translation>
    </message>
    <message>
        <source>首页-功能-选择录制音频-麦克风和系统</source>
        <translation>Home-Features-Recording audio-Microphone and system</translation>
    </message>
    <message>
        <source>首页-功能-选择录制音频-不录音频</source>
        <translation>Home-Features-Recording audio-No audio</translation>
    </message>
    <message>
        <source>首页-功能-选择录制音频-录制设置</source>
        <translation>Home-Features-Recording audio-Audio settings</translation>
    </message>
    <message>
        <source>首页-功能-工具-添加图片</source>
        <translation>Home-Features-Tools-Add picture</translation>
    </message>
    <message>
        <source>首页-功能-工具-添加文字</source>
        <translation>Home-Features-Tools-Add text</translation>
    </message>
    <message>
        <source>首页-功能-工具-开启/关闭摄像头</source>
        <translation>Home-Features-Tools-Camera on/off</translation>
    </message>
    <message>
        <source>首页-功能-工具-定时录制</source>
        <translation>Home-Features-Tools-Schedule</translation>
    </message>
    <message>
        <source>首页-功能-去水印</source>
        <translation>Home-Features-Remove watermark</translation>
    </message>
    <message>
        <source>首页-功能-无损（分辨率）</source>
        <translation>Home-Features-Original size (resolution)</translation>
    </message>
    <message>
        <source>嵌入摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>Remove watermark</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>No camera detected</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>悬浮窗(关)</source>
        <translation>Toolbar off</translation>
    </message>
    <message>
        <source>悬浮窗(开)</source>
        <translation>Toolbar on</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>Auto-hide</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>Not available in this recording mode</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>The floating toolbar stays hidden while recording</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>The floating toolbar always shows while recording</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>The floating toolbar shows while recording and tucks itself away when docked at a screen edge</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowCaptureDialog</name>
    <message>
        <source>窗口录制</source>
        <translation>Window recording</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>Window not in the list? (Minimized windows are not shown; maximize the window.) Click</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>Window: </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>None chosen</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. While recording a window you can use other programs as usual. Don&apos;t resize or close the recorded window, or the recording stops by itself
2. Minimized windows are not shown; maximize the window, then click Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>No window chosen. Choose an open window, then click OK.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>The chosen window is minimized or not open. Restore it, click Refresh and choose it again.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>Exit (Esc)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>To change the interface language, the app needs to restart. Restart now?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>Video length</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>Video size</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>Date created</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>Delete selected files</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>Create subtitles</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>Add subtitles to video</translation>
    </message>
</context>
</TS>
