#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

// manifest.json of an export folder: which file came from which recording,
// the SHA-256 of both, the program version and the event rule, so that a
// clinic can tell later that a file is unchanged and how it was made.
class ExportManifest
{
public:
    struct File
    {
        QString name;      // inside the export folder
        QString format;    // "pdf", "csv", "events", "edf"
        QByteArray sha256; // hex
    };
    struct Night
    {
        QString sn;
        QString checkTime;
        QString branchCode;
        QByteArray sourceSha256;  // of the recording file as stored
        QVector<File> files;
    };

    static constexpr const char *fileName = "manifest.json";
    // How a desaturation and a valid reading are defined, in one paragraph.
    static QString eventRule();

    void addNight(const Night &night) { m_nights.append(night); }
    // A batch that was cancelled or failed part-way lists what it finished.
    void setComplete(bool complete) { m_complete = complete; }
    void setCreated(const QDateTime &when) { m_created = when; }

    QByteArray toJson() const;

private:
    QVector<Night> m_nights;
    bool m_complete = true;
    QDateTime m_created;
};
