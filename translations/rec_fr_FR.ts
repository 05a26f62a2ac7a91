<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AboutVovizodiMacDialog</name>
    <message>
        <source>Copyright © capdeck</source>
        <translation>Copyright © capdeck</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Contrat d&apos;utilisation</translation>
    </message>
    <message>
        <source>关于%1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>Version : V%1</translation>
    </message>
</context>
<context>
    <name>AbstractRovidovidiDialog</name>
    <message>
        <source>无损</source>
        <translation>Taille d&apos;origine</translation>
    </message>
</context>
<context>
    <name>AddSubtitleToVideoDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Créer une vidéo sous-titrée</translation>
    </message>
    <message>
        <source>带字幕的文件生成中，请耐心等待（%1/%2）</source>
        <translation>Création des fichiers sous-titrés, veuillez patienter (%1/%2)</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成</source>
        <translation>Vidéos sous-titrées créées</translation>
    </message>
    <message>
        <source>带字幕的文件生成中</source>
        <translation>Création des fichiers sous-titrés</translation>
    </message>
    <message>
        <source>是否取消生成？</source>
        <translation>Annuler la création ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Ne pas annuler</translation>
    </message>
    <message>
        <source>生成带字幕的视频完成，%1个视频未能生成</source>
        <translation>Vidéos sous-titrées créées ; %1 n&apos;ont pas pu être créées</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Oui, annuler</translation>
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
        <translation>Micro :</translation>
    </message>
    <message>
        <source>系统麦克风设置</source>
        <translation>Réglages du micro du système</translation>
    </message>
    <message>
        <source>系统声音：</source>
        <translation>Son système :</translation>
    </message>
    <message>
        <source>系统声音设置</source>
        <translation>Réglages du son système</translation>
    </message>
    <message>
        <source>背景音降噪：</source>
        <translation>Réduction du bruit :</translation>
    </message>
    <message>
        <source>消除你的键盘声，周围的敲
击声等背景噪音，让录制过
程中你的声音更清楚</source>
        <translation>Supprime le bruit du clavier, les tapotements et les autres bruits de fond pour que votre voix soit plus claire dans l’enregistrement</translation>
    </message>
</context>
<context>
    <name>AudioWidget</name>
    <message>
        <source>麦克风选择</source>
        <translation>Choisir un micro</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到有效的音频输入设备</source>
        <translation>Aucun périphérique d&apos;entrée audio fonctionnel trouvé</translation>
    </message>
    <message>
        <source>系统默认设备</source>
        <translation>Par défaut du système</translation>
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
        <translation>Dossier des vidéos :</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>截屏存储目录：</source>
        <translation>Dossier des captures :</translation>
    </message>
</context>
<context>
    <name>BaseWebLogin</name>
    <message>
        <source>登录</source>
        <translation> – connexion</translation>
    </message>
</context>
<context>
    <name>BlankScreen</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;可尝试以下方式解决您黑屏的问题：&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（1）鼠标右键点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;桌面-图形处理器（显卡设置）-集成（Intel(R) UHD Graphics）&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;span style=&quot;color:#0da5ef;&quot;&gt;图形运行/独显图形&lt;/span&gt;运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（2）点击&lt;span style=&quot;color:#0da5ef;&quot;&gt;设置-控制面板-NVIDIA 控制面板-3D 设置 -程序设置-添加拓沃录屏程序，&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;然后选择集成（Intel(R) UHD Graphics）图形图形/独显图形运行&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（3）下载安装“驱动精灵/驱动人生/鲁大师”等驱动软件，&lt;span style=&quot;color:#0da5ef;&quot;&gt;更新升级您的电脑显卡驱动&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;（4）当游戏模式录制时，如&lt;span style=&quot;color:#0da5ef;&quot;&gt;游戏录制卡顿，请关闭修复黑屏功能&lt;/span&gt;；关闭修复黑屏后，&lt;/pre&gt;&lt;pre&gt;录制黑屏，为了不卡顿，请确保拓沃录屏和录制游戏的&lt;span style=&quot;color:#0da5ef;&quot;&gt;启动显卡一致&lt;/span&gt;，可通过（1）（2）&lt;/pre&gt;&lt;pre&gt;方法保持一致；或者联系客服解决：QQ 800000000，电话 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Microsoft YaHei&apos;; font-size:12px; color:#333333;&quot;&gt;&lt;pre&gt;Si votre enregistrement reste noir, essayez ceci :&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(1) Faites un clic droit sur &lt;span style=&quot;color:#0da5ef;&quot;&gt;le bureau - processeur graphique (paramètres graphiques) - intégré (Intel(R) UHD Graphics)&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;et choisissez &lt;span style=&quot;color:#0da5ef;&quot;&gt;graphique intégré / dédié&lt;/span&gt; pour l&apos;exécuter&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(2) Ouvrez &lt;span style=&quot;color:#0da5ef;&quot;&gt;Paramètres - Panneau de configuration - Panneau de configuration NVIDIA - Paramètres 3D - Paramètres de programme et ajoutez Tolvo Enregistreur d&apos;écran,&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;puis choisissez le graphique intégré (Intel(R) UHD Graphics) ou dédié&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(3) Installez un outil de pilotes et &lt;span style=&quot;color:#0da5ef;&quot;&gt;mettez à jour votre pilote graphique&lt;/span&gt;&lt;/pre&gt;&lt;pre&gt;&lt;/pre&gt;&lt;pre&gt;(4) En mode jeu, si &lt;span style=&quot;color:#0da5ef;&quot;&gt;le jeu saccade, désactivez la correction d&apos;écran noir&lt;/span&gt; ; si l&apos;enregistrement est noir ensuite,&lt;/pre&gt;&lt;pre&gt;assurez-vous que Tolvo Enregistreur d&apos;écran et le jeu &lt;span style=&quot;color:#0da5ef;&quot;&gt;utilisent la même carte graphique&lt;/span&gt;, comme en (1) et (2) ;&lt;/pre&gt;&lt;pre&gt;ou contactez le service client : QQ 800000000, téléphone 400-000-0000&lt;/pre&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Aide écran noir</translation>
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
        <translation>Forme</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>发送验证码</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重新发送(%1s)</source>
        <translation>Renvoyer (%1 s)</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Renvoyer</translation>
    </message>
</context>
<context>
    <name>ChangeLanguageTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ChangePhoneDialog</name>
    <message>
        <source>手机绑定</source>
        <translation>Associer un numéro</translation>
    </message>
    <message>
        <source>手机换绑</source>
        <translation>Changer de numéro</translation>
    </message>
    <message>
        <source>新手机号</source>
        <translation>Nouveau numéro</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Veuillez saisir un numéro de téléphone valide</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Veuillez saisir un code de vérification valide</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>DataCenter</name>
    <message>
        <source>截屏</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>(标记)</source>
        <translation>(annotée)</translation>
    </message>
    <message>
        <source>请在设置中另选一个文件夹。</source>
        <translation>Choisissez un autre dossier dans les paramètres.</translation>
    </message>
    <message>
        <source>列表文件 %1 已保持原样（%2），本次的列表更改不会保存。</source>
        <translation>Le fichier de liste %1 a été laissé tel quel (%2) ; les modifications de la liste ne seront pas enregistrées cette fois.</translation>
    </message>
    <message>
        <source>以及另外 %1 个文件</source>
        <translation>et %1 autres fichiers</translation>
    </message>
    <message>
        <source>这些文件不在录像或截图文件夹中，已从列表移除，文件仍在原处：
%1</source>
        <translation>Ces fichiers ne sont pas dans le dossier des vidéos ou des captures d&apos;écran ; ils ont quitté la liste mais restent à leur place :
%1</translation>
    </message>
</context>
<context>
    <name>DeleteFileTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>是否确定移除列表已选中的文件？</source>
        <translation>Retirer les fichiers sélectionnés de la liste ?</translation>
    </message>
    <message>
        <source>永久删除本地文件（不可恢复）</source>
        <translation>Supprimer aussi les fichiers du disque (irréversible)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DrawingBoard</name>
    <message>
        <source>画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。</source>
        <translation>Le tableau de dessin a besoin d&apos;un gestionnaire de composition (comme xcompmgr) pour être transparent. Aucun n&apos;est lancé, le tableau de dessin ne peut donc pas s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>标记截图保存失败，无法写入文件夹 %1。</source>
        <translation>La capture annotée n&apos;a pas pu être enregistrée : impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>DrawingBoardColorControl</name>
    <message>
        <source>画笔颜色</source>
        <translation>Couleur du stylo</translation>
    </message>
