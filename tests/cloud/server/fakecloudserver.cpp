/*
 * Serves a small HTTP/1.1 cloud API on a loopback port for client tests. Bytes from each socket
 * collect in a per-socket buffer until takeRequest can cut out a whole request. Each request is
 * logged, announced through received(), and passed to answer(). There, an injected fault wins
 * first; GET serves stored files; every other method must carry a valid MD5 sign and is then
 * routed by path, and most routes also need a login token. Accounts, tokens, devices, records and
 * stored files live in maps, and one counter m_nextId hands out ids for files, records, devices
 * and tokens alike.
 */
#include "fakecloudserver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// Compact JSON is also what the sign check hashes, so both sides serialise the same way.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The success envelope: code 200, msg "success", and the payload under "data".
QByteArray ok(const QJsonValue &data)
{
    return json({{"code", 200}, {"msg", "success"}, {"data", data}});
}

// Failure envelopes carry only code and msg, with no "data" key.
QByteArray failure(int code, const QString &msg)
{
    return json({{"code", code}, {"msg", msg}});
}

QMap<QString, QString> decodeQuery(const QByteArray &query)
{
    QMap<QString, QString> params;
    for (const QByteArray &pair : query.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        // Values are percent-decoded but keys are not, and '+' stays as it is; a repeated key
        // keeps its last value, because QMap::insert replaces.
        params.insert(QString::fromUtf8(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1)));
    }
    return params;
}

// The part named fileList of a multipart/form-data body.
QByteArray multipartFile(const QByteArray &contentType, const QByteArray &body, QString &fileName)
{
    // The boundary is everything after "boundary=", with surrounding quotes removed if present.
    QByteArray boundary = contentType.mid(contentType.indexOf("boundary=") + 9).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int from = 0;
    while ((from = body.indexOf(delimiter, from)) >= 0) {
        const int headersEnd = body.indexOf("\r\n\r\n", from);
        // A part runs from the blank line after its headers up to the CRLF before the next
        // delimiter; its body is the bytes in between.
        const int next = body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            break;
        const QByteArray headers = body.mid(from, headersEnd - from);
        if (headers.contains("name=\"fileList\"")) {
            const int f = headers.indexOf("filename=\"") + 10;
            fileName = QString::fromUtf8(headers.mid(f, headers.indexOf('"', f) - f));
            return body.mid(headersEnd + 4, next - headersEnd - 4);
        }
        // The search steps past the CRLF, so the next indexOf lands on the delimiter that ended
        // this part. When no part is named fileList, the result is empty and fileName is left
        // unchanged.
        from = next + 2;
    }
    return {};
}

} // namespace

FakeCloudServer::FakeCloudServer(const QString &salt, QObject *parent)
    : QObject(parent)
    , m_salt(salt)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeCloudServer::onConnection);
}

bool FakeCloudServer::listen()
{
    // Port 0 lets the system pick a free port, which is read back through serverPort().
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    // The node address defaults to this server itself unless it has already been set, so the node
    // lookup sends clients back here.
    if (m_node.isEmpty())
        m_node = hostPort();
    return true;
}

QString FakeCloudServer::hostPort() const
{
    // Before listen() succeeds, serverPort() is 0, and the address would end in ":0".
    return QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort());
}

QString FakeCloudServer::apiUrl() const
{
    return QStringLiteral("http://") + hostPort();
}

void FakeCloudServer::addAccount(const QString &email, const QString &password, int userId,
                                 const QVector<int> &memberIds)
{
    m_accounts.insert(email, {password, userId, memberIds});
}

void FakeCloudServer::setLatestVersion(const QString &version, const QString &url)
{
    m_latestVersion = version;
    m_latestUrl = url;
}

void FakeCloudServer::addFault(const QString &pathPrefix, Fault fault, int times, int after)
{
    m_faults.append({pathPrefix, fault, times, after});
}

