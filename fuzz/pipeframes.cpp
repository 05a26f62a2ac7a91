// The pipe channel's "<count>" frames as the child gathers them.

#include "fuzzentry.h"

#include "services/pipeclient.h"
#include "services/pipeserver.h"

#include <cstdlib>

CAPDECK_FUZZ_ENTRY(pipeframes)
{
    fuzzSetUp();
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    PipeClient::framesComplete(text);

    // Whatever the text holds, its own frame is complete, and so is that
    // frame behind frames that were.
    const QString framed = QString::fromUtf8(PipeServer::frame(text));
    if (!PipeClient::framesComplete(framed))
        std::abort();
    if (!PipeClient::framesComplete(QString::fromUtf8(PipeServer::frame(QStringLiteral("{}"))) + framed))
        std::abort();
    return 0;
}
