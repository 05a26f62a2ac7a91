#include "main/vovizodiapp.h"

// Click reports and the relay of usage events to the statistics.

#include "core/korinfo.h"
#include "online/datastatisticsmanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>

namespace {

QVariantHash clickReport(const QString &eventId, const QString &pageNo)
{
    return QVariantHash{{QStringLiteral("event"), eventId}, {QStringLiteral("page_no"), pageNo}};
}

} // namespace

void VovizodiApp::installReportEvent(QAbstractButton *button, const QString &eventId, const QString &pageNo)
{
    installReportEvent(button, eventId, pageNo, false);
}

void VovizodiApp::installReportEvent(QAbstractButton *button, const QString &eventId, const QString &pageNo,
                                     bool byProperty)
{
    if (!button || byProperty)
        return;
    if (!buttonEventMap.contains(button)) {
        connect(button, &QAbstractButton::clicked, this, &VovizodiApp::onReportEventWidgetClicked);
        // Entries are keyed by address: a later button at the same address
        // must not inherit this one's label, nor miss its own connection.
        connect(button, &QObject::destroyed, this, [this, button] { buttonEventMap.remove(button); });
    }
    buttonEventMap.insert(button, clickReport(eventId, pageNo));
}

void VovizodiApp::installReportEvent(QComboBox *comboBox, const QList<QVariantHash> &eventMapList)
{
    if (!comboBox)
        return;
    if (!widgetEventMap.contains(comboBox)) {
        connect(comboBox, &QComboBox::currentIndexChanged, this, &VovizodiApp::onReportEventWidgetClicked);
        connect(comboBox, &QObject::destroyed, this, [this, comboBox] { widgetEventMap.remove(comboBox); });
    }
    widgetEventMap.insert(comboBox, eventMapList);
}

void VovizodiApp::installReportEvent(QTabWidget *widget, const QList<QVariantHash> &eventMapList)
{
    if (!widget)
        return;
    if (!widgetEventMap.contains(widget)) {
        connect(widget, &QTabWidget::currentChanged, this, &VovizodiApp::onReportEventWidgetClicked);
        connect(widget, &QObject::destroyed, this, [this, widget] { widgetEventMap.remove(widget); });
    }
    widgetEventMap.insert(widget, eventMapList);
}

void VovizodiApp::installReportEvent(QAction *action, const QString &eventId, const QString &pageNo)
{
    if (!action)
        return;
    if (!actionEventMap.contains(action)) {
        connect(action, &QAction::triggered, this, &VovizodiApp::onReportEventWidgetClicked);
        connect(action, &QObject::destroyed, this, [this, action] { actionEventMap.remove(action); });
    }
    actionEventMap.insert(action, clickReport(eventId, pageNo));
}

void VovizodiApp::onReportEventWidgetClicked()
{
    QObject *source = sender();
    auto *button = qobject_cast<QAbstractButton *>(source);
    auto *comboBox = button ? nullptr : qobject_cast<QComboBox *>(source);
    auto *tabWidget = (button || comboBox) ? nullptr : qobject_cast<QTabWidget *>(source);
    auto *action = (button || comboBox || tabWidget) ? nullptr : qobject_cast<QAction *>(source);
    if (!button && !comboBox && !tabWidget && !action) {
        qWarning().noquote() << "VovizodiApp::onReportEventWidgetClicked skip: 找不到按钮 sender is null";
        return;
    }

    QVariantHash report;
    if (button) {
        if (buttonEventMap.contains(button)) {
            if (button->property("未登录").toBool())
                report = clickReport(tr("首页-未登录点击头像-登录"), tr("2.6.1"));
            else
                report = buttonEventMap.value(button);
        }
    } else if (comboBox || tabWidget) {
        QObject *widget = comboBox ? static_cast<QObject *>(comboBox) : static_cast<QObject *>(tabWidget);
        const int index = comboBox ? comboBox->currentIndex() : tabWidget->currentIndex();
        const QList<QVariantHash> list = widgetEventMap.value(widget);
        if (widgetEventMap.contains(widget) && index >= 0 && index < list.size()) {
            const QVariantHash &entry = list.at(index);
            if (!entry.isEmpty()) {
                // QVariantHash has no order: the "first key" of an entry is
                // only well defined for the one pair it is meant to hold.
                report = clickReport(entry.constBegin().value().toString(), entry.constBegin().key());
            }
        }
    } else {
        report = actionEventMap.value(action);
    }

    if (report.isEmpty()) {
        qWarning().noquote() << "VovizodiApp::onReportEventWidgetClicked skip: 找不到按钮事件";
        return;
    }
    qInfo().noquote() << "VovizodiApp::onReportEventWidgetClicked" << report.value(QStringLiteral("event")).toString()
                      << report.value(QStringLiteral("page_no")).toString();
    onReportOperationEvent(report);
}

void VovizodiApp::onReportOperationEvent(const QVariantHash &hash)
{
    if (KORInfo::IS_TOLVO) {
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantHash(hash)).toJson(QJsonDocument::Indented);
        sendMessageToKOR(QStringLiteral("message_report_click_events"), QString::fromLatin1(json.toBase64()));
        return;
    }
    if (!statisticsManager) {
        qWarning().noquote() << "VovizodiApp::onReportOperationEvent skip: statistics not started";
        return;
    }
    statisticsManager->reportOperation(hash);
}

void VovizodiApp::reportWidgetEvent(const QString &eventId, const QString &pageNo)
{
    onReportOperationEvent(clickReport(eventId, pageNo));
}

void VovizodiApp::sendGoogleAnalysisEvent(const QString &event, const QJsonObject &params)
{
    if (statisticsManager)
        statisticsManager->sendGoogleAnalysisEvent(event, params);
}

void VovizodiApp::onSendDataEvent(QString eventId)
{
    if (KORInfo::IS_TOLVO)
        sendMessageToKOR(QStringLiteral("message_SendDataEvent"), eventId);
    if (statisticsManager)
        statisticsManager->sendDataEvent(eventId);
}

void VovizodiApp::onSendEvent(QString eventId, QVariantHash data)
{
    qInfo().noquote() << "onSendEvent" << eventId << data;
    if (statisticsManager)
        statisticsManager->sendEvent(eventId, data);
}

void VovizodiApp::onSendDataEventNew(QString eventId)
{
    qInfo().noquote() << "onSendDataEventNew" << eventId;
    if (statisticsManager)
        statisticsManager->sendDataEventNew(currentUid(), eventId, QVariantHash());
}

void VovizodiApp::sendDataEventNew(const QString &eventId, const QVariantHash &data)
{
    qInfo().noquote() << "sendDataEventNew:" << eventId;
    qInfo().noquote() << "data:" << data;
    if (statisticsManager)
        statisticsManager->sendDataEventNew(currentUid(), eventId, data);
}
