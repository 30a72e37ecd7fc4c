/*
 * Handles the account side of the cloud service through a CloudTransport and records what it
 * learns in a shared CloudSession. lookUpNode asks the lookup URL which node serves an email and
 * stores that node's address. login and sendResetLink both call it first and then post to that
 * node. login clears the session, puts the token into the transport and the user's details into
 * the session, then calls lookUpMember to pick a member id. hasUser is set only when every step
 * succeeded. checkVersion posts to the API URL instead of the node.
 */
#include "cloudaccount.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <limits>

#include "cloudlog.h"
#include "cloudtransport.h"
#include "cloudwire.h"

namespace {

QString unknownError()
{
    return QCoreApplication::translate("SyncHelper", "Unknown err");
}

QString failureText(const CloudTransport::Result &result, int code)
{
    return CloudWire::errorText(result.errorNumber(), result.status, code);
}

// The body of a received reply; a body that is not JSON is logged once here.
CloudWire::Reply parse(const CloudTransport::Result &result)
{
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    if (!result.body.isEmpty() && !reply.isJson)
        cloudLog(QStringLiteral("js, fail to parse: %1").arg(QString::fromLatin1(result.body.left(256).toHex())));
    else if (reply.isJson && !reply.isSuccess())
        cloudLog(QStringLiteral("js, pkg code: %1").arg(reply.codeAndMessage()));
    if (!reply.msg.isEmpty())
        qCDebug(lcCloud).noquote() << "server msg:" << reply.msg;
    return reply;
}

} // namespace

CloudAccount::CloudAccount(CloudTransport &transport, CloudSession &session, const CloudTimeouts &timeouts)
    : m_transport(transport)
    , m_session(session)
    , m_timeouts(timeouts)
{
}

CloudAccount::Outcome CloudAccount::lookUpNode(const QString &email)
{
    const CloudTransport::Result result = m_transport.postForm(
        m_session.nodeLookupUrl() + QStringLiteral("/user/node/get"), {{QStringLiteral("email"), email}}, false,
        m_timeouts.longMs);
    const CloudWire::Reply reply = parse(result);
    // A reply that arrived but is not JSON fails with no text and code 0. A failed transfer goes
    // on to the next check instead.
    if (result.isReceived() && !reply.isJson) {
        cloudLog(QStringLiteral("reply info err"));
        return {false, QString(), 0};
    }
    // The node sits two levels down, under data, then nodeUrl, then quillet. Any missing level
    // gives an empty string, which fails below.
    const QString node = reply.data.toObject().value(QStringLiteral("nodeUrl")).toObject()
                             .value(QStringLiteral("quillet")).toString();
    if (!result.isReceived() || node.isEmpty()) {
        cloudLog(QStringLiteral("node is empty"));
        // This also covers a transfer that never arrived. failureText builds its message from the
        // transport error, the HTTP status and the reply code.
        return {false, failureText(result, reply.code), reply.code};
    }
    m_session.nodeAddress = CloudWire::nodeAddress(node);
    return {true, QString(), reply.code};
}

CloudAccount::Outcome CloudAccount::login(const QString &username, const QString &password)
{
    // Cleared first, so that a failed login never leaves the previous user in the session.
    m_session.clearUser();
    const Outcome node = lookUpNode(username);
    if (!node.isSuccess)
        return node;

    const QJsonObject body{{QStringLiteral("email"), username}, {QStringLiteral("password"), password}};
    const CloudTransport::Result result = m_transport.postJson(m_session.nodeAddress + QStringLiteral("/login/new"),
                                                               body, body, false, m_timeouts.longMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("login err, %1, %2").arg(result.errorNumber()).arg(result.status));
        // No reply code exists here, so -1 is passed to failureText and 0 is returned as the code.
        return {false, failureText(result, -1), 0};
    }
    const CloudWire::Reply reply = parse(result);
    if (!reply.isSuccess())
        return {false, reply.msg, reply.code};
    const QJsonObject data = reply.data.toObject();
    if (!data.contains(QStringLiteral("token"))) {
        cloudLog(QStringLiteral("login err, no token"));
        return {false, unknownError(), reply.code};
    }
    // -1 is passed as the fallback. A value of -1 or below fails, as does one above the int range,
    // since the session holds an int.
    const qint64 userId = CloudWire::toInteger(data.value(QStringLiteral("userId")), -1);
    if (userId < 0 || userId > std::numeric_limits<int>::max()) {
        cloudLog(QStringLiteral("login err, no usr id"));
        return {false, unknownError(), reply.code};
    }
    // The token goes into the transport before lookUpMember. Its post passes true as the third
    // argument, where the node and login posts pass false.
    m_transport.setToken(data.value(QStringLiteral("token")).toString());
    m_session.userId = int(userId);
    m_session.name = data.value(QStringLiteral("name")).toString();
    // The email falls back to the one that was typed when the reply carries none.
    m_session.email = data.value(QStringLiteral("email")).toString(username);

    const Outcome member = lookUpMember();
    if (!member.isSuccess)
        return {false, unknownError(), member.code};
    // Set last, so hasUser is true only once the token, user id, name and member id are all in
    // place.
    m_session.hasUser = true;
    return {true, QString(), 200};
}

