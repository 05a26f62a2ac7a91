<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>Caricamento dei componenti necessari...</translation>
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
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>L'applicazione è già in esecuzione</translation>
    </message>
</context>
</TS>
