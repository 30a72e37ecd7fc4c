#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

// One option of a subcommand. Names of one letter are short options ("-o"),
// longer ones long options ("--data-dir", "--data-dir=DIR").
struct ToolOption
{
    QStringList names;
    QString valueName; // empty: a switch without a value
    QString description;
    bool isRequired = false;
    // A value refused here is wrong usage; unset accepts every value.
    std::function<bool(const QString &)> accepts;

    static ToolOption required(const QString &name, const QString &valueName, const QString &description,
                               std::function<bool(const QString &)> accepts = {})
    {
        return {{name}, valueName, description, true, std::move(accepts)};
    }
    static ToolOption optional(const QString &name, const QString &valueName, const QString &description,
                               std::function<bool(const QString &)> accepts = {})
    {
        return {{name}, valueName, description, false, std::move(accepts)};
    }
};

struct ToolExitStatus
{
    int code;
    QString meaning;
};

// A subcommand as the command table lists it: what it takes, what its help
// says, and the function that runs it once its arguments have passed.
struct ToolCommand
{
    QString name;
    QString synopsis; // what follows the name in the usage line
    QString summary; // its line in the list of commands
    QString description; // the paragraph of its own --help
    QVector<ToolOption> options;
    QString argumentName; // empty: it takes no arguments
    QString argumentDescription;
    int minArguments = 0;
    int maxArguments = 0; // -1: any number
    // Every status it can end with but 2, which every command shares.
    QVector<ToolExitStatus> exits;
    // Paints pages, so it needs a GUI application on the offscreen platform.
    bool paints = false;
    std::function<int(const QCommandLineParser &)> run;

    QString usage() const;
    QString help() const;
    // Checks the arguments, then runs: help and wrong usage are answered here.
    int exec(const QStringList &args) const;
};

// Eight hexadecimal digits, as a recorder reports its model.
bool isBranchCode(const QString &value);
// A day written yyyy-MM-dd.
bool isIsoDate(const QString &value);
