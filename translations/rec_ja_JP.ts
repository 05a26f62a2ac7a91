<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>KORMain</name>
    <message>
        <source>加载必要组件...</source>
        <translation>必要なコンポーネントを読み込んでいます...</translation>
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
        <translation>Tolvo 画面録画</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>首页-未登录点击头像-登录</source>
        <translation>ホーム-未ログインでアバターをクリック-ログイン</translation>
    </message>
    <message>
        <source>2.6.1</source>
        <translation>2.6.1</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>不能同时启动两个应用</source>
        <translation>アプリはすでに起動しています</translation>
    </message>
</context>
</TS>
