#include "enginelibrary.h"

#include "testpaths.h"

#include <util/base.h>

#include <QMutex>
#include <QStringList>

#include <cstdarg>
#include <cstdio>

EngineLibrary::EngineLibrary()
{
    const QByteArray path = CapdeckTest::engineLibraryPath().toLocal8Bit();
    handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        loadError = QString::fromLocal8Bit(dlerror());
}

namespace {
QMutex captureLock;
QStringList captured;

void captureHandler(int, const char *format, va_list args, void *)
{
    char text[4096];
    vsnprintf(text, sizeof(text), format, args);
    QMutexLocker lock(&captureLock);
    captured << QString::fromUtf8(text);
}
} // namespace

LogCapture::LogCapture()
{
    install();
}

LogCapture::~LogCapture()
{
    base_set_log_handler(nullptr, nullptr);
}

void LogCapture::install()
{
    base_set_log_handler(captureHandler, nullptr);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&captureLock);
    return captured;
}

void LogCapture::clear()
{
    QMutexLocker lock(&captureLock);
    captured.clear();
}
