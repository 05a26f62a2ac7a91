#pragma once
// The window of the splash-screen process (capdeck -SplashScreen): a picture,
// a loading text, a version text and a running loading bar, driven through
// frames on standard input ("<N>" followed by N characters of a JSON command
// with a "task"). It announces itself on the instance channel ("SplashScreen")
// and the process ends when that connection ends, on a "quit" command, or
// 100 ms after start when no instance answers. Frames that are not JSON
// objects, commands without a task and unknown tasks are ignored. GUI thread.

#include "widgets/korframe.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

class LoadScrollbar;
class PipeClient;
class QLabel;
class QLocalSocket;

class SplashScreen : public KORFrame
{
    Q_OBJECT
public:
    // A "show" whose time lies further back than this leaves the window hidden.
    static constexpr qint64 ShowWithinMs = 9999;

    explicit SplashScreen(QWidget *parent = nullptr);

    QDateTime startTime() const { return m_startTime; }

private slots:
    void onReadFinished(const QString &line);
    void handleCommand(const QJsonObject &json);
    void handleMove(const QJsonObject &json);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _setupUi();
    void _announce();

    PipeClient *m_pipe = nullptr;
    QLocalSocket *m_instance = nullptr;
    QDateTime m_startTime;
    QWidget *bg_widget = nullptr;
    QWidget *info_widget = nullptr;
    QLabel *load_label = nullptr;
    QLabel *ver_label = nullptr;
    LoadScrollbar *widget = nullptr;
};
