<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Contratto d&apos;uso</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>Versione: V%1</translation>
    </message>
</context>
<context>
    <name>AbstractRovidovidiDialog</name>
    <message>
        <source>无损</source>
        <translation>Dimensione originale</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crea video con sottotitoli</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>Creazione dei file con sottotitoli, attendere (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>Video con sottotitoli creati</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>Creazione dei file con sottotitoli</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>Annullare la creazione?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Non annullare</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>Video con sottotitoli creati; %1 non sono stati creati</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Sì, annulla</translation>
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
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>Impostazioni del microfono di sistema</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>Audio sistema:</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>Impostazioni audio di sistema</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>Riduzione rumore:</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>Elimina il rumore della tastiera, i colpi e gli altri rumori di fondo, così la tua voce è più chiara nella registrazione</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>Scegli un microfono</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>Nessun dispositivo di ingresso audio funzionante trovato</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>Predefinito di sistema</translation>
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
        <translation>Cartella dei video:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>Cartella screenshot:</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> – accesso</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;Se la registrazione resta nera, prova così:&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) Fai clic destro su &lt;span style=&quot;color:#0da5ef;&quot;&gt;desktop - processore grafico (impostazioni grafiche) - integrata (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;e scegli &lt;span style=&quot;color:#0da5ef;&quot;&gt;grafica integrata / dedicata&lt;/span&gt; per avviarlo&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) Apri &lt;span style=&quot;color:#0da5ef;&quot;&gt;Impostazioni - Pannello di controllo - Pannello di controllo NVIDIA - Impostazioni 3D - Impostazioni programma e aggiungi Tolvo Registratore dello schermo,&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;poi scegli la grafica integrata (Intel(R) UHD Graphics) o dedicata&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) Installa uno strumento per i driver e &lt;span style=&quot;color:#0da5ef;&quot;&gt;aggiorna il driver grafico&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) In modalità gioco, se &lt;span style=&quot;color:#0da5ef;&quot;&gt;il gioco scatta, disattiva la correzione dello schermo nero&lt;/span&gt;; se poi la registrazione è nera,&lt;/pre&gt;&lt;pre&gt;assicurati che Tolvo Registratore dello schermo e il gioco &lt;span style=&quot;color:#0da5ef;&quot;&gt;usino la stessa scheda grafica&lt;/span&gt;, come in (1) e (2);&lt;/pre&gt;&lt;pre&gt;oppure contatta l&apos;assistenza clienti: QQ 800000000, telefono 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Aiuto schermo nero</translation>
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
        <translation>Ruota</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>Invia codice</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>Invia di nuovo (%1 s)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Invia di nuovo</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>Associa numero di telefono</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>Cambia numero di telefono</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>Nuovo numero di telefono</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Inserisci un numero di telefono valido</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Inserisci un codice di verifica valido</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>(annotato)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>Scegli un&apos;altra cartella nelle impostazioni.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>Il file elenco %1 è stato lasciato com&apos;era (%2); stavolta le modifiche all&apos;elenco non vengono salvate.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>e altri %1 file</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>Questi file non sono nella cartella dei video o degli screenshot; sono usciti dall&apos;elenco ma restano al loro posto:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>Rimuovere dall&apos;elenco i file selezionati?</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>Elimina anche i file dal disco (non annullabile)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>La lavagna ha bisogno di un compositing manager (come xcompmgr) per essere trasparente. Non ne è in esecuzione nessuno, quindi la lavagna non può aprirsi.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>Impossibile salvare lo screenshot annotato: non si può scrivere nella cartella %1.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>Colore della penna</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>Sposta le annotazioni (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Ctrl+Alt+4</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Ctrl+Alt+6</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>Strumenti di annotazione</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>Dimensione della penna</translation>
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
        <translation>Scarica ora</translation>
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
        <translation>Apri ora</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>Si possono aprire solo file video, audio e immagine:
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
        <translation>%1-sottotitolato</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Impossibile trovare il file.
Potrebbe essere stato spostato, rinominato o eliminato.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>Fai clic per copiare</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>Associa indirizzo e-mail</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>Cambia indirizzo e-mail</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>Nuovo indirizzo e-mail</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>Inserisci un’e-mail valida</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Inserisci un codice di verifica valido</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>Un nome non può contenere caratteri speciali come \ / : * ? &lt; &gt; |</translation>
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
        <translation>Barra mobile</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Finestra principale</translation>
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
        <translation>Riprendi registrazione (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Metti in pausa (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>Ferma (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>Finestra principale (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>Screenshot rapido (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>Esci dallo zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Esci dalle annotazioni</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Annota lo schermo</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>Tempo registrato</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volume di sistema</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Termina registrazione</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>Avvia diretta</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>Termina diretta</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Riprendi registrazione (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Metti in pausa (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>Questo account ha effettuato l&apos;accesso su un altro computer, perciò qui la sessione è stata chiusa.
Se non sei stato tu, accedi di nuovo e cambia la password.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>Questo account può essere connesso al massimo su 1 computer alla volta.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambia password</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>Questo account può essere connesso al massimo su %1 computer alla volta.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>Indirizzo RTMP della diretta:</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>Inserisci l’indirizzo RTMP</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>Chiave di streaming:</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>Inserisci la chiave di streaming</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>Come si ottengono l’indirizzo RTMP e la chiave di streaming di una piattaforma?</translation>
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
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>Schermo nero:</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>Correggi schermo nero</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(Ancora nero?)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Conto alla rovescia:</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>Conto alla rovescia prima di registrare</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>Barra mobile:</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Mostra sempre</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Non mostrare</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>Gobbo:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>Immagine della webcam:</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>Nell’anteprima</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>Sul desktop</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>Avvio:</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>Schermo:</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>Segui il ridimensionamento di sistema (dopo il riavvio)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>Impostazioni-Funzioni-Schermo nero</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>Impostazioni-Funzioni-Ridimensionamento</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>La modalità della barra mobile non può essere cambiata durante la registrazione</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>La modalità del gobbo non può essere cambiata durante la registrazione</translation>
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
        <translation>Salta tutorial</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>Ciao, posso aiutarti?</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>L&apos;assistenza clienti Vendle è lieta di aiutarti!</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>Chat dal vivo</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>La tua scheda grafica non è ancora supportata. Aggiorna o cambia il driver; se il programma non si avvia ancora, l&apos;hardware di questo computer probabilmente non è compatibile. Contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>Avvia registrazione:</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>Termina registrazione:</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>Mostra/nascondi finestra:</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>Pausa/riprendi registrazione:</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>Avvia diretta:</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>Termina diretta:</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>Screenshot rapido:</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>Annulla registrazione:</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>Mostra/nascondi webcam:</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>Annota lo schermo:</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>Registrazione area:</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>Suoni delle scorciatoie</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>Fai clic per copiare il testo</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>Scansiona con WeChat e segui il nostro account ufficiale per collegarlo</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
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
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Inserisci il tuo account</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>L&apos;account è troppo corto</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>Inserisci telefono, e-mail o numero account</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>Accesso in corso, non fare di nuovo clic</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>Accesso non riuscito, controlla la rete</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>Accesso non riuscito, riprova</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>La password è scaduta, inseriscila di nuovo</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Caricamento del codice QR WeChat…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>Errore dell&apos;immagine, riprova</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>Errore di richiesta, riprova</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>Questo account WeChat è già collegato a un altro account!</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Il tuo account è stato collegato!</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Inserisci un numero di cellulare valido</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>Errore di rete, riprova</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Il codice è stato inviato</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Questo numero di cellulare è già collegato a un account</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Ottieni codice</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>Ottieni codice (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>Leggi gli accordi e spunta la casella per accettarli</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Inserisci il tuo numero di cellulare</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>Ottieni prima un codice di verifica</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Inserisci il codice SMS</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Almeno 8 caratteri di tre tipi: A–Z, a–z, 0–9, simboli</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>Errore sconosciuto, riprova</translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Caricamento dei componenti necessari...</translation>
    </message>
</context>
<context>
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>KORNewMessageDialog</name>
    <message>
        <source>消息</source>
        <translation>Messaggi</translation>
    </message>
</context>
<context>
    <name>KORPermissionDialog</name>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Guida di configurazione di Tolvo Registratore dello schermo</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>Per una buona registrazione, segui questi passaggi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Per avviare una registrazione:&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Passo 1: &lt;/span&gt;Scegli le impostazioni di registrazione in Impostazioni&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Passo 2: &lt;/span&gt;Scegli l&apos;area e l&apos;audio nella pagina iniziale, poi fai clic su Registra&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Passo 3: &lt;/span&gt;Apri il programma da registrare&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Passo 4: &lt;/span&gt;La registrazione è in corso; procedi pure&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Registratore dello schermo ha bisogno di accedere alla videocamera per registrarla. Dopo il consenso potrebbe essere necessario riavviare Tolvo Registratore dello schermo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Registratore dello schermo ha bisogno di accedere al microfono per registrare la tua voce e l&apos;audio di sistema. Dopo il consenso potrebbe essere necessario riavviare Tolvo Registratore dello schermo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Registratore dello schermo ha bisogno del permesso di registrazione dello schermo. Dopo il consenso potrebbe essere necessario riavviare Tolvo Registratore dello schermo.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Registratore dello schermo ha bisogno del permesso di accessibilità per altre funzioni di sistema. Dopo il consenso potrebbe essere necessario riavviare Tolvo Registratore dello schermo.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>Per una buona registrazione</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>Consentito, avanti</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>Area personale</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Almeno 8 caratteri, con tre tipi tra: maiuscole, minuscole, cifre e simboli</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>Grazie per aver scelto %1. Per domande o suggerimenti, la nostra assistenza clienti è a tua disposizione.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>Sito ufficiale di %1: </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>Gruppo utenti QQ: </translation>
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
        <translation>Cambia</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>La nuova password è uguale alla precedente. Inseriscine un&apos;altra.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>Le password non corrispondono. Inseriscile di nuovo.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>Accesso non riuscito, riprova</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>Settore (facoltativo)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>Istruzione e formazione</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>Video di videogiochi</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>Commercio elettronico</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>Pubblicità e design</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>Informazione e media</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>Viaggi e fotografia di strada</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>Vita quotidiana</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>Sanità</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>Pubblica amministrazione</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>Consulenza</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Studente</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>Il tuo account non ha ancora un numero di cellulare. Aggiungine uno nell&apos;area personale per accedere e recuperare la password con esso.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>Scollegare l&apos;account WeChat?</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>Scollegare l&apos;account QQ?</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Il tuo account è stato collegato!</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>Nessun numero di cellulare collegato: impossibile scollegare!
Collega un numero di cellulare e riprova.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Password modificata!</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Questo numero di telefono è già associato</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>Codice di verifica non valido</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>Questo indirizzo e-mail è già associato</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>Codice di verifica errato, inseriscilo di nuovo.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>Il tuo nickname contiene una parola non consentita, scegline un altro.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>Segui l&apos;account ufficiale di Tolvo
per novità e tutorial</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> – account ufficiale</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>Impossibile creare questa cartella; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>Il percorso scelto non è una cartella; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La cartella di salvataggio dei video non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La cartella di salvataggio degli screenshot non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Il percorso di questa cartella è troppo lungo per salvarvi dei file; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Non è possibile scrivere file in questa cartella; la cartella di salvataggio non cambia:
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>Nome screenshot</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>Cartella degli screenshot:</translation>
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
        <translation>Video</translation>
    </message>
    <message>
        <source>截屏列表</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>LocalListView</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>Impossibile creare sottotitoli per i file selezionati</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>Accedi per creare i sottotitoli</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Accedi ora</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>Da voce a testo</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Nessun parlato riconosciuto</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>Impossibile salvare questi sottotitoli; i file esistenti restano:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>Manca il file video o il suo file dei sottotitoli</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>Il file video è danneggiato o non può ricevere sottotitoli</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>L’aggiunta di sottotitoli è una funzione beta: crea un file SRT, poi un nuovo video MKV con i sottotitoli su una traccia separata (non disegnati nell’immagine). Usa un lettore che mostri le tracce dei sottotitoli.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(ultimo)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>Accesso WeChat</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Accesso con account</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>Telefono / e-mail / ID Tolvo</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Dimenticata?</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Accesso auto</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Crea un account</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Caricamento del codice QR WeChat…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>Scansiona con WeChat e segui il nostro account ufficiale per accedere</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Codice SMS</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Ottieni codice</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (facoltativo)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accetto il</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>Contratto d&apos;uso</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>e la Privacy</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>Accedi con un account esistente</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>Avvia l&apos;app all&apos;accesso</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>così puoi registrare in qualsiasi momento</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>Nessun server audio risponde!</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>Quindi non è possibile registrare l&apos;audio di sistema.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messaggi</translation>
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
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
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
        <translation>30 fps (consigliato)</translation>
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
        <translation>Personalizzato (≤200 fps)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (consigliato)</translation>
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
        <translation>Mostra puntatore</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>Nascondi puntatore</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>Evidenzia puntatore</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effetto clic</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>Tastiera:</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>Mostra tasti premuti</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Dimensione carattere</translation>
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
        <translation>Cambia nickname</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>Inserisci un nuovo nickname</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Inserisci un nickname</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>Il nickname supera gli 8 caratteri</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>Aprire &quot;Tolvo Video Editor&quot;?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>Aprire &quot;Tolvo Converter&quot;?</translation>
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
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>ID Tolvo:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Collega</translation>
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
        <translation>Una volta collegati, telefono ed e-mail servono per accedere a Tolvo Registratore dello schermo</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>Registrazione HD</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Contratto utente</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>Realizzato con Qt, libobs e FFmpeg, con gratitudine</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>QQ assistenza clienti: </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>Apri finestra principale</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>Esci da Tolvo</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>Il registratore non si è avviato</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>Dimensione carattere</translation>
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
        <translation>ID Tolvo: %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>è un collegamento</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>è scrivibile da altri</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>Chiusura della finestra</translation>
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
        <translation>Fai clic per scegliere una finestra</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 per terminare la registrazione</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 per uno screenshot rapido, %2 per mostrare la finestra principale</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 per mettere in pausa, %2 per mostrare o nascondere la videocamera</translation>
    </message>
    <message>
        <source>倒数窗口</source>
        <translation>Conto alla rovescia</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>视频清晰度：</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>Velocità prima</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>Qualità dell’immagine prima</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>Metodo di cattura:</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>Codificatore:</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>Registra senza filigrana</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>La registrazione in 2K richiede hardware potente</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Se lo schermo è sotto i 2K, o la registrazione scatta o è sfocata,
scegli una definizione più bassa o aggiorna l&apos;hardware</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>La registrazione in 4K richiede hardware potente</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Se lo schermo è sotto i 4K, o la registrazione scatta o è sfocata,
scegli una definizione più bassa o aggiorna l&apos;hardware</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>Oltre 60 fps serve hardware potente</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>Se lo schermo si aggiorna a 60 Hz o meno, o la registrazione scatta,
scegli 60 fps o meno o aggiorna l&apos;hardware.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>Inserisci una dimensione personalizzata tra
640 * 360 e 4096 * 3112</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>Suggerimento: video più grandi richiedono hardware più potente</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>Avvio programmato</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>Tieni aperto Tolvo Registratore dello schermo dopo aver impostato l&apos;ora di inizio</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>Termina la registrazione automaticamente</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>La registrazione si ferma da sola quando raggiunge la durata o l&apos;ora di fine impostata.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>Solo questa volta</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>Ogni volta</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>Al termine della registrazione:</translation>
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
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci da </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Registrazione programmata</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>La registrazione inizia tra %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>L&apos;ora di inizio deve essere almeno 2 minuti da adesso. Impostala di nuovo.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>L&apos;ora di fine non può essere nel passato. Impostala di nuovo.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>Una registrazione deve durare almeno 10 secondi</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Scegli un&apos;area</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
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
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Esci dalle annotazioni</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Annota lo schermo</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Termina registrazione</translation>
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
        <translation>Blocca</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Annota</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Registratore dello schermo</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>Montaggio</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Scegli un&apos;area</translation>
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
        <translation>Home-Tolvo Registratore dello schermo</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>Assistenza QQ: </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>La registrazione attuale non è stata salvata. Vuoi salvarla?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>Hai già la versione più recente</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>Mostra gobbo</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Avvia annotazioni</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Termina registrazione</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Guida di configurazione di Tolvo Registratore dello schermo</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>Salvare ora fa perdere parte della registrazione</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>La finestra scelta è ridotta a icona o non è aperta. Ripristinala prima.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>Durante la registrazione di una finestra puoi usare normalmente altri programmi. Non ridimensionare né chiudere la finestra registrata, altrimenti la registrazione si ferma da sola.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>Audio di sistema e microfono sono entrambi spenti. Attivane uno, poi avvia la registrazione.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>La cartella di salvataggio non esiste!</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>La cartella di salvataggio deve essere una cartella!</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>Spazio su disco insufficiente. Libera un po&apos; di spazio.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>Scrittura del file di registrazione non riuscita. Termina la registrazione,
poi cambia il tipo di encoder in Impostazioni - Registrazione - Encoder
e registra di nuovo
(la registrazione termina quando fai clic su OK)
Per aiuto, contatta l&apos;assistenza su QQ:</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(salvata in anticipo)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>Il disco è quasi pieno; la registrazione è stata salvata.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>La finestra registrata è stata ridotta a icona, quindi la registrazione è in pausa. Riprende quando ripristini la finestra.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>Registrazione in pausa; riprende quando la finestra viene ripristinata.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>La finestra registrata è cambiata (forse chiusa o ridimensionata), quindi la registrazione è terminata.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>Per un risultato stabile, fai prima una breve registrazione di prova</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>No</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>Avvia il gioco, poi la registrazione</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>Impossibile aprire: %1
Nessun programma di questo sistema può aprirlo (un browser web, un file manager o xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>Impossibile scrivere nella cartella di salvataggio!
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>Impossibile avviare la registrazione: in questa cartella non si può scrivere alcun file di registrazione.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>Un errore ha terminato la registrazione. Quanto registrato è in:
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>Registrazione del gioco</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>Non uscire dal gioco mentre lo registri.
La registrazione diventa nera quando il gioco si chiude.</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>Microfono integrato</translation>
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
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>Immagini (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>Impossibile aprire questa immagine</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>Errore durante il salvataggio dei testi della registrazione</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>Rimozione non riuscita, l&apos;ID potrebbe non esistere</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Nessuna videocamera rilevata</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>Caricamento videocamera...</translation>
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
        <translation>La diretta non può iniziare mentre la registrazione è in pausa.
Termina o riprendi la registrazione, poi riprova.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Indirizzo RTMP o chiave di streaming non validi</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Nessuna connessione di rete</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>La diretta è terminata</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Screenshot salvato nella cartella degli screenshot.
Una qualità di registrazione più alta dà screenshot più nitidi.</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Riprendi registrazione (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Metti in pausa (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Impossibile trovare il file.
Potrebbe essere stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>Il lettore predefinito non riproduce questo formato video. Aprilo con un altro lettore dalla cartella del video.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>Nessun visualizzatore di immagini di questo sistema può aprire questa immagine.
Installane uno.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>Nessun programma è associato a questo file. Installane uno o, se è già installato, associalo a questo tipo di file nelle impostazioni di sistema.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>Cartella dei video:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>Nome video</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>Questa cartella di esportazione non esiste!</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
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
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Nessuna connessione di rete</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Indirizzo RTMP o chiave di streaming non validi</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>使用智能调节背景音降
噪时，相对会占用更高
的cpu使用，当cpu使
用率过高时，请调整为
手动调节或关闭。</source>
        <translation>La riduzione automatica
del rumore usa più CPU.
Se il carico della CPU è
troppo alto, passa a
manuale o disattivala.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volume di sistema</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volume del microfono</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La cartella di salvataggio dei video non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La cartella di salvataggio degli screenshot non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>La nuova cartella non può trovarsi dentro quella attuale. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Il percorso di questa cartella è troppo lungo per salvarvi dei file; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>In questa cartella non si possono scrivere file; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Scegli una cartella</translation>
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
        <translation>Percorsi di salvataggio:</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Cartella dei video:</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>Cartella screenshot:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>La cartella di salvataggio dei video non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>La cartella di salvataggio degli screenshot non si può cambiare durante la registrazione</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>La nuova cartella non può trovarsi dentro quella attuale. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Il percorso di questa cartella è troppo lungo per salvarvi dei file; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>In questa cartella non si possono scrivere file; la cartella di salvataggio non cambia:
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>Due scorciatoie non possono usare lo stesso tasto</translation>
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
        <translation>Fluidità prima</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>Qualità prima</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (predefinito)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (pesante, nitido)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (consigliato)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>Con H.264 i computer meno potenti possono andare a scatti o registrare un’immagine nera nei giochi oltre 30 fps. Fai una prova prima di registrare.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>Cattura a istantanee</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>Cattura intelligente</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>Cattura intelligente (meno carico su GPU e CPU)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>Con la cattura intelligente
intorno allo schermo appare
un bordo giallo; non disturba
la registrazione e non viene
registrato. Per evitarlo,
scegli la cattura a istantanee</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>La frequenza di aggiornamento dello schermo è inferiore a quella scelta; è stata impostata la più alta supportata.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>Il file delle impostazioni %1 è stato lasciato com&apos;era (%2); questa sessione usa i valori predefiniti e non salva modifiche.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>Usarla comunque?</translation>
    </message>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>La cartella di salvataggio %1 %2: altri potrebbero leggere, sostituire o eliminare i file al suo interno.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>Impossibile creare la cartella di salvataggio %1; stavolta si salva in %2.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>Visualizzazione tasti</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>版本 </source>
        <translation>Versione </translation>
    </message>
</context>
<context>
    <name>SplashScreenClass</name>
    <message>
        <source>SplashScreen</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>版本 2.0.0</source>
        <translation>Versione 2.0.0</translation>
    </message>
</context>
<context>
    <name>StyledRecordModeComboBox</name>
    <message>
        <source>全屏录制</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>Solo webcam</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>Micro + sistema</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>Nessun audio</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Impostazioni audio</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crea video con sottotitoli</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Visualizza sottotitoli</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>Visualizza sottotitoli - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>Impossibile salvare il file dei sottotitoli:
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>L&apos;ultima registrazione non è terminata normalmente. Il suo file è stato aggiunto all&apos;elenco:
%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterDialog</name>
    <message>
        <source>提词器</source>
        <translation>Gobbo</translation>
    </message>
    <message>
        <source>在此输入台词，录屏时对着看，防止忘词</source>
        <translation>Scrivi qui il tuo testo e leggilo mentre registri</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>Fai clic per cambiare la dimensione del testo</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>Il gobbo viene registrato mentre è visibile</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>Il gobbo non viene registrato mentre è nascosto</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>Impostazioni carattere</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>Inserisci un testo</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>Trasparenza dello sfondo</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo Registratore dello schermo - semplice e nitido</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>Scopri le novità</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>Nuova versione %1: novità</translation>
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
        <translation>ID Tolvo: 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Area personale</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>Primi passi</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>Guide scritte</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>Sondaggio utenti</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>Account ufficiale</translation>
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
        <translation>Accedi</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>Vuoi davvero uscire da questo account?</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Da voce a testo</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>Riconoscimento dei sottotitoli non riuscito
Controlla la connessione di rete e riprova</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>Generazione dei sottotitoli in corso</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Non annullare</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>La conversione da voce a testo accetta solo file inferiori a 50 MB. Riduci le dimensioni del file audio o convertilo in più parti.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>Lettura delle informazioni sul file</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>Estrazione dell&apos;audio</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>Caricamento dell&apos;audio</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>Generazione dei sottotitoli</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>Riconoscimento dei sottotitoli completato</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>Durata dell&apos;audio: </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>Estrazione dell&apos;audio non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crea video con sottotitoli</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Visualizza sottotitoli</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Sì, annulla</translation>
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
        <translation>Da voce a testo</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>I file dei sottotitoli sono stati salvati nella cartella dei video</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Crea video con sottotitoli</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>Visualizza o modifica i sottotitoli</translation>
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
        <translation>Tolvo Registratore dello schermo</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>Home-Avatar cliccato senza accesso-Accedi</translation>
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
        <translation>Termina registrazione</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>La registrazione attuale non è stata salvata. Vuoi salvarla?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>Non si possono eseguire due copie dell&apos;app insieme</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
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
        <translation>Account collegato</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>Collegamento dell&apos;account non riuscito</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>La cartella di salvataggio %1 non esiste, non è una cartella o il suo percorso è troppo lungo; la cartella di salvataggio non cambia.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>Hai effettuato l&apos;accesso come «%1». Accedere invece con l&apos;account del link?</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>Cambia account</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>Qualità di registrazione</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Scegli una videocamera</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>Scegli uno schermo</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>Vai in diretta</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Area di registrazione</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>Audio di registrazione</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>Scegli una modalità di registrazione</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— Usati di recente —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>Scegli una modalità audio</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>开启提词器</source>
        <translation>Gobbo</translation>
    </message>
    <message>
        <source>开启录制后根据当前设置状态判断是否显示右上角悬浮窗</source>
        <translation>La barra mobile in alto a destra durante la registrazione compare secondo questa impostazione</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Annota</translation>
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
        <translation>Webcam</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Nessuna videocamera rilevata</translation>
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
        <translation>Barra sì</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>Barra auto</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>Non disponibile in questa modalità di registrazione</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>Gobbo</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>La barra degli strumenti mobile resta nascosta durante la registrazione</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>La barra degli strumenti mobile è sempre visibile durante la registrazione</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>La barra degli strumenti mobile appare durante la registrazione e si ritira da sola quando è agganciata a un bordo dello schermo</translation>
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
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>Registrazione finestra</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>La finestra non è nell&apos;elenco? (Le finestre ridotte a icona non sono mostrate; ingrandisci la finestra.) Fai clic su</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>Finestra: </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Nessuna scelta</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. Durante la registrazione di una finestra puoi usare normalmente altri programmi. Non ridimensionare né chiudere la finestra registrata, altrimenti la registrazione si ferma da sola
2. Le finestre ridotte a icona non sono mostrate; ingrandisci la finestra, poi fai clic su Aggiorna</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>Nessuna finestra scelta. Scegli una finestra aperta, poi fai clic su OK.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>La finestra scelta è ridotta a icona o non è aperta. Ripristinala, fai clic su Aggiorna e sceglila di nuovo.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>Esci (Esc)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>Per cambiare la lingua dell&apos;interfaccia l&apos;app deve riavviarsi. Riavviare ora?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>Durata video</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>Dimensione video</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>Elimina file selezionati</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>Crea sottotitoli</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>Aggiungi sottotitoli al video</translation>
    </message>
</context>
</TS>
