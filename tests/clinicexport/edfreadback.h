#pragma once

// An EDF+ file as others see it: biosig's save2gdf reads header, events and
// samples; the raw header is held against the EDF+ rules here, byte by byte.

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace EdfReadBack {

inline QString reader()
{
    return QStandardPaths::findExecutable(QStringLiteral("save2gdf"));
}

// Header and events as biosig's JSON; empty when it cannot read the file.
inline QJsonObject header(const QString &path)
{
    QProcess p;
    // -n: the patient's name too, which it leaves out by default.
    p.start(reader(), {QStringLiteral("-n"), QStringLiteral("-JSON"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return QJsonDocument::fromJson(out.mid(out.indexOf('{'))).object();
}

// The physical values of every data signal, one vector per signal.
inline QVector<QVector<double>> samples(const QString &path)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("samples.csv"));
    QProcess p;
    p.start(reader(), {QStringLiteral("-CSV"), path, csv});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<QVector<double>> columns;
    file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> cells = file.readLine().trimmed().split(',');
        columns.resize(cells.size());
        for (int i = 0; i < cells.size(); ++i)
            columns[i].append(cells.at(i).toDouble());
    }
    return columns;
}

// Every breach of the EDF+ header rules found in the file; empty when the
// header keeps them all.
inline QStringList headerBreaches(const QByteArray &file)
{
    QStringList breaches;
    if (file.size() < 256)
        return {QStringLiteral("shorter than a header")};
    const auto field = [&file](int at, int width) { return QString::fromLatin1(file.mid(at, width)); };
    for (int i = 0; i < 256; ++i) {
        if (quint8(file.at(i)) < 32 || quint8(file.at(i)) > 126)
            breaches << QStringLiteral("byte %1 is no printable ASCII").arg(i);
    }
    if (field(0, 8) != QLatin1String("0       "))
        breaches << QStringLiteral("version field");
    const QRegularExpression date(QStringLiteral("^\\d\\d-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-\\d{4}$"));
    const QStringList patient = field(8, 80).trimmed().split(QLatin1Char(' '));
    if (patient.size() < 4)
        breaches << QStringLiteral("patient field has fewer than 4 subfields");
    else {
        if (!QStringList{QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("X")}.contains(patient.at(1)))
            breaches << QStringLiteral("sex subfield");
        if (patient.at(2) != QLatin1String("X") && !date.match(patient.at(2)).hasMatch())
            breaches << QStringLiteral("birthdate subfield");
    }
    const QStringList recording = field(88, 80).trimmed().split(QLatin1Char(' '));
    if (recording.size() < 5 || recording.at(0) != QLatin1String("Startdate") || !date.match(recording.at(1)).hasMatch())
        breaches << QStringLiteral("recording field");
    else {
        // The start date is written twice and must agree.
        const QDate long_ = QLocale(QLocale::English).toDate(recording.at(1), QStringLiteral("dd-MMM-yyyy"));
        const QDate short_ = QDate::fromString(field(168, 8), QStringLiteral("dd.MM.yy")).addYears(100);
        if (long_ != short_ && long_ != short_.addYears(-100))
            breaches << QStringLiteral("the two start dates differ");
    }
    if (!QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d$")).match(field(176, 8)).hasMatch())
        breaches << QStringLiteral("start time field");
    const int signalCount = field(252, 4).trimmed().toInt();
    if (field(184, 8).trimmed().toInt() != 256 * (signalCount + 1))
        breaches << QStringLiteral("header size does not match the signal count");
    if (!field(192, 44).startsWith(QLatin1String("EDF+C")))
        breaches << QStringLiteral("reserved field does not say EDF+C");
    if (field(236, 8).trimmed().toInt() <= 0)
        breaches << QStringLiteral("number of data records");
    const int n = signalCount;
    bool annotations = false;
    for (int s = 0; s < n; ++s)
        annotations |= field(256 + 16 * s, 16) == QLatin1String("EDF Annotations ");
    if (!annotations)
        breaches << QStringLiteral("no EDF Annotations signal");
    for (int i = 256; i < 256 * (n + 1) && i < file.size(); ++i) {
        if (quint8(file.at(i)) < 32 || quint8(file.at(i)) > 126)
            breaches << QStringLiteral("signal header byte %1 is no printable ASCII").arg(i);
    }
    return breaches;
}

} // namespace EdfReadBack
