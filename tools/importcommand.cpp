/*
 * Defines the import subcommand, which stores named recording files as nights of one recorder
 * through RecordingStore. run opens the record database for the data directory and imports each
 * file in argument order, printing one line per file. It then closes the database. A file counts
 * against success only when its result is neither stored nor a deliberate skip, and such a file
 * does not stop the files after it.
 */
#include "importcommand.h"

#include "recorddatabase.h"
#include "recordingstore.h"
#include "tooldatabase.h"
#include "toolio.h"

ToolCommand ImportCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("import");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI] --sn SN --branch CODE FILE...");
    c.summary = QStringLiteral("store recording files named yyyyMMddhhmmss as nights of one recorder");
    c.description =
        QStringLiteral("Stores recording files as nights of the recorder with serial number SN in the data\n"
                       "directory, as a download would; prints one line per file. Nights stored before\n"
                       "or deleted in the window are skipped on purpose.");
    c.options = {
        ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"),
                             QStringLiteral("the data directory; created with its database when missing")),
        ToolOption::required(QStringLiteral("sn"), QStringLiteral("SN"),
                             QStringLiteral("the recorder's serial number")),
        ToolOption::required(QStringLiteral("branch"), QStringLiteral("CODE"),
                             QStringLiteral("the recorder's branch code"), isBranchCode),
        databaseOption(),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("a recording file named by its start, yyyyMMddhhmmss");
    c.minArguments = 1;
    c.maxArguments = -1;
    c.exits = {{ExitOk, QStringLiteral("every file stored, or skipped on purpose")},
               {ExitFailed, QStringLiteral("a file was not stored, or the database cannot be opened")}};
    c.run = run;
    return c;
}

int ImportCommand::run(const QCommandLineParser &args)
{
    const QString dataDir = args.value(QStringLiteral("data-dir"));
    const QString sn = args.value(QStringLiteral("sn"));
    // Upper-cased, so the branch code matches whatever case it was typed in.
    const QString branch = args.value(QStringLiteral("branch")).toUpper();
    RecordDatabase &db = RecordDatabase::instance();
    if (!openRecordDatabase(dataDir, args.value(QStringLiteral("database"))))
        return ExitFailed;
    // The store works on the database opened just above.
    RecordingStore store(db);
    bool ok = true;
    for (const QString &file : args.positionalArguments()) {
        const RecordingStore::StoreResult result = store.importFile(sn, branch, file);
        // Three cases: plain Stored; another stored result, whose text is added as a note; and any
        // result that did not store the file.
        if (result == RecordingStore::StoreResult::Stored)
            out() << file << ": imported\n";
        else if (RecordingStore::isStored(result))
            out() << file << ": imported, " << RecordingStore::text(result) << '\n';
        else
            out() << file << ": skipped: " << RecordingStore::text(result) << '\n';
        // Latches false: once a file fails, ok stays false for the rest of the loop.
        ok = ok && (RecordingStore::isStored(result) || RecordingStore::isDeliberateSkip(result));
    }
    // Closed after every file has been tried, whatever the results.
    db.close();
    return ok ? ExitOk : ExitFailed;
}