QString FakeCloudServer::addRecord(int userId, QJsonObject record, const QByteArray &file)
{
    // Two ids are taken from the counter. With m_nextId at 0, the file goes to /files/1 and the
    // record gets id 2; the returned URL is the download link.
    const QString path = QStringLiteral("/files/%1").arg(++m_nextId);
    m_files.insert(path, file);
    record.insert("id", ++m_nextId);
    record.insert("originalFileUrl", apiUrl() + path);
    m_records[userId].append(record);
    return apiUrl() + path;
}

void FakeCloudServer::addDevice(int userId, const QJsonObject &device)
{
    m_devices[userId].append(device);
}

QByteArray FakeCloudServer::file(const QString &url) const
{
    // Only the URL's path is used for the lookup, so host and port do not matter; an unknown path
    // gives an empty array.
    return m_files.value(QUrl(url).path());
}

QVector<FakeCloudServer::Request> FakeCloudServer::requests(const QString &path) const
{
    // Requests are matched by exact path, ignoring the query, and come back in arrival order.
    QVector<Request> matching;
    for (const Request &r : m_requests) {
        if (r.path == path)
            matching << r;
    }
    return matching;
}

void FakeCloudServer::onConnection()
{
    // All pending connections are drained in one call. Low delay turns off Nagle, so small replies
    // go out at once.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // A closed connection drops its half-read buffer, and the socket is deleted later
            // because it is still inside its own signal.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeCloudServer::onReadable(QTcpSocket *socket)
{
    // Acknowledge at once: the client sends a POST's headers and body as two
    // segments, and a delayed ACK would hold the body back by 40 ms.
    const int quick = 1;
    ::setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quick, sizeof quick);
    // The buffer lives on between reads, so a request split over several readyRead signals
    // completes later. Several requests that arrive in one read are answered in order.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    Request request;
    while (takeRequest(buffer, request)) {
        m_requests << request;
        emit received(request.method, request.path);
        const Reply reply = answer(request);
        // A dropped reply aborts the connection without a response, and any further requests still
        // in the buffer go unanswered.
        if (reply.isDropped) {
            socket->abort();
            return;
        }
        // A silent reply writes nothing and keeps the connection open, so the client waits until
        // its own timeout.
        if (reply.isSilent)
            continue;
        const QByteArray reason = reply.status == 200 ? "OK" : "Error";
        // The reason phrase is only ever OK or Error. Content-Length is always sent and the
        // connection is kept alive, so the client can reuse it.
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason + "\r\nContent-Type: "
                      + reply.contentType + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                      + "\r\nConnection: keep-alive\r\n\r\n" + reply.body);
    }
}

bool FakeCloudServer::takeRequest(QByteArray &buffer, Request &request)
{
    // Nothing is taken until the blank line ending the headers has arrived.
    const int headersEnd = buffer.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headersEnd).split('\n');
    request = Request();
    // Lines are split on '\n' and trimmed, which drops the '\r'. Header names are lower-cased, so
    // lookups use lower case, and a repeated header keeps its last value.
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // The body is framed only by Content-Length, which defaults to 0; the function returns false
    // until the whole body is buffered.
    const int length = request.headers.value("content-length", "0").toInt();
    if (buffer.size() < headersEnd + 4 + length)
        return false;
    const QList<QByteArray> start = lines[0].trimmed().split(' ');
    request.method = start.value(0);
    const QByteArray target = start.value(1);
    const int q = target.indexOf('?');
    request.path = QString::fromUtf8(q < 0 ? target : target.left(q));
    request.query = decodeQuery(q < 0 ? QByteArray() : target.mid(q + 1));
    request.body = buffer.mid(headersEnd + 4, length);
    request.json = QJsonDocument::fromJson(request.body).object();
    // The consumed request is cut from the buffer, so the next request starts at its front.
    buffer.remove(0, headersEnd + 4 + length);
    return true;
}