</context>
<context>
    <name>DrawingBoardControl</name>
    <message>
        <source>鼠标</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Ctrl+Alt+1</source>
        <translation>Ctrl+Alt+1</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>移动标记的内容 (Ctrl+Alt+2)</source>
        <translation>Déplacer les annotations (Ctrl+Alt+2)</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Ctrl+Alt+3</source>
        <translation>Ctrl+Alt+3</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Ctrl+Alt+4</source>
        <translation>Ctrl+Alt+4</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Ctrl+Alt+5</source>
        <translation>Ctrl+Alt+5</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ctrl+Alt+6</source>
        <translation>Ctrl+Alt+6</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>标记工具</source>
        <translation>Outils d&apos;annotation</translation>
    </message>
</context>
<context>
    <name>DrawingBoardSizeControl</name>
    <message>
        <source>画笔大小</source>
        <translation>Taille du stylo</translation>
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
        <translation>Télécharger</translation>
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
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>EditorWidget</name>
    <message>
        <source>只能打开视频、音频或图片文件：
%1</source>
        <translation>Seuls les fichiers vidéo, audio et image peuvent être ouverts :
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
        <translation>%1-sous-titré</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Ce fichier est introuvable.
Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
</context>
<context>
    <name>ElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>点击复制</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>EmailChangeDialog</name>
    <message>
        <source>邮箱绑定</source>
        <translation>Associer une adresse e-mail</translation>
    </message>
    <message>
        <source>邮箱换绑</source>
        <translation>Changer d’adresse e-mail</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>请输入正确的邮箱地址</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>请输入正确的邮箱</source>
        <translation>Veuillez saisir un e-mail valide</translation>
    </message>
    <message>
        <source>请输入正确的验证码</source>
        <translation>Veuillez saisir un code de vérification valide</translation>
    </message>
