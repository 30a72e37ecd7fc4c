#include "servertreerefresh.h"

#include "loghelper.h"
#include "mytreeviewmodel.h"
#include "serverwatch.h"

#include <QTimer>

ServerTreeRefresh::ServerTreeRefresh(MyTreeViewModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_watch(new ServerWatch(this))
    , m_coalesce(new QTimer(this))
    , m_check(new QTimer(this))
{
    m_coalesce->setSingleShot(true);
    m_coalesce->setInterval(coalesceMs);
    m_check->setInterval(checkMs);
    connect(m_watch, &ServerWatch::changed, this, &ServerTreeRefresh::onChanged);
    connect(m_coalesce, &QTimer::timeout, this, &ServerTreeRefresh::refreshNow);
    connect(m_check, &QTimer::timeout, this, &ServerTreeRefresh::check);
}

bool ServerTreeRefresh::start(const StorageLocation &server, const QString &password)
{
    m_server = server;
    m_password = password;
    m_check->start();
    if (m_watch->start(server, password))
        return true;
    LogHelper::instance()->write(QStringLiteral("[ERR] clinic server changes not watched: ") + m_watch->errorString());
    return false;
}

bool ServerTreeRefresh::isWatching() const
{
    return m_watch->isWatching();
}

// The first change of a burst starts the clock; later ones ride along.
void ServerTreeRefresh::onChanged()
{
    if (!m_coalesce->isActive())
        m_coalesce->start();
}

void ServerTreeRefresh::refreshNow()
{
    m_model->refresh(false);
    emit refreshed();
}

// The driver does not tell of a dropped listening connection, so the
// watch is renewed and the tree read once a minute whatever it heard.
void ServerTreeRefresh::check()
{
    m_watch->stop();
    m_watch->start(m_server, m_password);
    refreshNow();
}
