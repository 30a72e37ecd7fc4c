#pragma once

#include <QTextStream>

class NightAnalysis;
class OxiDataController;

// Standard output and error of the command-line tool, UTF-8.
QTextStream &out();
QTextStream &err();

// Parses one recording; when it cannot be read, says why on standard error.
bool parseRecording(OxiDataController &night, const QString &path, const QString &branchCode);

// Events and metrics of a parsed recording, as the window computes them.
NightAnalysis analyseRecording(const OxiDataController &night);

// Exit statuses. Each value means one thing whichever command returns it, so
// a script can test for it without knowing the command; 2 comes only from the
// argument checks, never from a command's own run.
enum ToolExit {
    ExitOk = 0,
    ExitFailed = 1, // a file unreadable or unwritten, the database not opened
    ExitUsage = 2,
    ExitLoginRefused = 3, // the sign-in failed: refused, or no answer
    ExitNoRecorder = 4,
    ExitNothingNew = 5, // every recording of the recorder is stored already
    ExitDownloadFailed = 6, // a transfer broke off, or a model the program refuses
    ExitNoDeviceInfo = 7, // the recorder answered but did not identify itself
    ExitFileNotCreated = 8, // a downloaded recording could not be written
    ExitTransferNotStarted = 9, // the recorder listed a recording it did not hand over
    ExitRecorderRefused = 10, // the recorder refused the command
    ExitRecorderLocked = 11, // a recorder is plugged in, but this user may not open it
    ExitNoFileList = 12, // the recorder's list of recordings could not be read
};

// Outcomes after which a run printed nothing on standard error.
inline bool isSuccess(int status)
{
    return status == ExitOk || status == ExitNothingNew;
}
