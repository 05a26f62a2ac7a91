<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>اتفاقية المستخدم</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>الإصدار: V%1</translation>
    </message>
</context>
<context>
    <name>AbstractRovidovidiDialog</name>
    <message>
        <source>无损</source>
        <translation>الحجم الأصلي</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>إنشاء فيديو مع ترجمة</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>جارٍ إنشاء الملفات مع الترجمة، يرجى الانتظار (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>تم إنشاء مقاطع الفيديو مع الترجمة</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>جارٍ إنشاء الملفات مع الترجمة</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>هل تريد إلغاء الإنشاء؟</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>عدم الإلغاء</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>تم إنشاء مقاطع الفيديو مع الترجمة؛ تعذر إنشاء %1 منها</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>نعم، إلغاء</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>麦克风：</source>
        <translation>الميكروفون:</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>إعدادات ميكروفون النظام</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>صوت النظام:</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>إعدادات صوت النظام</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>تقليل الضوضاء:</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>يزيل صوت لوحة المفاتيح والنقر وغيرها من ضوضاء الخلفية ليصبح صوتك أوضح في التسجيل</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>اختر ميكروفونًا</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>لم يُعثر على جهاز إدخال صوت يعمل</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>الجهاز الافتراضي للنظام</translation>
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
        <translation>مجلد الفيديو:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>مجلد لقطات الشاشة:</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> – تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;إذا بقي التسجيل أسود، فجرّب ما يلي:&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) انقر بزر الفأرة الأيمن على &lt;span style=&quot;color:#0da5ef;&quot;&gt;سطح المكتب - معالج الرسومات (إعدادات الرسومات) - المدمج (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;واختر التشغيل بـ&lt;span style=&quot;color:#0da5ef;&quot;&gt;الرسومات المدمجة / المخصصة&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) افتح &lt;span style=&quot;color:#0da5ef;&quot;&gt;الإعدادات - لوحة التحكم - لوحة تحكم NVIDIA - إعدادات 3D - إعدادات البرنامج وأضف Tolvo مسجل الشاشة،&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;ثم اختر التشغيل بالرسومات المدمجة (Intel(R) UHD Graphics) أو المخصصة&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) ثبّت أداة للتعريفات و&lt;span style=&quot;color:#0da5ef;&quot;&gt;حدّث تعريف بطاقة الرسومات&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) عند التسجيل في وضع الألعاب، إذا &lt;span style=&quot;color:#0da5ef;&quot;&gt;تقطعت اللعبة فأوقف إصلاح الشاشة السوداء&lt;/span&gt;؛ وإذا صار التسجيل أسود بعد ذلك،&lt;/pre&gt;&lt;pre&gt;فتأكد أن Tolvo مسجل الشاشة واللعبة &lt;span style=&quot;color:#0da5ef;&quot;&gt;يعملان على بطاقة الرسومات نفسها&lt;/span&gt; كما في (1) و(2)؛&lt;/pre&gt;&lt;pre&gt;أو اتصل بخدمة العملاء: QQ 800000000، الهاتف 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>BlankScreenDisposeDialog</name>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>黑屏处理</source>
        <translation>مساعدة الشاشة السوداء</translation>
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
        <translation>الشكل</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>إعادة الإرسال (%1 ث)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>إعادة الإرسال</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>ربط رقم الهاتف</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>تغيير رقم الهاتف</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>رقم الهاتف الجديد</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>يرجى إدخال رقم هاتف صحيح</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>يرجى إدخال رمز تحقق صحيح</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>DataCenter</name>
    <message>
        <source>截屏</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>(标记)</source>
        <translation>(مع علامات)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>اختر مجلدًا آخر في الإعدادات.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>تُرك ملف القائمة %1 كما هو (%2)؛ لن تُحفظ تغييرات القائمة هذه المرة.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>و%1 ملفات أخرى</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>هذه الملفات ليست في مجلد الفيديو أو لقطات الشاشة؛ أُزيلت من القائمة لكنها باقية في مكانها:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>هل تريد إزالة الملفات المحددة من القائمة؟</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>احذف الملفات من القرص أيضًا (لا يمكن التراجع)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>تحتاج لوحة الرسم إلى مدير تركيب (مثل xcompmgr) لتظهر شفافة. لا يعمل أي مدير، لذا لا يمكن فتح لوحة الرسم.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>تعذّر حفظ لقطة الشاشة ذات العلامات: لا يمكن الكتابة في المجلد %1.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>لون القلم</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>نقل العلامات (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>تمييز</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Ctrl+Alt+4</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Ctrl+Alt+6</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>أدوات التعليم</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>حجم القلم</translation>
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
        <translation>نزّل الآن</translation>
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
        <translation>افتح الآن</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>يمكن فتح ملفات الفيديو والصوت والصور فقط:
%1</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <extracomment>The creation date in the list, a QDateTime format</extracomment>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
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
        <translation>%1-مع-ترجمة</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>عذرًا، تعذّر العثور على الملف.
ربما نُقل أو أُعيدت تسميته أو حُذف.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>انقر للنسخ</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>ربط البريد الإلكتروني</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>تغيير البريد الإلكتروني</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>البريد الإلكتروني الجديد</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>يرجى إدخال بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>يرجى إدخال رمز تحقق صحيح</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>لا يمكن أن يحتوي الاسم على محارف خاصة مثل \ / : * ? &lt; &gt; |</translation>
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
        <translation>شريط عائم</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>放大 (%1)</source>
        <translation>تكبير (%1)</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>استئناف التسجيل (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>إيقاف التسجيل مؤقتًا (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>إيقاف (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>النافذة الرئيسية (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>لقطة شاشة سريعة (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>إنهاء التكبير</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>إنهاء وضع العلامات</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>وضع علامات على الشاشة</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>مدة التسجيل</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>صوت النظام</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>إنهاء التسجيل</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>بدء البث</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>إنهاء البث</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>صوت الميكروفون</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>استئناف التسجيل (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>إيقاف التسجيل مؤقتًا (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>سُجّل الدخول إلى هذا الحساب على كمبيوتر آخر، لذا سُجّل خروجك هنا.
إن لم تكن أنت، فسجّل الدخول مجددًا وغيّر كلمة المرور.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>يمكن تسجيل الدخول إلى هذا الحساب على 1 كمبيوتر كحد أقصى في الوقت نفسه.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>يمكن تسجيل الدخول إلى هذا الحساب على %1 أجهزة كمبيوتر كحد أقصى في الوقت نفسه.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>عنوان RTMP للبث المباشر:</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>أدخل عنوان RTMP</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>مفتاح البث:</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>أدخل مفتاح البث</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>كيف أحصل على عنوان RTMP ومفتاح البث لمنصة ما؟</translation>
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
        <translation>الميزات</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>إصلاح الشاشة السوداء:</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>إصلاح الشاشة السوداء</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(لا تزال سوداء؟)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>العد التنازلي:</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>عدّ تنازلي قبل التسجيل</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>الشريط العائم:</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>إخفاء تلقائي</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>إظهار دائمًا</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>عدم الإظهار</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>الملقّن:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>صورة الكاميرا:</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>داخل المعاينة</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>على سطح المكتب</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>بدء التشغيل:</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>اتباع تحجيم النظام (بعد إعادة التشغيل)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>الإعدادات-الميزات-إصلاح الشاشة السوداء</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>الإعدادات-الميزات-تحجيم النظام</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>لا يمكن تغيير وضع الشريط العائم أثناء التسجيل</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>لا يمكن تغيير وضع الملقّن أثناء التسجيل</translation>
    </message>
</context>
<context>
    <name>GIFPlayer</name>
    <message>
        <source>教程</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>跳过教程</source>
        <translation>تخطّي الدليل</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>لا تعرض مرة أخرى</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>مرحبًا، هل يمكنني مساعدتك؟</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>يسعد خدمة عملاء Vendle مساعدتك!</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>دردشة مباشرة</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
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
        <translation>خطأ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>بطاقة الرسومات لديك غير مدعومة بعد. حدّث تعريفها أو بدّله؛ وإن لم يبدأ البرنامج بعد ذلك، فالأرجح أن عتاد هذا الحاسوب غير متوافق معه. يُرجى الاتصال بخدمة العملاء.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>اتصل بالدعم</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>بدء التسجيل:</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>إنهاء التسجيل:</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>إظهار/إخفاء النافذة الرئيسية:</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>إيقاف/استئناف التسجيل:</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>بدء البث:</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>إنهاء البث:</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>لقطة شاشة سريعة:</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>تجاهل التسجيل:</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>إظهار/إخفاء الكاميرا:</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>تكبير:</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>وضع علامات على الشاشة:</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>تسجيل سريع لمنطقة:</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>أصوات مفاتيح الاختصار</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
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
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>انقر لنسخ النص</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>امسح الرمز بتطبيق WeChat وتابع حسابنا الرسمي لربطه</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>تسجيل الدخول</translation>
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
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>يرجى إدخال الحساب</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>الحساب قصير جدًا</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>أدخل رقم هاتف أو بريدًا إلكترونيًا أو رقم حساب</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>جارٍ تسجيل الدخول، يرجى عدم النقر مرة أخرى</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>فشل تسجيل الدخول، يرجى التحقق من الشبكة</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>فشل تسجيل الدخول، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>انتهت صلاحية كلمة المرور، يرجى إدخالها مجددًا</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>جارٍ تحميل رمز QR لـ WeChat…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>خطأ في الصورة، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>خطأ في الطلب، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>حساب WeChat هذا مرتبط بحساب آخر بالفعل!</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>تم ربط حسابك بنجاح!</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>يرجى إدخال رقم جوال صحيح</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>خطأ في الشبكة، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>تم إرسال الرمز</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>رقم الجوال هذا مرتبط بحساب بالفعل</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>الحصول على الرمز</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>الحصول على الرمز (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>يرجى قراءة الاتفاقيات ووضع علامة في المربع للموافقة عليها</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>يرجى إدخال رقم جوالك</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>يرجى الحصول على رمز التحقق أولاً</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>يرجى إدخال رمز التحقق</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>8 أحرف على الأقل من ثلاثة أنواع: A–Z وa–z و0–9 والرموز</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>خطأ غير معروف، يرجى المحاولة مرة أخرى</translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>جارٍ تحميل المكونات اللازمة...</translation>
    </message>
</context>
<context>
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>جارٍ التحميل…</translation>
    </message>
</context>
<context>
    <name>KORNewMessageDialog</name>
    <message>
        <source>消息</source>
        <translation>الرسائل</translation>
    </message>
</context>
<context>
    <name>KORPermissionDialog</name>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>دليل إعداد Tolvo مسجل الشاشة</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>للحصول على تسجيل جيد، اتبع هذه الخطوات</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لبدء التسجيل:&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;الخطوة 1: &lt;/span&gt;اختر إعدادات التسجيل في الإعدادات&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;الخطوة 2: &lt;/span&gt;اختر المنطقة والصوت في الصفحة الرئيسية ثم انقر تسجيل&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;الخطوة 3: &lt;/span&gt;افتح البرنامج الذي تريد تسجيله&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;الخطوة 4: &lt;/span&gt;بدأ التسجيل؛ تابع عملك&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>يحتاج Tolvo مسجل الشاشة إلى الوصول إلى الكاميرا لتسجيلها. قد تحتاج إلى إعادة تشغيل Tolvo مسجل الشاشة بعد السماح.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>يحتاج Tolvo مسجل الشاشة إلى الوصول إلى الميكروفون لتسجيل صوتك وصوت النظام. قد تحتاج إلى إعادة تشغيل Tolvo مسجل الشاشة بعد السماح.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>يحتاج Tolvo مسجل الشاشة إلى إذن تسجيل الشاشة. قد تحتاج إلى إعادة تشغيل Tolvo مسجل الشاشة بعد السماح.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>يحتاج Tolvo مسجل الشاشة إلى إذن تسهيلات الاستخدام لمزيد من ميزات النظام. قد تحتاج إلى إعادة تشغيل Tolvo مسجل الشاشة بعد السماح.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>للحصول على تسجيل جيد</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>تم السماح، التالي</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>المركز الشخصي</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>8 أحرف على الأقل، تتضمن ثلاثة أنواع من: الأحرف الكبيرة والأحرف الصغيرة والأرقام والرموز</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>فك الربط</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>ربط</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>مرتبط</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>غير مرتبط</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>شكرًا لاستخدامك %1. إذا كانت لديك أي أسئلة أو اقتراحات، فيسعد خدمة العملاء التواصل معك.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>موقع %1 الرسمي: </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>مجموعة مستخدمي QQ: </translation>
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
        <translation>تغيير</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>كلمة المرور الجديدة مطابقة للقديمة. يرجى إدخال كلمة أخرى.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>كلمتا المرور غير متطابقتين. يرجى إدخالهما مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>فشل تسجيل الدخول، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>مجال العمل (اختياري)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>التعليم والتدريب</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>فيديوهات الألعاب</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>التجارة الإلكترونية</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>الإعلان والتصميم</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>الأخبار والإعلام</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>السفر وتصوير الشوارع</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>توثيق الحياة اليومية</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>الرعاية الصحية</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>الجهات الحكومية</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>الخدمات الاستشارية</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>طالب</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>لا يحتوي حسابك على رقم جوال بعد. أضف رقمًا في المركز الشخصي لتسجّل الدخول به وتستعيد كلمة المرور.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>هل تريد إلغاء ربط حساب WeChat؟</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>هل تريد إلغاء ربط حساب QQ؟</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>تم ربط حسابك بنجاح!</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>لا يوجد رقم هاتف مرتبط بالحساب، لذا لا يمكن إلغاء الربط!
يرجى ربط رقم هاتف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>تم تغيير كلمة المرور!</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>رقم الهاتف هذا مرتبط بالفعل</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>رمز التحقق غير صالح</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>رمز التحقق غير صحيح، يرجى إدخاله مرة أخرى.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>يحتوي اسمك المستعار على كلمة حساسة، يرجى اختيار اسم آخر.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>KORWeChatAccountsWidget</name>
    <message>
        <source>关注拓沃公众号
了解更多资讯和教程</source>
        <translation>تابع حساب Tolvo الرسمي
للأخبار والدروس</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> – الحساب الرسمي</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>تعذّر إنشاء هذا المجلد؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>المسار المختار ليس مجلدًا؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ الفيديو أثناء التسجيل</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ لقطات الشاشة أثناء التسجيل</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>مسار هذا المجلد أطول من أن تُحفظ فيه الملفات؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>لا يمكن كتابة الملفات في هذا المجلد؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>اسم اللقطة</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>مجلد حفظ لقطات الشاشة:</translation>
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
        <translation>الفيديوهات</translation>
    </message>
    <message>
        <source>截屏列表</source>
        <translation>لقطات الشاشة</translation>
    </message>
</context>
<context>
    <name>LocalListView</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>لا يمكن إنشاء ترجمة للملفات المحددة</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>سجّل الدخول لإنشاء الترجمة</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>تسجيل الدخول الآن</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>تحويل الكلام إلى نص</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>لم يتم التعرف على أي كلام</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>تعذّر حفظ ملفات الترجمة التالية، وبقيت الملفات الموجودة كما هي:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>ملف الفيديو أو ملف ترجمته مفقود</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>ملف الفيديو تالف أو لا يقبل إضافة ترجمة</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>إضافة الترجمة ميزة تجريبية: تنشئ ملف SRT ثم فيديو MKV جديدًا يحمل الترجمة في مسار منفصل (لا تُرسم داخل الصورة). استخدم مشغلاً يعرض مسارات الترجمة.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(الأخير)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>الدخول عبر WeChat</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>الدخول بالحساب</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>الهاتف / البريد / معرّف Tolvo</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>نسيتها؟</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>تذكر كلمة المرور</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>دخول تلقائي</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>جارٍ تحميل رمز QR لـ WeChat…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>امسح الرمز بتطبيق WeChat وتابع حسابنا الرسمي لتسجيل الدخول</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>رقم الجوال</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>الحصول على الرمز</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>الاسم المستعار (اختياري)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>أوافق على</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>اتفاقية المستخدم</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>وسياسة الخصوصية</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>تسجيل الدخول بحساب موجود</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>شغّل التطبيق عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>لتتمكن من التسجيل في أي وقت</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>لا يستجيب أي خادم صوت!</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>لذلك لا يمكن تسجيل صوت النظام.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>الرسائل</translation>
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
        <translation>فائق 2K</translation>
    </message>
    <message>
        <source>极致 4K</source>
        <translation>فائق 4K</translation>
    </message>
    <message>
        <source>无损画质</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>مخصص</translation>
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
        <translation>30 fps (مستحسن)</translation>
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
        <translation>مخصص (حتى 200 fps)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (مستحسن)</translation>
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
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>鼠标：</source>
        <translation>الفأرة:</translation>
    </message>
    <message>
        <source>显示鼠标</source>
        <translation>إظهار المؤشر</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>إخفاء المؤشر</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>تمييز المؤشر</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>تأثير النقر</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>إظهار المفاتيح المضغوطة</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>حجم الخط</translation>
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
        <translation>تغيير الاسم المستعار</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>أدخل اسمًا مستعارًا جديدًا</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>يرجى إدخال اسم مستعار</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>الاسم المستعار أطول من 8 أحرف</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>هل تريد فتح &quot;Tolvo Video Editor&quot;؟</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>هل تريد فتح &quot;Tolvo Converter&quot;؟</translation>
    </message>
</context>
<context>
    <name>PersonalCentre</name>
    <message>
        <source>账号信息</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>الاسم المستعار:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>معرّف Tolvo:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>غير مرتبط</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>ربط</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>البريد الإلكتروني:</translation>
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
        <translation>بعد ربط الهاتف والبريد الإلكتروني يمكن استخدامهما لتسجيل الدخول إلى Tolvo مسجل الشاشة</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>كلمة المرور القديمة:</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>التأكيد:</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>تسجيل شاشة عالي الدقة</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>اتفاقية المستخدم</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>صُنع باستخدام Qt وlibobs وFFmpeg، مع الشكر</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>QQ خدمة العملاء: </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>فتح النافذة الرئيسية</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>إنهاء Tolvo</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>لم يبدأ المسجّل</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>حجم الخط</translation>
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
        <translation>معرّف Tolvo: %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>إنه رابط</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>يملكه مستخدم آخر</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>قابل للكتابة من الآخرين</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>جارٍ إغلاق النافذة</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>点击选择窗口</source>
        <translation>انقر لاختيار نافذة</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 لإنهاء التسجيل</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 للقطة شاشة سريعة، %2 لإظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 لإيقاف التسجيل مؤقتًا، %2 لإظهار الكاميرا أو إخفائها</translation>
    </message>
    <message>
        <source>倒数窗口</source>
        <translation>العد التنازلي</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>视频清晰度：</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>معدل الإطارات:</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>معدل البت:</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>السرعة أولًا</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>جودة الصورة أولًا</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>طريقة الالتقاط:</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>المرمّز:</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>التسجيل بدون علامة مائية</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>يتطلب التسجيل بدقة 2K عتادًا قويًا</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>إذا كانت شاشتك أقل من 2K أو كان التسجيل متقطعًا أو غير واضح،
فاختر دقة أقل أو حدّث عتادك</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>لا تعرض مرة أخرى</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>يتطلب التسجيل بدقة 4K عتادًا قويًا</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>إذا كانت شاشتك أقل من 4K أو كان التسجيل متقطعًا أو غير واضح،
فاختر دقة أقل أو حدّث عتادك</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>معدل إطارات فوق 60 fps يتطلب عتادًا قويًا</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>إذا كان معدل تحديث شاشتك 60 Hz أو أقل أو كان التسجيل متقطعًا،
فاختر 60 fps أو أقل أو حدّث عتادك.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>أدخل حجمًا مخصصًا بين
640 * 360 و 4096 * 3112</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>تلميح: الفيديوهات الأكبر تتطلب عتادًا أقوى</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>بدء مجدول</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>أبقِ Tolvo مسجل الشاشة مفتوحًا بعد تحديد وقت البدء</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>وقت البدء:</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>إنهاء التسجيل تلقائيًا</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>يتوقف التسجيل تلقائيًا عند بلوغ المدة أو وقت الانتهاء المحددين.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>هذه المرة فقط</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>في كل مرة</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>وقت الانتهاء:</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>بعد انتهاء التسجيل:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>RecordTimerDialog</name>
    <message>
        <source>不做任何操作</source>
        <translation>لا تفعل شيئًا</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>إنهاء </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>تسجيل مجدول</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>يبدأ التسجيل بعد %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>يجب أن يكون وقت البدء بعد دقيقتين على الأقل من الآن. يُرجى ضبطه مجددًا.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>لا يمكن أن يكون وقت الانتهاء في الماضي. يُرجى ضبطه مجددًا.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>يجب ألا تقل مدة التسجيل عن 10 ثوانٍ</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>اختر منطقة</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>بدء التسجيل</translation>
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
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>إنهاء وضع العلامات</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>وضع علامات على الشاشة</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>إنهاء التسجيل</translation>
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
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>كامل</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>علامات</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo مسجل الشاشة</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>اختر منطقة</translation>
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
        <translation>Home-Tolvo مسجل الشاشة</translation>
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
        <translation>تصغير</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>دعم QQ: </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>التسجيل الحالي غير محفوظ. هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>是</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>否</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>لديك أحدث إصدار بالفعل</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>إظهار الملقّن</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>بدء وضع العلامات</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>إنهاء التسجيل</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>&amp;حول %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>دليل إعداد Tolvo مسجل الشاشة</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>الحفظ الآن يفقد جزءًا من التسجيل</translation>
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
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>النافذة المختارة مصغّرة أو غير مفتوحة. يُرجى استعادتها أولًا.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>أثناء تسجيل نافذة يمكنك استخدام البرامج الأخرى كالمعتاد. لا تغيّر حجم النافذة المسجّلة ولا تغلقها، وإلا توقف التسجيل تلقائيًا.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>صوت النظام والميكروفون مغلقان كلاهما. شغّل أحدهما ثم ابدأ التسجيل.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>مجلد الحفظ غير موجود!</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>يجب أن يكون مكان الحفظ مجلدًا!</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>لا توجد مساحة كافية على القرص. يُرجى تفريغ بعض المساحة.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>فشلت كتابة ملف التسجيل. أنهِ التسجيل،
ثم غيّر نوع المرمّز في الإعدادات - التسجيل - المرمّز
وسجّل من جديد
(ينتهي التسجيل عند النقر على موافق)
للمساعدة اتصل بالدعم عبر QQ:</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>اتصل بالدعم</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(حُفظ مبكرًا)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>القرص ممتلئ تقريبًا؛ حُفظ تسجيلك.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>صُغّرت النافذة المسجّلة، لذا أُوقف التسجيل مؤقتًا. يُستأنف عند استعادة النافذة.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>التسجيل متوقف مؤقتًا؛ يُستأنف عند استعادة النافذة.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>تغيّرت النافذة المسجّلة (ربما أُغلقت أو تغيّر حجمها)، لذا انتهى التسجيل.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>للحصول على نتيجة مستقرة، جرّب تسجيلًا تجريبيًا قصيرًا أولًا</translation>
    </message>
    <message>
        <source>有</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>الشاشة %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>شغّل اللعبة ثم ابدأ التسجيل</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>تعذّر فتح: %1
لا يوجد برنامج على هذا النظام يستطيع فتحه (متصفح ويب أو مدير ملفات أو xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>لا يمكن الكتابة في مجلد الحفظ!
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>تعذّر بدء التسجيل: لا يمكن كتابة ملف تسجيل في هذا المجلد.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>أنهى خطأٌ التسجيل. ما سُجّل محفوظ في:
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>تسجيل الألعاب</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>لا تغلق اللعبة أثناء تسجيلها.
يصبح التسجيل أسود بعد إغلاق اللعبة.</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>ميكروفون مدمج</translation>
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
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>الصور (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>لا يمكن فتح هذه الصورة</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>حدث خطأ أثناء حفظ نصوص التسجيل</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>فشلت الإزالة، ربما المعرّف غير موجود</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>لم تُكتشف كاميرا</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>جارٍ تحميل الكاميرا...</translation>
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
        <translation>لا يمكن بدء البث المباشر والتسجيل متوقف مؤقتًا.
أنهِ التسجيل أو استأنفه ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>عنوان RTMP أو مفتاح البث غير صالح</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>لا يوجد اتصال بالشبكة</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>انتهى البث المباشر</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>حُفظت لقطة الشاشة في مجلد لقطات الشاشة.
جودة تسجيل أعلى تعطي لقطات أوضح.</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>استئناف التسجيل (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>إيقاف التسجيل مؤقتًا (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>عذرًا، تعذّر العثور على الملف.
ربما نُقل أو أُعيدت تسميته أو حُذف.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>لا يدعم المشغّل الافتراضي صيغة الفيديو هذه. يُرجى فتحه بمشغّل آخر من مجلد الفيديو.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>لا يوجد عارض صور على هذا النظام يستطيع فتح هذه الصورة.
يُرجى تثبيت واحد.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>لا يوجد برنامج مرتبط بهذا الملف. يُرجى تثبيت برنامج، أو ربط البرنامج المثبّت بنوع الملف هذا في إعدادات النظام.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>مجلد حفظ الفيديو:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>اسم الفيديو</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>مجلد التصدير هذا غير موجود!</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>التخزين</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>تطبيق</translation>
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
        <translation>الجهاز الافتراضي للنظام</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>لا يوجد اتصال بالشبكة</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>عنوان RTMP أو مفتاح البث غير صالح</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>لا يوجد جهاز متصل</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>使用智能调节背景音降
噪时，相对会占用更高
的cpu使用，当cpu使
用率过高时，请调整为
手动调节或关闭。</source>
        <translation>يستهلك التقليل التلقائي
للضوضاء مزيدًا من المعالج.
إذا ارتفع حمل المعالج كثيرًا
فاختر يدوي أو إيقاف.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>مستوى صوت النظام</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ الفيديو أثناء التسجيل</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ لقطات الشاشة أثناء التسجيل</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>لا يمكن أن يكون المجلد الجديد داخل المجلد الحالي. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>مسار هذا المجلد طويل جدًا لحفظ الملفات فيه؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>لا يمكن كتابة ملفات في هذا المجلد؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>اختر مجلدًا</translation>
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
        <translation>مواقع الحفظ:</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>مجلد الفيديو:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>مجلد لقطات الشاشة:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ الفيديو أثناء التسجيل</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>لا يمكن تغيير مجلد حفظ لقطات الشاشة أثناء التسجيل</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>لا يمكن أن يكون المجلد الجديد داخل المجلد الحالي. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>مسار هذا المجلد طويل جدًا لحفظ الملفات فيه؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>لا يمكن كتابة ملفات في هذا المجلد؛ لم يتغير مجلد الحفظ:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>اختر مجلدًا</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>لا يمكن أن يستخدم اختصاران المفتاح نفسه</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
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
        <translation>السلاسة أولًا</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>الجودة أولًا</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (متوافق، افتراضي)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (حمل أعلى، أوضح)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (حمل أقل، موصى به)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>مع H.264 قد تتقطع الحواسيب الضعيفة أو تسجّل صورة سوداء عند تسجيل الألعاب بأكثر من 30 إطارًا في الثانية. جرّب التسجيل قبل البدء.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>الالتقاط بلقطات الشاشة</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>الالتقاط الذكي</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>الالتقاط الذكي (حمل أقل على GPU وCPU)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>في الالتقاط الذكي يظهر
إطار أصفر حول الشاشة؛
لا يؤثر في التسجيل
ولا يُسجَّل. لتجنّبه اختر
الالتقاط بلقطات الشاشة</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>معدل تحديث الشاشة أقل من معدل الإطارات المختار؛ تم ضبط أعلى معدل تدعمه.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>تُرك ملف الإعدادات %1 كما هو (%2)؛ يستخدم هذا التشغيل الإعدادات الافتراضية ولا يحفظ أي تغيير.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>هل تريد استخدامه على أي حال؟</translation>
    </message>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>مجلد الحفظ %1 %2: قد يقرأ الآخرون الملفات فيه أو يستبدلونها أو يحذفونها.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>تعذّر إنشاء مجلد الحفظ %1؛ سيكون الحفظ هذه المرة في %2.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>عرض المفاتيح</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>版本 </source>
        <translation>الإصدار </translation>
    </message>
</context>
<context>
    <name>SplashScreenClass</name>
    <message>
        <source>SplashScreen</source>
        <translation>جارٍ البدء</translation>
    </message>
    <message>
        <source>版本 2.0.0</source>
        <translation>الإصدار 2.0.0</translation>
    </message>
</context>
<context>
    <name>StyledRecordModeComboBox</name>
    <message>
        <source>全屏录制</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>منطقة</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>الكاميرا فقط</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>الصوت فقط</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>لعبة</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>صوت النظام</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>ميكروفون + نظام</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>إعدادات الصوت</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>إنشاء فيديو مع ترجمة</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>عرض الترجمة</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>عرض الترجمة - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>تعذر حفظ ملف الترجمة:
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>لم ينتهِ التسجيل الأخير بشكل طبيعي. أُضيف ملفه إلى القائمة:
%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterDialog</name>
    <message>
        <source>提词器</source>
        <translation>الملقّن</translation>
    </message>
    <message>
        <source>在此输入台词，录屏时对着看，防止忘词</source>
        <translation>اكتب نصك هنا واقرأه أثناء التسجيل</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>انقر لتغيير حجم النص</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>يُسجَّل الملقّن ما دام ظاهرًا</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>لا يُسجَّل الملقّن ما دام مخفيًا</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>إعدادات الخط</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>يُرجى إدخال نص</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>شفافية الخلفية</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo مسجل الشاشة - بسيط وواضح</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>عرض الجديد</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>الإصدار الجديد %1: ما الجديد</translation>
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
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>拓沃号: 123456</source>
        <translation>معرّف Tolvo: 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>المركز الشخصي</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>دروس فيديو</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>أدلة مكتوبة</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>استطلاع المستخدمين</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>الحساب الرسمي</translation>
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
        <translation>دخول</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>هل أنت متأكد أنك تريد تسجيل الخروج من هذا الحساب؟</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>تحويل الكلام إلى نص</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>فشل التعرف على الترجمة
يرجى التحقق من اتصال الشبكة والمحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>جارٍ إنشاء الترجمة</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>عدم الإلغاء</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>يقبل تحويل الكلام إلى نص الملفات التي يقل حجمها عن 50 ميغابايت فقط. يرجى تصغير الملف الصوتي أو تحويله على أجزاء.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>جارٍ قراءة معلومات الملف</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>جارٍ استخراج الصوت</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>جارٍ رفع الصوت</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>جارٍ إنشاء الترجمة</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>اكتمل التعرف على الترجمة</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>مدة الصوت: </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>فشل استخراج الصوت. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>إنشاء فيديو مع ترجمة</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>عرض الترجمة</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>نعم، إلغاء</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>VoiceToTextSuccessTipDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>تحويل الكلام إلى نص</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>تم حفظ ملفات الترجمة في مجلد الفيديو</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>إنشاء فيديو مع ترجمة</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>عرض الترجمة أو تعديلها</translation>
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
        <translation>Tolvo مسجل الشاشة</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>الرئيسية-النقر على الصورة دون تسجيل الدخول-تسجيل الدخول</translation>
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
        <translation>إنهاء التسجيل</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>التسجيل الحالي غير محفوظ. هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>是</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>否</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>لا يمكن تشغيل نسختين من التطبيق في الوقت نفسه</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>إنهاء</translation>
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
        <translation>تم ربط الحساب</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>فشل ربط الحساب</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>مجلد الحفظ %1 غير موجود أو ليس مجلدًا أو مساره طويل جدًا؛ لم يتغير مجلد الحفظ.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>أنت مسجّل الدخول باسم «%1». هل تريد تسجيل الدخول بحساب الرابط بدلًا منه؟</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>تبديل الحساب</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>جودة التسجيل</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>اختر كاميرا</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>اختر شاشة</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>تسجيل محلي</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>بث مباشر</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>منطقة التسجيل</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>صوت التسجيل</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>اختر وضع التسجيل</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— المستخدمة مؤخرًا —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>اختر وضع الصوت</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>إضافة صورة</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>إضافة نص</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>开启提词器</source>
        <translation>الملقّن</translation>
    </message>
    <message>
        <source>开启录制后根据当前设置状态判断是否显示右上角悬浮窗</source>
        <translation>ظهور الشريط العائم أعلى اليمين أثناء التسجيل يتبع هذا الإعداد</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>علامات</translation>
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
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>إزالة العلامة المائية</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>لم تُكتشف كاميرا</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>悬浮窗(关)</source>
        <translation>الشريط: مغلق</translation>
    </message>
    <message>
        <source>悬浮窗(开)</source>
        <translation>الشريط: مفتوح</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>شريط تلقائي</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>علامات</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>غير متاح في وضع التسجيل هذا</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>الملقّن</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>يبقى شريط الأدوات العائم مخفيًا أثناء التسجيل</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>يظهر شريط الأدوات العائم دائمًا أثناء التسجيل</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>يظهر شريط الأدوات العائم أثناء التسجيل وينطوي تلقائيًا عند إرسائه على حافة الشاشة</translation>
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
        <translation>لا تعرض مرة أخرى</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>WindowCaptureDialog</name>
    <message>
        <source>窗口录制</source>
        <translation>تسجيل نافذة</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>النافذة ليست في القائمة؟ (لا تظهر النوافذ المصغّرة؛ كبّر النافذة.) انقر</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>النافذة: </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>لم يُختر شيء</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. أثناء تسجيل نافذة يمكنك استخدام البرامج الأخرى كالمعتاد. لا تغيّر حجم النافذة المسجّلة ولا تغلقها، وإلا توقف التسجيل تلقائيًا
2. لا تظهر النوافذ المصغّرة؛ كبّر النافذة ثم انقر تحديث</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>لم تُختر نافذة. اختر نافذة مفتوحة ثم انقر موافق.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>النافذة المختارة مصغّرة أو غير مفتوحة. استعدها وانقر تحديث ثم اخترها مجددًا.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>إنهاء (Esc)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>لتغيير لغة الواجهة يجب إعادة تشغيل التطبيق. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>مدة الفيديو</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>حجم الفيديو</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>حذف الملفات المحددة</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>إنشاء ترجمة</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>إضافة الترجمة إلى الفيديو</translation>
    </message>
</context>
</TS>
