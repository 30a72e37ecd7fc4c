/*
 * Builds the text of an export folder's manifest.json. eventRule holds the one fixed paragraph
 * that defines a desaturation and a valid reading. toJson puts the nights added so far into one
 * indented JSON document, each with its own exported files and their digests, together with the
 * program's name, its build version, the completion flag and that paragraph.
 */
#include "exportmanifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "buildconfig.h"

QString ExportManifest::eventRule()
{
    // The paragraph goes into each manifest word for word, so a clinic reads how events were
    // counted from the file itself and needs nothing else.
    return QStringLiteral(
        "A desaturation of T points (T = 3 or 4) counts when SpO2 falls at least T points below a baseline "
        "sample at most 10 x T seconds earlier, reaches its nadir 8 to 120 s after that baseline, and is back "
        "at the baseline less than 20 s after the nadir; the next desaturation of the same T may start only "
        "where the previous one recovered. SpO2 readings of 50-100 % and pulse readings of 25-250 bpm are "
        "valid; every other sample is an artefact and is left out of the figures.");
}

QByteArray ExportManifest::toJson() const
{
    QJsonArray nights;
    for (const Night &n : m_nights) {
        QJsonArray files;
        for (const File &f : n.files) {
            files.append(QJsonObject{{QStringLiteral("file"), f.name},
                                     {QStringLiteral("format"), f.format},
                                     {QStringLiteral("sha256"), QString::fromLatin1(f.sha256)}});
        }
        nights.append(QJsonObject{{QStringLiteral("sn"), n.sn},
                                  {QStringLiteral("checktime"), n.checkTime},
                                  {QStringLiteral("branch_code"), n.branchCode},
                                  {QStringLiteral("source_sha256"), QString::fromLatin1(n.sourceSha256)},
                                  {QStringLiteral("files"), files}});
    }
    QJsonObject root{
        {QStringLiteral("program"), QStringLiteral("Nocturnix")},
        {QStringLiteral("version"), QStringLiteral(NOCTURNIX_VERSION)},
        {QStringLiteral("complete"), m_complete},
        {QStringLiteral("event_rule"), eventRule()},
        {QStringLiteral("nights"), nights},
    };
    // The created key appears only after setCreated was given a valid time, and it is always
    // written as UTC in ISO form, whatever the time zone of the value.
    if (m_created.isValid())
        root.insert(QStringLiteral("created"), m_created.toUTC().toString(Qt::ISODate));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
