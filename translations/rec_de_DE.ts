<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>Über %1</translation>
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
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Video mit Untertiteln erstellen</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>Dateien mit Untertiteln werden erstellt, bitte warten (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>Videos mit Untertiteln erstellt</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>Dateien mit Untertiteln werden erstellt</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>Erstellung abbrechen?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Nicht abbrechen</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>Videos mit Untertiteln erstellt; %1 konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Ja, abbrechen</translation>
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
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>Mikrofoneinstellungen des Systems</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>Systemton:</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>Systemtoneinstellungen</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>Rauschunterdrückung:</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>Entfernt Tastaturgeräusche, Klopfen und andere Hintergrundgeräusche, damit Ihre Stimme in der Aufnahme klarer klingt</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>Mikrofon wählen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>Kein funktionierendes Audioeingabegerät gefunden</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>Standardgerät des Systems</translation>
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
        <translation>Videoordner:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>Screenshot-Ordner:</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> – Anmeldung</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;Wenn Ihre Aufnahme schwarz bleibt, versuchen Sie Folgendes:&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) Klicken Sie mit der rechten Maustaste auf &lt;span style=&quot;color:#0da5ef;&quot;&gt;den Desktop - Grafikprozessor (Grafikeinstellungen) - integriert (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;und wählen Sie &lt;span style=&quot;color:#0da5ef;&quot;&gt;integrierte / dedizierte Grafik&lt;/span&gt; zum Ausführen&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) Öffnen Sie &lt;span style=&quot;color:#0da5ef;&quot;&gt;Einstellungen - Systemsteuerung - NVIDIA-Systemsteuerung - 3D-Einstellungen - Programmeinstellungen und fügen Sie Tolvo Bildschirmrekorder hinzu,&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;dann wählen Sie integrierte (Intel(R) UHD Graphics) oder dedizierte Grafik&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) Installieren Sie ein Treiberprogramm und &lt;span style=&quot;color:#0da5ef;&quot;&gt;aktualisieren Sie Ihren Grafiktreiber&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) Wenn das Spiel im Spielmodus &lt;span style=&quot;color:#0da5ef;&quot;&gt;ruckelt, schalten Sie die Schwarzbild-Korrektur aus&lt;/span&gt;; ist die Aufnahme danach schwarz,&lt;/pre&gt;&lt;pre&gt;sorgen Sie dafür, dass Tolvo Bildschirmrekorder und das Spiel &lt;span style=&quot;color:#0da5ef;&quot;&gt;dieselbe Grafikkarte nutzen&lt;/span&gt;, wie in (1) und (2);&lt;/pre&gt;&lt;pre&gt;oder wenden Sie sich an den Kundendienst: QQ 800000000, Telefon 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Hilfe bei schwarzem Bild</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>Erneut senden (%1 s)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Erneut senden</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>Telefonnummer verknüpfen</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>Telefonnummer ändern</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>Neue Telefonnummer</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Bitte geben Sie einen gültigen Bestätigungscode ein</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>(markiert)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>Wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>Die Listendatei %1 wurde unverändert gelassen (%2); Änderungen an der Liste werden diesmal nicht gespeichert.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>und %1 weitere Dateien</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>Diese Dateien liegen nicht im Video- oder Screenshot-Ordner; sie wurden aus der Liste entfernt, bleiben aber an ihrem Ort:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>Die ausgewählten Dateien aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>Auch vom Datenträger löschen (endgültig)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>Die Zeichenfläche braucht einen Compositing-Manager (etwa xcompmgr), um durchsichtig zu sein. Es läuft keiner, daher kann die Zeichenfläche nicht öffnen.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>Der markierte Screenshot konnte nicht gespeichert werden: In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>Stiftfarbe</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>Markierungen verschieben (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Ctrl+Alt+4</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Ctrl+Alt+6</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>Markierwerkzeuge</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>Stiftgröße</translation>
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
        <translation>Jetzt herunterladen</translation>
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
        <translation>Jetzt öffnen</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>Nur Video-, Audio- und Bilddateien können geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <extracomment>The creation date in the list, a QDateTime format</extracomment>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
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
        <translation>%1-mit-Untertiteln</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Diese Datei wurde nicht gefunden.
