/*
 * Turns a ToolCommand description into its usage line, its help text and its argument checks. exec
 * builds a QCommandLineParser from the command's options plus -h/--help and answers help at once.
 * Otherwise it rejects a parse error, or whatever misuse finds (missing, empty or refused option
 * values, too few or too many positional arguments), with ExitUsage before calling run. label,
 * spelled and table format the option and exit-status lists for help.
 */
#include "toolcommand.h"

#include <QDate>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

#include "toolio.h"

namespace {

using Rows = QVector<QPair<QString, QString>>;

QString spelled(const QString &name)
{
    // A one-letter name gets one dash: "o" gives "-o", while "sn" gives "--sn".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString label(const ToolOption &option)
{
    QStringList names;
    for (const QString &name : option.names)
        names << spelled(name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        text += QLatin1Char(' ') + option.valueName;
    return text;
}

// "  label   text" lines, the texts lined up.
QString table(const Rows &rows)
{
    // Pads every label to the longest one plus two: labels of 12 and 14 characters are both padded
    // to 16, so each text starts 18 characters in, counting the two-space indent.
    int width = 0;
    for (const auto &row : rows)
        width = std::max(width, int(row.first.size()));
    QString text;
    for (const auto &row : rows)
        text += QStringLiteral("  ") + row.first.leftJustified(width + 2) + row.second + QLatin1Char('\n');
    return text;
}

// Why a parsed command line cannot run; empty when it can.
QString misuse(const ToolCommand &command, const QCommandLineParser &parser)
{
    for (const ToolOption &option : command.options) {
        // Only the last name is checked. The required and optional helpers give each option
        // exactly one name.
        const QString &name = option.names.constLast();
        // Switches carry no value, so neither the required check nor the value checks apply to
        // them.
        if (option.valueName.isEmpty())
            continue;
        if (!parser.isSet(name)) {
            if (option.isRequired)
                return QStringLiteral("missing %1").arg(label(option));
            continue;
        }
        // An empty value is almost always a shell variable that was never set.
        const QString value = parser.value(name);
        if (value.isEmpty())
            return QStringLiteral("empty value for %1").arg(spelled(name));
        if (option.accepts && !option.accepts(value))
            return QStringLiteral("bad value for %1: %2").arg(spelled(name), value);
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < command.minArguments)
        return QStringLiteral("missing %1").arg(command.argumentName);
    // A maxArguments of -1 means any number. With 1 allowed, "a b" reports b, the entry at index
    // maxArguments, as unexpected.
    if (command.maxArguments >= 0 && arguments.size() > command.maxArguments)
        return QStringLiteral("unexpected argument: %1").arg(arguments.at(command.maxArguments));
    return QString();
}

} // namespace

bool isIsoDate(const QString &value)
{
    return QDate::fromString(value, Qt::ISODate).isValid();
}

bool isBranchCode(const QString &value)
{
    // Anchored at both ends, so it matches exactly eight hexadecimal digits, in either case.
    static const QRegularExpression code(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    return code.match(value).hasMatch();
}

QString ToolCommand::usage() const
{
    return QStringLiteral("usage: nocturnix-tool ") + name
        + (synopsis.isEmpty() ? QString() : QLatin1Char(' ') + synopsis) + QLatin1Char('\n');
}

QString ToolCommand::help() const
{
    QString text = usage() + QLatin1Char('\n') + description + QLatin1Char('\n');
    if (!argumentName.isEmpty()) {
        const QString shown = argumentName + (maxArguments < 0 ? QStringLiteral("...") : QString());
        text += QStringLiteral("\nArguments:\n") + table({{shown, argumentDescription}});
    }
    Rows options;
    for (const ToolOption &option : this->options)
        options.append({label(option), option.description});
    options.append({QStringLiteral("-h, --help"), QStringLiteral("show this help")});
    text += QStringLiteral("\nOptions:\n") + table(options);

    QVector<ToolExitStatus> statuses = exits;
    // Status 2 is added here because exits leaves it out.
    statuses.append({ExitUsage, QStringLiteral("wrong usage")});
    std::sort(statuses.begin(), statuses.end(),
              [](const ToolExitStatus &a, const ToolExitStatus &b) { return a.code < b.code; });
    // The width of the largest code after sorting. With codes 0, 1, 2 and 11 it is 2, so 0 prints
    // as " 0".
    const int width = QString::number(statuses.constLast().code).size();
    Rows rows;
    for (const ToolExitStatus &status : qAsConst(statuses))
        rows.append({QString::number(status.code).rightJustified(width), status.meaning});
    return text + QStringLiteral("\nExit status:\n") + table(rows);
}

int ToolCommand::exec(const QStringList &args) const
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    for (const ToolOption &option : options)
        parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
    // The parser skips the first entry, the program's own name.
    const bool parsed = parser.parse(QStringList(QStringLiteral("nocturnix-tool")) + args);
    // Help wins only when parsing succeeded, so an unknown option next to --help is reported as
    // wrong usage.
    if (parsed && parser.isSet(helpOption)) {
        out() << help();
        return ExitOk;
    }
    const QString problem = parsed ? misuse(*this, parser) : parser.errorText();
    if (!problem.isEmpty()) {
        err() << "nocturnix-tool " << name << ": " << problem << '\n'
              << usage() << "Try 'nocturnix-tool " << name << " --help'.\n";
        return ExitUsage;
    }
    const int status = run(parser);
    // Wrong usage is settled above; a 2 from a run would tell a script the
    // wrong story.
    return status == ExitUsage ? ExitFailed : status;
}
