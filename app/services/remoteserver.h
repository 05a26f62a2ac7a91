#pragma once
// The recorder's driver of the splash-screen process.
//
// The recorder starts no splash process: every operation here does nothing,
// and callers may use them freely at start-up and shut-down.

#include <QJsonObject>
#include <QObject>

class RemoteServer : public QObject
{
    Q_OBJECT
public:
    enum ShowType {
        ShowNone = 0,
        ShowLaunch = 1, // the start-up passes this
    };
    Q_ENUM(ShowType)

    // The one instance, created on first use and destroyed at exit.
    static RemoteServer *OBJ();

    void showSplashScreen(RemoteServer::ShowType type);
    void hideSplashScreen();
    void quitSplashScreen();
    void sendSplashScreenMessge(const QJsonObject &json);
    void connectSlots();

public slots:
    void onSplashScreenRead(const QString &msg);

private:
    RemoteServer() = default;
};
