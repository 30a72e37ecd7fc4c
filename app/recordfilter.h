#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QModelIndex;
class QTreeView;

// The search over the record tree: hides every night whose patient name,
// serial number, date or remark does not hold the text, and the months and
// recorders left without nights. The model is not touched, so selections
// and removals keep working on the same items.
class RecordFilter : public QObject
{
    Q_OBJECT

public:
    explicit RecordFilter(QTreeView *view, QObject *parent = nullptr);

    QString text() const { return m_text; }

public slots:
    void setText(const QString &text);
    // Rows came or went: they are filtered as well, and patient names read again.
    void reapply();

private:
    bool recordingMatches(const QModelIndex &recording) const;
    QString patientName(const QString &sn, const QString &checkTime) const;
    // Shows the row, or hides it; true when it is shown.
    bool show(const QModelIndex &index, bool shown);

    QTreeView *m_view;
    QString m_text;
    mutable QHash<QString, QString> m_patientNames;   // by flowid, while a text is set
};