CloudAccount::Outcome CloudAccount::lookUpMember()
{
    const CloudWire::Params query{{QStringLiteral("userId"), QString::number(m_session.userId)},
                                  {QStringLiteral("pageIndex"), QStringLiteral("1")},
                                  {QStringLiteral("pageSize"), QStringLiteral("100")}};
    const CloudTransport::Result result = m_transport.postForm(
        m_session.nodeAddress + QStringLiteral("/v1/member/getExtend"), query, true, m_timeouts.longMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("get usr lst err, %1, %2").arg(result.errorNumber()).arg(result.status));
        return {false, QString(), 0};
    }
    const CloudWire::Reply reply = parse(result);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("get usr lst err, reply code, %1").arg(reply.codeAndMessage()));
        return {false, QString(), reply.code};
    }
    if (!reply.data.isArray()) {
        cloudLog(QStringLiteral("get usr lst err, no data node"));
        return {false, QString(), reply.code};
    }
    // Of the first page, up to 100 members, the smallest non-negative id wins. For example, ids 12
    // and 7 plus one unreadable id give 7. With no readable id, the look-up fails.
    qint64 smallest = -1;
    for (const QJsonValue &member : reply.data.toArray()) {
        const qint64 id = CloudWire::toInteger(member.toObject().value(QStringLiteral("id")), -1);
        if (id >= 0 && (smallest < 0 || id < smallest))
            smallest = id;
    }
    if (smallest < 0) {
        cloudLog(QStringLiteral("get usr lst err, no data node"));
        return {false, QString(), reply.code};
    }
    m_session.memberId = QString::number(smallest);
    return {true, QString(), reply.code};
}

CloudAccount::Outcome CloudAccount::sendResetLink(const QString &email)
{
    const Outcome node = lookUpNode(email);
    if (!node.isSuccess)
        return node;
    const CloudTransport::Result result = m_transport.postForm(
        m_session.nodeAddress + QStringLiteral("/send/reset/password/url"), {{QStringLiteral("email"), email}}, false,
        m_timeouts.longMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("send reset pw email err, %1, %2").arg(result.errorNumber()).arg(result.status));
        return {false, failureText(result, -1), 0};
    }
    const CloudWire::Reply reply = parse(result);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("send reset pw email err, reply code, %1").arg(reply.codeAndMessage()));
        // The server's own message is preferred. Without one, failureText builds the text from the
        // reply code.
        return {false, reply.msg.isEmpty() ? failureText(result, reply.code) : reply.msg, reply.code};
    }
    return {true, QString(), 200};
}

CloudAccount::VersionOutcome CloudAccount::checkVersion(const QString &ownVersion)
{
    const QJsonObject body{{QStringLiteral("terminalType"), QStringLiteral("windows")},
                           {QStringLiteral("versionNumber"), ownVersion}};
    // The only request here that uses the short timeout. It goes to the API URL, not to the node.
    const CloudTransport::Result result = m_transport.postJson(
        m_session.apiUrl + QStringLiteral("/oxygen/pc/upgrade/version/get"), body, body, false, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("check app ver, %1, %2").arg(result.errorNumber()).arg(result.status));
        // Every failure returns a value-initialised VersionOutcome. Only a successful reply gets
        // true as its first member, along with the upgrade flag, version and URL.
        return {};
    }
    const CloudWire::Reply reply = parse(result);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("check app ver, reply code, %1").arg(reply.codeAndMessage()));
        return {};
    }
    if (!reply.data.isObject()) {
        cloudLog(QStringLiteral("check app ver, no data"));
        return {};
    }
    const QJsonObject data = reply.data.toObject();
    return {true, data.value(QStringLiteral("upgradeFlag")).toBool(), data.value(QStringLiteral("versionNumber")).toString(),
            data.value(QStringLiteral("url")).toString()};
}
