/*
 * Defines the info subcommand, which parses one recording and prints its summary as indented JSON.
 * run parses the file into an OxiDataController, with the branch code if one is given. summary
 * then copies the parsed fields into a QJsonObject under fixed keys. summary is public and only
 * reads a controller that parseRecording has already filled.
 */
#include "infocommand.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "oxidatacontroller.h"
#include "toolio.h"

namespace {

// N is deduced from the array, so each band array keeps its own length: an array of 3 doubles
// becomes a JSON array of 3 numbers in the same order.
template<size_t N>
QJsonArray shares(const double (&bands)[N])
{
    QJsonArray array;
    for (double share : bands)
        array.append(share);
    return array;
}

} // namespace

ToolCommand InfoCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("info");
    c.synopsis = QStringLiteral("FILE [--branch CODE]");
    c.summary = QStringLiteral("parse one recording and print its summary as JSON");
    c.description = QStringLiteral("Parses one recording and prints its summary as JSON: start, duration, sampling\n"
                                   "interval, averages, extremes, drop counts and O2 score. Files of the old format\n"
                                   "are decoded by model: give --branch for them.");
    c.options = {ToolOption::optional(QStringLiteral("branch"), QStringLiteral("CODE"),
                                      QStringLiteral("the recorder's branch code"), isBranchCode)};
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("the recording file");
    c.minArguments = c.maxArguments = 1;
    c.exits = {{ExitOk, QStringLiteral("the summary was printed")},
               {ExitFailed, QStringLiteral("the file is not a readable recording")}};
    c.run = run;
    return c;
}

int InfoCommand::run(const QCommandLineParser &args)
{
    const QString path = args.positionalArguments().constFirst();
    OxiDataController night;
    // --branch is optional. Without it the value is empty, which the description notes is not
    // enough for files of the old format.
    if (!parseRecording(night, path, args.value(QStringLiteral("branch")).toUpper()))
        return ExitFailed;
    out() << QJsonDocument(summary(night)).toJson(QJsonDocument::Indented);
    return ExitOk;
}

QJsonObject InfoCommand::summary(const OxiDataController &night)
{
    QJsonObject o;
    o.insert(QStringLiteral("fileType"), night.fileType);
    // The number of samples parsed, not a duration.
    o.insert(QStringLiteral("points"), night.points.size());
    o.insert(QStringLiteral("startDateTime"),
             night.startDate.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
                 + night.startTime.toString(QStringLiteral("hh:mm:ss")));
    o.insert(QStringLiteral("duration"), night.duration);
    // Converted to double so that the value is stored as a JSON number.
    o.insert(QStringLiteral("SecPerPoint"), double(night.samplingRate));
    o.insert(QStringLiteral("o2_max"), night.spo2Max);
    o.insert(QStringLiteral("o2_avg"), night.spo2Avg);
    o.insert(QStringLiteral("o2_min"), night.spo2Min);
    o.insert(QStringLiteral("hr_max"), night.pulseMax);
    o.insert(QStringLiteral("hr_avg"), night.pulseAvg);
    o.insert(QStringLiteral("hr_min"), night.pulseMin);
    o.insert(QStringLiteral("o2score"), night.o2Score);
    o.insert(QStringLiteral("few90_duration"), night.few90Duration);
    o.insert(QStringLiteral("drops_3"), night.drops3);
    o.insert(QStringLiteral("drops_4"), night.drops4);
    // Keys are fixed strings, some differing from the field names (prBands3, validPrTime), so
    // readers of the JSON depend on them as written.
    o.insert(QStringLiteral("spo2Bands7"), shares(night.spo2Bands7));
    o.insert(QStringLiteral("spo2Bands3"), shares(night.spo2Bands3));
    o.insert(QStringLiteral("prBands3"), shares(night.pulseBands3));
    o.insert(QStringLiteral("validSpo2Time"), night.validSpo2Time);
    o.insert(QStringLiteral("validPrTime"), night.validPulseTime);
    return o;
}
