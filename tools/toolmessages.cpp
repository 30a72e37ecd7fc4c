#include "toolmessages.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <cstdio>

#include "toolio.h"

namespace {

// A runaway loop of warnings must not fill the memory of a long download.
constexpr int maxHeld = 200;

QMutex heldMutex;
QStringList held;
QtMessageHandler qtHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        QMutexLocker lock(&heldMutex);
        if (held.size() < maxHeld)
            held << qFormatLogMessage(type, context, message);
        return;
    }
    // Debug and info only arrive here when the logging rules asked for them;
    // criticals and fatals are shown at once.
    if (qtHandler) {
        qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void ToolMessages::install()
{
    // Rules set in code rank below the user's own logging rules, so the
    // debug trace can still be turned on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    qtHandler = qInstallMessageHandler(handleMessage);
}

int ToolMessages::finish(int status)
{
    out().flush();
    if (out().status() != QTextStream::Ok) {
        err() << "cannot write to standard output\n";
        if (isSuccess(status))
            status = ExitFailed;
    }
    if (!isSuccess(status)) {
        QMutexLocker lock(&heldMutex);
        for (const QString &line : qAsConst(held))
            err() << line << '\n';
    }
    err().flush();
    return status;
}
