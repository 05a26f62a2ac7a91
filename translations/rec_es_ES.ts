<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Acuerdo de usuario</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>Versión: V%1</translation>
    </message>
</context>
<context>
    <name>AbstractRovidovidiDialog</name>
    <message>
        <source>无损</source>
        <translation>Tamaño original</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crear vídeo con subtítulos</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>Creando los archivos con subtítulos, espere (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>Vídeos con subtítulos creados</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>Creando los archivos con subtítulos</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>¿Cancelar la creación?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>No cancelar</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>Vídeos con subtítulos creados; %1 no se pudieron crear</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Sí, cancelar</translation>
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
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>Ajustes del micrófono del sistema</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>Altavoces:</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>Ajustes del sonido del sistema</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>Reducción de ruido:</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>Elimina el ruido del teclado, los golpes y otros ruidos de fondo para que tu voz se oiga más clara en la grabación</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>Elegir micrófono</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>No se encontró ningún dispositivo de entrada de audio que funcione</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Carpeta de vídeos:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>Carpeta de capturas:</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> – inicio de sesión</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;Si la grabación sale en negro, pruebe lo siguiente:&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) Haga clic derecho en &lt;span style=&quot;color:#0da5ef;&quot;&gt;el escritorio - procesador gráfico (configuración de gráficos) - integrado (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;y elija &lt;span style=&quot;color:#0da5ef;&quot;&gt;gráficos integrados / dedicados&lt;/span&gt; para ejecutarlo&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) Abra &lt;span style=&quot;color:#0da5ef;&quot;&gt;Configuración - Panel de control - Panel de control de NVIDIA - Configuración 3D - Configuración de programa y añada Tolvo Grabador de pantalla,&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;luego elija gráficos integrados (Intel(R) UHD Graphics) o dedicados&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) Instale una herramienta de controladores y &lt;span style=&quot;color:#0da5ef;&quot;&gt;actualice el controlador gráfico&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) En el modo juego, si &lt;span style=&quot;color:#0da5ef;&quot;&gt;el juego va a tirones, desactive la corrección de pantalla negra&lt;/span&gt;; si después la grabación sale negra,&lt;/pre&gt;&lt;pre&gt;asegúrese de que Tolvo Grabador de pantalla y el juego &lt;span style=&quot;color:#0da5ef;&quot;&gt;usen la misma tarjeta gráfica&lt;/span&gt;, como en (1) y (2);&lt;/pre&gt;&lt;pre&gt;o contacte con el servicio de atención: QQ 800000000, teléfono 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>BlankScreenDisposeDialog</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>黑屏处理</source>
        <translation>Ayuda con pantalla negra</translation>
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
        <translation>Forma</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>Reenviar (%1 s)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Reenviar</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>Vincular teléfono</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>Cambiar teléfono</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>Nuevo número de teléfono</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Introduzca un número de teléfono válido</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Introduzca un código de verificación válido</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>DataCenter</name>
    <message>
        <source>截屏</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>(标记)</source>
        <translation>(marcada)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>Elija otra carpeta en la configuración.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>El archivo de lista %1 se dejó como estaba (%2); esta vez no se guardan los cambios de la lista.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>y %1 archivos más</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>Estos archivos no están en la carpeta de vídeos ni de capturas; se quitaron de la lista pero siguen en su sitio:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>¿Quitar de la lista los archivos seleccionados?</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>Borrar también del disco (irreversible)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>La pizarra necesita un gestor de composición (como xcompmgr) para ser transparente. No hay ninguno en marcha, así que la pizarra no puede abrirse.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>No se pudo guardar la captura marcada: no se puede escribir en la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>Color del lápiz</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>Mover las marcas (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Ctrl+Alt+4</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Ctrl+Alt+6</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>Herramientas de marcado</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>Tamaño del lápiz</translation>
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
        <translation>Descargar ahora</translation>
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
        <translation>Abrir ahora</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>Solo se pueden abrir archivos de vídeo, audio e imagen:
%1</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <extracomment>The creation date in the list, a QDateTime format</extracomment>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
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
        <translation>%1-subtitulado</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>No se encuentra este archivo.
Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>Clic para copiar</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>Vincular correo electrónico</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>Cambiar correo electrónico</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>Nuevo correo electrónico</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>Introduzca una dirección de correo válida</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>Introduzca un correo válido</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Introduzca un código de verificación válido</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>Un nombre no puede contener caracteres especiales como \ / : * ? &lt; &gt; |</translation>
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
        <translation>Barra flotante</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>放大 (%1)</source>
        <translation>Zoom (%1)</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reanudar grabación (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pausar grabación (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>Detener (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>Ventana principal (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>Captura rápida (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>Salir del zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Salir de las marcas</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Marcar la pantalla</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>Tiempo grabado</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volumen del sistema</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>Iniciar directo</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>Detener directo</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volumen del micrófono</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reanudar grabación (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pausar grabación (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>Esta cuenta inició sesión en otro ordenador, por lo que su sesión se ha cerrado aquí.
Si no fue usted, inicie sesión de nuevo y cambie su contraseña.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>Esta cuenta puede tener la sesión iniciada en 1 ordenador como máximo a la vez.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>Esta cuenta puede tener la sesión iniciada en %1 ordenadores como máximo a la vez.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>Dirección RTMP en directo:</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>Introduzca la dirección RTMP</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>Clave de transmisión:</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>Introduzca la clave de transmisión</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>¿Cómo se obtienen la dirección RTMP y la clave de transmisión de una plataforma?</translation>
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
        <translation>Funciones</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>Pantalla negra:</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>Corregir pantalla negra</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(¿Sigue en negro?)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Cuenta atrás:</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>Cuenta atrás antes de grabar</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>Barra flotante:</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>Ocultar automáticamente</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Mostrar siempre</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>No mostrar</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>Teleprompter:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>Imagen de la cámara:</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>En la vista previa</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>En el escritorio</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>Pantalla:</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>Seguir el escalado del sistema (tras reiniciar)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>Ajustes-Funciones-Pantalla negra</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>Ajustes-Funciones-Escalado del sistema</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>El modo de la barra flotante no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>El modo del teleprompter no se puede cambiar durante la grabación</translation>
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
        <translation>Saltar tutorial</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>Hola, ¿puedo ayudarle?</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>¡El servicio de atención de Vendle le ayuda encantado!</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>Chat en vivo</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>Su tarjeta gráfica aún no es compatible. Actualice o cambie su controlador; si el programa sigue sin iniciarse, el hardware de este equipo probablemente no es compatible. Contacte con el servicio de atención.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contactar con soporte</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>Iniciar grabación:</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>Detener grabación:</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>Mostrar/ocultar ventana:</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>Pausar/reanudar grabación:</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>Iniciar directo:</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>Detener directo:</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>Captura rápida:</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>Descartar grabación:</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>Mostrar/ocultar cámara:</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>Marcar la pantalla:</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>Grabación rápida de región:</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>Sonidos de los atajos</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>Clic para copiar el texto</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>Escanee con WeChat y siga nuestra cuenta oficial para vincularla</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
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
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Introduzca su cuenta</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>La cuenta es demasiado corta</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>Introduzca un teléfono, correo o n.º de cuenta</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>Iniciando sesión, no vuelva a hacer clic</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>Error al iniciar sesión, compruebe su red</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>Error al iniciar sesión, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>La contraseña ha caducado, introdúzcala de nuevo</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Cargando el código QR de WeChat…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>Error de imagen, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>Error de solicitud, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>¡Esta cuenta de WeChat ya está vinculada a otra cuenta!</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>¡Tu cuenta se ha vinculado!</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Introduce un número de móvil válido</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>Error de red, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Se ha enviado el código</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Este número de móvil ya está vinculado a una cuenta</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtener código</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>Obtener código (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>Lee los acuerdos y marca la casilla para aceptarlos</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Introduce tu número de móvil</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>Obtén primero un código de verificación</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Introduce el código SMS</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Mínimo 8 caracteres de tres tipos: A–Z, a–z, 0–9, símbolos</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>Error desconocido, inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Cargando los componentes necesarios...</translation>
    </message>
</context>
<context>
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>KORNewMessageDialog</name>
    <message>
        <source>消息</source>
        <translation>Mensajes</translation>
    </message>
</context>
<context>
    <name>KORPermissionDialog</name>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Guía de configuración de Tolvo Grabador de pantalla</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>Para una buena grabación, siga estos pasos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para empezar a grabar:&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Paso 1: &lt;/span&gt;Elija los ajustes de grabación en Configuración&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Paso 2: &lt;/span&gt;Elija la región y el audio en la página de inicio y haga clic en Grabar&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Paso 3: &lt;/span&gt;Abra el programa que quiere grabar&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Paso 4: &lt;/span&gt;La grabación está en marcha; adelante&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Grabador de pantalla necesita acceso a su cámara para grabarla. Puede que tenga que reiniciar Tolvo Grabador de pantalla después de permitirlo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Grabador de pantalla necesita acceso a su micrófono para grabar su voz y el sonido del sistema. Puede que tenga que reiniciar Tolvo Grabador de pantalla después de permitirlo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Grabador de pantalla necesita permiso de grabación de pantalla. Puede que tenga que reiniciar Tolvo Grabador de pantalla después de permitirlo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Grabador de pantalla necesita permiso de accesibilidad para más funciones del sistema. Puede que tenga que reiniciar Tolvo Grabador de pantalla después de permitirlo.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>Para una buena grabación</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>Permitido, siguiente</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>Centro personal</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Al menos 8 caracteres, con tres tipos de: mayúsculas, minúsculas, números y símbolos</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>No vinculado</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>Gracias por usar %1. Si tiene preguntas o sugerencias, nuestro servicio de atención estará encantado de ayudarle.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>Sitio web de %1: </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>Grupo de usuarios de QQ: </translation>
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
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>La nueva contraseña es igual a la anterior. Introduzca otra.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>Las contraseñas no coinciden. Vuelva a introducirlas.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>Error al iniciar sesión, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>Sector (opcional)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>Educación y formación</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>Vídeos de videojuegos</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>Comercio electrónico</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>Publicidad y diseño</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>Noticias y medios</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>Viajes y fotografía callejera</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>Vida cotidiana</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>Sanidad</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>Administración pública</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>Consultoría</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>Su cuenta aún no tiene un número de móvil. Añada uno en el centro personal para iniciar sesión y recuperar su contraseña con él.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>¿Desvincular la cuenta de WeChat?</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>¿Desvincular la cuenta de QQ?</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>¡Su cuenta se ha vinculado correctamente!</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>Sin un número de móvil vinculado no se puede desvincular.
Vincule un número de móvil e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>¡Contraseña cambiada!</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Este número de teléfono ya está vinculado</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>Código de verificación no válido</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>Este correo electrónico ya está vinculado</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>Código de verificación incorrecto, introdúzcalo de nuevo.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>Su apodo contiene una palabra sensible, elija otro.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KORWeChatAccountsWidget</name>
    <message>
        <source>关注拓沃公众号
了解更多资讯和教程</source>
        <translation>Siga la cuenta oficial de Tolvo
para novedades y tutoriales</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> – cuenta oficial</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>No se puede crear esta carpeta; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>La ruta elegida no es una carpeta; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La carpeta de guardado de vídeos no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La carpeta de guardado de capturas no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>La ruta de esta carpeta es demasiado larga para guardar archivos en ella; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>No se pueden escribir archivos en esta carpeta; la carpeta de guardado no cambia:
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>Nombre de la captura</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>Carpeta de capturas:</translation>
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
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>截屏列表</source>
        <translation>Capturas</translation>
    </message>
</context>
<context>
    <name>LocalListView</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>No se pueden crear subtítulos para los archivos seleccionados</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>Inicia sesión para crear subtítulos</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Iniciar sesión ahora</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>Voz a texto</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No se reconoció ninguna voz</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>No se pudieron guardar estos archivos de subtítulos; se conservaron los archivos existentes:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>Falta el archivo de vídeo o su archivo de subtítulos</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>El archivo de vídeo está dañado o no admite subtítulos</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>Añadir subtítulos es una función beta: crea un archivo SRT y después un vídeo MKV nuevo con los subtítulos en una pista aparte (no dibujados en la imagen). Usa un reproductor que muestre las pistas de subtítulos.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(último)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>Acceso con WeChat</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Acceso con cuenta</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>Teléfono / correo / ID Tolvo</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>¿La olvidó?</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Acceso automático</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Cargando el código QR de WeChat…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>Escanee con WeChat y siga nuestra cuenta oficial para iniciar sesión</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Código SMS</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtener código</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apodo (opcional)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Acepto el</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>Acuerdo de usuario</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>y la Privacidad</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>Iniciar sesión con una cuenta existente</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>Iniciar la app al iniciar sesión</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>para grabar en cualquier momento</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>¡No responde ningún servidor de sonido!</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>Por eso no se puede grabar el sonido del sistema.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Mensajes</translation>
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
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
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
        <translation>30 fps (recomendado)</translation>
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
        <translation>Personalizado (≤200 fps)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (recomendado)</translation>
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
        <translation>Ratón</translation>
    </message>
    <message>
        <source>鼠标：</source>
        <translation>Ratón:</translation>
    </message>
    <message>
        <source>显示鼠标</source>
        <translation>Mostrar puntero</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>Ocultar puntero</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>Resaltar puntero</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efecto de clic</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>Teclado:</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>Mostrar teclas pulsadas</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Color de texto</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Tamaño de fuente</translation>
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
        <translation>Cambiar apodo</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>Introduzca un nuevo apodo</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Introduzca un apodo</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>El apodo supera los 8 caracteres</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>¿Abrir «Tolvo Video Editor»?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>¿Abrir «Tolvo Converter»?</translation>
    </message>
</context>
<context>
    <name>PersonalCentre</name>
    <message>
        <source>账号信息</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>ID de Tolvo:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>No vinculado</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo:</translation>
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
        <translation>Una vez vinculados, el teléfono y el correo sirven para iniciar sesión en Tolvo Grabador de pantalla</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>Grabación de pantalla HD</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Acuerdo de usuario</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>Hecho con Qt, libobs y FFmpeg, con agradecimiento</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>QQ de atención al cliente: </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>Abrir ventana principal</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>Salir de Tolvo</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>La grabadora no se ha iniciado</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>Tamaño de fuente</translation>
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
        <translation>ID de Tolvo: %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>otros pueden escribir en él</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>Cerrando la ventana</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>点击选择窗口</source>
        <translation>Clic para elegir una ventana</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 para detener la grabación</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 para una captura rápida, %2 para mostrar la ventana principal</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 para pausar la grabación, %2 para mostrar u ocultar la cámara</translation>
    </message>
    <message>
        <source>倒数窗口</source>
        <translation>Cuenta atrás</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>视频清晰度：</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>Velocidad primero</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>Calidad de imagen primero</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>Método de captura:</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>Codificador:</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>Grabar sin marca de agua</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>Grabar en 2K requiere un hardware potente</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Si su pantalla no llega a 2K, o la grabación va a tirones o se ve borrosa,
elija una definición menor o mejore su hardware</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>Grabar en 4K requiere un hardware potente</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Si su pantalla no llega a 4K, o la grabación va a tirones o se ve borrosa,
elija una definición menor o mejore su hardware</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>Más de 60 fps requiere un hardware potente</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>Si su pantalla refresca a 60 Hz o menos, o la grabación va a tirones,
elija 60 fps o menos o mejore su hardware.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>Introduzca un tamaño personalizado entre
640 * 360 y 4096 * 3112</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>Consejo: los vídeos más grandes requieren un hardware más potente</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>Inicio programado</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>Mantenga Tolvo Grabador de pantalla abierto una vez fijada la hora de inicio</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>Detener la grabación automáticamente</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>La grabación se detiene sola al llegar a la duración u hora de fin fijadas.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>Solo esta vez</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>Al terminar la grabación:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RecordTimerDialog</name>
    <message>
        <source>不做任何操作</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir de </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Grabación programada</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>La grabación empieza en %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>La hora de inicio debe ser al menos 2 minutos después de ahora. Vuelva a fijarla.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>La hora de fin no puede estar en el pasado. Vuelva a fijarla.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>Una grabación debe durar al menos 10 segundos</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Elegir una región</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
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
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Salir de las marcas</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Marcar la pantalla</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener grabación</translation>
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
        <translation>Fijar</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marcar</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Grabador de pantalla</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Elegir una región</translation>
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
        <translation>Home-Tolvo Grabador de pantalla</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>Soporte QQ: </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>La grabación actual no se ha guardado. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>Ya tiene la última versión</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>Mostrar teleprompter</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Empezar a marcar</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Guía de configuración de Tolvo Grabador de pantalla</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>Guardar ahora pierde parte de la grabación</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>La ventana elegida está minimizada o no está abierta. Restáurela primero.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>Mientras graba una ventana puede usar otros programas con normalidad. No cambie el tamaño de la ventana grabada ni la cierre, o la grabación se detendrá sola.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>La grabación falló</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>El sonido del sistema y el micrófono están apagados. Active uno y luego inicie la grabación.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>¡La carpeta de guardado no existe!</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>¡La carpeta de guardado debe ser una carpeta!</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>No hay espacio suficiente en el disco. Libere espacio.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>Falló la escritura del archivo de grabación. Detenga la grabación,
luego cambie el tipo de codificador en Configuración - Grabación - Codificador
y vuelva a grabar
(la grabación se detiene al hacer clic en Aceptar)
Para obtener ayuda, contacte con soporte en QQ:</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(guardada antes)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>El disco está casi lleno; su grabación se ha guardado.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>La ventana grabada se minimizó, así que la grabación está en pausa. Se reanuda al restaurar la ventana.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>Grabación en pausa; se reanuda al restaurar la ventana.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>La ventana grabada cambió (puede que se cerrara o cambiara de tamaño), así que la grabación se ha detenido.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>Para un resultado estable, haga primero una grabación de prueba corta</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>No</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>No</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>Inicie el juego y luego la grabación</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>No se pudo abrir: %1
Ningún programa de este sistema puede abrirlo (un navegador web, un gestor de archivos o xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>¡No se puede escribir en la carpeta de guardado!
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>La grabación no pudo empezar: no se puede escribir ningún archivo de grabación en esta carpeta.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>Un error detuvo la grabación. Lo grabado se guarda en:
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>Grabación de juego</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>No salga del juego mientras lo graba.
La grabación se vuelve negra cuando el juego se cierra.</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>Micrófono integrado</translation>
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
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>No se puede abrir esta imagen</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>Se produjo un error al guardar los textos de la grabación</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>No se pudo quitar, puede que el ID no exista</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>No se detectó ninguna cámara</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>Cargando cámara...</translation>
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
        <translation>El directo no puede empezar mientras la grabación está en pausa.
Detenga o reanude la grabación e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Dirección RTMP o clave de transmisión no válida</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>El directo ha terminado</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Captura guardada en la carpeta de capturas.
Una calidad de grabación mayor da capturas más nítidas.</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reanudar grabación (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pausar grabación (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>No se encuentra este archivo.
Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>El reproductor predeterminado no reproduce este formato de vídeo. Ábralo con otro reproductor desde la carpeta del vídeo.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>Ningún visor de imágenes de este sistema puede abrir esta imagen.
Instale uno.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>No hay ningún programa asociado a este archivo. Instale uno o, si ya lo tiene, asócielo a este tipo de archivo en la configuración del sistema.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>Carpeta de vídeos:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>Nombre del vídeo</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>¡Esta carpeta de exportación no existe!</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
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
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Dirección RTMP o clave de transmisión no válida</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>Automática</translation>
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
        <translation>La reducción automática
de ruido usa más CPU.
Si la carga de la CPU es
demasiado alta, cambia a
manual o desactívala.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volumen del sistema</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volumen del micrófono</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La carpeta de guardado de vídeos no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La carpeta de guardado de capturas no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>La nueva carpeta no puede estar dentro de la actual. Elija otra.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>La ruta de esta carpeta es demasiado larga para guardar archivos en ella; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>No se pueden escribir archivos en esta carpeta; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir una carpeta</translation>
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
        <translation>Ubicaciones:</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Carpeta de vídeos:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>Carpeta de capturas:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La carpeta de guardado de vídeos no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La carpeta de guardado de capturas no se puede cambiar durante la grabación</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>La nueva carpeta no puede estar dentro de la actual. Elija otra.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>La ruta de esta carpeta es demasiado larga para guardar archivos en ella; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>No se pueden escribir archivos en esta carpeta; la carpeta de guardado no cambia:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir una carpeta</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>Dos atajos no pueden usar la misma tecla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Fluidez primero</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>Calidad primero</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (por defecto)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (pesado, nítido)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (recomendado)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>Con H.264, los equipos modestos pueden tener tirones o grabar una imagen negra al grabar juegos a más de 30 fps. Haga una prueba antes de grabar.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>Captura por capturas de pantalla</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>Captura inteligente</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>Captura inteligente (menos carga de GPU y CPU)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>Con la captura inteligente
aparece un borde amarillo
alrededor de la pantalla; no
afecta a la grabación ni se
graba. Para evitarlo, elija
la captura por capturas de pantalla</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>La frecuencia de actualización de la pantalla es menor que la elegida; se ha ajustado la más alta que admite.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>El archivo de configuración %1 se dejó como estaba (%2); esta sesión usa los valores predeterminados y no guarda cambios.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>¿Usarla de todos modos?</translation>
    </message>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>La carpeta de guardado %1 %2: otros podrían leer, reemplazar o borrar archivos en ella.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>No se puede crear la carpeta de guardado %1; esta vez se guarda en %2.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>Visor de teclas</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>版本 </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>SplashScreenClass</name>
    <message>
        <source>SplashScreen</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>版本 2.0.0</source>
        <translation>Versión 2.0.0</translation>
    </message>
</context>
<context>
    <name>StyledRecordModeComboBox</name>
    <message>
        <source>全屏录制</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>Solo cámara</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>Mic + sistema</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Ajustes de audio</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crear vídeo con subtítulos</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Ver subtítulos</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>Ver subtítulos - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>No se pudo guardar el archivo de subtítulos:
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>La última grabación no terminó con normalidad. Su archivo se ha añadido a la lista:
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
        <translation>Escriba aquí su guion y léalo mientras graba</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>Clic para cambiar el tamaño del texto</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>El teleprompter se graba mientras se muestra</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>El teleprompter no se graba mientras está oculto</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>Ajustes de fuente</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>Escriba un texto</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>Transparencia del fondo</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo Grabador de pantalla - sencillo y nítido</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>Ver novedades</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>Nueva versión %1: novedades</translation>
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
        <translation>Apodo</translation>
    </message>
    <message>
        <source>拓沃号: 123456</source>
        <translation>ID de Tolvo: 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Centro personal</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>Tutoriales en vídeo</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>Guías escritas</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>Encuesta de usuarios</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>Cuenta oficial</translation>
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
        <translation>Acceder</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>¿Seguro que desea cerrar la sesión de esta cuenta?</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Voz a texto</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>Error al reconocer los subtítulos
Compruebe su conexión de red e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>Se están generando los subtítulos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>No cancelar</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>La conversión de voz a texto solo admite archivos de menos de 50 MB. Reduzca el tamaño del archivo de audio o conviértalo por partes.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>Leyendo la información del archivo</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>Extrayendo el audio</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>Subiendo el audio</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>Generando subtítulos</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>Reconocimiento de subtítulos completado</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>Duración del audio: </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>No se pudo extraer el audio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crear vídeo con subtítulos</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Ver subtítulos</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Sí, cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VoiceToTextSuccessTipDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Voz a texto</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>Los archivos de subtítulos se guardaron en la carpeta de vídeos</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crear vídeo con subtítulos</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>Ver o editar subtítulos</translation>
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
        <translation>Tolvo Grabador de pantalla</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>Inicio-Avatar pulsado sin sesión-Iniciar sesión</translation>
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
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>La grabación actual no se ha guardado. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>No pueden ejecutarse dos copias de la app a la vez</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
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
        <translation>Cuenta vinculada</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>No se pudo vincular la cuenta</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>La carpeta de guardado %1 no existe, no es una carpeta o su ruta es demasiado larga; la carpeta de guardado no cambia.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>Ha iniciado sesión como «%1». ¿Iniciar sesión con la cuenta del enlace en su lugar?</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>Cambiar de cuenta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Elegir una cámara</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>Elegir una pantalla</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Región de grabación</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>Audio de grabación</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>Elegir un modo de grabación</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— Usados recientemente —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>Elegir un modo de audio</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>开启提词器</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>开启录制后根据当前设置状态判断是否显示右上角悬浮窗</source>
        <translation>Si la barra flotante aparece arriba a la derecha durante la grabación depende de este ajuste</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Marcar</translation>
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
        <translation>Cámara</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>Quitar marca de agua</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>No se detectó ninguna cámara</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>悬浮窗(关)</source>
        <translation>Barra no</translation>
    </message>
    <message>
        <source>悬浮窗(开)</source>
        <translation>Barra sí</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>Barra auto</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>No disponible en este modo de grabación</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>La barra de herramientas flotante permanece oculta durante la grabación</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>La barra de herramientas flotante se muestra siempre durante la grabación</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>La barra de herramientas flotante se muestra durante la grabación y se recoge sola al acoplarse a un borde de la pantalla</translation>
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
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WindowCaptureDialog</name>
    <message>
        <source>窗口录制</source>
        <translation>Grabación de ventana</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>¿La ventana no está en la lista? (Las ventanas minimizadas no se muestran; maximice la ventana.) Haga clic en</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>Ventana: </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Ninguna elegida</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. Mientras graba una ventana puede usar otros programas con normalidad. No cambie el tamaño de la ventana grabada ni la cierre, o la grabación se detendrá sola
2. Las ventanas minimizadas no se muestran; maximice la ventana y haga clic en Actualizar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>No se eligió ninguna ventana. Elija una ventana abierta y haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>La ventana elegida está minimizada o no está abierta. Restáurela, haga clic en Actualizar y vuelva a elegirla.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>Salir (Esc)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>Para cambiar el idioma de la interfaz, la app debe reiniciarse. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>Duración del vídeo</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>Eliminar archivos seleccionados</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>Crear subtítulos</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>Añadir subtítulos al vídeo</translation>
    </message>
</context>
</TS>