</context>
<context>
    <name>ExportVideoDailog</name>
    <message>
        <source>名称中不能包含 \ / : * ? &lt; &gt; | 等特殊字符</source>
        <translation>Un nom ne peut pas contenir de caractères spéciaux comme \ / : * ? &lt; &gt; |</translation>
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
        <translation>Barre flottante</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>放大 (%1)</source>
        <translation>Zoom (%1)</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reprendre l&apos;enregistrement (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Mettre en pause (%1)</translation>
    </message>
    <message>
        <source>停止 (%1)</source>
        <translation>Arrêter (%1)</translation>
    </message>
    <message>
        <source>主界面 (%1)</source>
        <translation>Fenêtre principale (%1)</translation>
    </message>
    <message>
        <source>快速截屏 (%1)</source>
        <translation>Capture rapide (%1)</translation>
    </message>
    <message>
        <source>退出放大</source>
        <translation>Quitter le zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Quitter l&apos;annotation</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Annoter l&apos;écran</translation>
    </message>
</context>
<context>
    <name>FootBarWidget</name>
    <message>
        <source>已录制时长</source>
        <translation>Durée enregistrée</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volume du système</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>结束录制</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>开始直播</source>
        <translation>Démarrer le direct</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>Arrêter le direct</translation>
    </message>
    <message>
        <source>生成中...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reprendre l&apos;enregistrement (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Mettre en pause (%1)</translation>
    </message>
</context>
<context>
    <name>ForceLogout</name>
    <message>
        <source>该账号检测到异地登录，当前账号下线。
若不是本人操作请重新登录修改密码</source>
        <translation>Ce compte s&apos;est connecté sur un autre ordinateur ; vous avez donc été déconnecté ici.
Si ce n&apos;était pas vous, reconnectez-vous et changez votre mot de passe.</translation>
    </message>
    <message>
        <source>该账号最多支持 1 台电脑同时登录</source>
        <translation>Ce compte peut être connecté sur 1 ordinateur au plus à la fois.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Changer le mot de passe</translation>
    </message>
</context>
<context>
    <name>ForceLogoutDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>该账号最多支持 %1 台电脑同时登录</source>
        <translation>Ce compte peut être connecté sur %1 ordinateurs au plus à la fois.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>直播rtmp地址：</source>
        <translation>Adresse RTMP du direct :</translation>
    </message>
    <message>
        <source>请输入直播rtmp地址</source>
        <translation>Saisissez l’adresse RTMP</translation>
    </message>
    <message>
        <source>直播码：</source>
        <translation>Clé de stream :</translation>
    </message>
    <message>
        <source>请输入直播码</source>
        <translation>Saisissez la clé de stream</translation>
    </message>
    <message>
        <source>如何获取直播平台rtmp地址与直播码?</source>
        <translation>Comment obtenir l’adresse RTMP et la clé de stream d’une plateforme ?</translation>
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
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>修复黑屏：</source>
        <translation>Écran noir :</translation>
    </message>
    <message>
        <source>修复黑屏</source>
        <translation>Corriger l’écran noir</translation>
    </message>
    <message>
        <source>(依然黑屏?)</source>
        <translation>(Toujours noir ?)</translation>
    </message>
    <message>
        <source>倒计时：</source>
        <translation>Compte à rebours :</translation>
    </message>
    <message>
        <source>开始录制时展示倒计时</source>
        <translation>Décompte avant l’enregistrement</translation>
    </message>
    <message>
        <source>倒计时时长</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>悬浮框：</source>
        <translation>Barre flottante :</translation>
    </message>
    <message>
        <source>自动隐藏</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Toujours afficher</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Ne pas afficher</translation>
    </message>
    <message>
        <source>提词器：</source>
        <translation>Prompteur :</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>嵌入摄像头：</source>
        <translation>Image de la webcam :</translation>
    </message>
    <message>
        <source>显示在预览区</source>
        <translation>Dans l’aperçu</translation>
    </message>
    <message>
        <source>显示在桌面</source>
        <translation>Sur le bureau</translation>
    </message>
    <message>
        <source>启动：</source>
        <translation>Démarrage :</translation>
    </message>
    <message>
        <source>软件开机自动启动</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>显示：</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>适配系统缩放比例（重启软件后生效）</source>
        <translation>Suivre la mise à l’échelle du système (après redémarrage)</translation>
    </message>
</context>
<context>
    <name>FunctionSetting</name>
    <message>
        <source>设置-功能-修复黑屏</source>
        <translation>Paramètres-Fonctions-Écran noir</translation>
    </message>
    <message>
        <source>设置-功能-适应系统缩放比例</source>
        <translation>Paramètres-Fonctions-Mise à l’échelle</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改悬浮框显示模式</source>
        <translation>Le mode de la barre flottante ne peut pas être modifié pendant l’enregistrement</translation>
    </message>
    <message>
        <source>正在录制过程中，不允许修改提词器显示模式</source>
        <translation>Le mode du prompteur ne peut pas être modifié pendant l’enregistrement</translation>
    </message>
</context>
<context>
    <name>GIFPlayer</name>
    <message>
        <source>教程</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>跳过教程</source>
        <translation>Passer le tutoriel</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>GameTipDialog</name>
    <message>
        <source>不再提示</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>HelpChatDialog</name>
    <message>
        <source>Hi, can I help you?</source>
        <translation>Bonjour, puis-je vous aider ?</translation>
    </message>
    <message>
        <source>Vendle customer service is glad to help!</source>
        <translation>Le service client Vendle est heureux de vous aider !</translation>
    </message>
    <message>
        <source>在线客服</source>
        <translation>Chat en direct</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Boîte mail</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前显卡暂不支持，请更新显卡驱动或尝试切换显卡驱动；若依旧无法启动，很可能是因为本机硬件与该软件不兼容，请联系客服解决。</source>
        <translation>Votre carte graphique n&apos;est pas encore prise en charge. Mettez à jour ou changez son pilote ; si le programme ne démarre toujours pas, le matériel de cet ordinateur n&apos;est probablement pas compatible. Veuillez contacter le service client.</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contacter l&apos;assistance</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>开始录制：</source>
        <translation>Démarrer l&apos;enreg. :</translation>
    </message>
    <message>
        <source>结束录制：</source>
        <translation>Arrêter l&apos;enreg. :</translation>
    </message>
    <message>
        <source>显示/隐藏主界面： </source>
        <translation>Afficher/masquer la fenêtre :</translation>
    </message>
    <message>
        <source>暂停/继续录制： </source>
        <translation>Pause/reprise :</translation>
    </message>
    <message>
        <source>开始直播：</source>
        <translation>Démarrer le direct :</translation>
    </message>
    <message>
        <source>结束直播：</source>
        <translation>Arrêter le direct :</translation>
    </message>
    <message>
        <source>快速截屏：</source>
        <translation>Capture rapide :</translation>
    </message>
    <message>
        <source>放弃录制：</source>
        <translation>Abandonner l&apos;enreg. :</translation>
    </message>
    <message>
        <source>显示/隐藏摄像头：</source>
        <translation>Afficher/masquer la caméra :</translation>
    </message>
    <message>
        <source>放大：</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>手写标记：</source>
        <translation>Annoter l&apos;écran :</translation>
    </message>
    <message>
        <source>快速选区录制：</source>
        <translation>Enreg. rapide d&apos;une zone :</translation>
    </message>
    <message>
        <source>热键提示音</source>
        <translation>Sons des raccourcis</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KORElidedLabel</name>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>单击复制文本</source>
        <translation>Cliquer pour copier le texte</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>KORLoginRegister</name>
    <message>
        <source>微信扫一扫，关注公众号绑定</source>
        <translation>Scannez avec WeChat et suivez notre compte officiel pour le lier</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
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
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Veuillez saisir votre compte</translation>
    </message>
    <message>
        <source>账号长度不对</source>
        <translation>Le compte est trop court</translation>
    </message>
    <message>
        <source>账号格式不对</source>
        <translation>Saisissez un numéro, un e-mail ou un n° de compte</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>正在登录，请不要重复点击</source>
        <translation>Connexion en cours, ne cliquez pas à nouveau</translation>
    </message>
    <message>
        <source>登录失败，请检查网络状态</source>
        <translation>Échec de la connexion, vérifiez votre réseau</translation>
    </message>
    <message>
        <source>登录失败，请重试</source>
        <translation>Échec de la connexion, veuillez réessayer</translation>
    </message>
    <message>
        <source>密码已过期，请重新输入</source>
        <translation>Le mot de passe a expiré, saisissez-le à nouveau</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Chargement du code QR WeChat…</translation>
    </message>
    <message>
        <source>图片错误，请重试</source>
        <translation>Erreur d&apos;image, veuillez réessayer</translation>
    </message>
    <message>
        <source>请求错误，请重试</source>
        <translation>Erreur de requête, veuillez réessayer</translation>
    </message>
    <message>
        <source>该账号已被绑定！</source>
        <translation>Ce compte WeChat est déjà lié à un autre compte !</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Votre compte a été lié !</translation>
    </message>
    <message>
        <source>请重试</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Veuillez saisir un numéro de mobile valide</translation>
    </message>
    <message>
        <source>网络错误，请重试</source>
        <translation>Erreur réseau, veuillez réessayer</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Le code a été envoyé</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Ce numéro de mobile est déjà lié à un compte</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtenir le code</translation>
    </message>
    <message>
        <source>获取验证码(%1)</source>
        <translation>Obtenir le code (%1)</translation>
    </message>
    <message>
        <source>阅读相关协议，同意后请勾选</source>
        <translation>Lisez les conditions et cochez la case pour les accepter</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Veuillez saisir votre numéro de mobile</translation>
    </message>
    <message>
        <source>请先获取验证码</source>
        <translation>Veuillez d&apos;abord obtenir un code de vérification</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Veuillez saisir le code SMS</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Au moins 8 caractères de trois types : A–Z, a–z, 0–9, symboles</translation>
    </message>
    <message>
        <source>未知错误，请重试</source>
        <translation>Erreur inconnue, veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Chargement des composants nécessaires...</translation>
    </message>
</context>
<context>
    <name>KORMessageApp</name>
    <message>
        <source>正在加载中……</source>
        <translation>Chargement…</translation>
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
        <translation>Guide de configuration de Tolvo Enregistreur d&apos;écran</translation>
    </message>
    <message>
        <source>为保证您录制的质量，请您按照以下的步骤</source>
        <translation>Pour un bon enregistrement, suivez ces étapes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;开始录制：&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第一步：&lt;/span&gt;在拓沃录屏的设置页中选好录屏参数&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第二步：&lt;/span&gt;在首页设置录制区域和音频，并点击开始录制&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第三步：&lt;/span&gt;再打开您需要录制的其他软件&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;第四步：&lt;/span&gt;录制已开始，您可以进行操作&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pour démarrer un enregistrement :&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Étape 1 : &lt;/span&gt;Choisissez les réglages d&apos;enregistrement dans Paramètres&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Étape 2 : &lt;/span&gt;Choisissez la zone et l&apos;audio sur l&apos;accueil, puis cliquez sur Enregistrer&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Étape 3 : &lt;/span&gt;Ouvrez le programme à enregistrer&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#0da5ef;&quot;&gt;Étape 4 : &lt;/span&gt;L&apos;enregistrement est en cours ; à vous de jouer&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>允许授权</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的摄像头权限以支持录制您的电脑摄像头，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Enregistreur d&apos;écran a besoin d&apos;accéder à votre caméra pour l&apos;enregistrer. Vous devrez peut-être redémarrer Tolvo Enregistreur d&apos;écran après l&apos;autorisation.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的麦克风权限以录制您的声音及系统音，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Enregistreur d&apos;écran a besoin d&apos;accéder à votre micro pour enregistrer votre voix et le son du système. Vous devrez peut-être redémarrer Tolvo Enregistreur d&apos;écran après l&apos;autorisation.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的屏幕录制权限以支持录屏您电脑屏幕，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Enregistreur d&apos;écran a besoin de l&apos;autorisation d&apos;enregistrement de l&apos;écran. Vous devrez peut-être redémarrer Tolvo Enregistreur d&apos;écran après l&apos;autorisation.</translation>
    </message>
    <message>
        <source>拓沃录屏需要获取您的辅助功能权限以支持更多系统辅助功能，授权完成后可能需要您重启拓沃录屏。</source>
        <translation>Tolvo Enregistreur d&apos;écran a besoin de l&apos;autorisation d&apos;accessibilité pour d&apos;autres fonctions du système. Vous devrez peut-être redémarrer Tolvo Enregistreur d&apos;écran après l&apos;autorisation.</translation>
    </message>
    <message>
        <source>为保证您录制xxxx</source>
        <translation>Pour un bon enregistrement</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>已授权，下一步</source>
        <translation>Autorisé, suivant</translation>
    </message>
</context>
<context>
    <name>KORPersonalCentre</name>
    <message>
        <source>个人中心</source>
        <translation>Espace personnel</translation>
    </message>
    <message>
        <source>请输入至少8位字符，需包含大小写字母、数字和符号中任意三种</source>
        <translation>Au moins 8 caractères, dont trois types parmi : majuscules, minuscules, chiffres et symboles</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>已绑定</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>感谢您使用%1，如果您有任何问题及建议，欢迎向客服咨询与交流</source>
        <translation>Merci d&apos;utiliser %1. Pour toute question ou suggestion, notre service client est à votre écoute.</translation>
    </message>
    <message>
        <source>%1官方网站：</source>
        <translation>Site officiel de %1 : </translation>
    </message>
    <message>
        <source>QQ用户交流群：</source>
        <translation>Groupe d&apos;utilisateurs QQ : </translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>新旧密码输入一致,请重新输入</source>
        <translation>Le nouveau mot de passe est identique à l&apos;ancien. Veuillez en saisir un autre.</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau.</translation>
    </message>
</context>
<context>
    <name>KORUser</name>
    <message>
        <source>登录失败，请重试</source>
        <translation>Échec de la connexion, veuillez réessayer</translation>
    </message>
    <message>
        <source>请选择行业（可选）</source>
        <translation>Secteur (facultatif)</translation>
    </message>
    <message>
        <source>教育培训</source>
        <translation>Éducation et formation</translation>
    </message>
    <message>
        <source>游戏视频</source>
        <translation>Vidéos de jeux</translation>
    </message>
    <message>
        <source>网络电商</source>
        <translation>Commerce en ligne</translation>
    </message>
    <message>
        <source>广告设计</source>
        <translation>Publicité et design</translation>
    </message>
    <message>
        <source>新闻传媒</source>
        <translation>Information et médias</translation>
    </message>
    <message>
        <source>旅游街拍</source>
        <translation>Voyage et photo de rue</translation>
    </message>
    <message>
        <source>生活记录</source>
        <translation>Vie quotidienne</translation>
    </message>
    <message>
        <source>医疗卫生</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>政府机关</source>
        <translation>Administration publique</translation>
    </message>
    <message>
        <source>咨询服务</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Étudiant</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>KORUserHandler</name>
    <message>
        <source>您的账号还未绑定手机号，请在个人中心绑定，以便用手机号登录和找回密码。</source>
        <translation>Votre compte n&apos;a pas encore de numéro de mobile. Ajoutez-en un dans l&apos;espace personnel pour vous connecter et récupérer votre mot de passe avec.</translation>
    </message>
    <message>
        <source>是否解除绑定的微信？</source>
        <translation>Dissocier le compte WeChat ?</translation>
    </message>
    <message>
        <source>是否解除绑定的QQ？</source>
        <translation>Dissocier le compte QQ ?</translation>
    </message>
    <message>
        <source>您的账号已经绑定成功！</source>
        <translation>Votre compte a bien été associé !</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>未绑定手机号，无法解绑！
请绑定手机号后重试。</source>
        <translation>Aucun numéro de mobile associé : impossible de dissocier !
Associez un numéro de mobile et réessayez.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Mot de passe modifié !</translation>
    </message>
    <message>
        <source>该手机号已被绑定</source>
        <translation>Ce numéro est déjà associé</translation>
    </message>
    <message>
        <source>无效的验证码</source>
        <translation>Code de vérification non valide</translation>
    </message>
    <message>
        <source>该邮箱已被绑定</source>
        <translation>Cette adresse e-mail est déjà associée</translation>
    </message>
    <message>
        <source>验证码错误，请重新输入。</source>
        <translation>Code de vérification incorrect, veuillez le ressaisir.</translation>
    </message>
    <message>
        <source>你的昵称含有敏感词，请换一个昵称。</source>
        <translation>Votre pseudo contient un mot sensible, veuillez en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>KORWarningDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Suivez le compte officiel de Tolvo
pour les nouveautés et les tutoriels</translation>
    </message>
    <message>
        <source>公众号</source>
        <translation> – compte officiel</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>无法创建该文件夹，存储目录未修改：
%1</source>
        <translation>Impossible de créer ce dossier ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>所选路径不是文件夹，存储目录未修改：
%1</source>
        <translation>Le chemin choisi n&apos;est pas un dossier ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>多选操作</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Le dossier d&apos;enregistrement des vidéos ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Le dossier d&apos;enregistrement des captures ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Le chemin de ce dossier est trop long pour y enregistrer des fichiers ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Impossible d&apos;écrire des fichiers dans ce dossier ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
</context>
<context>
    <name>ListWidgetPage</name>
    <message>
        <source>截屏名</source>
        <translation>Nom de la capture</translation>
    </message>
    <message>
        <source>当前截屏存储目录:</source>
        <translation>Dossier des captures d&apos;écran :</translation>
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
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>截屏列表</source>
        <translation>Captures d&apos;écran</translation>
    </message>
</context>
<context>
    <name>LocalListView</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前选中文件暂不支持生成字幕</source>
        <translation>Impossible de créer des sous-titres pour les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>使用生成字幕需要登录账号</source>
        <translation>Connectez-vous pour créer des sous-titres</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Se connecter maintenant</translation>
    </message>
    <message>
        <source>语音转文字</source>
        <translation>Parole en texte</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Aucune parole n’a été reconnue</translation>
    </message>
    <message>
        <source>下列字幕文件未能保存，原有文件保持不变：
%1</source>
        <translation>Ces sous-titres n’ont pas pu être enregistrés ; les anciens fichiers restent&#xa0;:
%1</translation>
    </message>
    <message>
        <source>视频文件或字幕文件已丢失</source>
        <translation>Le fichier vidéo ou son fichier de sous-titres est introuvable</translation>
    </message>
    <message>
        <source>视频文件文件已损坏或不支持添加字幕</source>
        <translation>Le fichier vidéo est endommagé ou ne peut pas recevoir de sous-titres</translation>
    </message>
    <message>
        <source>添加字幕到视频是测试版功能：先生成SRT字幕文件，再生成新的MKV视频，字幕作为单独的字幕轨道保存在其中（不画进画面）。建议使用能显示字幕轨道的播放器观看。</source>
        <translation>L’ajout de sous-titres est une fonction bêta : il crée un fichier SRT, puis une nouvelle vidéo MKV avec les sous-titres sur une piste à part (non incrustés dans l’image). Utilisez un lecteur qui affiche les pistes de sous-titres.</translation>
    </message>
</context>
<context>
    <name>LoginRegister</name>
    <message>
        <source>(上次登录)</source>
        <translation>(dernière)</translation>
    </message>
    <message>
        <source>微信登录</source>
        <translation>Connexion WeChat</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Connexion par compte</translation>
    </message>
    <message>
        <source>手机/邮箱/拓沃号</source>
        <translation>Téléphone / e-mail / ID Tolvo</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Oublié ?</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Connexion auto</translation>
    </message>
    <message>
        <source>登 录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>微信二维码加载中……</source>
        <translation>Chargement du code QR WeChat…</translation>
    </message>
    <message>
        <source>微信扫一扫，关注公众号登录</source>
        <translation>Scannez avec WeChat et suivez notre compte officiel pour vous connecter</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Code SMS</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtenir le code</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Pseudo (facultatif)</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>J&apos;accepte :</translation>
    </message>
    <message>
        <source>《拓沃用户协议》</source>
        <translation>Contrat d&apos;utilisation</translation>
    </message>
    <message>
        <source>《拓沃隐私协议》</source>
        <translation>et Confidentialité</translation>
    </message>
    <message>
        <source>注 册</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>使用已有账户登录</source>
        <translation>Se connecter avec un compte existant</translation>
    </message>
</context>
<context>
    <name>MacAutoRunTipDialog</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系统登录时自动启动App</source>
        <translation>Lancer l&apos;app à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>可随时开始录制</source>
        <translation>pour enregistrer à tout moment</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MacSystemSoundTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>没有声音服务响应！</source>
        <translation>Aucun serveur de son ne répond !</translation>
    </message>
    <message>
        <source>因此无法录制系统声音。</source>
        <translation>Le son du système ne peut donc pas être enregistré.</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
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
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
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
        <translation>30 ips (recommandé)</translation>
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
        <translation>Personnalisé (≤200 ips)</translation>
    </message>
    <message>
        <source>mp4 (推荐)</source>
        <translation>mp4 (recommandé)</translation>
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
        <translation>Souris</translation>
    </message>
    <message>
        <source>鼠标：</source>
        <translation>Souris :</translation>
    </message>
    <message>
        <source>显示鼠标</source>
        <translation>Afficher le pointeur</translation>
    </message>
    <message>
        <source>隐藏鼠标</source>
        <translation>Masquer le pointeur</translation>
    </message>
    <message>
        <source>鼠标高亮</source>
        <translation>Surligner le pointeur</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effet de clic</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>键盘：</source>
        <translation>Clavier :</translation>
    </message>
    <message>
        <source>显示键盘</source>
        <translation>Afficher les touches pressées</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Taille de police</translation>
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
        <translation>Changer de pseudo</translation>
    </message>
    <message>
        <source>输入新的昵称</source>
        <translation>Saisissez un nouveau pseudo</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Veuillez saisir un pseudo</translation>
    </message>
    <message>
        <source>昵称长度超过了8位限制</source>
        <translation>Le pseudo dépasse 8 caractères</translation>
    </message>
</context>
<context>
    <name>OpenEditorTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃影编&quot;</source>
        <translation>Ouvrir « Tolvo Video Editor » ?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>是否打开&quot;拓沃转码站&quot;</source>
        <translation>Ouvrir « Tolvo Converter » ?</translation>
    </message>
</context>
<context>
    <name>PersonalCentre</name>
    <message>
        <source>账号信息</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>拓沃号：</source>
        <translation>ID Tolvo :</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>未绑定</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>微信：</source>
        <translation>WeChat :</translation>
    </message>
    <message>
        <source>QQ：</source>
        <translation>QQ :</translation>
    </message>
    <message>
        <source>绑定手机和邮箱后可用于登录拓沃录屏</source>
        <translation>Une fois associés, votre numéro et votre e-mail permettent de vous connecter à Tolvo Enregistreur d&apos;écran</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>高清录屏，记录每一个精彩瞬间</source>
        <translation>Enregistrement HD</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>隐私协议</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>本软件使用了 Qt、libobs 和 FFmpeg 等开源项目，谨此致谢</source>
        <translation>Réalisé avec Qt, libobs et FFmpeg, merci à eux</translation>
    </message>
    <message>
        <source>客服QQ：</source>
        <translation>QQ du service client : </translation>
    </message>
</context>
<context>
    <name>Pindo</name>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>打开面板</source>
        <translation>Ouvrir la fenêtre principale</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>退出拓沃</source>
        <translation>Quitter Tolvo</translation>
    </message>
    <message>
        <source>使用教程</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>录像器没有启动</source>
        <translation>L&apos;enregistreur n&apos;a pas démarré</translation>
    </message>
</context>
<context>
    <name>PopupFontSlider</name>
    <message>
        <source>设置字体</source>
        <translation>Taille de police</translation>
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
        <translation>ID Tolvo : %1</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>它是一个链接</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>属于另一个用户</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>可被其他用户写入</source>
        <translation>est modifiable par d&apos;autres</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>窗口关闭中</source>
        <translation>Fermeture de la fenêtre</translation>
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
        <translation>Cliquer pour choisir une fenêtre</translation>
    </message>
</context>
<context>
    <name>ReciprocalWindow</name>
    <message>
        <source>%1结束录制</source>
        <translation>%1 pour arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1快速截屏，%2显示主窗口</source>
        <translation>%1 pour une capture rapide, %2 pour afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>%1暂停录制，%2显示/隐藏摄像头</source>
        <translation>%1 pour mettre en pause, %2 pour afficher ou masquer la caméra</translation>
    </message>
    <message>
        <source>倒数窗口</source>
        <translation>Compte à rebours</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>视频清晰度：</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>视频流畅度：</source>
        <translation>Fréquence d’images :</translation>
    </message>
    <message>
        <source>画质码率：</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>录像质量：</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>速度优先</source>
        <translation>Vitesse d’abord</translation>
    </message>
    <message>
        <source>画面质量优先</source>
        <translation>Qualité d’image d’abord</translation>
    </message>
    <message>
        <source>视频格式：</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>捕获方式：</source>
        <translation>Méthode de capture :</translation>
    </message>
    <message>
        <source>编码器：</source>
        <translation>Encodeur :</translation>
    </message>
    <message>
        <source>录像无水印</source>
        <translation>Enregistrer sans filigrane</translation>
    </message>
</context>
<context>
    <name>RecordHighPixelTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>2K清晰度对硬件配置要求较高</source>
        <translation>L&apos;enregistrement en 2K demande un matériel puissant</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达2K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Si votre écran est en dessous de 2K, ou si l&apos;enregistrement saccade ou est flou,
choisissez une définition plus basse ou améliorez votre matériel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>4K清晰度对硬件配置要求较高</source>
        <translation>L&apos;enregistrement en 4K demande un matériel puissant</translation>
    </message>
    <message>
        <source>若显示屏分辨率未达4K或录制时出现卡顿、不清晰
建议更换较低清晰度或更新硬件设备</source>
        <translation>Si votre écran est en dessous de 4K, ou si l&apos;enregistrement saccade ou est flou,
choisissez une définition plus basse ou améliorez votre matériel</translation>
    </message>
    <message>
        <source>视频流畅度60fps以上对硬件配置要求较高</source>
        <translation>Plus de 60 ips demande un matériel puissant</translation>
    </message>
    <message>
        <source>若显示器刷新率未达到60fps以上或录制时出现卡顿
建议更换60fps以下刷新率或更新硬件设备。</source>
        <translation>Si votre écran rafraîchit à 60 Hz ou moins, ou si l&apos;enregistrement saccade,
choisissez 60 ips ou moins ou améliorez votre matériel.</translation>
    </message>
</context>
<context>
    <name>RecordPixelLimitDialog</name>
    <message>
        <source>请输入合适的自定义尺寸，两个像素值都需
要在640 * 360到4096 * 3112之间</source>
        <translation>Saisissez une taille personnalisée entre
640 * 360 et 4096 * 3112</translation>
    </message>
    <message>
        <source>提示：视频尺寸越大，对设备的要求越高</source>
        <translation>Astuce : les vidéos plus grandes demandent un matériel plus puissant</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>RecordTime</name>
    <message>
        <source>屏幕录制开始时间</source>
        <translation>Début programmé</translation>
    </message>
    <message>
        <source>屏幕录制开始时间设置后，请勿退出拓沃录屏</source>
        <translation>Laissez Tolvo Enregistreur d&apos;écran ouvert une fois l&apos;heure de début fixée</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>自动停止屏幕录制</source>
        <translation>Arrêter l&apos;enregistrement automatiquement</translation>
    </message>
    <message>
        <source>当达到预定录制时长或结束时间时，录制将自动停止。</source>
        <translation>L&apos;enregistrement s&apos;arrête seul quand il atteint la durée ou l&apos;heure de fin choisie.</translation>
    </message>
    <message>
        <source>仅本次</source>
        <translation>Cette fois seulement</translation>
    </message>
    <message>
        <source>每次</source>
        <translation>À chaque fois</translation>
    </message>
    <message>
        <source>录制时长：</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>完成录制后：</source>
        <translation>À la fin de l&apos;enregistrement :</translation>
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
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter </translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Enregistrement programmé</translation>
    </message>
    <message>
        <source>%1 后开始录制</source>
        <translation>L&apos;enregistrement commence dans %1</translation>
    </message>
    <message>
        <source>开始时间需在当前系统时间2分钟后，请重新设置</source>
        <translation>L&apos;heure de début doit être au moins 2 minutes plus tard. Veuillez la régler à nouveau.</translation>
    </message>
    <message>
        <source>结束时间不可在当前时间前，请重新设置</source>
        <translation>L&apos;heure de fin ne peut pas être passée. Veuillez la régler à nouveau.</translation>
    </message>
    <message>
        <source>录制时长不可小于10秒</source>
        <translation>Un enregistrement doit durer au moins 10 secondes</translation>
    </message>
</context>
<context>
    <name>RedFrame</name>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Choisir une zone</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l&apos;enregistrement</translation>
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
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>退出手写标记</source>
        <translation>Quitter l&apos;annotation</translation>
    </message>
    <message>
        <source>手写标记</source>
        <translation>Annoter l&apos;écran</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l&apos;enregistrement</translation>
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
        <translation>Épingler</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>全屏幕</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Annoter</translation>
    </message>
</context>
<context>
    <name>RovidovidiMainWindow</name>
    <message>
        <source>拓沃录屏</source>
        <translation>Tolvo Enregistreur d&apos;écran</translation>
    </message>
</context>
<context>
    <name>RovidovidiWindow</name>
    <message>
        <source>录制</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>剪辑</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>转码站</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Choisir une zone</translation>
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
        <translation>Home-Tolvo Enregistreur d&apos;écran</translation>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>QQ客服：</source>
        <translation>Assistance QQ : </translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>L&apos;enregistrement en cours n&apos;est pas enregistré. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>当前版本已为最新版本~</source>
        <translation>Vous avez déjà la dernière version</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>显示提词器</source>
        <translation>Afficher le prompteur</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Commencer l&apos;annotation</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;关于%1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>拓沃录屏屏幕录制引导</source>
        <translation>Guide de configuration de Tolvo Enregistreur d&apos;écran</translation>
    </message>
    <message>
        <source>强制生成视频会丢失部分录制时长</source>
        <translation>Enregistrer maintenant fait perdre une partie de l&apos;enregistrement</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口</source>
        <translation>La fenêtre choisie est réduite ou fermée. Veuillez d&apos;abord la restaurer.</translation>
    </message>
    <message>
        <source>窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制！</source>
        <translation>Pendant l&apos;enregistrement d&apos;une fenêtre, vous pouvez utiliser d&apos;autres programmes normalement. Ne redimensionnez pas et ne fermez pas la fenêtre enregistrée, sinon l&apos;enregistrement s&apos;arrête.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>检测到系统声音与麦克风声音均处于关闭状态,请开启后点击开始录制.</source>
        <translation>Le son du système et le micro sont tous deux coupés. Activez-en un, puis démarrez l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>保存路径不存在!</source>
        <translation>Le dossier d&apos;enregistrement n&apos;existe pas !</translation>
    </message>
    <message>
        <source>保存路径必须为文件夹!</source>
        <translation>Le dossier d&apos;enregistrement doit être un dossier !</translation>
    </message>
    <message>
        <source>磁盘空间不足，请及时清理</source>
        <translation>Espace disque insuffisant. Veuillez libérer de la place.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>录制文件写入失败，请先结束录制，
再尝试在设置-录制-编码器，
更改编码器类型后重新录制
（点击确定后自动结束录制）
如需帮助请联系客服QQ:</source>
        <translation>L&apos;écriture du fichier d&apos;enregistrement a échoué. Arrêtez l&apos;enregistrement,
puis changez le type d&apos;encodeur dans Paramètres - Enregistrement - Encodeur
et enregistrez à nouveau
(l&apos;enregistrement s&apos;arrête quand vous cliquez sur OK)
Pour de l&apos;aide, contactez l&apos;assistance sur QQ :</translation>
    </message>
    <message>
        <source>联系客服</source>
        <translation>Contacter l&apos;assistance</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(强制生成)</source>
        <translation>(enregistré plus tôt)</translation>
    </message>
    <message>
        <source>该磁盘空间不足，已为您自动保存录制视频。</source>
        <translation>Le disque est presque plein ; votre enregistrement a été sauvegardé.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域发生最小化，已为你自动暂停录制，还原窗口后自动开始录制。</source>
        <translation>La fenêtre enregistrée a été réduite, l&apos;enregistrement est donc en pause. Il reprend quand vous restaurez la fenêtre.</translation>
    </message>
    <message>
        <source>录制已被暂停，还原窗口后继续。</source>
        <translation>Enregistrement en pause ; il reprend quand la fenêtre est restaurée.</translation>
    </message>
    <message>
        <source>录制的应用窗口区域已变化（可能出现关闭、调整窗口区域大小等操作），已为你自动结束录制。</source>
        <translation>La fenêtre enregistrée a changé (elle a peut-être été fermée ou redimensionnée), l&apos;enregistrement s&apos;est donc arrêté.</translation>
    </message>
    <message>
        <source>为保证录制稳定性，建议您在正式录制前先测试录制效果</source>
        <translation>Pour un résultat stable, faites d&apos;abord un court enregistrement d&apos;essai</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>不开启</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>显示器%1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>请启动游戏后开始录制</source>
        <translation>Lancez le jeu, puis démarrez l&apos;enregistrement</translation>
    </message>
    <message>
        <source>无法打开：%1
系统中没有可以打开它的程序（浏览器、文件管理器或 xdg-open）。</source>
        <translation>Impossible d&apos;ouvrir : %1
Aucun programme de ce système ne peut l&apos;ouvrir (navigateur web, gestionnaire de fichiers ou xdg-open).</translation>
    </message>
    <message>
        <source>保存路径无法写入!
%1</source>
        <translation>Impossible d&apos;écrire dans le dossier d&apos;enregistrement !
%1</translation>
    </message>
    <message>
        <source>录制无法开始：无法在此文件夹中写入录制文件。
%1</source>
        <translation>L&apos;enregistrement n&apos;a pas pu démarrer : aucun fichier ne peut être écrit dans ce dossier.
%1</translation>
    </message>
    <message>
        <source>录制过程中出错，录制已结束。已写入的内容保存在：
%1</source>
        <translation>Une erreur a arrêté l&apos;enregistrement. Ce qui a été enregistré se trouve dans :
%1</translation>
    </message>
    <message>
        <source>无损</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>游戏录制</source>
        <translation>Enregistrement de jeu</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>使用游戏录制时，请勿退出游戏程序。
退出游戏程序后录制画面将会黑屏，请谨慎操作！</source>
        <translation>Ne quittez pas le jeu pendant son enregistrement.
L&apos;enregistrement devient noir une fois le jeu quitté.</translation>
    </message>
    <message>
        <source>内装麦克风</source>
        <translation>Micro intégré</translation>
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
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.gif)</source>
        <translation>Images (*.png *.jpg *.gif)</translation>
    </message>
    <message>
        <source>无法打开这张图片</source>
        <translation>Impossible d&apos;ouvrir cette image</translation>
    </message>
    <message>
        <source>保存录像文字时发生了一个错误</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des textes</translation>
    </message>
    <message>
        <source>移除失败, 可能ID不存在</source>
        <translation>Échec de la suppression, l&apos;ID n&apos;existe peut-être pas</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Aucune caméra détectée</translation>
    </message>
    <message>
        <source>摄像头加载中...</source>
        <translation>Chargement de la caméra...</translation>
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
        <translation>Le direct ne peut pas démarrer pendant que l&apos;enregistrement est en pause.
Arrêtez ou reprenez l&apos;enregistrement, puis réessayez.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Adresse RTMP ou clé de stream non valide</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Pas de connexion réseau</translation>
    </message>
    <message>
        <source>直播已结束</source>
        <translation>Le direct est terminé</translation>
    </message>
    <message>
        <source>直播中</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>截屏已保存至“截屏存储目录”中
更高录制清晰度可截取更高清图片</source>
        <translation>Capture enregistrée dans le dossier des captures d&apos;écran.
Une qualité d&apos;enregistrement plus élevée donne des captures plus nettes.</translation>
    </message>
    <message>
        <source>继续录制 (%1)</source>
        <translation>Reprendre l&apos;enregistrement (%1)</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Mettre en pause (%1)</translation>
    </message>
    <message>
        <source>抱歉，找不到该文件，
可能被移动、重命名或删除？</source>
        <translation>Ce fichier est introuvable.
Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>默认播放器暂不支持此视频格式，请在视频文件目录下手动选择其他播放器进行播放</source>
        <translation>Le lecteur par défaut ne lit pas ce format vidéo. Ouvrez-le avec un autre lecteur depuis le dossier de la vidéo.</translation>
    </message>
    <message>
        <source>系统暂无合适的看图软件打开此图片,
请尝试下载安装</source>
        <translation>Aucune visionneuse d&apos;images de ce système ne peut ouvrir cette image.
Veuillez en installer une.</translation>
    </message>
    <message>
        <source>该文件没有与之关联的程序来执行该操作，请安装一个程序，如已安装程序，请在“默认程序”控制面板中创建关联</source>
        <translation>Aucun programme n&apos;est associé à ce fichier. Installez-en un ou, s&apos;il est installé, associez-le à ce type de fichier dans les paramètres du système.</translation>
    </message>
    <message>
        <source>当前视频存储目录:</source>
        <translation>Dossier des vidéos :</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>视频名</source>
        <translation>Nom de la vidéo</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>该导出目录不存在!</source>
        <translation>Ce dossier d&apos;export n&apos;existe pas !</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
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
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>无网络连接</source>
        <translation>Pas de connexion réseau</translation>
    </message>
    <message>
        <source>无效的直播rtmp地址或直播码</source>
        <translation>Adresse RTMP ou clé de stream non valide</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>未接入设备</source>
        <translation>Aucun périphérique connecté</translation>
    </message>
</context>
<context>
    <name>SettingNavAudio</name>
    <message>
        <source>不开启</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>智能调节</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>使用智能调节背景音降
噪时，相对会占用更高
的cpu使用，当cpu使
用率过高时，请调整为
手动调节或关闭。</source>
        <translation>La réduction automatique
du bruit utilise plus de
processeur. S’il est trop
chargé, passez en manuel
ou désactivez-la.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>Volume du système</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <source>抑制程度</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>SettingNavBase</name>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Le dossier d&apos;enregistrement des vidéos ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Le dossier d&apos;enregistrement des captures ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>Le nouveau dossier ne peut pas se trouver dans l&apos;actuel. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Le chemin de ce dossier est trop long pour y enregistrer des fichiers ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Impossible d&apos;écrire des fichiers dans ce dossier ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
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
        <translation>Emplacements :</translation>
    </message>
    <message>
        <source>视频存储目录：</source>
        <translation>Dossier des vidéos :</translation>
    </message>
    <message>
        <source>设置目录</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>截屏储存目录：</source>
        <translation>Dossier des captures :</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改视频存储路径</source>
        <translation>Le dossier d&apos;enregistrement des vidéos ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>录制过程中，不允许修改截屏存储路径</source>
        <translation>Le dossier d&apos;enregistrement des captures ne peut pas changer pendant un enregistrement</translation>
    </message>
    <message>
        <source>新目录不能选在旧目录之下，请重新选择</source>
        <translation>Le nouveau dossier ne peut pas se trouver dans l&apos;actuel. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>该文件夹的路径过长，无法在其中保存文件，存储目录未修改：
%1</source>
        <translation>Le chemin de ce dossier est trop long pour y enregistrer des fichiers ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>无法在该文件夹中写入文件，存储目录未修改：
%1</source>
        <translation>Impossible d&apos;écrire des fichiers dans ce dossier ; le dossier d&apos;enregistrement est inchangé :
%1</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>SettingNavHotkey</name>
    <message>
        <source>快捷键值不能重复</source>
        <translation>Deux raccourcis ne peuvent pas utiliser la même touche</translation>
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
        <translation>Fluidité d&apos;abord</translation>
    </message>
    <message>
        <source>质量优先</source>
        <translation>Qualité d&apos;abord</translation>
    </message>
    <message>
        <source>设置-视频-录制无水印</source>
        <translation>Settings-Video-No watermark</translation>
    </message>
    <message>
        <source>智能匹配</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>X.264（兼容性高，默认）</source>
        <translation>X.264 (par défaut)</translation>
    </message>
    <message>
        <source>H.264（消耗性能高，更清晰）</source>
        <translation>H.264 (lourd, plus net)</translation>
    </message>
    <message>
        <source>H.264（消耗性能低，推荐）</source>
        <translation>H.264 (recommandé)</translation>
    </message>
    <message>
        <source>切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，请开始录制前测试录制效果。</source>
        <translation>Avec H.264, un ordinateur peu puissant peut saccader ou enregistrer une image noire dans les jeux au-delà de 30 ips. Faites un essai avant d’enregistrer.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>截图捕捉</source>
        <translation>Capture par captures d’écran</translation>
    </message>
    <message>
        <source>智能捕捉</source>
        <translation>Capture intelligente</translation>
    </message>
    <message>
        <source>智能捕捉（更低GPU和CPU消耗）</source>
        <translation>Capture intelligente (moins de charge GPU et CPU)</translation>
    </message>
    <message>
        <source>智能捕捉方式下，屏幕
周边会有黄色边框展示
，但这并不影响你的录
制也不会被录制。如不
想看到黄色边框，可选
择截图捕捉方式</source>
        <translation>En capture intelligente, un
cadre jaune entoure l’écran ;
il ne gêne pas
l’enregistrement et n’est pas
enregistré. Pour l’éviter, choisissez
la capture par captures d’écran</translation>
    </message>
    <message>
        <source>显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。</source>
        <translation>La fréquence de rafraîchissement de l’écran est inférieure à la fréquence choisie ; la plus élevée qu’il prend en charge a été réglée.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。</source>
        <translation>Le fichier de paramètres %1 a été laissé tel quel (%2) ; cette session utilise les valeurs par défaut et n&apos;enregistre aucune modification.</translation>
    </message>
    <message>
        <source>仍要使用它吗？</source>
        <translation>L&apos;utiliser quand même ?</translation>
    </message>
    <message>
        <source>保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。</source>
        <translation>Le dossier d&apos;enregistrement %1 %2 : d&apos;autres pourraient y lire, remplacer ou supprimer des fichiers.</translation>
    </message>
    <message>
        <source>无法创建保存文件夹 %1，本次改为保存到 %2。</source>
        <translation>Le dossier d&apos;enregistrement %1 ne peut pas être créé ; cette fois, l&apos;enregistrement se fait dans %2.</translation>
    </message>
</context>
<context>
    <name>ShowKeyboardWidget</name>
    <message>
        <source>键盘信息</source>
        <translation>Affichage des touches</translation>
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
        <translation>Démarrage</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>选区录制</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>只录摄像头</source>
        <translation>Caméra seule</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>游戏模式</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>窗口录制</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>仅麦克风</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>仅系统声音</source>
        <translation>Son système</translation>
    </message>
    <message>
        <source>麦和系统音</source>
        <translation>Micro + PC</translation>
    </message>
    <message>
        <source>不录音频</source>
        <translation>Sans audio</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Réglages audio</translation>
    </message>
</context>
<context>
    <name>SubtitleViewDialog</name>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Créer une vidéo sous-titrée</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Voir les sous-titres</translation>
    </message>
    <message>
        <source>查看字幕 - %1</source>
        <translation>Voir les sous-titres - %1</translation>
    </message>
    <message>
        <source>字幕文件保存失败：
%1</source>
        <translation>Impossible d&apos;enregistrer le fichier de sous-titres :
%1</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>上次录制未正常结束，录制的文件已加入列表：
%1</source>
        <translation>Le dernier enregistrement ne s&apos;est pas terminé normalement. Son fichier a été ajouté à la liste :
%1</translation>
    </message>
</context>
<context>
    <name>TeleprompterDialog</name>
    <message>
        <source>提词器</source>
        <translation>Prompteur</translation>
    </message>
    <message>
        <source>在此输入台词，录屏时对着看，防止忘词</source>
        <translation>Saisissez votre texte ici et lisez-le pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>点击可调整提词器文案大小</source>
        <translation>Cliquer pour changer la taille du texte</translation>
    </message>
    <message>
        <source>显示提词器后，录制提词器弹窗</source>
        <translation>Le prompteur est enregistré tant qu&apos;il est affiché</translation>
    </message>
    <message>
        <source>隐藏提词器后，不录制提词器弹窗</source>
        <translation>Le prompteur n&apos;est pas enregistré tant qu&apos;il est masqué</translation>
    </message>
</context>
<context>
    <name>TextSetting</name>
    <message>
        <source>字体设置</source>
        <translation>Réglages de police</translation>
    </message>
    <message>
        <source>请输入文字</source>
        <translation>Veuillez saisir du texte</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>背景透明度</source>
        <translation>Transparence du fond</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>更新</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>拓沃录屏 - 简单易用的超清录屏软件</source>
        <translation>Tolvo Enregistreur d&apos;écran - simple et net</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>查看更新详情</source>
        <translation>Voir les nouveautés</translation>
    </message>
    <message>
        <source>新版本：%1 更新说明</source>
        <translation>Nouvelle version %1 : nouveautés</translation>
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
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>拓沃号: 123456</source>
        <translation>ID Tolvo : 123456</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Espace personnel</translation>
    </message>
    <message>
        <source>访问官网</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>注销登录</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>UserSettingWidget</name>
    <message>
        <source>新手教程</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>视频教程</source>
        <translation>Tutoriels vidéo</translation>
    </message>
    <message>
        <source>文字教程</source>
        <translation>Guides écrits</translation>
    </message>
    <message>
        <source>用户调研</source>
        <translation>Enquête utilisateurs</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>微信公众号</source>
        <translation>Compte officiel</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>您确定要退出该账号吗？</source>
        <translation>Voulez-vous vraiment vous déconnecter de ce compte ?</translation>
    </message>
</context>
<context>
    <name>VoiceToTextDialog</name>
    <message>
        <source>语音转文字</source>
        <translation>Parole en texte</translation>
    </message>
    <message>
        <source>字幕识别失败
字幕识别失败请检查网络状况后重试</source>
        <translation>Échec de la reconnaissance des sous-titres
Vérifiez votre connexion réseau et réessayez</translation>
    </message>
    <message>
        <source>字幕正在生成中</source>
        <translation>Les sous-titres sont en cours de création</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>不取消</source>
        <translation>Ne pas annuler</translation>
    </message>
    <message>
        <source>仅支持50兆以内的语音转文字，请调整语音文件大小或分段使用语音转文字</source>
        <translation>La conversion de la parole en texte n&apos;accepte que les fichiers de moins de 50 Mo. Réduisez la taille du fichier audio ou convertissez-le en plusieurs parties.</translation>
    </message>
    <message>
        <source>获取文件信息中</source>
        <translation>Lecture des informations du fichier</translation>
    </message>
    <message>
        <source>音频提取中</source>
        <translation>Extraction de l&apos;audio</translation>
    </message>
    <message>
        <source>音频上传中</source>
        <translation>Envoi de l&apos;audio</translation>
    </message>
    <message>
        <source>字幕生成中</source>
        <translation>Création des sous-titres</translation>
    </message>
    <message>
        <source>字幕识别完成</source>
        <translation>Reconnaissance des sous-titres terminée</translation>
    </message>
    <message>
        <source>音频时长：</source>
        <translation>Durée de l&apos;audio : </translation>
    </message>
    <message>
        <source>提取音频失败，请重试。</source>
        <translation>Échec de l&apos;extraction de l&apos;audio. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Créer une vidéo sous-titrée</translation>
    </message>
    <message>
        <source>查看字幕</source>
        <translation>Voir les sous-titres</translation>
    </message>
    <message>
        <source>确认取消</source>
        <translation>Oui, annuler</translation>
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
        <translation>Parole en texte</translation>
    </message>
    <message>
        <source>字幕文件已保存到视频存储目录</source>
        <translation>Les fichiers de sous-titres ont été enregistrés dans le dossier des vidéos</translation>
    </message>
    <message>
        <source>生成带字幕的视频</source>
        <translation>Créer une vidéo sous-titrée</translation>
    </message>
    <message>
        <source>查看或修改字幕</source>
        <translation>Voir ou modifier les sous-titres</translation>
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
        <translation>Tolvo Enregistreur d&apos;écran</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>Accueil-Avatar cliqué sans connexion-Connexion</translation>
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
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>当前录制文件未保存，您是否要保存文件？</source>
        <translation>L&apos;enregistrement en cours n&apos;est pas enregistré. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>Deux instances de l&apos;app ne peuvent pas tourner en même temps</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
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
        <translation>Compte associé</translation>
    </message>
    <message>
        <source>绑定失败</source>
        <translation>Échec de l&apos;association du compte</translation>
    </message>
    <message>
        <source>保存文件夹 %1 不存在、不是文件夹或路径过长，存储目录未修改。</source>
        <translation>Le dossier d&apos;enregistrement %1 n&apos;existe pas, n&apos;est pas un dossier ou son chemin est trop long ; le dossier d&apos;enregistrement est inchangé.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前已登录账号“%1”。是否改为登录链接中的账号？</source>
        <translation>Vous êtes connecté en tant que « %1 ». Se connecter plutôt avec le compte du lien ?</translation>
    </message>
    <message>
        <source>切换账号</source>
        <translation>Changer de compte</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VovizodiWidget</name>
    <message>
        <source>录制清晰度</source>
        <translation>Qualité d&apos;enregistrement</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Choisir une caméra</translation>
    </message>
    <message>
        <source>选择显示器</source>
        <translation>Choisir un écran</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>在线直播</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>选择录制区域</source>
        <translation>Zone d&apos;enregistrement</translation>
    </message>
    <message>
        <source>选择录制音频</source>
        <translation>Audio enregistré</translation>
    </message>
    <message>
        <source>选择视频录制模式</source>
        <translation>Choisir un mode d&apos;enregistrement</translation>
    </message>
    <message>
        <source>— 最近使用 —</source>
        <translation>— Récemment utilisé —</translation>
    </message>
    <message>
        <source>选择音频录制模式</source>
        <translation>Choisir un mode audio</translation>
    </message>
    <message>
        <source>辅助工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>定时录制</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>开启提词器</source>
        <translation>Prompteur</translation>
    </message>
    <message>
        <source>开启录制后根据当前设置状态判断是否显示右上角悬浮窗</source>
        <translation>L&apos;affichage de la barre flottante en haut à droite pendant l&apos;enregistrement suit ce réglage</translation>
    </message>
    <message>
        <source>开启标记</source>
        <translation>Annoter</translation>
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
        <translation>Caméra</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>去水印</source>
        <translation>Retirer le filigrane</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>Aucune caméra détectée</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>悬浮窗(关)</source>
        <translation>Barre non</translation>
    </message>
    <message>
        <source>悬浮窗(开)</source>
        <translation>Barre oui</translation>
    </message>
    <message>
        <source>悬浮窗(自动)</source>
        <translation>Barre auto</translation>
    </message>
    <message>
        <source>关闭标记</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>当前录制模式下不可用</source>
        <translation>Indisponible dans ce mode d&apos;enregistrement</translation>
    </message>
    <message>
        <source>关闭提词器</source>
        <translation>Prompteur</translation>
    </message>
    <message>
        <source>录制时不显示悬浮工具栏</source>
        <translation>La barre d&apos;outils flottante reste masquée pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>录制时一直显示悬浮工具栏</source>
        <translation>La barre d&apos;outils flottante reste affichée pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>录制时显示悬浮工具栏，停靠在屏幕边缘时自动收起</source>
        <translation>La barre d&apos;outils flottante s&apos;affiche pendant l&apos;enregistrement et se replie d&apos;elle-même contre un bord de l&apos;écran</translation>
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
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Enregistrement de fenêtre</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击</source>
        <translation>Fenêtre absente de la liste ? (Les fenêtres réduites ne sont pas affichées ; agrandissez la fenêtre.) Cliquez sur</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>录制窗口:</source>
        <translation>Fenêtre : </translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Aucune choisie</translation>
    </message>
    <message>
        <source>1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会自动结束录制
2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮</source>
        <translation>1. Pendant l&apos;enregistrement d&apos;une fenêtre, vous pouvez utiliser d&apos;autres programmes normalement. Ne redimensionnez pas et ne fermez pas la fenêtre enregistrée, sinon l&apos;enregistrement s&apos;arrête
2. Les fenêtres réduites ne sont pas affichées ; agrandissez la fenêtre, puis cliquez sur Actualiser</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。</source>
        <translation>Aucune fenêtre choisie. Choisissez une fenêtre ouverte, puis cliquez sur OK.</translation>
    </message>
    <message>
        <source>检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择</source>
        <translation>La fenêtre choisie est réduite ou fermée. Restaurez-la, cliquez sur Actualiser et choisissez-la à nouveau.</translation>
    </message>
</context>
<context>
    <name>ZoomDrawingBoard</name>
    <message>
        <source>退出 (Esc)</source>
        <translation>Quitter (Échap)</translation>
    </message>
</context>
<context>
    <name>changeLanguageTipDialog</name>
    <message>
        <source>要更改vendle的界面语言，您应重启它，您要立即重启它吗？</source>
        <translation>Pour changer la langue de l&apos;interface, l&apos;app doit redémarrer. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui_ListView</name>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>视频时长</source>
        <translation>Durée de la vidéo</translation>
    </message>
    <message>
        <source>视频大小</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <source>视频创建日期</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>删除选中文件</source>
        <translation>Supprimer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>生成字幕</source>
        <translation>Créer des sous-titres</translation>
    </message>
    <message>
        <source>添加字幕到视频</source>
        <translation>Ajouter les sous-titres à la vidéo</translation>
    </message>
</context>
</TS>