std::optional<FakeCloudServer::Reply> FakeCloudServer::injectedFault(const QString &path)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        FaultRule &rule = m_faults[i];
        // Rules are tried in the order they were added. A rule with times 0 is spent; a negative
        // count is never decremented and so never runs out.
        if (!path.startsWith(rule.prefix) || rule.times == 0)
            continue;
        // While "after" is positive, each matching request lowers it and passes this rule
        // untouched, though a later rule may still catch it. With after 1 and times 2, the first
        // match passes, the second and third fault, and the fourth passes.
        if (rule.after > 0) {
            --rule.after;
            continue;
        }
        if (rule.times > 0)
            --rule.times;
        Reply reply;
        switch (rule.fault) {
        case Fault::Timeout: reply.isSilent = true; break;
        case Fault::Http500: reply.status = 500; reply.body = "internal error"; break;
        // BadCode answers with a well-formed envelope carrying an error code, unlike Http500,
        // which sets the HTTP status itself.
        case Fault::BadCode: reply.body = failure(500, "service busy"); break;
        // Malformed is JSON cut off after "data":, so it cannot be parsed.
        case Fault::Malformed: reply.body = "{\"code\":200,\"data\":"; break;
        case Fault::MissingData: reply.body = json({{"code", 200}}); break;
        case Fault::Disconnect: reply.isDropped = true; break;
        }
        return reply;
    }
    return std::nullopt;
}

bool FakeCloudServer::isSigned(const Request &request, QString &why) const
{
    const QByteArray stamp = request.headers.value("timestamp");
    bool isNumber = false;
    const qint64 ms = stamp.toLongLong(&isNumber);
    // The timestamp header must be a number of milliseconds within 60 s of the server clock.
    if (!isNumber || qAbs(QDateTime::currentMSecsSinceEpoch() - ms) > 60000) {
        why = QStringLiteral("time stamp %1").arg(QString::fromLatin1(stamp));
        return false;
    }
    QJsonObject params;
    // Form-encoded requests are signed over their URL query, not the body. The login request is
    // signed over its JSON exactly as sent.
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded")) {
        for (auto it = request.query.cbegin(); it != request.query.cend(); ++it)
            params.insert(it.key(), it.value());
    } else if (request.path == QLatin1String("/login/new")) {
        params = request.json;
    } else if (request.headers.value("content-type").startsWith("application/json")) {
        // Other JSON bodies are signed with their values as strings. Numbers are cut to integers
        // (2.7 gives "2"), arrays become compact JSON, and booleans, objects and null are left out
        // of the sign.
        for (auto it = request.json.begin(); it != request.json.end(); ++it) {
            if (it->isString())
                params.insert(it.key(), it->toString());
            else if (it->isDouble())
                params.insert(it.key(), QString::number(qint64(it->toDouble())));
            else if (it->isArray())
                params.insert(it.key(), QString::fromUtf8(QJsonDocument(it->toArray()).toJson(QJsonDocument::Compact)));
        }
    }
    // The key is spelled timeStamp here, even though the header is read as "timestamp".
    params.insert("timeStamp", QString::fromLatin1(stamp));
    params.insert("salt", m_salt);
    // QJsonObject keeps its keys sorted, so the hash is taken over the parameters in key order
    // plus timeStamp and salt. It is compared, as upper-case hex, with the sign header.
    const QByteArray expected = QCryptographicHash::hash(json(params), QCryptographicHash::Md5).toHex().toUpper();
    if (request.headers.value("sign") != expected) {
        why = QStringLiteral("sign of %1").arg(request.path);
        return false;
    }
    return true;
}

int FakeCloudServer::userOfToken(const Request &request) const
{
    // The raw authorization value is the token. Unknown tokens give 0, so an account with user id
    // 0 could never pass the token check.
    return m_tokens.value(QString::fromUtf8(request.headers.value("authorization")), 0);
}

