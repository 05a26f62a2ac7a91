#include "online/worker.h"

#include "online/messagewidget.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

Worker::Worker(QObject *parent)
    : QObject(parent)
{
}

void Worker::slot_dowork()
{
    qInfo().noquote() << "Worker::slot_dowork do work,thread id = "
                      << QString::number(quintptr(QThread::currentThreadId()));
    // The refresh waits in nested event loops, where the window (and with it
    // this relay) may be deleted.
    const QPointer<Worker> self(this);
    if (auto *window = qobject_cast<MessageWidget *>(parent()))
        window->_get_server_ad_list();
    if (self)
        emit sig_finish();
}
