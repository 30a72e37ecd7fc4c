/*
 * Holds the tool's shared UTF-8 output streams, plus two helpers that parse and analyse a
 * recording the way the window does.
 */
#include "toolio.h"

#include <cstdio>

#include "branchcodes.h"
#include "nightanalysis.h"
#include "oxidatacontroller.h"

QTextStream &out()
{
    static QTextStream stream(stdout);
    stream.setCodec("UTF-8");
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    stream.setCodec("UTF-8");
    return stream;
}

bool parseRecording(OxiDataController &night, const QString &path, const QString &branchCode)
{
    if (night.parseFile(path, branchCode))
        return true;
    err() << "cannot parse " << path << ": " << night.errorString() << '\n';
    return false;
}

NightAnalysis analyseRecording(const OxiDataController &night)
{
    // Oxygen metrics are requested unless the branch code marks a pulse-only recorder.
    return NightAnalysis::analyse(night, !BranchCodes::isPulseOnly(night.branchCode));
}