FakeCloudServer::Reply FakeCloudServer::answer(const Request &request)
{
    // Injected faults are checked first, ahead of both GET downloads and the sign check.
    if (const std::optional<Reply> fault = injectedFault(request.path))
        return *fault;
    if (request.method == "GET") {
        // Downloads need neither a sign nor a token; any stored path is served.
        if (!m_files.contains(request.path))
            return {404, "no such file", "text/plain", false};
        return {200, m_files.value(request.path), "application/octet-stream", false};
    }
    QString why;
    if (!isSigned(request, why)) {
        // A failed sign is still HTTP 200 but carries code 9001, and the reason is kept in
        // m_refusals for the tests.
        m_refusals << why;
        return {200, failure(9001, "bad sign"), "application/json", false};
    }
    return route(request);
}

FakeCloudServer::Reply FakeCloudServer::route(const Request &request)
{
    const QString &path = request.path;
    // The node lookup, login, password reset and version check are answered without a token.
    if (path == QLatin1String("/node/user/node/get"))
        return {200, ok(QJsonObject{{"nodeUrl", QJsonObject{{"quillet", m_node}}}}), "application/json", false};
    if (path == QLatin1String("/login/new"))
        return login(request);
    if (path == QLatin1String("/send/reset/password/url")) {
        if (!m_accounts.contains(request.query.value("email")))
            return {200, failure(805, "account does not exist"), "application/json", false};
        return {200, ok(QJsonValue()), "application/json", false};
    }
    if (path == QLatin1String("/oxygen/pc/upgrade/version/get"))
        return version(request);

    // An unknown path is only reached after the token check, so without a token it gets 401 and
    // not 404.
    const int user = userOfToken(request);
    if (user == 0) {
        m_refusals << QStringLiteral("token of %1").arg(path);
        return {200, failure(401, "not signed in"), "application/json", false};
    }
    if (path == QLatin1String("/v1/member/getExtend"))
        return members(request);
    if (path == QLatin1String("/v2/device/binding"))
        return bindDevice(request, user);
    if (path == QLatin1String("/v2/device/binding/query/list")) {
        QJsonArray list;
        for (const QJsonObject &device : m_devices.value(user))
            list << device;
        return {200, ok(list), "application/json", false};
    }
    if (path == QLatin1String("/v1/file/fileUpload"))
        return uploadFile(request);
    if (path == QLatin1String("/v1/oxygen/upload"))
        return uploadRecords(request, user);
    if (path == QLatin1String("/v1/oxygen/list"))
        return listRecords(request, user);
    return {404, "no such endpoint", "text/plain", false};
}

