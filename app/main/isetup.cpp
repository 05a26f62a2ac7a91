#include "main/isetup.h"

#include "main/languagetype.h"

#include <QDebug>

void ISetup::setup()
{
    LanguageType::DEAFAULT_LANGUAGE = LanguageType::Chinese;
    qInfo().noquote() << " ISetup::setup: tolvo recorder, lang:" << LanguageType::DEAFAULT_LANGUAGE;
}

qint64 QTimeToMilliSecond(const QTime &time)
{
    return qint64(time.hour()) * 3600000 + qint64(time.minute()) * 60000 + qint64(time.second()) * 1000
        + time.msec();
}