Sie wurde möglicherweise verschoben, umbenannt oder gelöscht.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>Zum Kopieren klicken</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>E-Mail-Adresse verknüpfen</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>Bitte geben Sie eine gültige E-Mail ein</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Bitte geben Sie einen gültigen Bestätigungscode ein</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>Ein Name darf keine Sonderzeichen wie \ / : * ? &lt; &gt; | enthalten</translation>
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
        <translation>Schwebende Leiste</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Hauptfenster</translation>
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
        <translation>Aufnahme fortsetzen (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Aufnahme anhalten (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>Stopp (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>Hauptfenster (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>Schneller Screenshot (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>Zoom beenden</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Markieren beenden</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Bildschirm markieren</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Systemlautstärke</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>Stream starten</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>Stream beenden</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Aufnahme fortsetzen (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Aufnahme anhalten (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>Dieses Konto wurde auf einem anderen Computer angemeldet, daher wurden Sie hier abgemeldet.
Waren Sie das nicht, melden Sie sich erneut an und ändern Sie Ihr Passwort.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>Dieses Konto kann auf höchstens 1 Computer gleichzeitig angemeldet sein.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>Dieses Konto kann auf höchstens %1 Computern gleichzeitig angemeldet sein.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>Live-RTMP-Adresse:</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>RTMP-Adresse eingeben</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>Streamschlüssel:</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>Streamschlüssel eingeben</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>Wie erhalte ich RTMP-Adresse und Streamschlüssel einer Plattform?</translation>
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
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>Schwarzbild beheben:</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>Schwarzbild beheben</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(Immer noch schwarz?)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Countdown:</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>Vor der Aufnahme herunterzählen</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>Schwebende Leiste:</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Immer zeigen</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>Teleprompter:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>Kamerabild:</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>In der Vorschau</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>Auf dem Desktop</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>Systemskalierung folgen (nach einem Neustart)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>Einstellungen-Funktionen-Schwarzbild beheben</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>Einstellungen-Funktionen-Systemskalierung</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>Der Modus der schwebenden Leiste kann während der Aufnahme nicht geändert werden</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>Der Modus des Teleprompters kann während der Aufnahme nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>GIFPlayer</name>
    <message>
        <source>教程</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>跳过教程</source>
        <translation>Anleitung überspringen</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>Hallo, kann ich Ihnen helfen?</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>Der Vendle-Kundendienst hilft Ihnen gern!</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>Live-Chat</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Postfach</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>Ihre Grafikkarte wird noch nicht unterstützt. Aktualisieren oder wechseln Sie den Treiber; startet das Programm dann immer noch nicht, ist die Hardware dieses Computers wahrscheinlich nicht kompatibel. Bitte wenden Sie sich an den Kundendienst.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Support kontaktieren</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>Aufnahme starten:</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>Aufnahme beenden:</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>Hauptfenster ein/aus:</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>Pause/Weiter:</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>Stream starten:</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>Stream beenden:</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>Schneller Screenshot:</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>Aufnahme verwerfen:</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>Kamera ein/aus:</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>Bildschirm markieren:</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>Schnelle Bereichsaufnahme:</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>Töne bei Tastenkürzeln</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>Zum Kopieren des Textes klicken</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>Mit WeChat scannen und unserem offiziellen Konto folgen, um es zu verknüpfen</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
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
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Bitte geben Sie Ihr Konto ein</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>Das Konto ist zu kurz</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>Telefonnummer, E-Mail oder Kontonummer eingeben</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>Anmeldung läuft, bitte nicht erneut klicken</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>Anmeldung fehlgeschlagen, bitte Netzwerk prüfen</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>Anmeldung fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>Das Passwort ist abgelaufen, bitte erneut eingeben</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>WeChat-QR-Code wird geladen…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>Bildfehler, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>Anfragefehler, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>Dieses WeChat-Konto ist bereits mit einem anderen Konto verknüpft!</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Ihr Konto wurde verknüpft!</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Bitte eine gültige Mobilnummer eingeben</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>Netzwerkfehler, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Der Code wurde gesendet</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Diese Mobilnummer ist bereits mit einem Konto verknüpft</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>Code anfordern (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>Bitte die Vereinbarungen lesen und zum Zustimmen ankreuzen</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Bitte geben Sie Ihre Mobilnummer ein</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>Bitte fordern Sie zuerst einen Code an</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Bitte geben Sie den SMS-Code ein</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Mind. 8 Zeichen, davon drei Arten: A–Z, a–z, 0–9, Sonderzeichen</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>Unbekannter Fehler, bitte erneut versuchen</translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Benötigte Komponenten werden geladen...</translation>
    </message>
</context>
<context>
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>KORNewMessageDialog</name>
    <message>
        <source>消息</source>
        <translation>Nachrichten</translation>
    </message>
</context>
<context>
    <name>KORPermissionDialog</name>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Einrichtungsassistent von Tolvo Bildschirmrekorder</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>Für eine gute Aufnahme folgen Sie diesen Schritten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;So starten Sie eine Aufnahme:&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Schritt 1: &lt;/span&gt;Wählen Sie die Aufnahmeeinstellungen unter Einstellungen&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Schritt 2: &lt;/span&gt;Wählen Sie auf der Startseite Bereich und Audio und klicken Sie auf Aufnehmen&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Schritt 3: &lt;/span&gt;Öffnen Sie das Programm, das Sie aufnehmen möchten&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Schritt 4: &lt;/span&gt;Die Aufnahme läuft; legen Sie los&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Bildschirmrekorder braucht Zugriff auf Ihre Kamera, um sie aufzunehmen. Nach dem Erlauben müssen Sie Tolvo Bildschirmrekorder eventuell neu starten.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Bildschirmrekorder braucht Zugriff auf Ihr Mikrofon, um Ihre Stimme und den Systemton aufzunehmen. Nach dem Erlauben müssen Sie Tolvo Bildschirmrekorder eventuell neu starten.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Bildschirmrekorder braucht die Berechtigung zur Bildschirmaufnahme. Nach dem Erlauben müssen Sie Tolvo Bildschirmrekorder eventuell neu starten.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Bildschirmrekorder braucht die Bedienungshilfen-Berechtigung für weitere Systemfunktionen. Nach dem Erlauben müssen Sie Tolvo Bildschirmrekorder eventuell neu starten.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>Für eine gute Aufnahme</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>Erlaubt, weiter</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>Persönlicher Bereich</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Mindestens 8 Zeichen, davon drei Arten aus: Großbuchstaben, Kleinbuchstaben, Ziffern und Symbolen</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Binden</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Verknüpft</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>Danke, dass Sie %1 verwenden. Bei Fragen oder Vorschlägen wenden Sie sich gern an unseren Kundendienst.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>%1-Website: </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>QQ-Nutzergruppe: </translation>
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
        <translation>Ändern</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>Das neue Passwort entspricht dem alten. Bitte geben Sie ein anderes ein.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>Anmeldung fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>Branche (optional)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>Bildung und Weiterbildung</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>Spielevideos</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>Onlinehandel</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>Werbung und Design</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>Nachrichten und Medien</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>Reisen und Straßenfotografie</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>Alltag</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>Gesundheitswesen</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>Behörden</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>Beratung</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Studierende</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>Ihr Konto hat noch keine Mobilnummer. Fügen Sie im persönlichen Bereich eine hinzu, um sich damit anzumelden und Ihr Passwort wiederherzustellen.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>Verknüpfung mit dem WeChat-Konto aufheben?</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>Verknüpfung mit dem QQ-Konto aufheben?</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Ihr Konto wurde erfolgreich verknüpft!</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>Ohne hinterlegte Mobilnummer kann die Verknüpfung nicht aufgehoben werden!
Bitte fügen Sie eine Mobilnummer hinzu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Diese Telefonnummer ist bereits verknüpft</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>Ungültiger Bestätigungscode</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>Diese E-Mail-Adresse ist bereits verknüpft</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>Falscher Bestätigungscode, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>Ihr Spitzname enthält ein unzulässiges Wort, bitte wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>Folgen Sie Tolvos offiziellem Konto
für Neuigkeiten und Anleitungen</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> – offizielles Konto</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>Dieser Ordner kann nicht angelegt werden; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>Der gewählte Pfad ist kein Ordner; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Videos nicht geändert werden</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Screenshots nicht geändert werden</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Der Pfad dieses Ordners ist zu lang, um darin Dateien zu speichern; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>In diesem Ordner können keine Dateien geschrieben werden; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>Screenshot-Name</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>Speicherordner für Screenshots:</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>Für die ausgewählten Dateien können keine Untertitel erstellt werden</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>Melden Sie sich an, um Untertitel zu erstellen</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Jetzt anmelden</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Es wurde keine Sprache erkannt</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>Diese Untertiteldateien wurden nicht gespeichert; die alten bleiben erhalten:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>Die Videodatei oder ihre Untertiteldatei fehlt</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>Die Videodatei ist beschädigt oder kann keine Untertitel aufnehmen</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>Untertitel hinzufügen ist eine Beta-Funktion: Es entsteht eine SRT-Datei, dann ein neues MKV-Video mit den Untertiteln als eigener Spur (nicht ins Bild gezeichnet). Verwenden Sie einen Player, der Untertitelspuren zeigt.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(zuletzt)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>WeChat-Anmeldung</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Konto-Anmeldung</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>Telefon / E-Mail / Tolvo-ID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Vergessen?</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto-Login</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>WeChat-QR-Code wird geladen…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>Mit WeChat scannen und unserem offiziellen Konto folgen, um sich anzumelden</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Handynummer</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>SMS-Code</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Spitzname (optional)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Ich akzeptiere die</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>AGB</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>und den Datenschutz</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>Mit vorhandenem Konto anmelden</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>App bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>damit Sie jederzeit aufnehmen können</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>Kein Soundserver antwortet!</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>Daher kann der Systemton nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Nachrichten</translation>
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
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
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
        <translation>30 fps (empfohlen)</translation>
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
        <translation>Eigene (bis 200 fps)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (empfohlen)</translation>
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
        <translation>Maus</translation>
    </message>
    <message>
        <source>鼠标：</source>
        <translation>Maus:</translation>
    </message>
    <message>
        <source>显示鼠标</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>Mauszeiger ausblenden</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>Mauszeiger hervorheben</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Klickeffekt</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>Gedrückte Tasten anzeigen</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Schriftgröße</translation>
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
        <translation>Spitznamen ändern</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>Neuen Spitznamen eingeben</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Bitte geben Sie einen Spitznamen ein</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>Der Spitzname ist länger als 8 Zeichen</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>„Tolvo Video Editor“ öffnen?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>„Tolvo Converter“ öffnen?</translation>
    </message>
</context>
<context>
    <name>PersonalCentre</name>
    <message>
        <source>账号信息</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Spitzname:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>Tolvo-ID:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Binden</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-Mail:</translation>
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
        <translation>Verknüpfte Telefonnummer und E-Mail-Adresse können zur Anmeldung bei Tolvo Bildschirmrekorder dienen</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>HD-Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>Erstellt mit Qt, libobs und FFmpeg – vielen Dank</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>Kundendienst-QQ: </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>Tolvo beenden</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>Der Rekorder wurde nicht gestartet</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>Schriftgröße</translation>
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
        <translation>Tolvo-ID: %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>ist für andere beschreibbar</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>Fenster wird geschlossen</translation>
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
        <translation>Klicken, um ein Fenster zu wählen</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 beendet die Aufnahme</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 für einen schnellen Screenshot, %2 zeigt das Hauptfenster</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 hält die Aufnahme an, %2 zeigt oder verbirgt die Kamera</translation>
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
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>Geschwindigkeit zuerst</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>Bildqualität zuerst</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>Aufnahmemethode:</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>Ohne Wasserzeichen aufnehmen</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>2K-Aufnahmen brauchen leistungsfähige Hardware</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Wenn Ihr Bildschirm unter 2K liegt oder die Aufnahme ruckelt oder unscharf ist,
wählen Sie eine niedrigere Auflösung oder rüsten Sie Ihre Hardware auf</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>4K-Aufnahmen brauchen leistungsfähige Hardware</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Wenn Ihr Bildschirm unter 4K liegt oder die Aufnahme ruckelt oder unscharf ist,
wählen Sie eine niedrigere Auflösung oder rüsten Sie Ihre Hardware auf</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>Bildraten über 60 fps brauchen leistungsfähige Hardware</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>Wenn Ihr Bildschirm mit 60 Hz oder weniger arbeitet oder die Aufnahme ruckelt,
wählen Sie 60 fps oder weniger oder rüsten Sie Ihre Hardware auf.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>Geben Sie eine eigene Größe zwischen
640 * 360 und 4096 * 3112 ein</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>Tipp: Größere Videos brauchen leistungsfähigere Hardware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>Geplanter Start</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>Lassen Sie Tolvo Bildschirmrekorder laufen, sobald eine Startzeit festgelegt ist</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>Aufnahme automatisch beenden</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>Die Aufnahme endet von selbst, wenn sie die eingestellte Dauer oder Endzeit erreicht.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>Nur dieses Mal</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>Jedes Mal</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>Nach der Aufnahme:</translation>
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
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden: </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Geplante Aufnahme</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>Aufnahme beginnt in %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>Die Startzeit muss mindestens 2 Minuten in der Zukunft liegen. Bitte neu einstellen.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>Die Endzeit darf nicht in der Vergangenheit liegen. Bitte neu einstellen.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>Eine Aufnahme muss mindestens 10 Sekunden lang sein</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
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
        <translation>Lösen</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Markieren beenden</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Bildschirm markieren</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Aufnahme beenden</translation>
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
        <translation>Anheften</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Markieren</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Bildschirmrekorder</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Bereich wählen</translation>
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
        <translation>Home-Tolvo Bildschirmrekorder</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>QQ-Support: </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>Die aktuelle Aufnahme ist nicht gespeichert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>Sie haben bereits die neueste Version</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>Teleprompter anzeigen</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Markieren starten</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Einrichtungsassistent von Tolvo Bildschirmrekorder</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>Jetzt zu speichern kostet einen Teil der Aufnahme</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>Das gewählte Fenster ist minimiert oder nicht geöffnet. Bitte stellen Sie es zuerst wieder her.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>Während der Fensteraufnahme können Sie andere Programme normal nutzen. Ändern Sie die Größe des aufgenommenen Fensters nicht und schließen Sie es nicht, sonst endet die Aufnahme von selbst.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>Systemton und Mikrofon sind beide aus. Schalten Sie eines ein und starten Sie dann die Aufnahme.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>Der Speicherordner existiert nicht!</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>Der Speicherordner muss ein Ordner sein!</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>Nicht genug Speicherplatz. Bitte schaffen Sie Platz.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>Das Schreiben der Aufnahmedatei ist fehlgeschlagen. Beenden Sie die Aufnahme,
ändern Sie dann unter Einstellungen - Aufnahme - Encoder den Encodertyp
und nehmen Sie erneut auf
(die Aufnahme endet, wenn Sie auf OK klicken)
Hilfe erhalten Sie beim Support über QQ:</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(vorzeitig gespeichert)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>Der Datenträger ist fast voll; Ihre Aufnahme wurde gespeichert.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>Das aufgenommene Fenster wurde minimiert, daher ist die Aufnahme angehalten. Sie geht weiter, wenn Sie das Fenster wiederherstellen.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>Aufnahme angehalten; sie geht weiter, wenn das Fenster wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>Das aufgenommene Fenster hat sich geändert (es wurde vielleicht geschlossen oder in der Größe geändert), daher wurde die Aufnahme beendet.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>Für ein stabiles Ergebnis machen Sie zuerst eine kurze Testaufnahme</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>Starten Sie das Spiel und dann die Aufnahme</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>Kann nicht geöffnet werden: %1
Kein Programm auf diesem System kann es öffnen (ein Webbrowser, ein Dateimanager oder xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>In den Speicherordner kann nicht geschrieben werden!
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>Die Aufnahme konnte nicht starten: In diesem Ordner kann keine Aufnahmedatei geschrieben werden.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>Ein Fehler hat die Aufnahme beendet. Das Aufgenommene liegt in:
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>Spielaufnahme</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>Beenden Sie das Spiel nicht, während Sie es aufnehmen.
Die Aufnahme wird schwarz, sobald das Spiel beendet ist.</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>Eingebautes Mikrofon</translation>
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
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>Bilder (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>Dieses Bild kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>Beim Speichern der Aufnahmetexte ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>Entfernen fehlgeschlagen, die ID existiert eventuell nicht</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>Kamera wird geladen...</translation>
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
        <translation>Der Livestream kann nicht starten, während die Aufnahme angehalten ist.
Beenden oder setzen Sie die Aufnahme fort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Ungültige RTMP-Adresse oder ungültiger Streamschlüssel</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Keine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>Der Livestream ist beendet</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Screenshot im Screenshot-Ordner gespeichert.
Eine höhere Aufnahmequalität ergibt schärfere Screenshots.</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Aufnahme fortsetzen (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Aufnahme anhalten (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Diese Datei wurde nicht gefunden.
Sie wurde möglicherweise verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>Der Standardplayer kann dieses Videoformat nicht abspielen. Bitte öffnen Sie es mit einem anderen Player aus dem Ordner des Videos.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>Kein Bildbetrachter auf diesem System kann dieses Bild öffnen.
Bitte installieren Sie einen.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>Mit dieser Datei ist kein Programm verknüpft. Bitte installieren Sie eines oder verknüpfen Sie ein installiertes in den Systemeinstellungen mit diesem Dateityp.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>Speicherordner für Videos:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>Videoname</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>Dieser Exportordner existiert nicht!</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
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
        <translation>Standardgerät des Systems</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Keine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Ungültige RTMP-Adresse oder ungültiger Streamschlüssel</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>Kein Gerät angeschlossen</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>使用智能调节背景音降
噪时，相对会占用更高
的cpu使用，当cpu使
用率过高时，请调整为
手动调节或关闭。</source>
        <translation>Die automatische Rausch-
unterdrückung braucht mehr
CPU. Ist die CPU-Last zu
hoch, wählen Sie Manuell
oder Aus.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Systemlautstärke</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>Stärke</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Videos nicht geändert werden</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Screenshots nicht geändert werden</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>Der neue Ordner darf nicht im bisherigen liegen. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Der Pfad dieses Ordners ist zu lang, um darin Dateien zu speichern; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>In diesem Ordner können keine Dateien geschrieben werden; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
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
        <translation>Speicherorte:</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Videoordner:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>Screenshot-Ordner:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Videos nicht geändert werden</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Während der Aufnahme kann der Speicherordner für Screenshots nicht geändert werden</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>Der neue Ordner darf nicht im bisherigen liegen. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Der Pfad dieses Ordners ist zu lang, um darin Dateien zu speichern; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>In diesem Ordner können keine Dateien geschrieben werden; der Speicherordner bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>Zwei Tastenkürzel können nicht dieselbe Taste verwenden</translation>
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
        <translation>Flüssigkeit zuerst</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>Qualität zuerst</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (Standard)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (schwer, schärfer)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (leicht, empfohlen)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>Mit H.264 können schwächere Computer bei Spielen über 30 fps ruckeln oder ein schwarzes Bild aufnehmen. Testen Sie die Aufnahme, bevor Sie beginnen.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>Bildschirmfoto-Aufnahme</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>Intelligente Aufnahme</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>Intelligente Aufnahme (weniger GPU- und CPU-Last)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>Bei der intelligenten
Aufnahme erscheint ein gelber
Rahmen um den Bildschirm;
er stört die Aufnahme nicht
und wird nicht aufgenommen.
Ohne Rahmen: Bildschirmfoto-Aufnahme</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>Die Bildwiederholrate des Bildschirms liegt unter der gewählten Bildrate; die höchste unterstützte Rate wurde eingestellt.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>Die Einstellungsdatei %1 wurde unverändert gelassen (%2); dieser Lauf nutzt die Standardwerte und speichert keine Änderungen.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>Der Speicherordner %1 %2: Andere könnten Dateien darin lesen, ersetzen oder löschen.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>Der Speicherordner %1 kann nicht angelegt werden; diesmal wird in %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>Tastenanzeige</translation>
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
        <translation>Wird gestartet</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>Nur Kamera</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>Mikro + System</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Audioeinstellungen</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Video mit Untertiteln erstellen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Untertitel ansehen</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>Untertitel ansehen - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>Die Untertiteldatei konnte nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>Die letzte Aufnahme wurde nicht normal beendet. Ihre Datei wurde der Liste hinzugefügt:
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
        <translation>Schreiben Sie Ihren Text hier und lesen Sie ihn während der Aufnahme ab</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>Klicken, um die Textgröße zu ändern</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>Der Teleprompter wird aufgenommen, solange er angezeigt wird</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>Der Teleprompter wird nicht aufgenommen, solange er verborgen ist</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>Bitte Text eingeben</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>Hintergrundtransparenz</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo Bildschirmrekorder - einfach und gestochen scharf</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>Neuerungen ansehen</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>Neue Version %1: Neuerungen</translation>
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
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>拓沃号: 123456</source>
        <translation>Tolvo-ID: 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Persönlicher Bereich</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>Videoanleitungen</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>Schriftliche Anleitungen</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>Nutzerumfrage</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>Offizielles Konto</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>Möchten Sie sich wirklich von diesem Konto abmelden?</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>Untertitelerkennung fehlgeschlagen
Bitte prüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>Untertitel werden erstellt</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Nicht abbrechen</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>Sprache zu Text nimmt nur Dateien unter 50 MB an. Bitte verkleinern Sie die Audiodatei oder wandeln Sie sie in Teilen um.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>Dateiinformationen werden gelesen</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>Audio wird extrahiert</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>Audio wird hochgeladen</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>Untertitel werden erstellt</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>Untertitelerkennung abgeschlossen</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>Audiolänge: </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>Audio konnte nicht extrahiert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Video mit Untertiteln erstellen</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Untertitel ansehen</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Ja, abbrechen</translation>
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
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>Die Untertiteldateien wurden im Videoordner gespeichert</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Video mit Untertiteln erstellen</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>Untertitel ansehen oder bearbeiten</translation>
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
        <translation>Tolvo Bildschirmrekorder</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>Startseite-Avatar ohne Anmeldung geklickt-Anmelden</translation>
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
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>Die aktuelle Aufnahme ist nicht gespeichert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>Zwei Instanzen der App können nicht gleichzeitig laufen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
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
        <translation>Konto verknüpft</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>Konto konnte nicht verknüpft werden</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>Der Speicherordner %1 existiert nicht, ist kein Ordner oder sein Pfad ist zu lang; der Speicherordner bleibt unverändert.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>Sie sind als „%1“ angemeldet. Stattdessen mit dem Konto aus dem Link anmelden?</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>Konto wechseln</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>Aufnahmequalität</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Kamera wählen</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>Bildschirm wählen</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>Live gehen</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Aufnahmebereich</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>Aufnahme-Audio</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>Aufnahmemodus wählen</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— Zuletzt verwendet —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>Audiomodus wählen</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Zeitplan</translation>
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
        <translation>Ob die schwebende Leiste während der Aufnahme oben rechts erscheint, richtet sich nach dieser Einstellung</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Markieren</translation>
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
        <translation>Kamera</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>悬浮窗(关)</source>
        <translation>Leiste aus</translation>
    </message>
    <message>
        <source>悬浮窗(开)</source>
        <translation>Leiste an</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>Leiste auto</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>In diesem Aufnahmemodus nicht verfügbar</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>Die schwebende Werkzeugleiste bleibt während der Aufnahme verborgen</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>Die schwebende Werkzeugleiste ist während der Aufnahme immer sichtbar</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>Die schwebende Werkzeugleiste erscheint während der Aufnahme und klappt sich am Bildschirmrand von selbst ein</translation>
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
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>Fensteraufnahme</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>Fenster nicht in der Liste? (Minimierte Fenster werden nicht angezeigt; maximieren Sie das Fenster.) Klicken Sie auf</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>Fenster: </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Keines gewählt</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. Während der Fensteraufnahme können Sie andere Programme normal nutzen. Ändern Sie die Größe des aufgenommenen Fensters nicht und schließen Sie es nicht, sonst endet die Aufnahme von selbst
2. Minimierte Fenster werden nicht angezeigt; maximieren Sie das Fenster und klicken Sie dann auf Aktualisieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>Kein Fenster gewählt. Wählen Sie ein geöffnetes Fenster und klicken Sie dann auf OK.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>Das gewählte Fenster ist minimiert oder nicht geöffnet. Stellen Sie es wieder her, klicken Sie auf Aktualisieren und wählen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>Beenden (Esc)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>Um die Sprache der Oberfläche zu ändern, muss die App neu starten. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>Videodauer</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>Ausgewählte Dateien löschen</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>Untertitel erstellen</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>Untertitel zum Video hinzufügen</translation>
    </message>
</context>
</TS>