FakeCloudServer::Reply FakeCloudServer::login(const Request &request)
{
    const QString email = request.json.value("email").toString();
    if (!m_accounts.contains(email))
        return {200, failure(805, "account does not exist"), "application/json", false};
    const Account &account = m_accounts[email];
    if (account.password != request.json.value("password").toString())
        return {200, failure(802, "wrong password"), "application/json", false};
    // Each login issues a fresh token and leaves older ones valid. For example, user 7 with the
    // counter at 3 gets "token-7-4".
    const QString token = QStringLiteral("token-%1-%2").arg(account.userId).arg(++m_nextId);
    m_tokens.insert(token, account.userId);
    // The name returned is the part of the email before the '@'.
    const QJsonObject data{{"token", token}, {"userId", account.userId}, {"name", email.section('@', 0, 0)},
                           {"email", email}};
    return {200, ok(data), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::members(const Request &request)
{
    // The user id comes from the query, not from the token, and every account sharing that id adds
    // its member ids.
    const int userId = request.query.value("userId").toInt();
    QJsonArray list;
    for (const Account &account : qAsConst(m_accounts)) {
        if (account.userId != userId)
            continue;
        for (int id : account.memberIds)
            list << QJsonObject{{"id", id}, {"userId", userId}};
    }
    return {200, ok(list), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::bindDevice(const Request &request, int user)
{
    QJsonObject device = request.json;
    // The device's userId must match the token's user, and its deviceSn must not be empty.
    if (device.value("userId").toInt() != user || device.value("deviceSn").toString().isEmpty())
        return {200, failure(400, "bad device"), "application/json", false};
    QVector<QJsonObject> &devices = m_devices[user];
    for (const QJsonObject &known : devices) {
        // Binding a known serial again returns its existing id without storing a second copy.
        if (known.value("deviceSn") == device.value("deviceSn"))
            return {200, ok(known.value("id")), "application/json", false};
    }
    // A new device is stored as the whole request JSON plus a fresh id.
    device.insert("id", ++m_nextId);
    devices << device;
    return {200, ok(device.value("id")), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::uploadFile(const Request &request)
{
    QString fileName;
    const QByteArray bytes = multipartFile(request.headers.value("content-type"), request.body, fileName);
    // Only a fileList part whose name ends in ".dat" is accepted.
    if (fileName.isEmpty() || !fileName.endsWith(QLatin1String(".dat")))
        return {200, failure(400, "no file"), "application/json", false};
    // Each upload gets its own id directory, so two uploads with the same name do not overwrite
    // each other.
    const QString path = QStringLiteral("/files/%1/%2").arg(++m_nextId).arg(fileName);
    m_files.insert(path, bytes);
    return {200, ok(QJsonArray{QJsonObject{{"fileUrl", apiUrl() + path}}}), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::uploadRecords(const Request &request, int user)
{
    const QJsonArray list = request.json.value("list").toArray();
    if (list.isEmpty() || request.json.value("userId").toInt() != user)
        return {200, failure(400, "bad record"), "application/json", false};
    QJsonArray ids;
    for (const QJsonValue &value : list) {
        QJsonObject record = value.toObject();
        // Records are checked one at a time, so when an unknown file URL fails the call, the
        // records before it stay stored.
        if (!m_files.contains(QUrl(record.value("originalFileUrl").toString()).path()))
            return {200, failure(400, "unknown file"), "application/json", false};
        record.insert("id", ++m_nextId);
        m_records[user] << record;
        ids << QJsonObject{{"id", record.value("id")}};
    }
    return {200, ok(ids), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::listRecords(const Request &request, int user)
{
    const QVector<QJsonObject> &all = m_records[user];
    // The page size is clamped to the range 1..m_maxPageSize, and never drops below 1 even if that
    // maximum is lower.
    const int size = qMax(1, qMin(request.json.value("size").toInt(), m_maxPageSize));
    const int current = request.json.value("current").toInt();
    // Pages are rounded up, and "current" counts from 1. With 5 records and size 2 there are 3
    // pages, and page 3 holds only the fifth record; current 0 or less gives an empty page.
    const int pages = (all.size() + size - 1) / size;
    QJsonArray records;
    for (int i = (current - 1) * size; i >= 0 && i < all.size() && i < current * size; ++i)
        records << all[i];
    QJsonObject data{{"records", records}, {"current", current}, {"total", all.size()}};
    // With the override set, a negative value leaves the "pages" key out entirely; otherwise the
    // override replaces the real count.
    if (!m_isPagesOverridden)
        data.insert("pages", pages);
    else if (m_pagesOverride >= 0)
        data.insert("pages", m_pagesOverride);
    return {200, ok(data), "application/json", false};
}

FakeCloudServer::Reply FakeCloudServer::version(const Request &request)
{
    const QString own = request.json.value("versionNumber").toString();
    // Any difference from the client's version counts as newer, with no ordering. A latest "1.0"
    // still offers an upgrade to a client on "2.0".
    const bool isNewer = !m_latestVersion.isEmpty() && m_latestVersion != own;
    const QJsonObject data{{"upgradeFlag", isNewer}, {"versionNumber", isNewer ? m_latestVersion : own},
                           {"url", isNewer ? m_latestUrl : QString()}, {"description", ""}, {"forcedUpgrade", false}};
    return {200, ok(data), "application/json", false};
}
